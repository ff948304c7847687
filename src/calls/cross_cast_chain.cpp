#include "calls/cross_cast_chain.h"

#include "calls/circulate_based.h"
#include "calls/ends_and_centres.h"
#include "calls/engines/circulate.h"
#include "calls/engines/pass_thru.h"
#include "calls/engines/touch_hinge.h"
#include "calls/pass_based.h"
#include "calls/registration.h"
#include "calls/thru_chain_pass.h"
#include "calls/turning_trading.h"
#include "engine/formation_analysis.h"
#include "engine/movement.h"
#include "engine/recognisers.h"
#include "engine/reference_points.h"
#include "engine/spacing.h"

namespace velmora {
namespace {

// Columns of four are opened out along their length, so that the dancers have room to pass.
void DoubleColumnRows(Context& cx, const DancerSet& s) {
  {
    FrameGuard frame(cx);
    const bool alongX = MaxAbsY(cx.CurrentFormation) < MaxAbsX(cx.CurrentFormation);
    for (int d = 1; d <= 8; ++d) {
      DancerRec& r = cx.CurrentFormation[d];
      (alongX ? r.X : r.Y) = static_cast<int16_t>(2 * (alongX ? r.X : r.Y));
    }
  }
  ComputeGroupCentres(cx, s, cx.GroupCentres, cx.CurrentFormation);
}

}  // namespace

void CrossYourNeighbor(Context& cx, DancerSet s) {
  if (AllInLinesOfFour(cx.CurrentFormation)) SpreadToTwo(cx, cx.ActiveDancers);
  if (DiagonalQuadrants(cx.CurrentFormation)) CompactGroups(cx);
  if (AllInColumnsOfFour(cx.CurrentFormation)) DoubleColumnRows(cx, s);
  const DancerSet facingIn =
      Members(s, [&](int d) { return IsFacingIn(cx, d, s, cx.CurrentFormation); });
  const DancerSet others = Minus(s, facingIn);

  StepForward(cx, s, 1);
  StepForward(cx, facingIn, 1);
  TurnTowardPoints(cx, others, cx.GroupCentres);

  ComputePivotPoints(facingIn, cx.PivotPoints, cx.CurrentFormation);
  CloseUpPairs(cx, facingIn);
  RevolveAboutPoints(cx, facingIn, cx.PivotPoints, 3);

  StepForward(cx, others, 1);
  TurnTowardPoints(cx, others, cx.GroupCentres);
  RollQuarter(cx, others, 1);
}

void CrossRollToAWave(Context& cx, DancerSet s) {
  SpreadToTwo(cx, s);
  const DancerSet centres = Minus(s, EndsOf(cx, s));
  // The centres of the lines as they stand after the spread: the centres the call found lie a
  // unit inside lines that stood at 1, and the turns back toward the line would go by the
  // tie-break, facing everybody of the other line the same way.
  PointTable lineCentres;
  ComputeLineCentres(s, lineCentres, cx.CurrentFormation);
  StepForward(cx, s, 1);
  TurnTowardPoints(cx, s, lineCentres);
  StepForward(cx, s, 2);
  StepForward(cx, centres, 2);
  TurnTowardPoints(cx, s, lineCentres);
  StepForward(cx, s, 1);
}

void CrossChain(Context& cx, DancerSet s) {
  const DancerSet active = cx.ActiveDancers;
  PassThru(cx, s, 4);
  const DancerSet ends = EndsOf(cx, s);
  const DancerSet centres = Minus(s, ends);

  ComputePivotPoints(s, cx.PivotPoints, cx.CurrentFormation);
  CourtesyTurn(cx, ends, cx.PivotPoints, cx.Interp.CallNumber);

  const DancerSet pivotOnRight =
      Members(centres, [&](int d) { return PivotOnRight(cx, d, cx.CurrentFormation); });
  const DancerSet rest = Minus(centres, pivotOnRight);
  cx.PivotPoints = OriginPoints;
  TurnTowardPoints(cx, pivotOnRight, cx.PivotPoints);
  {
    FrameGuard frame(cx);
    for (int d = 1; d <= 8; ++d)
      if (centres.Has(d)) SetRowCoord(cx.CurrentFormation[d], 0);
  }
  cx.PivotPoints = OriginPoints;
  RevolveAboutPoints(cx, centres, cx.PivotPoints, 1);
  StepForward(cx, centres, 1);
  TurnAwayFromPoints(cx, rest, cx.PivotPoints);

  cx.ActiveDancers = active;
  FrameGuard frame(cx);
  for (int d = 1; d <= 8; ++d) cx.CurrentFormation[d].TurnMark = 'L';
}

void TripleCross(Context& cx, DancerSet s) {
  NormaliseFormation(cx);
  const Formation& f = cx.CurrentFormation;
  const DancerSet ends = SquareEnds(cx, f, s);
  const DancerSet crossers =
      Members(s, [&](int d) { return !(ends.Has(d) && IsFacingOut(cx, d, s, f)); });
  {
    FrameGuard frame(cx);
    for (int d = 1; d <= 8; ++d) {
      if (!crossers.Has(d)) continue;
      DancerRec& r = cx.CurrentFormation[d];
      SetFileCoord(r, static_cast<int16_t>(-FileCoord(r)));
      const Point ahead = FacingVector(r.Facing);
      r.X = static_cast<int16_t>(r.X + 2 * ahead.X);
      r.Y = static_cast<int16_t>(r.Y + 2 * ahead.Y);
    }
  }
  ResolveOverlaps(cx);
}

void CrossBy(Context& cx, DancerSet s) {
  if (IsThar(cx.CurrentFormation)) {
    SlipTheClutch(cx, s);
  } else {
    // "CROSS BY" holds no "/", and a whole-number count would make the half circulate two.
    cx.Interp.WholeNumber = false;
    Circulate(cx, s, 2);
  }
  CloseUpPairs(cx, s);
}

void CrossAndTurn(Context& cx, DancerSet s) {
  const Formation before = cx.CurrentFormation;
  const DancerSet turners = Members(s, [&](int d) {
    return cx.Concepts.Mirror ? PivotOnRight(cx, d, before) : PivotOnLeft(cx, d, before);
  });
  const DancerSet crossers = Minus(s, turners);
  Formation after = before;
  for (int i = 1; i <= 8; ++i)
    for (int j = 1; j <= 8; ++j)
      if (i != j && crossers.Has(i) && crossers.Has(j) &&
          cx.GroupCentres[i] == cx.GroupCentres[j]) {
        after[i].X = before[j].X;
        after[i].Y = before[j].Y;
      }
  {
    FrameGuard frame(cx);
    cx.CurrentFormation = after;
  }
  {
    ScopedSwitch suppress(cx.SuppressTidy, true);
    MarkAndTurnTowardPivots(cx, turners);
  }
  RollQuarter(cx, turners, 1);
}

void CastBack(Context& cx, DancerSet s) {
  const DancerSet out =
      Members(s, [&](int d) { return IsFacingOut(cx, d, s, cx.CurrentFormation); });
  if (SetSize(out) > 0) PeelOff(cx, out);
}

void CrossCastBack(Context& cx, DancerSet s) {
  const DancerSet out =
      Members(s, [&](int d) { return IsFacingOut(cx, d, s, cx.CurrentFormation); });
  if (SetSize(out) > 0) TrailOff(cx, out);
}

void AhSo(Context& cx, DancerSet s) {
  Hinge(cx, s, cx.PivotPoints, 1);
  if (AllInLinesOfFour(cx.CurrentFormation)) CloseToOne(cx, cx.ActiveDancers);
  if (AllInColumnsOfFour(cx.CurrentFormation)) NormaliseFormation(cx);
  ComputeGroupCentres(cx, s, cx.GroupCentres, cx.CurrentFormation);
  RevolveAboutPoints(cx, s, cx.GroupCentres, 1);
}

void RegisterCrossCastAndChain(DispatchTable& t) {
  static constexpr struct {
    Call call;
    void (*impl)(Context&, DancerSet);
  } calls[] = {
      {Call::CrossYourNeighbor, CrossYourNeighbor},
      {Call::CrossRollToAWave, CrossRollToAWave},
      {Call::CrossChain, CrossChain},
      {Call::TripleCross, TripleCross},
      {Call::CrossBy, CrossBy},
      {Call::CrossAndTurn, CrossAndTurn},
      {Call::CastBack, CastBack},
      {Call::CrossCastBack, CrossCastBack},
      {Call::AhSo, AhSo},
  };
  for (const auto& c : calls)
    Register(t, c.call, [impl = c.impl](Context& cx) { impl(cx, cx.ActiveDancers); });
}

}  // namespace velmora
