#include "engine/hand_checks.h"

namespace velmora {
bool PivotPartnerFacesAlike(const Context&, int, DancerSet, const Formation&) { return false; }
bool PivotPartnerFacesOpposite(const Context&, int, DancerSet, const Formation&) { return false; }
void ChooseHandedness(Context&, const PointTable&, const PointTable&, const Formation&) {}

}  // namespace velmora
