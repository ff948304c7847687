#include "calls/engines/circulate_support.h"

#include "engine/movement.h"
#include "engine/reference_points.h"

namespace velmora {

int LowestMember(DancerSet S) {
  for (int d = 1; d <= 8; ++d)
    if (S.Has(d)) return d;
  return 0;
}

DancerSet OutFacers(const Context& cx, DancerSet S) {
  return FacingOutMembers(cx, S, cx.CurrentFormation);
}

DancerSet InFacers(const Context& cx, DancerSet S) {
  return FacingInMembers(cx, S, cx.CurrentFormation);
}

void ComputeCentresFor(Context& cx, DancerSet S) {
  PointTable centres{};
  ComputeGroupCentres(cx, S, centres, cx.CurrentFormation);
  cx.GroupCentres = centres;
  DeferPivotPoints(cx, S, cx.CurrentFormation);
}

int16_t WholeCirculates(const Context& cx, int16_t n) {
  return cx.Interp.WholeNumber ? static_cast<int16_t>(n * 4) : n;
}

void NegateFileCoords(Context& cx, DancerSet S) {
  if (SetSize(S) == 0) return;
  FrameGuard frame(cx);
  for (int d = 1; d <= 8; ++d) {
    if (!S.Has(d)) continue;
    DancerRec& m = cx.CurrentFormation[d];
    SetFileCoord(m, static_cast<int16_t>(-FileCoord(m)));
  }
}

void JumpToTargets(Context& cx, DancerSet S, const Targets& target) {
  FrameGuard frame(cx);
  const Formation before = cx.CurrentFormation;
  for (int d = 1; d <= 8; ++d) {
    if (!S.Has(d) || target[d] == 0) continue;
    cx.CurrentFormation[d].X = before[target[d]].X;
    cx.CurrentFormation[d].Y = before[target[d]].Y;
  }
}

}  // namespace velmora
