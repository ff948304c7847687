// The execution driver: runs the statements of the Card one at a time.
#pragma once

#include "engine/context.h"

namespace velmora {

// Executes the statements of cx.Interp.Card from row 1 until none is pending or a question
// asked to stop (the statement in progress is finished first).
void ExecuteCard(Context& cx);

// The tidy-up after every recognised call while AutoAdjust is on.
void AutoAdjustFormation(Context& cx);

// The statement holds "ROLL " or "ROLL;", or both "ALLEMAND" and "ALAMO"; never for the
// roll circulates and ROLL TO A WAVE.
bool RollTest(const Context& cx, int16_t code);

}  // namespace velmora
