#include "calls/concept_finishers.h"

#include "calls/cross_cast_chain.h"
#include "calls/ends_and_centres.h"
#include "calls/engines/pass_thru.h"
#include "calls/engines/touch_hinge.h"
#include "calls/registration.h"
#include "calls/turning_trading.h"
#include "calls/windmill_pass_roll.h"
#include "engine/formation_analysis.h"
#include "engine/movement.h"
#include "engine/recognisers.h"
#include "engine/reference_points.h"

namespace velmora {
namespace {

// Ends and centres take their spots of the spread shape; the square is shown again, erasing
// the one shown before the call was compressed.
void SpreadShape(Context& cx, int16_t endRow, int16_t endFile, int16_t centreRow,
                 int16_t centreFile) {
  cx.Session.ShowMoves = cx.Interp.ShapeSavedShowMoves;
  const DancerSet ends = EndsOf(cx, AllDancers);
  if (cx.Session.ShowMoves) cx.Out().EraseDancers(cx.Interp.ShapeStart);
  for (int d = 1; d <= 8; ++d) {
    DancerRec& r = cx.CurrentFormation[d];
    const bool end = ends.Has(d);
    SetRowCoord(r, Scaled(RowCoord(r), end ? endRow : centreRow));
    SetFileCoord(r, Scaled(FileCoord(r), end ? endFile : centreFile));
  }
  DrawSquare(cx);
}

// A dancer leads when nobody stands anywhere ahead of it in its file.
bool Leads(int a, const Formation& f) {
  for (int b = 1; b <= 8; ++b)
    if (b != a && SharesFile(f[a], f[b]) && DistanceAhead(f[a], {f[b].X, f[b].Y}) > 0) return false;
  return true;
}

// The points the leaders wheel about: between two leaders side by side, and for a leader
// without a partner its own spot, so that it turns where it stands.
PointTable WheelPoints(const DancerSet& leaders, const Formation& f) {
  PointTable p;
  for (int d = 1; d <= 8; ++d) p[d] = {f[d].X, f[d].Y};
  ComputePivotPoints(leaders, p, f);
  return p;
}

void WheelQuarter(Context& cx, const DancerSet& leaders) {
  const PointTable p = WheelPoints(leaders, cx.CurrentFormation);
  if (cx.Concepts.Mirror)
    RotateRightAbout(cx, leaders, p);
  else
    RotateLeftAbout(cx, leaders, p);
}

}  // namespace

void CompressForShape(Context& cx) {
  cx.Interp.ShapeSavedShowMoves = cx.Session.ShowMoves;
  cx.Interp.ShapeStart = cx.CurrentFormation;
  cx.Session.ShowMoves = false;
  for (int d = 1; d <= 8; ++d) {
    DancerRec& r = cx.CurrentFormation[d];
    SetFileCoord(r, Scaled(FileCoord(r), 1));
  }
}

void SpreadButterfly(Context& cx) { SpreadShape(cx, 3, 3, 1, 1); }

void SpreadO(Context& cx) { SpreadShape(cx, 3, 1, 1, 3); }

void StretchFinish(Context& cx, DancerSet s) {
  const DancerSet centres = Minus(s, EndsOf(cx, s));
  FrameGuard frame(cx);
  const bool wide = MaxAbsX(cx.CurrentFormation) > MaxAbsY(cx.CurrentFormation);
  for (int d = 1; d <= 8; ++d) {
    if (!centres.Has(d)) continue;
    DancerRec& r = cx.CurrentFormation[d];
    (wide ? r.X : r.Y) = static_cast<int16_t>(-(wide ? r.X : r.Y));
  }
}

void TwistStep(Context& cx, DancerSet& active) {
  const DancerSet s = active;
  const DancerSet ends = EndsOf(cx, s);
  const DancerSet centres = Minus(s, ends);
  DanceCall(cx, Call::StepAndSlide, s);
  ComputeGroupCentres(cx, s, cx.GroupCentres, cx.CurrentFormation);
  {
    ScopedSwitch suppress(cx.SuppressTidy, true);
    TurnTowardPoints(cx, ends, cx.GroupCentres);
  }
  Trade(cx, centres, 4);
  active = ends;
}

void AndWheelStep(Context& cx, DancerSet& active) {
  const Formation& f = cx.CurrentFormation;
  const DancerSet s = active;
  const DancerSet leaders =
      Members(s, [&](int d) { return Leads(d, f) && IsFacingOut(cx, d, s, f); });
  active = Minus(s, leaders);

  cx.Concepts.Split = true;
  WheelQuarter(cx, leaders);
  {
    FrameGuard frame(cx);
    for (int d = 1; d <= 8; ++d)
      if (leaders.Has(d)) SetRowCoord(cx.CurrentFormation[d], 0);
  }
  cx.GroupCentres = OriginPoints;
  RevolveAboutPoints(cx, leaders, cx.GroupCentres, 1);
  WheelQuarter(cx, leaders);
  ComputeGroupCentres(cx, active, cx.GroupCentres, cx.CurrentFormation);
  ComputePivotPoints(active, cx.PivotPoints, cx.CurrentFormation);
}

void AxleFinish(Context& cx) {
  cx.ActiveDancers = AllDancers;
  DancerSet traders = EndsOf(cx, AllDancers);
  PassThru(cx, Minus(AllDancers, traders), 4);
  CrossCastBack(cx, traders);
  cx.ActiveDancers = AllDancers;
  ComputePivotPoints(cx.ActiveDancers, cx.PivotPoints, cx.CurrentFormation);
  Trade(cx, cx.ActiveDancers, 4);
  ComputePivotPoints(cx.ActiveDancers, cx.PivotPoints, cx.CurrentFormation);
  const DancerSet ends = SquareEnds(cx, cx.CurrentFormation);
  for (int d = 1; d <= 8; ++d)
    if (!ends.Has(d)) traders.Add(d);
  Trade(cx, traders, 4);
}

void YourNeighborFinish(Context& cx, DancerSet s) {
  const DancerSet far =
      Members(s, [&](int d) { return FarFromGroupCentre(cx, d, cx.CurrentFormation); });
  const DancerSet near = Minus(s, far);
  {
    FrameGuard frame(cx);
    for (int d = 1; d <= 8; ++d) {
      if (!far.Has(d)) continue;
      DancerRec& r = cx.CurrentFormation[d];
      const Point g = cx.GroupCentres[d];
      if (FacesNorthSouth(r.Facing))
        r.X = static_cast<int16_t>(g.X + Scaled(r.X - g.X, 3));
      else
        r.Y = static_cast<int16_t>(g.Y + Scaled(r.Y - g.Y, 3));
    }
  }
  RevolveAboutPoints(cx, near, cx.GroupCentres, 3);
  {
    ScopedSwitch suppress(cx.SuppressTidy, true);
    MarkAndTurnTowardPivots(cx, far);
  }
  RollQuarter(cx, far, 1);
}

void WindmillFinish(Context& cx, int direction) {
  const DancerSet ends = EndsOf(cx, AllDancers);
  Hinge(cx, Minus(AllDancers, ends), cx.PivotPoints, 3);
  WindmillEndsCirculate(cx, ends, direction);
}

void RegisterConceptFinishers(DispatchTable& t) {
  ConceptMoves& m = t.Concepts;
  m.CompressForShape = [](Context& cx, DancerSet) { CompressForShape(cx); };
  m.SpreadButterfly = SpreadButterfly;
  m.SpreadO = SpreadO;
  m.StretchFinish = StretchFinish;
  m.TwistStep = [](Context& cx, DancerSet) { TwistStep(cx, cx.ActiveDancers); };
  m.AndWheelStep = [](Context& cx, DancerSet) { AndWheelStep(cx, cx.ActiveDancers); };
  m.AxleFinish = AxleFinish;
  m.YourNeighborFinish = YourNeighborFinish;
  m.WindmillFinish = WindmillFinish;
}

}  // namespace velmora
