#include "calls/cross_cast_chain.h"

#include <gtest/gtest.h>

#include "support/call_runner.h"
#include "support/formations.h"

namespace velmora {
namespace {

// After HEADS SQUARE THRU 4.
constexpr const char* EightChainThru = test::EightChain;
// Right-hand columns of four: X = -1 facing N, X = 1 facing S; the leads are 4 and 8.
constexpr const char* RightColumns =
    " 1: -1: 3: N: N; 2: -1: 1: N: N; 3: -1: -1: N: N; 4: -1: -3: N: N;"
    " 5: 1: -3: S: N; 6: 1: -1: S: N; 7: 1: 1: S: N; 8: 1: 3: S: N; ";
// Right-hand two-faced lines at Y = 1 and -1, and the same lines at Y = 2 and -2.
constexpr const char* TwoFacedLines =
    " 1: -3: 1: N: N; 2: -1: 1: N: N; 3: 1: 1: S: N; 4: 3: 1: S: N;"
    " 5: 3: -1: S: N; 6: 1: -1: S: N; 7: -1: -1: N: N; 8: -3: -1: N: N; ";
constexpr const char* TwoFacedLinesApart =
    " 1: -3: 2: N: N; 2: -1: 2: N: N; 3: 1: 2: S: N; 4: 3: 2: S: N;"
    " 5: 3: -2: S: N; 6: 1: -2: S: N; 7: -1: -2: N: N; 8: -3: -2: N: N; ";
// What CROSS ROLL TO A WAVE makes of those lines: the ends run, the centres cross run.
constexpr const char* RolledToWaves =
    " 1: -1: 2: S: N; 2: 3: 2: S: N; 3: -3: 2: N: N; 4: 1: 2: N: N;"
    " 5: 1: -2: N: N; 6: -3: -2: N: N; 7: 3: -2: S: N; 8: -1: -2: S: N; ";

TEST(CrossAndTurn, BeausCrossDiagonallyAsBellesUTurnBack) {
  const test::CallCase cases[] = {
      {"from eight chain thru: back-to-back couples", EightChainThru, "CROSS AND TURN",
       " 1: -3: -1: W: N; 2: 1: 1: W: L; 3: 1: -1: W: N; 4: 3: -1: E: L;"
       " 5: 3: 1: E: N; 6: -1: -1: E: L; 7: -1: 1: E: N; 8: -3: 1: W: L; "},
  };
  test::ExpectCalls(cases);
}

TEST(TripleCross, TheThreeDiagonalPairsCrossAndTheLeadsStay) {
  const test::CallCase cases[] = {
      {"right-hand columns", RightColumns, "TRIPLE CROSS",
       " 1: 1: 1: N: N; 2: 1: -1: N: N; 3: 1: -3: N: N; 4: -1: -3: N: N;"
       " 5: -1: -1: S: N; 6: -1: 1: S: N; 7: -1: 3: S: N; 8: 1: 3: S: N; "},
  };
  test::ExpectCalls(cases);
}

TEST(CrossYourNeighbor, MiniWaveBoxesEndInLeftHandTwoFacedLines) {
  // Leaders half circulate and roll twice, trailers cross extend and turn three quarters.
  const test::CallCase cases[] = {
      {"right-hand boxes", test::Waves, "CROSS YOUR NEIGHBOR",
       " 1: -2: 1: E: N; 2: -2: 3: E: R; 3: 2: 1: E: N; 4: 2: 3: E: R;"
       " 5: 2: -1: W: N; 6: 2: -3: W: R; 7: -2: -1: W: N; 8: -2: -3: W: R; "},
  };
  test::ExpectCalls(cases);
}

TEST(CrossRollToAWave, EndsRunAsCentresCrossRun) {
  const test::CallCase cases[] = {
      {"two-faced lines at 2 end in waves", TwoFacedLinesApart, "CROSS ROLL TO A WAVE",
       RolledToWaves},
      // The lines spread to 2 first; both must roll toward their own line, not one of them
      // toward the centre of the square.
      {"two-faced lines at 1 end in the same waves", TwoFacedLines, "CROSS ROLL TO A WAVE",
       RolledToWaves},
      {"waves end in two-faced lines", test::Waves, "CROSS ROLL TO A WAVE",
       " 1: -1: 2: S: N; 2: 3: 2: N: N; 3: -3: 2: S: N; 4: 1: 2: N: N;"
       " 5: 1: -2: N: N; 6: -3: -2: S: N; 7: 3: -2: N: N; 8: -1: -2: S: N; "},
  };
  test::ExpectCalls(cases);
}

TEST(CrossBy, HalfCirculateAndSlideNoseToNose) {
  // A half circulate, not the two whole ones a count without "/" would make of it.
  const test::CallCase cases[] = {
      {"parallel waves end in a thar", test::Waves, "CROSS BY",
       " 1: -1: 0: N: N; 2: 0: 5: E: N; 3: 3: 0: N: N; 4: 0: 3: W: N;"
       " 5: 1: 0: S: N; 6: 0: -5: W: N; 7: -3: 0: S: N; 8: 0: -3: E: N; "},
  };
  test::ExpectCalls(cases);
}

TEST(CrossChain, EndsCourtesyTurnCentresCrossAndEverybodyIsMarkedLeft) {
  const test::CallCase cases[] = {
      {"from eight chain thru", EightChainThru, "CROSS CHAIN",
       " 1: -3: -1: E: L; 2: 3: -1: W: L; 3: -1: -1: W: L; 4: -1: 1: W: L;"
       " 5: 3: 1: W: L; 6: -3: 1: E: L; 7: 1: 1: E: L; 8: 1: -1: E: L; "},
  };
  test::ExpectCalls(cases);
}

TEST(CastBack, NobodyFacingOutMovesNobody) {
  const test::CallCase cases[] = {
      {"cast back", test::FacingLinesApart, "CAST BACK", test::FacingLinesApart},
      {"cross cast back", test::FacingLinesApart, "CROSS CAST BACK", test::FacingLinesApart},
  };
  test::ExpectCalls(cases);
}

}  // namespace
}  // namespace velmora
