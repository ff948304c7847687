// The amount of a statement: whole numbers as counts, fractions in quarters.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/context.h"

namespace velmora {

// Reads the statement's rows from row 1 (rows of executed statements are empty) and returns
// the amount, carried from row to row; sets cx.Interp.WholeNumber from the last row read.
int16_t ParseNumber(Context& cx);

// The same rules on one text; sets cx.Interp.WholeNumber from it.
int16_t ParseNumberText(Context& cx, std::string_view text);

struct CircleAmounts {
  int16_t First = 0;
  int16_t Second = 0;
  friend bool operator==(const CircleAmounts&, const CircleAmounts&) = default;
};

// The two amounts of CIRCLE BY (code 225) in its text; both 0 for any other code. A text after
// "AND" that is not an amount alone is the next call, not a second amount.
CircleAmounts ParseCircleBy(Context& cx, std::string_view text, int16_t code);

}  // namespace velmora
