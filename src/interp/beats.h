// The running count of musical beats danced since the card started.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace velmora {

// Adds the beats of the recognised call to cx.Session.BeatCount; number is the statement's
// CallNumber, read as a count or as quarters according to cx.Interp.WholeNumber.
void BeatsForCall(Context& cx, int16_t code, int16_t number);

// BeatCount := BeatCount + beats, held at the limits of 32 bits instead of wrapping.
void AddBeats(Context& cx, int32_t beats);
// An odd BeatCount is increased by 1 (except at the ceiling, where it stays).
void MakeBeatCountEven(Context& cx);

}  // namespace velmora
