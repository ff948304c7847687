#include "calls/pass_based.h"

#include <gtest/gtest.h>

#include <string>

#include "support/call_runner.h"
#include "support/formations.h"
#include "support/recording_display.h"
#include "support/square_fixture.h"

namespace velmora {
namespace {

// As HEADS STAR THRU leaves the square: the heads in the middle facing the sides, couples in
// tandem facing the centre line.
constexpr const char* DoublePassThruFormation =
    " 1: -1: -1: E: N; 2: 1: -1: W: N; 3: 3: 1: W: N; 4: 3: -1: W: N;"
    " 5: 1: 1: W: N; 6: -1: 1: E: N; 7: -3: -1: E: N; 8: -3: 1: E: N; ";
// The same after DOUBLE PASS THRU: leaders facing out, trailers behind them.
constexpr const char* CompletedDoublePassThru =
    " 1: 3: -1: E: N; 2: -3: -1: W: N; 3: -1: 1: W: N; 4: -1: -1: W: N;"
    " 5: -3: 1: W: N; 6: 3: 1: E: N; 7: 1: -1: E: N; 8: 1: 1: E: N; ";
// As HEADS SQUARE THRU 4 leaves it: the heads in the middle back to back facing the sides.
constexpr const char* EightChainThru = test::EightChain;
// The same after PARTNER TRADE: the heads in the middle facing each other, the sides facing out.
constexpr const char* TradeByFormation =
    " 1: -1: -1: E: N; 2: 1: -1: W: N; 3: 3: -1: E: N; 4: 3: 1: E: N;"
    " 5: 1: 1: W: N; 6: -1: 1: E: N; 7: -3: 1: W: N; 8: -3: -1: W: N; ";
// Right-hand waves as HEADS SQUARE THRU 4, TOUCH 1/4 leaves them: four boxes of two.
constexpr const char* Waves =
    " 1: -3: 2: N: N; 2: 3: 2: S: N; 3: 1: 2: N: N; 4: 1: -2: N: N;"
    " 5: 3: -2: S: N; 6: -3: -2: N: N; 7: -1: -2: S: N; 8: -1: 2: S: N; ";
constexpr const char* LinesFacingOut =
    " 1: -3: 2: S: N; 2: -1: 2: S: N; 3: 1: 2: S: N; 4: 3: 2: S: N;"
    " 5: 3: -2: N: N; 6: 1: -2: N: N; 7: -1: -2: N: N; 8: -3: -2: N: N; ";
constexpr const char* TwoFacedLines =
    " 1: -3: 2: N: N; 2: -1: 2: N: N; 3: 1: 2: S: N; 4: 3: 2: S: N;"
    " 5: 3: -2: S: N; 6: 1: -2: S: N; 7: -1: -2: N: N; 8: -3: -2: N: N; ";

TEST(PassBased, PassingAndDivingThru) {
  const test::CallCase cases[] = {
      {"double pass thru passes both couples on", DoublePassThruFormation, "DOUBLE PASS THRU",
       CompletedDoublePassThru},
      // The centres facing each other pass thru, the outsides facing out partner trade.
      {"trade by from the trade by formation", TradeByFormation, "TRADE BY",
       " 1: 1: -1: E: N; 2: -1: -1: W: N; 3: 3: 1: W: R; 4: 3: -1: W: L;"
       " 5: -1: 1: W: N; 6: 1: 1: E: N; 7: -3: -1: E: R; 8: -3: 1: E: L; "},
      // The heads arch and California twirl to face in; the sides dive into the middle.
      {"dive thru from an eight chain thru", EightChainThru, "DIVE THRU",
       " 1: -3: -1: E: L; 2: 3: -1: W: R; 3: 1: 1: W: N; 4: 1: -1: W: N;"
       " 5: 3: 1: W: L; 6: -3: 1: E: R; 7: -1: -1: E: N; 8: -1: 1: E: N; "},
  };
  test::ExpectCalls(cases);
}

TEST(PassBased, PassingFromAnUnexpectedFormationWarnsAndStillDances) {
  struct Case {
    const char* name;
    const char* start;
    const char* line;
    size_t questions;
  };
  const Case cases[] = {
      {"double pass thru from its own formation", DoublePassThruFormation, "DOUBLE PASS THRU", 0},
      {"double pass thru from an eight chain thru", EightChainThru, "DOUBLE PASS THRU", 1},
      {"dive thru from an eight chain thru", EightChainThru, "DIVE THRU", 0},
      {"dive thru from the double pass thru formation", DoublePassThruFormation, "DIVE THRU", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::RecordingDisplay screen;
    screen.DefaultAnswer = Answer::No;
    Context cx;
    cx.Screen = &screen;
    cx.Session.HelpLevel = 1;
    const Formation danced = test::DanceLine(c.start, c.line, cx);
    ASSERT_EQ(screen.Questions.size(), c.questions);
    if (c.questions > 0) {
      EXPECT_EQ(screen.Questions[0].Caption, "Potential Problem with Call");
      EXPECT_NE(screen.Questions[0].Text.find("may cause unpredictable results"),
                std::string::npos);
      EXPECT_NE(danced, test::Square(c.start));
    }
  }
}

TEST(PassBased, LeadingRightAndLeft) {
  const test::CallCase cases[] = {
      {"heads lead right to face the sides", "", "HEADS LEAD RIGHT",
       " 1: 1: -1: E: R; 2: 1: 1: E: R; 5: -1: 1: W: R; 6: -1: -1: W: R; "},
      {"sides lead left to face the heads", "", "SIDES LEAD LEFT",
       " 3: 1: 1: S: L; 4: -1: 1: S: L; 7: -1: -1: N: L; 8: 1: -1: N: L; "},
      {"first couple right, next left: facing lines", CompletedDoublePassThru,
       "FIRST COUPLE GO RIGHT, NEXT GO LEFT",
       " 1: 2: 3: W: N; 2: -2: -1: E: N; 3: -2: 1: E: L; 4: -2: 3: E: L;"
       " 5: -2: -3: E: N; 6: 2: 1: W: N; 7: 2: -1: W: L; 8: 2: -3: W: L; "},
      {"first couple left, next right: facing lines", CompletedDoublePassThru,
       "FIRST COUPLE GO LEFT, NEXT GO RIGHT",
       " 1: 2: -1: W: N; 2: -2: 3: E: N; 3: -2: -3: E: R; 4: -2: -1: E: R;"
       " 5: -2: 1: E: N; 6: 2: -3: W: N; 7: 2: 3: W: R; 8: 2: 1: W: R; "},
      // The leaders go half round, the trailers a quarter: couples on the arms of a promenade.
      {"first couple left, next left: a promenade", CompletedDoublePassThru,
       "FIRST COUPLE GO LEFT, NEXT GO LEFT",
       " 1: 0: -1: W: N; 2: 0: 3: E: N; 3: -1: 0: S: L; 4: -3: 0: S: L;"
       " 5: 0: 1: E: N; 6: 0: -3: W: N; 7: 1: 0: N: L; 8: 3: 0: N: L; "},
      {"first couple right, next right: a wrong way promenade", CompletedDoublePassThru,
       "FIRST COUPLE GO RIGHT, NEXT GO RIGHT",
       " 1: 0: 3: W: N; 2: 0: -1: E: N; 3: -3: 0: N: R; 4: -1: 0: N: R;"
       " 5: 0: -3: E: N; 6: 0: 1: W: N; 7: 3: 0: S: R; 8: 1: 0: S: R; "},
  };
  test::ExpectCalls(cases);
}

TEST(PassBased, DixieStyleEndsInLeftHandWavesWithTheTrailersInTheMiddle) {
  const test::CallCase cases[] = {
      {"heads from a squared set", "", "HEADS DIXIE STYLE TO A WAVE",
       " 1: 0: 1: W: L; 2: 0: -3: W: L; 5: 0: -1: E: L; 6: 0: 3: E: L; "},
      // Each couple's right-hand dancer leads, also in the middle of a line.
      {"from facing lines", test::FacingLinesApart, "DIXIE STYLE TO A WAVE",
       " 1: -2: 1: W: L; 2: -2: -3: W: L; 3: 2: 1: W: L; 4: 2: -3: W: L;"
       " 5: 2: -1: E: L; 6: 2: 3: E: L; 7: -2: -1: E: L; 8: -2: 3: E: L; "},
      {"double track from the double pass thru formation", DoublePassThruFormation,
       "DOUBLE TRACK DIXIE STYLE TO A WAVE",
       " 1: 3: -2: N: L; 2: -3: -2: S: L; 3: 1: 2: S: L; 4: 1: -2: S: L;"
       " 5: -3: 2: S: L; 6: 3: 2: N: L; 7: -1: -2: N: L; 8: -1: 2: N: L; "},
  };
  test::ExpectCalls(cases);
}

TEST(PassBased, LeadersAndTrailersChangePlaces) {
  const test::CallCase cases[] = {
      // Each leader backs into its trailer's place turning a full turn away from the centre.
      {"zoom", CompletedDoublePassThru, "ZOOM",
       " 1: 1: -1: E: L; 2: -1: -1: W: R; 3: -3: 1: W: N; 4: -3: -1: W: N;"
       " 5: -1: 1: W: L; 6: 1: 1: E: R; 7: 3: -1: E: N; 8: 3: 1: E: N; "},
      {"substitute: no turn", CompletedDoublePassThru, "SUBSTITUTE",
       " 1: 1: -1: E: N; 2: -1: -1: W: N; 3: -3: 1: W: N; 4: -3: -1: W: N;"
       " 5: -1: 1: W: N; 6: 1: 1: E: N; 7: 3: -1: E: N; 8: 3: 1: E: N; "},
      // Leaders peel round the outside of their trailers: lines facing in.
      {"peel off", CompletedDoublePassThru, "PEEL OFF",
       " 1: 2: -3: W: L; 2: -2: -3: E: R; 3: -2: 1: E: L; 4: -2: -1: E: R;"
       " 5: -2: 3: E: L; 6: 2: 3: W: R; 7: 2: -1: W: L; 8: 2: 1: W: R; "},
      // In-facers cross the box by the right, out-facers loop round its outside.
      {"scoot back from right-hand waves", Waves, "SCOOT BACK",
       " 1: -1: 2: S: N; 2: 1: 2: N: N; 3: 3: 2: S: N; 4: 3: -2: S: N;"
       " 5: 1: -2: N: N; 6: -1: -2: S: N; 7: -3: -2: N: N; 8: -3: 2: N: N; "},
  };
  test::ExpectCalls(cases);
}

TEST(PassBased, WheelAndDealTurnsEachCoupleHalfRound) {
  const test::CallCase cases[] = {
      // The right-hand couple wheels left in front, the left-hand couple right behind it.
      {"from lines facing out: the double pass thru formation", LinesFacingOut, "WHEEL AND DEAL",
       " 1: 1: 1: N: L; 2: -1: 1: N: L; 3: 1: 3: N: R; 4: -1: 3: N: R;"
       " 5: -1: -1: S: L; 6: 1: -1: S: L; 7: -1: -3: S: R; 8: 1: -3: S: R; "},
      {"from two-faced lines: facing couples", TwoFacedLines, "WHEEL AND DEAL",
       " 1: 1: 1: S: R; 2: -1: 1: S: R; 3: 1: 3: N: R; 4: -1: 3: N: R;"
       " 5: -1: -1: N: R; 6: 1: -1: N: R; 7: -1: -3: S: R; 8: 1: -3: S: R; "},
  };
  test::ExpectCalls(cases);
}

TEST(PassBased, ChainDownTheLineEndsInFacingCouples) {
  // Each end courtesy turns the centre that comes to it from the other half of its line.
  const char* want =
      " 1: -2: 1: E: L; 2: 2: 1: W: L; 3: 2: 3: W: L; 4: -2: 3: E: L;"
      " 5: 2: -1: W: L; 6: -2: -1: E: L; 7: -2: -3: E: L; 8: 2: -3: W: L; ";
  const test::CallCase cases[] = {
      {"from right-hand two-faced lines, girls in the centre",
       " 1: -3: 2: N: N; 2: -1: 2: N: N; 4: 1: 2: S: N; 3: 3: 2: S: N;"
       " 5: 3: -2: S: N; 6: 1: -2: S: N; 8: -1: -2: N: N; 7: -3: -2: N: N; ",
       "CHAIN DOWN THE LINE", want},
      // The ends first face the way of the centre they will turn.
      {"from left-hand waves, girls in the centre",
       " 1: -3: 2: S: N; 2: -1: 2: N: N; 4: 1: 2: S: N; 3: 3: 2: N: N;"
       " 5: 3: -2: N: N; 6: 1: -2: S: N; 8: -1: -2: N: N; 7: -3: -2: S: N; ",
       "CHAIN DOWN THE LINE", want},
  };
  test::ExpectCalls(cases);
}

}  // namespace
}  // namespace velmora
