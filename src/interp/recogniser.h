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

// The characters of a text, one bit per letter, digit or sign class.
uint64_t CharacterMask(std::string_view text);
// False only when rule `index` cannot match a row with these characters: its required words
// use one the row lacks. The recogniser skips such rules without searching the row.
bool RuleMayMatch(size_t index, uint64_t lineMask);

// False only when rule `index` cannot match the row: the row lacks the word it is keyed by.
// The recogniser tries only the rules that may match.
bool RuleIsCandidate(size_t index, std::string_view line);

// Whether a rule matches one row, given the code chosen so far and the statement's switches.
bool RuleMatches(const Rule& rule, std::string_view line, int16_t code,
                 const ConceptFlags& concepts);

}  // namespace velmora
