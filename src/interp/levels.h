// Dance levels of calls and the questions that warn about level restrictions and problem calls.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/context.h"

namespace velmora {

// The level 1..12 of the statement's call, its base level raised by the statement's concepts.
int CallLevel(const Context& cx, int16_t code);

// The level as the status line names it: "Basic" for 0, "unknown" outside 0..11.
std::string_view LevelName(int level);

// After a call has been danced: asks the level question when the call lies above RestrictLevel.
void CheckLevel(Context& cx, int16_t code);

// The level question of sentence index 0..19; any answer but Yes requests a stop.
void AskLevel(Context& cx, int index);

// The problem question of kind 1..5 with its sound cues; Yes asks to undo the call.
void AskProblem(Context& cx, int kind);

// Plays the wave file "<n>.WAV" of the current directory when it exists.
void PlayCue(Context& cx, int n, bool async);

}  // namespace velmora
