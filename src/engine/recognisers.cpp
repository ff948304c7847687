#include "engine/recognisers.h"

namespace velmora {
bool LooksLikeSquaredSet(const Formation&) { return false; }
bool IsMiniWaveSquare(const Formation&) { return false; }
bool IsThar(const Formation&) { return false; }
bool MixedLinesAndColumns(const Formation&) { return false; }
bool IsFacingPairSquare(const Formation&) { return false; }
bool MixedAxesShape(const Context&, const Formation&) { return false; }
bool MixedAxesSquare(const Context&) { return false; }
bool IsColumnPairSquare(const Formation&) { return false; }
bool DiagonalQuadrants(const Formation&) { return false; }
bool LinesFacingIn(const Context&, const Formation&) { return false; }
bool OneFacedLines(const Formation&) { return false; }
bool ColumnsFacingIn(const Formation&) { return false; }
bool ColumnsFacingOut(const Formation&) { return false; }
bool AllColumnsThreeOrFour(const Formation&) { return false; }
bool MostlyColumns(const Formation&) { return false; }
bool FacingColumnsOfFour(const Formation&) { return false; }
bool ColumnsWithFourSingles(const Formation&) { return false; }
bool LongAndShortColumns(const Formation&) { return false; }
bool CentreLineOnAxis(const Formation&) { return false; }
bool ColumnsAroundCentreLine(const Formation&) { return false; }
bool CentreLineFarRows(const Formation&) { return false; }
bool CentreLineFarFiles(const Formation&) { return false; }
bool FirstCentreRightHanded(const Formation&) { return false; }
bool CentreBoxAndAxisLine(const Context&, const Formation&) { return false; }
bool NeedsOutsideSpread(const Formation&) { return false; }
bool OnGroupCentreAxes(const Context&, const Formation&) { return false; }
bool AxesAndQuadrantsBalanced(const Formation&) { return false; }
bool BalancedNoneNearCentre(const Formation&) { return false; }
bool BalancedSomeNearCentre(const Formation&) { return false; }
bool LineEndsAndCentresMatch(const Context&, const Formation&) { return false; }
bool HalvesFaceOppositeWays(const Context&, const PointTable&, const Formation&) { return false; }
bool ActiveSixInColumns(DancerSet, const Formation&) { return false; }
bool ActiveSixNotInColumns(DancerSet, const Formation&) { return false; }
bool ActiveEndsBalanced(const Context&, DancerSet, const Formation&) { return false; }
bool ActiveOnePerFile(DancerSet, const Formation&) { return false; }
bool ActiveBox(DancerSet, const Formation&) { return false; }
bool IsEnd(const Context&, int, const Formation&) { return false; }

}  // namespace velmora
