// Turning pairs about the point between them (HINGE), stepping into mini-waves first (TOUCH),
// and moving a formation one step along (EXTEND).
#pragma once

#include <cstdint>

#include "engine/context.h"
#include "engine/types.h"

namespace velmora {

// P receives and supplies the pivot points of S; Quarters 0 hinges one quarter.
void Hinge(Context& cx, DancerSet S, PointTable& P, int16_t Quarters);
// Steps facing dancers into right-hand mini-waves, then hinges by Quarters (0: no hinge).
// P and G receive the pivot points and group centres of S. When S is the active set, the
// active set is given back after the passes that empty it.
void Touch(Context& cx, DancerSet S, PointTable& P, PointTable& G, int16_t Quarters);
// The call EXTEND; may switch Mirror on for the rest of the statement.
void Extend(Context& cx, DancerSet S);

}  // namespace velmora
