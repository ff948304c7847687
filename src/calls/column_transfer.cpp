#include "calls/column_transfer.h"

#include "calls/ends_and_centres.h"
#include "calls/engines/circulate_support.h"
#include "calls/engines/touch_hinge.h"
#include "calls/registration.h"
#include "engine/formation_analysis.h"
#include "engine/movement.h"
#include "engine/recognisers.h"
#include "engine/reference_points.h"
#include "engine/spacing.h"

namespace velmora {
namespace {

// The dancers of s facing away from the centre of the square: the leaders of the columns, split
// into those at the ends of the columns and those inside them; everybody else trails.
struct ColumnRoles {
  DancerSet OuterLeaders, InnerLeaders, Trailers, TrailingEnds;
};

ColumnRoles ClassifyColumns(Context& cx, DancerSet s) {
  cx.GroupCentres = OriginPoints;
  const Formation& f = cx.CurrentFormation;
  ColumnRoles roles;
  const DancerSet ends = SquareEnds(cx, f, s);
  for (int d = 1; d <= 8; ++d) {
    if (!s.Has(d)) continue;
    const bool end = ends.Has(d);
    if (FacingOutOfCentre(cx, d, f)) {
      (end ? roles.OuterLeaders : roles.InnerLeaders).Add(d);
    } else {
      roles.Trailers.Add(d);
      if (end) roles.TrailingEnds.Add(d);
    }
  }
  return roles;
}

DancerSet Leaders(const ColumnRoles& roles) {
  return Union(roles.OuterLeaders, roles.InnerLeaders);
}

}  // namespace

void TransferTheColumn(Context& cx, DancerSet /*s*/) {
  // The column tidy-up would fold the boxes of parallel waves onto each other's spots.
  if (!AllInLinesOfFour(cx.CurrentFormation)) NormaliseFormation(cx);
  if (cx.Concepts.Split) {
    BoxTransfer(cx, cx.ActiveDancers);
    return;
  }
  const ColumnRoles roles = ClassifyColumns(cx, cx.ActiveDancers);
  const DancerSet leaders = Leaders(roles);
  TurnTowardPoints(cx, roles.OuterLeaders, cx.GroupCentres);
  StepForward(cx, cx.ActiveDancers, 2);
  // MAGIC: the inner leaders and the trailing ends change to the other column, so that each
  // dancer follows the column path of the magic column it stands in.
  if (cx.Concepts.Magic) NegateFileCoords(cx, Union(roles.InnerLeaders, roles.TrailingEnds));
  TurnTowardPoints(cx, roles.InnerLeaders, cx.GroupCentres);
  RevolveAboutPoints(cx, leaders, cx.GroupCentres, 1);
  ComputePivotPoints(roles.Trailers, cx.PivotPoints, cx.CurrentFormation);
  Hinge(cx, roles.Trailers, cx.PivotPoints, 3);
  CloseToOne(cx, cx.ActiveDancers);
  TurnTowardPoints(cx, leaders, cx.GroupCentres);
  ShapeLinesOnOneAxis(cx);
  Extend(cx, cx.ActiveDancers);
}

void BoxTransfer(Context& cx, DancerSet s) {
  if (DiagonalQuadrants(cx.CurrentFormation)) CompactGroups(cx);
  const DancerSet out = FacingOutMembers(cx, s, cx.CurrentFormation);
  const DancerSet in = Minus(s, out);
  TurnTowardPoints(cx, out, cx.GroupCentres);
  StepForward(cx, s, 1);
  RevolveAboutPoints(cx, s, cx.GroupCentres, 1);
  StepForward(cx, out, 1);
  RevolveAboutPoints(cx, in, cx.GroupCentres, 2);
  TurnTowardPoints(cx, out, cx.GroupCentres);
  StepForward(cx, in, 1);
}

void ConceptAndTransfer(Context& cx, DancerSet& s) {
  NormaliseFormation(cx);
  const ColumnRoles roles = ClassifyColumns(cx, s);
  const DancerSet leaders = Leaders(roles);
  TurnTowardPoints(cx, roles.OuterLeaders, cx.GroupCentres);
  StepForward(cx, s, 2);
  TurnTowardPoints(cx, roles.InnerLeaders, cx.GroupCentres);
  RevolveAboutPoints(cx, leaders, cx.GroupCentres, 1);
  TurnTowardPoints(cx, leaders, cx.GroupCentres);
  s = roles.Trailers;
}

void RegisterColumnTransfer(DispatchTable& t) {
  Register(t, Call::TransferTheColumn,
           [](Context& cx) { TransferTheColumn(cx, cx.ActiveDancers); });
  t.Concepts.ConceptAndTransfer = [](Context& cx, DancerSet) {
    ConceptAndTransfer(cx, cx.ActiveDancers);
  };
}

}  // namespace velmora
