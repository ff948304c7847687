#include "interp/numbers.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct NumberCase {
  const char* text;
  int16_t number;
  bool whole;
};

TEST(ParseNumberText, ReadsCountsAndQuarters) {
  const NumberCase cases[] = {
      {"SQUARE THRU 3 ;", 3, true},
      {"SQUARE THRU ;", 0, true},
      {"TOUCH 1/4 ;", 1, false},
      {"SWING THRU 1/2 ;", 2, false},
      {"CAST OFF 3/4 ;", 3, false},
      {"CIRCULATE 1 1/2 ;", 6, false},  // the whole part is seen between blanks
      {"CIRCULATE 1-1/2 ;", 2, false},  // ... and only there
      {"CIRCLE LEFT 2 3/4 ;", 11, false},
      {"EIGHT CHAIN 16 ;", 16, true},
      {"EIGHT CHAIN 64 ;", 64, true},
      {"EIGHT CHAIN 65 ;", 6, true},
      {"SQUARE THRU 100 ;", 10, true},
      {"SPLIT CIRCULATE 2/3 ;", 2, false},
      {"CIRCULATE 4/5 ;", 4, false},
      {"TOUCH 1/4 AND 1/2 ;", 6, false},  // two fractions compound
      {"<HELP1> SWING THRU ;", 1, true},
      {"<BEAT=12> SQUARE THRU ;", 12, true},
      {"", 0, true},
  };
  for (const NumberCase& c : cases) {
    Context cx;
    cx.Interp.WholeNumber = !c.whole;
    EXPECT_EQ(ParseNumberText(cx, c.text), c.number) << c.text;
    EXPECT_EQ(cx.Interp.WholeNumber, c.whole) << c.text;
  }
}

TEST(ParseNumber, CarriesTheAmountThroughTheStatementFromRowOne) {
  Context cx;
  cx.Interp.CurrentLine = 3;
  cx.Interp.Card[3] = "CIRCULATE 1";
  cx.Interp.Card[4] = "1/2 ;";
  cx.Interp.Card[5] = "SQUARE THRU 3 ;";  // the next statement
  EXPECT_EQ(ParseNumber(cx), 6);
  EXPECT_FALSE(cx.Interp.WholeNumber);

  // The last row read decides whether the amount was whole.
  cx.Interp.Card[4] = "1/2";
  cx.Interp.Card[5] = "PLEASE ;";
  EXPECT_EQ(ParseNumber(cx), 6);
  EXPECT_TRUE(cx.Interp.WholeNumber);

  CardText empty;
  cx.Interp.Card = empty;
  EXPECT_EQ(ParseNumber(cx), 0);
}

struct CircleCase {
  const char* text;
  int16_t code;
  CircleAmounts want;
};

TEST(ParseCircleBy, SplitsTheAmountsAtAnd) {
  const CircleCase cases[] = {
      {"CIRCLE BY 1/4 AND 3/4 ;", 225, {1, 3}},
      {"CIRCLE BY 1/2 AND 1 1/2 ;", 225, {2, 6}},
      {"CIRCLE BY 1/2 AND SQUARE THRU ;", 225, {2, 0}},
      {"CIRCLE BY 1/4 AND SQUARE THRU 2 ;", 225, {1, 0}},  // the 2 belongs to SQUARE THRU
      {"CIRCLE BY AND 3/4 ;", 225, {3, 0}},
      {"CIRCLE BY 3/4 ;", 225, {3, 0}},
      {"CIRCLE BY 1/4 AND 3/4 ;", 224, {0, 0}},
      {"CIRCLE BY 1/4 AND 3/4 ;", 225 + 256, {0, 0}},
  };
  for (const CircleCase& c : cases) {
    Context cx;
    CircleAmounts got = ParseCircleBy(cx, c.text, c.code);
    EXPECT_EQ(got.First, c.want.First) << c.text << " code " << c.code;
    EXPECT_EQ(got.Second, c.want.Second) << c.text << " code " << c.code;
  }
}

}  // namespace
}  // namespace velmora
