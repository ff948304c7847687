// Whole-formation shape tests and the end/centre test.
#pragma once

#include "engine/context.h"
#include "engine/types.h"

namespace velmora {

bool LooksLikeSquaredSet(const Formation& F);
bool IsMiniWaveSquare(const Formation& F);
bool IsThar(const Formation& F);
bool MixedLinesAndColumns(const Formation& F);
bool IsFacingPairSquare(const Formation& F);
// False while Diamond, Hourglass or Triangle is set.
bool MixedAxesShape(const Context& cx, const Formation& F);
// Always looks at cx.CurrentFormation.
bool MixedAxesSquare(const Context& cx);
// The same shape test on F, whatever the concept switches.
bool MixedAxesSquareShape(const Formation& F);
bool IsColumnPairSquare(const Formation& F);
bool DiagonalQuadrants(const Formation& F);
// Facing in is judged against the group centres of cx.ActiveDancers.
bool LinesFacingIn(const Context& cx, const Formation& F);
bool OneFacedLines(const Formation& F);
bool ColumnsFacingIn(const Formation& F);
bool ColumnsFacingOut(const Formation& F);
bool AllColumnsThreeOrFour(const Formation& F);
bool MostlyColumns(const Formation& F);
bool FacingColumnsOfFour(const Formation& F);
bool ColumnsWithFourSingles(const Formation& F);
bool LongAndShortColumns(const Formation& F);
bool CentreLineOnAxis(const Formation& F);
bool ColumnsAroundCentreLine(const Formation& F);
bool CentreLineFarRows(const Formation& F);
bool CentreLineFarFiles(const Formation& F);
bool FirstCentreRightHanded(const Formation& F);
bool CentreBoxAndAxisLine(const Context& cx, const Formation& F);
bool NeedsOutsideSpread(const Formation& F);
// Reads cx.GroupCentres as last computed.
bool OnGroupCentreAxes(const Context& cx, const Formation& F);
bool AxesAndQuadrantsBalanced(const Formation& F);
bool BalancedNoneNearCentre(const Formation& F);
bool BalancedSomeNearCentre(const Formation& F);
// Reads cx.LineCentres as last computed.
bool LineEndsAndCentresMatch(const Context& cx, const Formation& F);
// LC is a table of line centres, normally cx.LineCentres.
bool HalvesFaceOppositeWays(const Context& cx, const PointTable& LC, const Formation& F);

bool ActiveSixInColumns(DancerSet S, const Formation& F);
bool ActiveSixNotInColumns(DancerSet S, const Formation& F);
bool ActiveEndsBalanced(const Context& cx, DancerSet S, const Formation& F);
bool ActiveOnePerFile(DancerSet S, const Formation& F);
bool ActiveBox(DancerSet S, const Formation& F);

// True when dancer a counts as an end, false for a centre.
bool IsEnd(const Context& cx, int a, const Formation& F);
// The ends among the dancers of among: IsEnd of each, with the shape of the square judged once.
DancerSet SquareEnds(const Context& cx, const Formation& F, const DancerSet& among = AllDancers);

}  // namespace velmora
