#include "calls/circulate_based.h"

#include <cstdlib>
#include <utility>

#include "calls/ends_and_centres.h"
#include "calls/engines/circulate.h"
#include "calls/engines/circulate_support.h"
#include "calls/pass_based.h"
#include "calls/registration.h"
#include "calls/turning_trading.h"
#include "engine/formation_analysis.h"
#include "engine/movement.h"
#include "engine/problems.h"
#include "engine/recognisers.h"
#include "engine/reference_points.h"
#include "engine/spacing.h"
#include "engine/square_state.h"

namespace velmora {
namespace {

// A circulate inside one of these calls is one whole circulate, whatever number the statement
// held.
void WholeCirculate(Context& cx, DancerSet s) {
  cx.Interp.WholeNumber = false;
  Circulate(cx, s, 4);
}

// Puts back the turn marks of `marks` for the members of s, in one frame.
void RestoreMarks(Context& cx, DancerSet s, const Formation& marks) {
  FrameGuard frame(cx);
  for (int d = 1; d <= 8; ++d)
    if (s.Has(d)) cx.CurrentFormation[d].TurnMark = marks[d].TurnMark;
}

// Every member of s with a target jumps onto its target's spot, facing as before and with no
// turn to remember.
void JumpAcross(Context& cx, DancerSet s, const Targets& target) {
  FrameGuard frame(cx);
  const Formation before = cx.CurrentFormation;
  for (int d = 1; d <= 8; ++d) {
    if (!s.Has(d) || target[d] == 0) continue;
    DancerRec& r = cx.CurrentFormation[d];
    r.X = before[target[d]].X;
    r.Y = before[target[d]].Y;
    r.TurnMark = 'N';
  }
}

// Two rows of two dancers facing each other across the middle: each crosses diagonally to the
// other row, the two of a row keeping their order along it, so that every dancer passes the one
// coming the other way by the right shoulder. False, and nobody moves, for any other shape.
bool CrossToOtherRow(Context& cx, DancerSet s) {
  const Formation& f = cx.CurrentFormation;
  if (SetSize(s) != 4) return false;
  const char facing = f[LowestMember(s)].Facing;
  int row[2][2] = {}, count[2] = {};
  for (int d = 1; d <= 8; ++d) {
    if (!s.Has(d)) continue;
    const int k = f[d].Facing == facing ? 0 : f[d].Facing == Opposite(facing) ? 1 : -1;
    if (k < 0 || count[k] == 2) return false;
    row[k][count[k]++] = d;
  }
  for (int k = 0; k < 2; ++k) {
    const int a = row[k][0], b = row[k][1];
    if (!IsAbreast(f[a], f[b]) || IsAbreast(f[a], f[row[1 - k][0]])) return false;
    if (FileCoord(f[a]) > FileCoord(f[b])) std::swap(row[k][0], row[k][1]);
  }
  if (DistanceAhead(f[row[0][0]], Point{f[row[1][0]].X, f[row[1][0]].Y}) <= 0) return false;
  Targets target{};
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 2; ++i) target[row[k][i]] = row[1 - k][i];
  JumpAcross(cx, s, target);
  return true;
}

// In each box of four (dancers sharing a group centre), the two members of s facing each other
// across its diagonal change places. False, and nobody moves, unless every member has exactly
// one such partner.
bool CrossInBoxes(Context& cx, DancerSet s) {
  const Formation& f = cx.CurrentFormation;
  Targets target{};
  for (int i = 1; i <= 8; ++i) {
    if (!s.Has(i)) continue;
    for (int j = 1; j <= 8; ++j) {
      if (j == i || !s.Has(j) || !(cx.GroupCentres[j] == cx.GroupCentres[i])) continue;
      if (f[j].Facing != Opposite(f[i].Facing) || IsAbreast(f[i], f[j]) || SharesFile(f[i], f[j]) ||
          DistanceAhead(f[i], Point{f[j].X, f[j].Y}) <= 0)
        continue;
      if (target[i] != 0) return false;
      target[i] = j;
    }
    if (target[i] == 0) return false;
  }
  for (int i = 1; i <= 8; ++i)
    if (s.Has(i) && target[target[i]] != i) return false;
  JumpAcross(cx, s, target);
  return true;
}

// The movers slide across to the other side of their pivot point, the points being those of all
// of s: a dancer crosses to the spot of the dancer beside it in its box whether or not that
// dancer crosses too (pairing the movers alone would send a trailer into the other box).
void CrossSideways(Context& cx, DancerSet movers, DancerSet s) {
  const Formation& f = cx.CurrentFormation;
  PointTable pivots;
  for (int d = 1; d <= 8; ++d) pivots[d] = Point{f[d].X, f[d].Y};
  ComputePivotPoints(s, pivots, f);
  StepArray kinds{}, counts{};
  for (int d = 1; d <= 8; ++d) {
    if (!movers.Has(d)) continue;
    const int right = DistanceToRight(f[d], pivots[d]);
    kinds[d] = right > 0 ? StepToRight : StepToLeft;
    counts[d] = static_cast<int16_t>(2 * std::abs(right));
  }
  AnimateSteps(cx, kinds, counts);
  ClearTurnMarks(cx);
}

enum class RollerSide { FacingOut, FacingIn };

// The ends of the lines facing out (in) that circulate. Every dancer of a roller's row gets the
// roller's spot as its point in the group-centre table, the others the centre of the square.
DancerSet FindRollers(Context& cx, DancerSet s, RollerSide side) {
  const Formation& f = cx.CurrentFormation;
  const DancerSet ends = SquareEnds(cx, f, s);
  const DancerSet rollers = Members(s, [&](int d) {
    if (!ends.Has(d)) return false;
    return side == RollerSide::FacingOut ? IsFacingOut(cx, d, s, f) : IsFacingIn(cx, d, s, f);
  });
  cx.GroupCentres = OriginPoints;
  for (int r = 1; r <= 8; ++r) {
    if (!rollers.Has(r)) continue;
    for (int d = 1; d <= 8; ++d)
      if (!rollers.Has(d) && IsAbreast(f[r], f[d])) cx.GroupCentres[d] = Point{f[r].X, f[r].Y};
  }
  return rollers;
}

// The rollers jump onto the centre line along which they now face.
void JumpToCentreLine(Context& cx, DancerSet rollers) {
  FrameGuard frame(cx);
  for (int d = 1; d <= 8; ++d)
    if (rollers.Has(d)) SetRowCoord(cx.CurrentFormation[d], 0);
}

void RollCirculate(Context& cx, DancerSet s, int16_t quarters, RollerSide side) {
  // A whole number counts whole calls, as the beat count does.
  int n = quarters == 0 ? 4 : WholeCirculates(cx, quarters);
  const Formation& f = cx.CurrentFormation;
  if (AllInLinesOfFour(f)) CloseToOne(cx, cx.ActiveDancers);
  if (MixedLinesAndColumns(f)) TidyMixedFormation(cx);
  const bool out = side == RollerSide::FacingOut;
  while (true) {
    const DancerSet rollers = FindRollers(cx, s, side);
    const DancerSet others = Minus(AllDancers, rollers);
    if (out) {
      StepForward(cx, rollers, 2);
      TurnTowardPoints(cx, s, cx.GroupCentres);
    } else {
      TurnTowardPoints(cx, others, cx.GroupCentres);
    }
    const Formation marks = cx.CurrentFormation;
    JumpToCentreLine(cx, rollers);
    StepForward(cx, others, 1);
    if (out) RestoreMarks(cx, AllDancers, marks);
    if (n < 4) return;
    StepForward(cx, others, 1);
    StepForward(cx, rollers, out ? 3 : 1);
    RestoreMarks(cx, AllDancers, marks);
    if (!out) {
      // Only the dancers that turned toward a roller roll on.
      FrameGuard frame(cx);
      for (int d = 1; d <= 8; ++d)
        if (rollers.Has(d)) cx.CurrentFormation[d].TurnMark = 'N';
    }
    RollQuarter(cx, s, 1);
    CloseToOne(cx, cx.ActiveDancers);
    n -= 4;
    if (n <= 0) break;
  }
  SpreadToTwo(cx, cx.ActiveDancers);
}

}  // namespace

void AceyDeucey(Context& cx) {
  const DancerSet ends = EndsOf(cx, AllDancers);
  const DancerSet traders = Minus(AllDancers, ends);
  ComputePivotPoints(traders, cx.PivotPoints, cx.CurrentFormation);
  Trade(cx, traders, 4);
  // The circulate clears every turn mark; the traders keep those of their trade.
  const Formation marks = cx.CurrentFormation;
  WholeCirculate(cx, ends);
  RestoreMarks(cx, traders, marks);
}

void SixTwoAceyDeucey(Context& cx) {
  const DancerSet centre =
      Members(AllDancers, [&](int d) { return IsNearCentre(d, cx.CurrentFormation); });
  WholeCirculate(cx, Minus(AllDancers, centre));
  Trade(cx, centre, 4);
}

void TradeCirculate(Context& cx, DancerSet s) {
  const DancerSet out =
      Members(s, [&](int d) { return IsFacingOut(cx, d, s, cx.CurrentFormation); });
  // The leaders trade with each other, not with the trailers beside them: the wave's leaders
  // turn toward each other, so that a roll afterwards goes on the same way.
  ComputePivotPoints(out, cx.PivotPoints, cx.CurrentFormation);
  Trade(cx, out, 4);
  const DancerSet trailers = Minus(s, out);
  if (!CrossToOtherRow(cx, trailers)) WholeCirculate(cx, trailers);
}

void Checkmate(Context& cx) {
  if (!AllInColumnsOfFour(cx.CurrentFormation)) return;
  NormaliseFormation(cx);
  const Formation& f = cx.CurrentFormation;
  cx.GroupCentres = OriginPoints;
  const DancerSet leaders = Members(AllDancers, [&](int d) { return FacingOutOfCentre(cx, d, f); });
  const DancerSet trailers = Minus(AllDancers, leaders);
  ComputeGroupCentres(cx, cx.ActiveDancers, cx.GroupCentres, f);
  StepForward(cx, trailers, 4);
  RevolveAboutPoints(cx, leaders, cx.GroupCentres, 2);
  TurnTowardPoints(cx, trailers, cx.GroupCentres);
  StepForward(cx, trailers, 1);
  StepForward(cx, leaders, 4);
  TurnTowardPoints(cx, leaders, cx.GroupCentres);
  StepForward(cx, trailers, 1);
  SpreadToTwo(cx, cx.ActiveDancers);
}

void OutRollCirculate(Context& cx, DancerSet s, int16_t quarters) {
  RollCirculate(cx, s, quarters, RollerSide::FacingOut);
}

void InRollCirculate(Context& cx, DancerSet s, int16_t quarters) {
  RollCirculate(cx, s, quarters, RollerSide::FacingIn);
}

void TrailOff(Context& cx, DancerSet s) {
  CloseUpPairs(cx, s);
  PeelOff(cx, s);
}

// The trailers (facing in) cross before the peel: they trail off as the leaders peel off.
void PeelAndTrail(Context& cx, DancerSet s) {
  CrossSideways(cx, Members(s, [&](int d) { return IsFacingIn(cx, d, s, cx.CurrentFormation); }),
                s);
  PeelOff(cx, s);
}

void TrailAndPeel(Context& cx, DancerSet s) {
  CrossSideways(cx, Members(s, [&](int d) { return IsFacingOut(cx, d, s, cx.CurrentFormation); }),
                s);
  PeelOff(cx, s);
}

void ConceptCross(Context& cx, DancerSet s) {
  ComputeGroupCentres(cx, s, cx.GroupCentres, cx.CurrentFormation);
  const DancerSet in = Members(s, [&](int d) { return IsFacingIn(cx, d, s, cx.CurrentFormation); });
  if (SetSize(in) == 0) AskProblem(cx, 4);
  if (!CrossInBoxes(cx, in)) WholeCirculate(cx, in);
}

void RegisterCirculateBased(DispatchTable& t) {
  Register(t, Call::AceyDeucey, [](Context& cx) { AceyDeucey(cx); });
  Register(t, Call::SixTwoAceyDeucey, [](Context& cx) { SixTwoAceyDeucey(cx); });
  Register(t, Call::Checkmate, [](Context& cx) { Checkmate(cx); });
  Register(t, Call::OutRollCirculate,
           [](Context& cx) { OutRollCirculate(cx, cx.ActiveDancers, cx.Interp.CallNumber); });
  Register(t, Call::InRollCirculate,
           [](Context& cx) { InRollCirculate(cx, cx.ActiveDancers, cx.Interp.CallNumber); });
  static constexpr struct {
    Call call;
    void (*impl)(Context&, DancerSet);
  } onActive[] = {
      {Call::TradeCirculate, TradeCirculate},
      {Call::TrailOff, TrailOff},
      {Call::PeelAndTrail, PeelAndTrail},
      {Call::TrailAndPeel, TrailAndPeel},
  };
  for (const auto& c : onActive)
    Register(t, c.call, [impl = c.impl](Context& cx) { impl(cx, cx.ActiveDancers); });
  t.Concepts.ConceptCross = ConceptCross;
}

}  // namespace velmora
