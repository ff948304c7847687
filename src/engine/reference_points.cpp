#include "engine/reference_points.h"

namespace velmora {
void ComputePivotPoints(DancerSet, PointTable&, const Formation&) {}
void ComputeGroupCentres(const Context&, DancerSet, PointTable&, const Formation&) {}
void ComputeLineCentres(DancerSet, PointTable&, const Formation&) {}
BlockSplit SplitByDancerOne(const Context&) { return {}; }
bool IsFacingIn(const Context&, int, DancerSet, const Formation&) { return false; }
bool IsFacingOut(const Context&, int, DancerSet, const Formation&) { return false; }
bool FacingIntoCentre(const Context&, int, const Formation&) { return false; }
bool FacingOutOfCentre(const Context&, int, const Formation&) { return false; }
bool PivotOnLeft(const Context&, int, const Formation&) { return false; }
bool PivotOnRight(const Context&, int, const Formation&) { return false; }
bool BetweenPivotAndLineCentre(int, DancerSet, const Formation&) { return false; }
bool AllFacingIn(const Context&, const Formation&) { return false; }
bool AllFacingOut(const Context&, const Formation&) { return false; }
bool AllFacingIntoCentre(const Context&, const Formation&) { return false; }
bool AllFacingOutOfCentre(const Context&, const Formation&) { return false; }
bool ActiveAllFacingIn(const Context&, DancerSet, const Formation&) { return false; }
bool ActiveAllFacingOut(const Context&, DancerSet, const Formation&) { return false; }

}  // namespace velmora
