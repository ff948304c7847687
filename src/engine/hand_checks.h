// Does a dancer's pivot partner face alike or opposite, and which hand a move should use.
#pragma once

#include "engine/context.h"
#include "engine/types.h"

namespace velmora {

// Both read cx.PivotPoints as last computed; a pivot partner shares a's pivot point.
bool PivotPartnerFacesAlike(const Context& cx, int a, DancerSet S, const Formation& F);
bool PivotPartnerFacesOpposite(const Context& cx, int a, DancerSet S, const Formation& F);

// Sets cx.Concepts.Mirror when no considered active dancer has its reference point on its right.
void ChooseHandedness(Context& cx, const PointTable& LC, const PointTable& PP, const Formation& F);

}  // namespace velmora
