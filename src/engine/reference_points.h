// Pivot points, group centres and line centres, and the facing tests against them.
#pragma once

#include "engine/context.h"
#include "engine/types.h"

namespace velmora {

// T is not cleared: dancers left unpaired keep their previous entries.
void ComputePivotPoints(DancerSet S, PointTable& T, const Formation& F);
// Reads the concept flags (Block, TripleBox, Split) and cx.CurrentFormation.
void ComputeGroupCentres(const Context& cx, DancerSet S, PointTable& T, const Formation& F);
void ComputeLineCentres(DancerSet S, PointTable& T, const Formation& F);
// The same into a context's own table, dropping whatever it was still to work out.
void ComputeGroupCentres(const Context& cx, DancerSet S, DeferredPoints& T, const Formation& F);
void ComputeLineCentres(DancerSet S, DeferredPoints& T, const Formation& F);
// Asks for cx's pivot points, group centres and line centres of cx.ActiveDancers on the square
// as it stands, to be worked out when first read. Only where no reference into those tables is
// held: a reference taken earlier would not see them.
void DeferReferenceTables(Context& cx);
// As ComputePivotPoints(S, cx.PivotPoints, F), worked out when the table is first read; the
// same care applies.
void DeferPivotPoints(Context& cx, DancerSet S, const Formation& F);

struct BlockSplit {
  DancerSet BlockA;  // dancer 1's block
  DancerSet BlockB;
};
// Splits cx.CurrentFormation into the two blocks of the "BLOCK" concept.
BlockSplit SplitByDancerOne(const Context& cx);
BlockSplit SplitByDancerOne(const Formation& current);

// Against the group centres of S, computed privately.
bool IsFacingIn(const Context& cx, int a, DancerSet S, const Formation& F);
bool IsFacingOut(const Context& cx, int a, DancerSet S, const Formation& F);
// The members of S facing in (out) against the group centres of S: the centres worked out once.
DancerSet FacingInMembers(const Context& cx, DancerSet S, const Formation& F);
DancerSet FacingOutMembers(const Context& cx, DancerSet S, const Formation& F);
// Against cx.GroupCentres as last computed.
bool FacingIntoCentre(const Context& cx, int a, const Formation& F);
bool FacingOutOfCentre(const Context& cx, int a, const Formation& F);
// Against cx.PivotPoints, or cx.LineCentres while Couples is set.
bool PivotOnLeft(const Context& cx, int a, const Formation& F);
bool PivotOnRight(const Context& cx, int a, const Formation& F);
bool BetweenPivotAndLineCentre(int a, DancerSet S, const Formation& F);

// Whether p lies on d's left (west of a north facer) or right hand, judged across d's file.
bool PointOnLeftHand(const DancerRec& d, Point p);
bool PointOnRightHand(const DancerRec& d, Point p);

bool AllFacingIn(const Context& cx, const Formation& F);
bool AllFacingOut(const Context& cx, const Formation& F);
bool AllFacingIntoCentre(const Context& cx, const Formation& F);
bool AllFacingOutOfCentre(const Context& cx, const Formation& F);
bool ActiveAllFacingIn(const Context& cx, DancerSet S, const Formation& F);
bool ActiveAllFacingOut(const Context& cx, DancerSet S, const Formation& F);

}  // namespace velmora
