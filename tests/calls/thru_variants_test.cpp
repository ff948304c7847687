#include "calls/thru_variants.h"

#include <gtest/gtest.h>

#include "support/call_runner.h"
#include "support/formations.h"
#include "support/recording_display.h"

namespace velmora {
namespace {

// After HEADS SQUARE THRU 4: every couple has the man on the left.
constexpr const char* EightChainThru = test::EightChain;
// The same with the sides half sashayed.
constexpr const char* SidesSashayed =
    " 1: -1: 1: W: N; 2: 1: 1: E: N; 3: 3: -1: W: N; 4: 3: 1: W: N;"
    " 5: 1: -1: E: N; 6: -1: -1: W: N; 7: -3: 1: E: N; 8: -3: -1: E: N; ";
// Left-hand waves at Y = 2 and -2.
constexpr const char* LeftWaves =
    " 1: -3: 2: S: N; 2: -1: 2: N: N; 3: 1: 2: S: N; 4: 3: 2: N: N;"
    " 5: 3: -2: N: N; 6: 1: -2: S: N; 7: -1: -2: N: N; 8: -3: -2: S: N; ";

TEST(NumberedThru, PairsTurnByTheHandAndTheNewCentresTradeByTheOther) {
  const test::CallCase cases[] = {
      // Each mini-wave turns a quarter by the right into a column of waves along X = -2 and 2;
      // the two who meet in the middle of it trade.
      {"1/4 thru from right-hand waves", test::ParallelWaves, "1/4 THRU",
       " 1: -2: -1: W: L; 2: -2: 3: W: N; 3: 2: -1: W: L; 4: 2: 3: W: N;"
       " 5: 2: 1: E: L; 6: 2: -3: E: N; 7: -2: 1: E: L; 8: -2: -3: E: N; "},
      {"3/4 thru from right-hand waves", test::ParallelWaves, "3/4 THRU",
       " 1: -2: 3: W: N; 2: -2: -1: W: L; 3: 2: 3: W: N; 4: 2: -1: W: L;"
       " 5: 2: -3: E: N; 6: 2: 1: E: L; 7: -2: -3: E: N; 8: -2: 1: E: L; "},
      {"left 1/4 thru from left-hand waves", LeftWaves, "LEFT 1/4 THRU",
       " 1: -2: 3: E: N; 2: -2: -1: E: R; 3: 2: 3: E: N; 4: 2: -1: E: R;"
       " 5: 2: -3: W: N; 6: 2: 1: W: R; 7: -2: -3: W: N; 8: -2: 1: W: R; "},
      // Only the centres hold right hands: the ends stay, the centres turn and their new centres
      // trade.
      {"1/4 thru from left-hand waves", LeftWaves, "1/4 THRU",
       " 1: -3: 2: S: N; 2: 0: -1: W: L; 3: 0: 3: W: N; 4: 3: 2: N: N;"
       " 5: 3: -2: N: N; 6: 0: 1: E: L; 7: 0: -3: E: N; 8: -3: -2: S: N; "},
  };
  test::ExpectCalls(cases);
}

TEST(HalfBreedThru, NormalCouplesCourtesyTurnAndSashayedOnesUTurnBack) {
  const test::CallCase cases[] = {
      // Every couple courtesy turns, 3B with 1G as much as 1B with 3G.
      {"normal couples", EightChainThru, "HALF BREED THRU",
       " 1: -3: -1: E: N; 2: 3: -1: W: N; 3: 1: -1: E: N; 4: 1: 1: E: N;"
       " 5: 3: 1: W: N; 6: -3: 1: E: N; 7: -1: 1: W: N; 8: -1: -1: W: N; "},
      // The sides U-turn back and end with the man on the left as well.
      {"the sides half sashayed", SidesSashayed, "HALF BREED THRU",
       " 1: -3: -1: E: N; 2: 3: -1: W: N; 3: 1: -1: E: L; 4: 1: 1: E: R;"
       " 5: 3: 1: W: N; 6: -3: 1: E: N; 7: -1: 1: W: L; 8: -1: -1: W: R; "},
  };
  test::ExpectCalls(cases);
}

TEST(HalfBreedThru, TwoMenInACoupleRaiseTheProblemQuestion) {
  // Dancer 3 stands where 1G stood, beside 3B.
  const char* twoMen =
      " 1: -1: 1: W: N; 2: 3: 1: W: N; 3: 1: 1: E: N; 4: 3: -1: W: N;"
      " 5: 1: -1: E: N; 6: -1: -1: W: N; 7: -3: -1: E: N; 8: -3: 1: E: N; ";
  test::RecordingDisplay screen;
  screen.DefaultAnswer = Answer::No;
  Context cx;
  cx.Screen = &screen;
  cx.Session.HelpLevel = 1;
  test::DanceLine(twoMen, "HALF BREED THRU", cx);
  ASSERT_EQ(screen.Questions.size(), 1u);
  EXPECT_NE(screen.Questions[0].Text.find("may cause unpredictable results"), std::string::npos);
}

TEST(SquareChainThru, PullByFaceLeftSwingThruLeftTurnThru) {
  // Each box ends in back-to-back couples; the eight of them stand as lines facing out, closed up
  // from the tidal wave the facing lines stepped to.
  const test::CallCase cases[] = {
      {"from an eight chain thru", EightChainThru, "SQUARE CHAIN THRU",
       " 1: -3: -2: N: N; 2: 1: 2: S: N; 3: 1: -2: N: N; 4: 3: -2: N: N;"
       " 5: 3: 2: S: N; 6: -1: -2: N: N; 7: -1: 2: S: N; 8: -3: 2: S: N; "},
  };
  test::ExpectCalls(cases);
}

TEST(StarThruVariants, EachStarThruTurnsTheOtherWay) {
  const test::CallCase cases[] = {
      // Star thru, then a left star thru: back-to-back couples with the girls on the left.
      {"double star thru", EightChainThru, "DOUBLE STAR THRU",
       " 1: -3: -1: W: L; 2: 3: -1: E: R; 3: 1: -1: W: L; 4: 1: 1: W: R;"
       " 5: 3: 1: E: L; 6: -3: 1: W: R; 7: -1: 1: E: L; 8: -1: -1: E: R; "},
      // The third, by the right, is danced by the centres, who face each other.
      {"triple star thru", EightChainThru, "TRIPLE STAR THRU",
       " 1: -3: -1: W: N; 2: 3: -1: E: N; 3: -1: -1: N: R; 4: -1: 1: S: L;"
       " 5: 3: 1: E: N; 6: -3: 1: W: N; 7: 1: 1: S: R; 8: 1: -1: N: L; "},
  };
  test::ExpectCalls(cases);
}

TEST(StarThruVariants, DoubleStarThruGivesSplitItsValueBack) {
  for (const bool split : {false, true}) {
    SCOPED_TRACE(split ? "split on" : "split off");
    Context cx = test::HandedToCall(EightChainThru, AllDancers);
    cx.Concepts.Split = split;
    DoubleStarThru(cx, AllDancers);
    EXPECT_EQ(cx.Concepts.Split, split);
  }
}

TEST(CurliqueCalls, TouchAQuarterAndTheMenCrossInTheirBoxes) {
  const test::CallCase cases[] = {
      // The girls' full turn left leaves them facing as after the touch, with a left turn mark.
      {"curlique", EightChainThru, "CURLIQUE",
       " 1: -3: 2: N: R; 2: 3: 2: S: L; 3: 1: 2: N: R; 4: 1: -2: N: L;"
       " 5: 3: -2: S: R; 6: -3: -2: N: L; 7: -1: -2: S: R; 8: -1: 2: S: L; "},
      // The men trail in their boxes and take each other's spots: back-to-back couples.
      {"curley cross", EightChainThru, "CURLEY CROSS",
       " 1: -1: -2: N: N; 2: 3: 2: S: N; 3: 3: -2: N: N; 4: 1: -2: N: N;"
       " 5: 1: 2: S: N; 6: -3: -2: N: N; 7: -3: 2: S: N; 8: -1: 2: S: N; "},
  };
  test::ExpectCalls(cases);
}

TEST(ScootChainThru, TrailersSwingSlipSwingAsLeadersSplitCirculate) {
  // Heads in a wave on the Y axis, the sides in couples facing it.
  const char* quarterTag =
      " 1: 0: -3: E: N; 2: 0: -1: W: N; 3: 2: 1: W: N; 4: 2: -1: W: N;"
      " 5: 0: 3: W: N; 6: 0: 1: E: N; 7: -2: -1: E: N; 8: -2: 1: E: N; ";
  const test::CallCase cases[] = {
      {"from right-hand waves back to right-hand waves", test::ParallelWaves, "SCOOT CHAIN THRU",
       " 1: 3: 2: S: N; 2: -3: 2: N: N; 3: 1: -2: N: N; 4: 1: 2: N: N;"
       " 5: -3: -2: N: N; 6: 3: -2: S: N; 7: -1: 2: S: N; 8: -1: -2: S: N; "},
      // Everybody dances the trailers' part: a three-quarter tag, the couples facing out.
      {"from a quarter tag", quarterTag, "SCOOT CHAIN THRU",
       " 1: 0: 3: W: N; 2: -2: -1: W: N; 3: 2: -1: E: N; 4: 0: -1: W: N;"
       " 5: 0: -3: E: N; 6: 2: 1: E: N; 7: -2: 1: W: N; 8: 0: 1: E: N; "},
  };
  test::ExpectCalls(cases);
}

TEST(Top, TradeThenEndsAndCentresCirculateInTurn) {
  const test::CallCase cases[] = {
      {"a count of 0 only trades", test::ParallelWaves, "TOP",
       " 1: -1: 2: S: R; 2: -3: 2: N: R; 3: 3: 2: S: R; 4: 1: 2: N: R;"
       " 5: 1: -2: N: R; 6: 3: -2: S: R; 7: -3: -2: N: R; 8: -1: -2: S: R; "},
      {"top 3: ends, centres, ends", test::ParallelWaves, "TOP 3",
       " 1: 1: 2: N: N; 2: 3: -2: S: R; 3: -3: -2: N: N; 4: 1: -2: N: N;"
       " 5: -1: -2: S: N; 6: -3: 2: N: R; 7: 3: 2: S: N; 8: -1: 2: S: N; "},
  };
  test::ExpectCalls(cases);
}

}  // namespace
}  // namespace velmora
