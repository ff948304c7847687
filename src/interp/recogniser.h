// Turns the words of one statement into the code of the call the driver dispatches.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/context.h"
#include "interp/rule_table.h"

namespace velmora {

// Reads the statement at cx.Interp.CurrentLine row by row: applies the card tags, sets PhantomOn
// and SquareUpAfter, shows each row as the command being executed, and runs the rules. Returns
// the code, also stored in cx.Interp.CallCode; may write ActionText and concept switches.
int16_t Recognise(Context& cx);

// Whether a rule matches one row, given the code chosen so far and the statement's switches.
bool RuleMatches(const Rule& rule, std::string_view line, int16_t code,
                 const ConceptFlags& concepts);

}  // namespace velmora
