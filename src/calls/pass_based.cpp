#include "calls/pass_based.h"

#include <cmath>

#include "calls/ends_and_centres.h"
#include "calls/engines/circulate_support.h"
#include "calls/engines/couple_moves.h"
#include "calls/engines/pass_thru.h"
#include "calls/engines/touch_hinge.h"
#include "calls/registration.h"
#include "calls/thru_chain_pass.h"
#include "calls/turning_trading.h"
#include "engine/formation_analysis.h"
#include "engine/hand_checks.h"
#include "engine/movement.h"
#include "engine/problems.h"
#include "engine/recognisers.h"
#include "engine/reference_points.h"
#include "engine/spacing.h"
#include "engine/square_state.h"

namespace velmora {
namespace {

// The "Potential Problem with Call" question for a call danced from a formation it is not
// meant for; the call goes on after it.
constexpr int UnpredictableFromHere = 3;

// The pass engine empties the active set; the calls here still read it after a pass.
void PassKeepingActive(Context& cx, DancerSet S, int16_t q) {
  const DancerSet active = cx.ActiveDancers;
  PassThru(cx, S, q);
  cx.ActiveDancers = active;
}

void ClearMarksOf(Context& cx, DancerSet S) {
  FrameGuard frame(cx);
  for (int d = 1; d <= 8; ++d)
    if (S.Has(d)) cx.CurrentFormation[d].TurnMark = 'N';
}

void RestoreMarks(Context& cx, const Formation& marks) {
  FrameGuard frame(cx);
  for (int d = 1; d <= 8; ++d) cx.CurrentFormation[d].TurnMark = marks[d].TurnMark;
}

// The couples hinge gives back the turn marks it found; the roll that completes the wheel needs
// to know which way each couple turned.
void MarkQuarterTurns(Context& cx, DancerSet S, const Formation& before) {
  FrameGuard frame(cx);
  for (int d = 1; d <= 8; ++d) {
    if (!S.Has(d)) continue;
    DancerRec& m = cx.CurrentFormation[d];
    if (m.Facing == TurnRight(before[d].Facing)) m.TurnMark = 'R';
    if (m.Facing == TurnLeft(before[d].Facing)) m.TurnMark = 'L';
  }
}

bool SomeoneOnAnAxis(const Formation& F) {
  for (int d = 1; d <= 8; ++d)
    if (F[d].X == 0 || F[d].Y == 0) return true;
  return false;
}

// Each member's count is its distance to the member of its group in its own file: a leader
// backs up exactly as far as its trailer walks forward.
void ZoomStepCounts(Context& cx, DancerSet S) {
  const Formation& F = cx.CurrentFormation;
  for (int d = 1; d <= 8; ++d) {
    if (!S.Has(d)) continue;
    if (cx.Session.PhantomOn) {
      cx.Steps.StepCount[d] = 2;
      continue;
    }
    for (int o = 1; o <= 8; ++o) {
      if (o == d || !S.Has(o) || !(cx.GroupCentres[o] == cx.GroupCentres[d])) continue;
      if (SharesFile(F[d], F[o]))
        cx.Steps.StepCount[d] = static_cast<int16_t>(std::trunc(Distance(d, o, F)));
    }
  }
}

void Lead(Context& cx, DancerSet S, LeadWay way) {
  cx.Concepts.Mirror = way == LeadWay::Left;
  LeadRight(cx, S, cx.PivotPoints);
}

void DixieSplitForm(Context& cx, DancerSet S) {
  const PointTable startCentres = cx.GroupCentres;
  PassKeepingActive(cx, S, 1);
  const Formation& F = cx.CurrentFormation;
  const DancerSet leaders = Members(S, [&](int d) { return FacingDancerAhead(d, F); });
  PassKeepingActive(cx, S, 4);
  TurnTowardPoints(cx, leaders, startCentres);
  cx.Concepts.Mirror = true;
  if (SetSize(leaders) == SetSize(S)) S = AllDancers;
  S = Members(S, [&](int d) { return FacingDancerAhead(d, F); });
  ComputeCentresFor(cx, S);
  Touch(cx, S, cx.PivotPoints, cx.GroupCentres, 1);
}

}  // namespace

void DoublePassThru(Context& cx, DancerSet s) {
  const Formation& F = cx.CurrentFormation;
  if (!ColumnsFacingIn(F)) AskProblem(cx, UnpredictableFromHere);
  if (AllInColumnsOfFour(F)) NormaliseFormation(cx);
  if (ColumnCount(1, F) == 8 || AllInColumnsOfFour(F)) {
    for (int i = 0; i < 3; ++i) PassThru(cx, s, 4);
  } else {
    StepForward(cx, s, 4);
    if (SomeoneOnAnAxis(F)) StepForward(cx, s, 1);
  }
  ClearMarksOf(cx, s);
}

void DiveThru(Context& cx, DancerSet s) {
  const Formation& F = cx.CurrentFormation;
  if (!FacingColumnsOfFour(F)) AskProblem(cx, UnpredictableFromHere);
  PassThru(cx, s, 4);
  // The arch is the couple now facing out of the middle: the square's centre is behind it.
  const DancerSet arch = Members(s, [&](int d) { return DistanceAhead(F[d], Point{}) < 0; });
  HalfSashay(cx, arch);
  {
    TidySuppressed tidy(cx);
    MarkAndTurnTowardPivots(cx, arch);
    RollQuarter(cx, arch, 1);
  }
}

void TradeBy(Context& cx, DancerSet s) {
  const Formation& F = cx.CurrentFormation;
  const bool quarterTag = ColumnsAroundCentreLine(F);
  if (quarterTag) {
    FrameGuard frame(cx);
    for (int d = 1; d <= 8; ++d) {
      DancerRec& m = cx.CurrentFormation[d];
      SetRowCoord(m, Scaled(RowCoord(m), 2));
    }
  }
  s = Members(s, [&](int d) { return ColumnCount(d, F) >= 2; });
  const DancerSet passers =
      quarterTag ? Members(s, [&](int d) { return HasDancerAhead(d, F); }) : s;
  PassKeepingActive(cx, passers, 4);
  Trade(cx, FacingOutMembers(cx, s, F), 4);
}

void LeadRight(Context& cx, DancerSet s, PointTable& p) {
  const Formation& F = cx.CurrentFormation;
  const bool squaredSet = LooksLikeSquaredSet(F);
  ClearTurnMarks(cx);
  ComputePivotPoints(s, p, F);
  if (AllInLinesOfFour(F)) CloseToOne(cx, cx.ActiveDancers);
  if (squaredSet) {
    SquareUp(cx);
    ComputePivotPoints(AllDancers, p, F);
    StepForward(cx, s, 2);
  }
  PeelAroundPoints(cx, s, p);
  if (SetSize(s) == 8 && squaredSet) StepForward(cx, s, 2);
}

void FirstAndNext(Context& cx, DancerSet s, LeadWay first, LeadWay next) {
  const bool mirror = cx.Concepts.Mirror;
  const DancerSet leaders = OutFacers(cx, s);
  const DancerSet trailers = InFacers(cx, s);
  Lead(cx, leaders, first);
  Lead(cx, leaders, first);
  if (next == first) {
    // Both couples of each box then stand on one arm of a promenade: the centre couple a
    // quarter round, the outside couple a half, each brought onto the axis its row crosses.
    Lead(cx, trailers, next);
    {
      FrameGuard frame(cx);
      for (int d = 1; d <= 8; ++d)
        if (s.Has(d)) SetRowCoord(cx.CurrentFormation[d], 0);
    }
    AdjustToThar(cx);
  } else {
    Lead(cx, trailers, next);
    Lead(cx, trailers, next);
    CloseToOne(cx, cx.ActiveDancers);
    SpreadToTwo(cx, cx.ActiveDancers);
  }
  cx.Concepts.Mirror = mirror;
}

void DixieStyleToAWave(Context& cx, DancerSet s) {
  SpreadToTwo(cx, cx.ActiveDancers);
  if (cx.Concepts.Split) {
    DixieSplitForm(cx, s);
    return;
  }
  const Formation& F = cx.CurrentFormation;
  ComputePivotPoints(s, cx.PivotPoints, F);
  // A dancer's neighbours here are those of its own couple, the dancers sharing its pivot
  // point: judged along the whole line, the centres of facing lines would all lead and end on
  // the spots of the dancers stepping back. The right-hand dancer of each couple leads in;
  // the other steps back and aside to meet the leader coming through.
  auto partnerAt = [&](int d, Point side) {
    for (int o = 1; o <= 8; ++o)
      if (o != d && cx.PivotPoints[o] == cx.PivotPoints[d] && F[o].X == F[d].X + 2 * side.X &&
          F[o].Y == F[d].Y + 2 * side.Y)
        return true;
    return false;
  };
  const DancerSet rightHand = Members(s, [&](int d) {
    return partnerAt(d, LeftHand(F[d].Facing)) && !partnerAt(d, RightHand(F[d].Facing));
  });
  const DancerSet between = Members(s, [&](int d) {
    return partnerAt(d, LeftHand(F[d].Facing)) && partnerAt(d, RightHand(F[d].Facing));
  });
  const DancerSet leading = Union(rightHand, between);
  const DancerSet others = Minus(s, leading);
  StepForward(cx, rightHand, 1);
  StepForward(cx, between, 1);
  StepLeft(cx, leading, 1);
  StepBack(cx, others, 1);
  StepRight(cx, others, 1);
  PassKeepingActive(cx, s, 4);
  StepRight(cx, s, 1);
  StepForward(cx, s, 1);
  cx.Concepts.Mirror = true;
  ComputePivotPoints(s, cx.PivotPoints, F);
  Hinge(cx, s, cx.PivotPoints, 1);
  if (ColumnsAroundCentreLine(F)) ShapeLinesOnOneAxis(cx);
}

void DoubleTrackDixieStyleToAWave(Context& cx, DancerSet s) {
  if (!ColumnsFacingIn(cx.CurrentFormation)) {
    DixieStyleToAWave(cx, s);
    return;
  }
  PassKeepingActive(cx, s, 4);
  cx.Concepts.Mirror = true;
  PassKeepingActive(cx, s, 2);
  Hinge(cx, s, cx.PivotPoints, 1);
}

void ChainDownTheLine(Context& cx, DancerSet s) {
  const Formation& F = cx.CurrentFormation;
  const bool concentric = cx.Concepts.Concentric;
  const DancerSet centres = concentric && !IsThar(F)
                                ? Members(s, [&](int d) { return IsNearCentre(d, F); })
                                : Minus(s, EndsOf(cx, s));
  if (concentric)
    cx.PivotPoints = OriginPoints;
  else
    ComputePivotPoints(centres, cx.PivotPoints, F);
  RevolveAboutPoints(cx, centres, cx.PivotPoints, 2);
  ComputePivotPoints(s, cx.PivotPoints, F);
  {
    FrameGuard frame(cx);
    for (int e = 1; e <= 8; ++e) {
      if (!s.Has(e) || centres.Has(e)) continue;
      for (int c = 1; c <= 8; ++c)
        if (centres.Has(c) && cx.PivotPoints[c] == cx.PivotPoints[e])
          cx.CurrentFormation[e].Facing = F[c].Facing;
    }
  }
  CourtesyTurn(cx, s, cx.PivotPoints, 3);
}

void ScootBack(Context& cx, DancerSet s) {
  if (ColumnsAroundCentreLine(cx.CurrentFormation)) {
    Extend(cx, s);
    RevolveAboutPoints(cx, s, cx.PivotPoints, 2);
    Extend(cx, s);
    return;
  }
  // Everybody loops round: in-facers through the middle of the box, out-facers round its
  // outside, each turning twice toward the box centre; all end one place on.
  StepForward(cx, s, 3);
  TurnTowardPoints(cx, s, cx.GroupCentres);
  StepForward(cx, s, 2);
  TurnTowardPoints(cx, s, cx.GroupCentres);
  StepForward(cx, s, 3);
}

void Zoom(Context& cx, DancerSet s) {
  const Formation& F = cx.CurrentFormation;
  bool wholeSquare = false;
  if (AllInColumnsOfFour(F)) {
    NormaliseFormation(cx);
    if (SetSize(s) == 4) wholeSquare = SetSize(EndsOf(cx, s)) > 0;
  }
  cx.Steps = StepProgram{};
  ComputeGroupCentres(cx, wholeSquare || DiagonalQuadrants(F) ? AllDancers : s, cx.GroupCentres, F);
  ZoomStepCounts(cx, s);
  DancerSet leaders{};
  for (int d = 1; d <= 8; ++d) {
    if (!s.Has(d)) continue;
    if (FacingOutOfCentre(cx, d, F)) {
      cx.Steps.StepKind[d] = StepAback;
      leaders.Add(d);
    } else if (FacingIntoCentre(cx, d, F)) {
      cx.Steps.StepKind[d] = StepAhead;
    }
  }
  AnimateSteps(cx, cx.Steps.StepKind, cx.Steps.StepCount);
  TurnAwayFromPoints(cx, leaders, cx.GroupCentres);
  RollQuarter(cx, leaders, 3);
}

void DoubleZoom(Context& cx, DancerSet s) {
  const Formation& F = cx.CurrentFormation;
  const int mx = MaxAbsX(F), my = MaxAbsY(F);
  if (!DiagonalQuadrants(F) && mx != my) {
    const bool alongX = mx > my;
    const bool fewDancers = SetSize(s) < 5;
    const DancerSet ends = fewDancers ? SquareEnds(cx, F) : DancerSet{};
    FrameGuard frame(cx);
    for (int d = 1; d <= 8; ++d) {
      int16_t& c = alongX ? cx.CurrentFormation[d].X : cx.CurrentFormation[d].Y;
      const int16_t stretched = static_cast<int16_t>(c + Scaled(c, 2));
      if (fewDancers && !(ends.Has(d) && std::abs(stretched) < 5)) continue;
      c = stretched;
    }
  }
  ComputeGroupCentres(cx, s, cx.GroupCentres, F);
  const DancerSet leaders = Members(s, [&](int d) { return FacingOutOfCentre(cx, d, F); });
  TurnAwayFromPoints(cx, leaders, cx.GroupCentres);
  StepForward(cx, leaders, 2);
  TurnTowardPoints(cx, leaders, cx.GroupCentres);
  FrameGuard frame(cx);
  for (int d = 1; d <= 8; ++d) {
    if (!s.Has(d)) continue;
    DancerRec& m = cx.CurrentFormation[d];
    if (FacesNorthSouth(m.Facing))
      m.Y = cx.GroupCentres[d].Y;
    else if (FacesEastWest(m.Facing))
      m.X = cx.GroupCentres[d].X;
  }
}

void Substitute(Context& cx, DancerSet s) {
  const Formation& F = cx.CurrentFormation;
  if (AllInColumnsOfFour(F)) NormaliseFormation(cx);
  cx.Steps = StepProgram{};
  // The counts pair the dancers of a group, so the groups are those of the square as it now
  // stands.
  ComputeGroupCentres(cx, s, cx.GroupCentres, F);
  ZoomStepCounts(cx, s);
  for (int d = 1; d <= 8; ++d) {
    if (!s.Has(d)) continue;
    if (IsFacingOut(cx, d, s, F))
      cx.Steps.StepKind[d] = StepAback;
    else if (IsFacingIn(cx, d, s, F))
      cx.Steps.StepKind[d] = StepAhead;
  }
  AnimateSteps(cx, cx.Steps.StepKind, cx.Steps.StepCount);
}

void PeelOff(Context& cx, DancerSet s) {
  const Formation& F = cx.CurrentFormation;
  if (AllInColumnsOfFour(F)) NormaliseFormation(cx);
  if (DiagonalQuadrants(F)) {
    CompactGroups(cx);
  } else if (AllInLinesOfFour(F)) {
    CloseToOne(cx, cx.ActiveDancers);
    SidestepOutward(cx, s, 2);
    StepForward(cx, s, 1);
  }
  ComputeGroupCentres(cx, s, cx.GroupCentres, F);
  TurnAwayFromPoints(cx, s, cx.GroupCentres);
  RollQuarter(cx, s, 1);

  // The former leaders, now facing in, step round the outside of the former trailers to stand
  // beside them: sideways away from their group centre, then forward.
  const Formation marks = F;
  StepArray kinds{}, counts{};
  for (int d = 1; d <= 8; ++d) {
    if (!s.Has(d) || !FacingIntoCentre(cx, d, F)) continue;
    kinds[d] = DistanceToRight(F[d], cx.GroupCentres[d]) > 0 ? StepToLeft : StepToRight;
    counts[d] = 2;
  }
  StepArray forward{}, forwardCounts = counts;
  AnimateSteps(cx, kinds, counts);
  AnimateSteps(cx, forward, forwardCounts);
  RestoreMarks(cx, marks);
  CloseToOne(cx, cx.ActiveDancers);
  if (MixedAxesShape(cx, F)) SpreadToTwo(cx, AllDancers);
}

void WheelAndDeal(Context& cx, DancerSet s) {
  const DancerSet active = cx.ActiveDancers;
  const Formation& F = cx.CurrentFormation;
  if (AllInLinesOfFour(F)) CloseToOne(cx, s);
  SpreadToTwo(cx, s);
  cx.Concepts.Couples = true;
  ComputePivotPoints(s, cx.PivotPoints, F);
  ComputeLineCentres(s, cx.LineCentres, F);
  // Partners facing apart are no couple, and a couple on the centre line in a line of two
  // has nobody to wheel in front of.
  const DancerSet members = s;
  for (int a = 1; a <= 8; ++a) {
    for (int b = 1; b <= 8; ++b) {
      if (a == b || !members.Has(a) || !members.Has(b)) continue;
      if (!(cx.PivotPoints[a] == cx.PivotPoints[b])) continue;
      const Point p = cx.PivotPoints[a];
      const bool onCentreLine = FacesEastWest(F[a].Facing) ? p.X == 0 : p.Y == 0;
      if (F[a].Facing != F[b].Facing || (onCentreLine && LineCount(a, F) < 3)) {
        s.Remove(a);
        s.Remove(b);
      }
    }
  }
  cx.ActiveDancers = s;
  ChooseHandedness(cx, cx.LineCentres, cx.PivotPoints, F);
  const Formation beforeHinge = F;
  Hinge(cx, s, cx.PivotPoints, 1);
  MarkQuarterTurns(cx, s, beforeHinge);
  CouplesRollQuarter(cx, s, 1);
  if (AllInColumnsOfFour(F)) NormaliseFormation(cx);
  if (LooksLikeSquaredSet(F)) SquareUp(cx);
  cx.ActiveDancers = active;
}

void RegisterPassBased(DispatchTable& t) {
  Register(t, Call::DoublePassThru, [](Context& cx) { DoublePassThru(cx, cx.ActiveDancers); });
  Register(t, Call::DiveThru, [](Context& cx) { DiveThru(cx, cx.ActiveDancers); });
  Register(t, Call::TradeBy, [](Context& cx) { TradeBy(cx, cx.ActiveDancers); });
  Register(t, Call::LeadRightLeft,
           [](Context& cx) { LeadRight(cx, cx.ActiveDancers, cx.PivotPoints); });
  const struct {
    Call call;
    LeadWay first, next;
  } firstNext[] = {
      {Call::FirstLeftNextRight, LeadWay::Left, LeadWay::Right},
      {Call::FirstRightNextLeft, LeadWay::Right, LeadWay::Left},
      {Call::FirstLeftNextLeft, LeadWay::Left, LeadWay::Left},
      {Call::FirstRightNextRight, LeadWay::Right, LeadWay::Right},
  };
  for (const auto& f : firstNext) {
    Register(t, f.call, [first = f.first, next = f.next](Context& cx) {
      FirstAndNext(cx, cx.ActiveDancers, first, next);
    });
  }
  Register(t, Call::DixieStyleToAWave,
           [](Context& cx) { DixieStyleToAWave(cx, cx.ActiveDancers); });
  Register(t, Call::DoubleTrackDixieStyleToAWave,
           [](Context& cx) { DoubleTrackDixieStyleToAWave(cx, cx.ActiveDancers); });
  Register(t, Call::ChainDownTheLine, [](Context& cx) { ChainDownTheLine(cx, cx.ActiveDancers); });
  Register(t, Call::ScootBack, [](Context& cx) { ScootBack(cx, cx.ActiveDancers); });
  Register(t, Call::Zoom, [](Context& cx) {
    if (cx.Interp.CallNumber == 2)
      DoubleZoom(cx, cx.ActiveDancers);
    else
      Zoom(cx, cx.ActiveDancers);
  });
  Register(t, Call::Substitute, [](Context& cx) { Substitute(cx, cx.ActiveDancers); });
  Register(t, Call::PeelOff, [](Context& cx) { PeelOff(cx, cx.ActiveDancers); });
  Register(t, Call::WheelAndDeal, [](Context& cx) { WheelAndDeal(cx, cx.ActiveDancers); });
}

}  // namespace velmora
