// Resetting the square and its companions.
#pragma once

#include "engine/context.h"

namespace velmora {

// Clears the step program, the global active set, the group centres and the pass flags.
void ResetPassState(Context& cx);

// Puts every dancer of the live square at home, after refreshing the status lines and
// resetting the pass state.
void ResetToHome(Context& cx);

// All eight turn marks back to "N"; the square is redrawn when turn arrows are shown.
void ClearTurnMarks(Context& cx);

}  // namespace velmora
