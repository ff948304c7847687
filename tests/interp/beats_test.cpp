#include "interp/beats.h"

#include <gtest/gtest.h>

#include <limits>

namespace velmora {
namespace {

struct BeatCase {
  const char* what;
  int16_t code;
  int16_t number;
  bool whole;
  bool vertical;
  int32_t before;
  int32_t after;
};

constexpr BeatCase BeatCases[] = {
    {"CIRCULATE", 88, 0, true, false, 0, 4},
    {"CIRCULATE 2", 88, 2, true, false, 0, 8},
    {"CIRCULATE 1 1/2", 88, 6, false, false, 0, 16},
    {"SQUARE THRU", 4, 0, true, false, 0, 10},
    {"SQUARE THRU 2", 4, 2, true, false, 0, 6},
    {"SWING THRU 1/2 from an odd count", 59, 2, false, false, 7, 10},
    {"SWING THRU", 59, 0, true, false, 0, 4},
    {"EIGHT CHAIN 4", 96, 4, true, false, 0, 8},
    {"EIGHT CHAIN", 96, 0, true, false, 0, 16},
    {"TOUCH 1/4", 5, 1, false, false, 0, 4},
    {"TOUCH", 5, 0, true, false, 0, 2},
    {"no call", 0, 3, true, false, 5, 5},
    {"constant beats are not made even", 1, 0, true, false, 7, 9},
    {"constant of the largest row", 99, 0, true, false, 0, 32},
    {"uncounted call", 225, 2, true, false, 4, 4},
    {"TAG THE LINE 3 VERTICAL", 12, 3, true, true, 0, 6},
    {"TAG THE LINE from odd", 12, 0, true, false, 1, 6},
    {"TAG BACK TO A WAVE VERTICAL, not made even", 180, 0, true, true, 1, 9},
    {"TAG YOUR NEIGHBOR", 240, 0, true, false, 0, 8},
    {"THRU 3", 136, 3, true, false, 0, 6},
    {"TOP 1 made even", 131, 1, true, false, 0, 4},
    {"LADIES CHAIN 1/2", 36, 2, false, false, 0, 8},
    {"COUNTER ROTATE 3/4 in quarters", 168, 3, false, false, 0, 4},
    {"OUT ROLL CIRCULATE 3", 160, 3, true, false, 0, 6},
    {"PROMENADE", 33, 0, true, false, 0, 12},
    {"TRACK 2", 75, 2, true, false, 0, 6},
    {"codes above 255 use their full value", 260, 0, true, false, 0, 6},
    {"unknown code", 277, 4, true, false, 2, 2},
};

TEST(BeatsTest, CallsAddTheirBeats) {
  for (const BeatCase& c : BeatCases) {
    Context cx;
    cx.Session.BeatCount = c.before;
    cx.Interp.WholeNumber = c.whole;
    cx.Concepts.Vertical = c.vertical;
    BeatsForCall(cx, c.code, c.number);
    EXPECT_EQ(cx.Session.BeatCount, c.after) << c.what;
  }
}

TEST(BeatsTest, CountSaturatesInsteadOfWrapping) {
  constexpr int32_t Max = std::numeric_limits<int32_t>::max();
  constexpr int32_t Min = std::numeric_limits<int32_t>::min();
  struct Case {
    int16_t code;
    int16_t number;
    int32_t before;
    int32_t after;
  } cases[] = {
      {47, 0, Max - 3, Max},         // constant 24
      {4, 32767, Max - 10, Max},     // formula in a 16-bit amount near its limit
      {136, 32767, 0, 2 * 16385},    // half of (n + 1) does not wrap
      {59, 0, Max, Max},             // making the ceiling even cannot step past it
      {5, -32768, Min + 1000, Min},  // a wrapped negative amount cannot wrap the count
  };
  for (const Case& c : cases) {
    Context cx;
    cx.Session.BeatCount = c.before;
    BeatsForCall(cx, c.code, c.number);
    EXPECT_EQ(cx.Session.BeatCount, c.after) << c.code;
  }
}

}  // namespace
}  // namespace velmora
