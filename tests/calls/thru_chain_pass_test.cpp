#include "calls/thru_chain_pass.h"

#include <gtest/gtest.h>

#include <string>

#include "support/call_runner.h"
#include "support/formations.h"

namespace velmora {
namespace {

// From home: the heads in the middle back to back, each facing a side dancer (eight chain thru).
constexpr const char* HeadsSquaredThru =
    " 1: -1: 1: W: N; 2: 1: 1: E: N; 5: 1: -1: E: N; 6: -1: -1: W: N; ";
// The whole eight chain thru formation of HeadsSquaredThru, for position texts that name everybody.
constexpr const char* EightChainThru = test::EightChain;
// The heads back to back after passing, the sides at home.
constexpr const char* HeadsPassed =
    " 1: -1: -1: N: N; 2: 1: -1: N: N; 5: 1: 1: S: N; 6: -1: 1: S: N; ";
// After HEADS SQUARE THRU 4, DIVE THRU: the sides facing in the middle, the heads behind them.
constexpr const char* SidesInTheMiddle =
    " 1: -3: -1: E: N; 2: 3: -1: W: N; 3: 1: 1: W: N; 4: 1: -1: W: N;"
    " 5: 3: 1: W: N; 6: -3: 1: E: N; 7: -1: -1: E: N; 8: -1: 1: E: N; ";
// The sides of SidesInTheMiddle after a square thru of three hands.
constexpr const char* SidesSquaredThruThree =
    " 1: -3: -1: E: N; 2: 3: -1: W: N; 3: 1: -1: E: N; 4: 1: 1: E: N;"
    " 5: 3: 1: W: N; 6: -3: 1: E: N; 7: -1: 1: W: N; 8: -1: -1: W: N; ";

TEST(SquareThru, PullsByWithAQuarterInBetweenHands) {
  const test::CallCase cases[] = {
      {"four hands from home: eight chain thru", "", "HEADS SQUARE THRU 4", HeadsSquaredThru},
      {"no number is four hands", "", "HEADS SQUARE THRU", HeadsSquaredThru},
      {"sides", "", "SIDES SQUARE THRU 4",
       " 3: 1: 1: S: N; 4: 1: -1: N: N; 7: -1: -1: N: N; 8: -1: 1: S: N; "},
      {"one hand is a pass thru", "", "HEADS SQUARE THRU 1", HeadsPassed},
      {"two hands: back to back with the partner, facing the sides", "", "HEADS SQUARE THRU 2",
       " 1: 1: -1: E: N; 2: -1: -1: W: N; 5: -1: 1: W: N; 6: 1: 1: E: N; "},
      {"three hands: back to back with the opposite, facing out", "", "HEADS SQUARE THRU 3",
       " 1: 1: 1: S: N; 2: -1: 1: S: N; 5: -1: -1: N: N; 6: 1: -1: N: N; "},
      // Left and right square thru end on the same spots; the wave shows the hands alternate.
      {"left: same spots", "", "HEADS LEFT SQUARE THRU 4", HeadsSquaredThru},
      {"to a wave: the fourth hand is left", "", "HEADS SQUARE THRU 4 TO A WAVE",
       " 1: 0: 1: W: R; 2: 0: 3: E: L; 5: 0: -1: E: R; 6: 0: -3: W: L; "},
      {"left to a wave: the fourth hand is right", "", "HEADS LEFT SQUARE THRU 4 TO A WAVE",
       " 1: 0: 3: W: R; 2: 0: 1: E: L; 5: 0: -3: E: R; 6: 0: -1: W: L; "},
      {"three to a wave: right-hand wave, the sides make room", "", "HEADS SQUARE THRU 3 TO A WAVE",
       " 1: 3: 0: S: R; 2: -1: 0: S: L; 3: 6: 1: W: N; 4: 6: -1: W: N;"
       " 5: -3: 0: N: R; 6: 1: 0: N: L; 7: -6: -1: E: N; 8: -6: 1: E: N; "},
      {"split: the heads face out to the sides and all eight go on", "",
       "HEADS SPLIT SQUARE THRU 2",
       " 1: -3: -1: W: N; 2: 3: -1: E: N; 3: 1: 1: W: N; 4: 1: -1: W: N;"
       " 5: 3: 1: E: N; 6: -3: 1: W: N; 7: -1: -1: E: N; 8: -1: 1: E: N; "},
      {"centres", SidesInTheMiddle, "CENTERS SQUARE THRU 3", SidesSquaredThruThree},
      // The outsides face a dancer's back, so they drop out after the walk-up.
      {"everybody: those facing nobody drop out", SidesInTheMiddle, "SQUARE THRU 3",
       SidesSquaredThruThree},
      {"centres of facing lines", test::FacingLines, "CENTERS SQUARE THRU 2",
       " 1: -3: 1: N: N; 2: 1: -1: E: N; 3: -1: -1: W: N; 4: 3: 1: N: N;"
       " 5: 3: -1: S: N; 6: -1: 1: W: N; 7: 1: 1: E: N; 8: -3: -1: S: N; "},
  };
  test::ExpectCalls(cases);
}

TEST(ThruAndChain, PassAndTurnOrCrossAsTheCallSays) {
  const std::string facingLines = test::FacingLines;
  const test::CallCase cases[] = {
      // Each man ends with the girl he passed, as a couple facing the sides.
      {"slide thru: men right, girls left", "", "HEADS SLIDE THRU",
       " 1: -1: -1: E: R; 2: 1: -1: W: L; 5: 1: 1: W: R; 6: -1: 1: E: L; "},
      {"slide thru from facing lines: eight chain thru", test::FacingLines, "SLIDE THRU",
       " 1: -3: -1: E: R; 2: -1: -1: W: L; 3: 1: -1: E: R; 4: 3: -1: W: L;"
       " 5: 3: 1: W: R; 6: 1: 1: E: L; 7: -1: 1: W: R; 8: -3: 1: E: L; "},
      {"slide thru: who faces nobody neither passes nor turns", facingLines + " 8: -3: -1: E: N; ",
       "SLIDE THRU",
       " 1: -3: 1: N: N; 2: -1: -1: W: L; 3: 1: -1: E: R; 4: 3: -1: W: L;"
       " 5: 3: 1: W: R; 6: 1: 1: E: L; 7: -1: 1: W: R; 8: -3: -1: E: N; "},
      {"cross trail thru: partners cross after passing", "", "HEADS CROSS TRAIL THRU",
       " 1: 1: -1: N: N; 2: -1: -1: N: N; 5: -1: 1: S: N; 6: 1: 1: S: N; "},
      {"cross trail thru from facing lines", test::FacingLines, "CROSS TRAIL THRU",
       " 1: -1: -2: N: N; 2: -3: -2: N: N; 3: 3: -2: N: N; 4: 1: -2: N: N;"
       " 5: 1: 2: S: N; 6: 3: 2: S: N; 7: -3: 2: S: N; 8: -1: 2: S: N; "},
      {"eight chain 1 is everybody's pass thru", EightChainThru, "EIGHT CHAIN 1",
       " 1: -3: 1: W: N; 2: 3: 1: E: N; 3: 1: 1: W: N; 4: 1: -1: W: N;"
       " 5: 3: -1: E: N; 6: -3: -1: W: N; 7: -1: -1: E: N; 8: -1: 1: E: N; "},
      {"eight chain 2: the centres pass left, the ends turn about their point", EightChainThru,
       "EIGHT CHAIN 2",
       " 1: -3: -1: E: L; 2: 3: -1: W: L; 3: -1: 1: W: N; 4: -1: -1: W: N;"
       " 5: 3: 1: W: L; 6: -3: 1: E: L; 7: 1: -1: E: N; 8: 1: 1: E: N; "},
      {"eight chain thru, eight hands, ends where it began", EightChainThru, "EIGHT CHAIN THRU",
       " 1: -1: 1: W: N; 2: 1: 1: E: N; 3: 3: 1: W: L; 4: 3: -1: W: L;"
       " 5: 1: -1: E: N; 6: -1: -1: W: N; 7: -3: -1: E: L; 8: -3: 1: E: L; "},
      {"eight chain 1 to a wave: right-hand waves", EightChainThru, "EIGHT CHAIN 1 TO A WAVE",
       " 1: -2: 3: W: N; 2: 2: 1: E: N; 3: 2: 3: W: N; 4: 2: -1: W: N;"
       " 5: 2: -3: E: N; 6: -2: -1: W: N; 7: -2: -3: E: N; 8: -2: 1: E: N; "},
  };
  test::ExpectCalls(cases);
}

TEST(ThruAndChain, RightAndLeftThruAndCourtesyTurnKeepTheCouples) {
  const test::CallCase cases[] = {
      // From a squared set the heads end on the far side's home spots, not in the middle.
      {"heads from home", "", "HEADS RIGHT AND LEFT THRU",
       " 1: 1: -3: S: L; 2: -1: -3: S: L; 5: -1: 3: N: L; 6: 1: 3: N: L; "},
      {"sides from home", "", "SIDES RIGHT AND LEFT THRU",
       " 3: -3: -1: E: L; 4: -3: 1: E: L; 7: 3: 1: W: L; 8: 3: -1: W: L; "},
      {"twice is home", "", "HEADS RIGHT AND LEFT THRU; HEADS RIGHT AND LEFT THRU",
       " 1: -1: 3: N: L; 2: 1: 3: N: L; 5: 1: -3: S: L; 6: -1: -3: S: L; "},
      {"facing lines", test::FacingLines, "RIGHT AND LEFT THRU",
       " 1: -1: -2: S: L; 2: -3: -2: S: L; 3: 3: -2: S: L; 4: 1: -2: S: L;"
       " 5: 1: 2: N: L; 6: 3: 2: N: L; 7: -3: 2: N: L; 8: -1: 2: N: L; "},
      {"eight chain thru: with the dancer faced", EightChainThru, "RIGHT AND LEFT THRU",
       " 1: -3: -1: E: L; 2: 3: -1: W: L; 3: 1: -1: E: L; 4: 1: 1: E: L;"
       " 5: 3: 1: W: L; 6: -3: 1: E: L; 7: -1: 1: W: L; 8: -1: -1: W: L; "},
      // The couples turn in place; the sides, who never stepped in, stay at home.
      {"courtesy turn: the heads face out", "", "HEADS COURTESY TURN",
       " 1: 1: 2: S: L; 2: -1: 2: S: L; 5: -1: -2: N: L; 6: 1: -2: N: L; "},
      {"courtesy turns of heads then sides: nobody is stepped back who did not step in", "",
       "HEADS COURTESY TURN; SIDES COURTESY TURN",
       " 1: 1: 2: S: N; 2: -1: 2: S: N; 3: 2: -1: E: L; 4: 2: 1: E: L;"
       " 5: -1: -2: N: N; 6: 1: -2: N: N; 7: -2: 1: W: L; 8: -2: -1: W: L; "},
      {"courtesy turn 1 is a quarter", "", "HEADS COURTESY TURN 1",
       " 1: 0: 3: W: L; 2: 0: 1: W: L; 5: 0: -3: E: L; 6: 0: -1: E: L; "},
      {"courtesy turn of facing lines", test::FacingLines, "COURTESY TURN",
       " 1: -1: 2: S: L; 2: -3: 2: S: L; 3: 3: 2: S: L; 4: 1: 2: S: L;"
       " 5: 1: -2: N: L; 6: 3: -2: N: L; 7: -3: -2: N: L; 8: -1: -2: N: L; "},
  };
  test::ExpectCalls(cases);
}

TEST(ThruAndChain, DoSaDoByQuarters) {
  const test::CallCase cases[] = {
      {"whole: from a squared set the heads only walk up", "", "HEADS DO SA DO",
       " 1: -1: 1: N: N; 2: 1: 1: N: N; 5: 1: -1: S: N; 6: -1: -1: S: N; "},
      {"whole from facing lines: nobody moves", test::FacingLinesApart, "DO SA DO",
       test::FacingLinesApart},
      {"a quarter: right-hand wave", test::FacingLines, "DO SA DO 1/4",
       " 1: -7: 0: N: N; 2: -3: 0: N: N; 3: 1: 0: N: N; 4: 5: 0: N: N;"
       " 5: 7: 0: S: N; 6: 3: 0: S: N; 7: -1: 0: S: N; 8: -5: 0: S: N; "},
      {"a half: back to back", "", "HEADS DO SA DO 1/2", HeadsPassed},
      {"three quarters: left-hand mini-waves", "", "HEADS DO SA DO 3/4",
       " 1: -1: 0: N: N; 2: 3: 0: N: N; 5: 1: 0: S: N; 6: -3: 0: S: N; " +
           std::string(test::SidesOut)},
  };
  test::ExpectCalls(cases);
}

TEST(ThruAndChain, PassInOutOceanAndSea) {
  const test::CallCase cases[] = {
      {"pass in from eight chain thru: facing lines", EightChainThru, "PASS IN",
       " 1: -3: 2: N: R; 2: 3: 2: N: L; 3: 1: 2: N: R; 4: 1: -2: S: L;"
       " 5: 3: -2: S: R; 6: -3: -2: S: L; 7: -1: -2: S: R; 8: -1: 2: N: L; "},
      {"pass out from eight chain thru: lines facing out", EightChainThru, "PASS OUT",
       " 1: -3: 2: S: L; 2: 3: 2: S: R; 3: 1: 2: S: L; 4: 1: -2: N: R;"
       " 5: 3: -2: N: L; 6: -3: -2: N: R; 7: -1: -2: N: L; 8: -1: 2: S: R; "},
      {"pass in from facing lines", test::FacingLines, "PASS IN",
       " 1: -3: -1: E: R; 2: -1: -1: E: R; 3: 1: -1: W: L; 4: 3: -1: W: L;"
       " 5: 3: 1: W: R; 6: 1: 1: W: R; 7: -1: 1: E: L; 8: -3: 1: E: L; "},
      // Only those who passed turn: the sides, who faced nobody, keep facing in.
      {"pass out from home", "", "HEADS PASS OUT",
       " 1: -1: -1: W: L; 2: 1: -1: E: R; 5: 1: 1: E: L; 6: -1: 1: W: R; "},
      {"pass the ocean from home: the heads' wave in the middle", "", "HEADS PASS THE OCEAN",
       " 1: 0: -3: E: N; 2: 0: -1: W: N; 3: 2: 1: W: N; 4: 2: -1: W: N;"
       " 5: 0: 3: W: N; 6: 0: 1: E: N; 7: -2: -1: E: N; 8: -2: 1: E: N; "},
      {"pass the sea: left-hand wave", "", "HEADS PASS THE SEA",
       " 1: 0: -1: E: N; 2: 0: -3: W: N; 3: 2: 1: W: N; 4: 2: -1: W: N;"
       " 5: 0: 1: W: N; 6: 0: 3: E: N; 7: -2: -1: E: N; 8: -2: 1: E: N; "},
      {"pass the ocean from eight chain thru: tidal wave", EightChainThru, "PASS THE OCEAN",
       " 1: -7: 0: N: N; 2: 5: 0: N: N; 3: 1: 0: N: N; 4: 3: 0: S: N;"
       " 5: 7: 0: S: N; 6: -5: 0: S: N; 7: -1: 0: S: N; 8: -3: 0: N: N; "},
      {"pass the ocean from facing lines: parallel waves", test::FacingLines, "PASS THE OCEAN",
       " 1: -2: -3: E: N; 2: -2: -1: W: N; 3: 2: -3: E: N; 4: 2: -1: W: N;"
       " 5: 2: 3: W: N; 6: 2: 1: E: N; 7: -2: 3: W: N; 8: -2: 1: E: N; "},
  };
  test::ExpectCalls(cases);
}

// The sides facing their partners, as SIDES FACE leaves them.
constexpr const char* SidesFacing =
    " 3: 3: 1: N: N; 4: 3: -1: S: N; 7: -3: -1: S: N; 8: -3: 1: N: N; ";

TEST(GrandSquare, WalksTheSidesOfTheSquareByBeats) {
  const test::CallCase cases[] = {
      {"four beats: heads in facing their partners, sides back to the corners", SidesFacing,
       "GRAND SQUARE 4",
       " 1: -1: 1: E: R; 2: 1: 1: W: L; 3: 3: 3: W: L; 4: 3: -3: W: R;"
       " 5: 1: -1: W: R; 6: -1: -1: E: L; 7: -3: -3: E: L; 8: -3: 3: E: R; "},
      {"sixteen: the first half ends at home, before the reverse", SidesFacing, "GRAND SQUARE 16",
       " 1: -1: 3: E: R; 2: 1: 3: W: L; 3: 3: 1: W: L; 4: 3: -1: W: R;"
       " 5: 1: -3: W: R; 6: -1: -3: E: L; 7: -3: -1: E: L; 8: -3: 1: E: R; "},
      {"twenty: four beats into the reverse", SidesFacing, "GRAND SQUARE 20",
       " 1: -3: 3: N: L; 2: 3: 3: N: R; 3: 1: 1: N: R; 4: 1: -1: S: L;"
       " 5: 3: -3: S: L; 6: -3: -3: S: R; 7: -1: -1: S: R; 8: -1: 1: N: L; "},
  };
  test::ExpectCalls(cases);
}

TEST(GrandSquare, TurnsTheFacedDancersBackToTheCentreAtTheEnd) {
  Context cx;
  for (int d : {3, 4, 7, 8}) cx.FaceMarks[d] = 1;
  const Formation got = test::DanceLine(SidesFacing, "GRAND SQUARE", cx);
  EXPECT_SQUARE(got, test::Square(" 1: -1: 3: N: L; 2: 1: 3: N: R; 3: 3: 1: W: L; 4: 3: -1: W: R;"
                                  " 5: 1: -3: S: L; 6: -1: -3: S: R; 7: -3: -1: E: L;"
                                  " 8: -3: 1: E: R; "));
  EXPECT_EQ(cx.FaceMarks, ByteFlags{});
}

}  // namespace
}  // namespace velmora
