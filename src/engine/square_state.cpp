#include "engine/square_state.h"

namespace velmora {

void ResetPassState(Context& cx) {
  cx.Steps = StepProgram{};
  cx.ActiveDancers = NoDancers;
  cx.GroupCentres = OriginPoints;
  cx.Pass = PassState{};
}

void ResetToHome(Context& cx) {
  cx.Out().ShowLevelLine(cx.Session.MaxLevelUsed, cx.Session.BeatCount);
  ResetPassState(cx);
  cx.CurrentFormation = HomeFormation();
}

void ClearTurnMarks(Context& cx) {
  const bool shown = cx.Session.ShowBodyFlow;
  if (shown) EraseSquare(cx);
  for (int d = 1; d <= 8; ++d) cx.CurrentFormation[d].TurnMark = 'N';
  if (shown) DrawSquare(cx);
}

}  // namespace velmora
