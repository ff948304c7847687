#include "engine/formation_analysis.h"

namespace velmora {
double Distance(int, int, const Formation&) { return 0.0; }
double RadialMeasure(int, const Formation&) { return 0.0; }
bool IsNearCentre(int, const Formation&) { return false; }
int16_t Quadrant(int, const Formation&) { return 0; }
int16_t QuadrantCount(int, const Formation&) { return 0; }
bool AllOnAxes(const Formation&) { return false; }
uint8_t MaxAbsX(const Formation&) { return 0; }
uint8_t MaxAbsY(const Formation&) { return 0; }
bool AtOuterEdge(int, const Formation&) { return false; }
bool RowOffCentre(int, const Formation&) { return false; }
bool FarFromGroupCentre(const Context&, int, const Formation&) { return false; }
bool InnerCentreOnRight(int, const Formation&) { return false; }
bool InnerCentreNotOnRight(int, const Formation&) { return false; }
bool LeftSideClear(int, const Formation&) { return false; }
bool RightSideClear(int, const Formation&) { return false; }
int16_t LineCount(int, const Formation&) { return 0; }
int16_t ColumnCount(int, const Formation&) { return 0; }
int16_t ParallelLineCount(int, const Formation&) { return 0; }
int16_t ActiveLineCount(int, DancerSet, const Formation&) { return 0; }
int16_t ActiveColumnCount(int, DancerSet, const Formation&) { return 0; }
bool AllInLinesOfFour(const Formation&) { return false; }
bool AllInColumnsOfFour(const Formation&) { return false; }
bool NobodyBetween(int, int, const Formation&) { return false; }
bool HasRightNeighbour(int, const Formation&) { return false; }
bool HasLeftNeighbour(int, const Formation&) { return false; }
bool HasActiveRight(int, DancerSet, const Formation&) { return false; }
bool HasActiveLeft(int, DancerSet, const Formation&) { return false; }
bool NoActiveLeft(int, DancerSet, const Formation&) { return false; }
bool NoActiveRight(int, DancerSet, const Formation&) { return false; }
bool HasDancerAhead(int, const Formation&) { return false; }
bool FacingDancerAhead(int, const Formation&) { return false; }
bool AllFacingDancerAhead(const Formation&) { return false; }
bool FacesEachOther(int, int, const Formation&) { return false; }
bool AllFacingsIn(FacingSet, const Formation&) { return false; }
bool ActiveFacingsIn(DancerSet, FacingSet, const Formation&) { return false; }

}  // namespace velmora
