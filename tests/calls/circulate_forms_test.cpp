#include <gtest/gtest.h>

#include <string>

#include "support/circulate_cases.h"
#include "support/formations.h"

namespace velmora {
namespace {

// After one CIRCULATE from home: everybody on the far side of the square facing out.
constexpr const char* HomeCrossed =
    " 1: -1: -2: N: N; 2: 1: -2: N: N; 3: -2: 1: W: N; 4: -2: -1: W: N;"
    " 5: 1: 2: S: N; 6: -1: 2: S: N; 7: 2: -1: E: N; 8: 2: 1: E: N; ";
// A diamond in the middle (centres 4 and 8, points 2 and 6) inside the four boys.
constexpr const char* CentreDiamond =
    " 1: 1: -3: E: N; 2: -3: 0: S: N; 3: 1: 3: W: N; 4: 0: -1: W: N;"
    " 5: -1: 3: W: N; 6: 3: 0: N: N; 7: -1: -3: E: N; 8: 0: 1: E: N; ";
// HEADS PASS THRU from home: rows of four, heads and sides on different axes.
constexpr const char* HeadsPassed =
    " 1: -1: -1: N: N; 2: 1: -1: N: N; 5: 1: 1: S: N; 6: -1: 1: S: N; ";
constexpr const char* FacingLines = test::FacingLines;

using Case = test::CirculateCase;

void Dance(const Case& c) { test::DanceCirculate(c); }

TEST(MixedAxesSplitCirculate, OutFacersTurnAboutOthersCrossTheSquare) {
  const std::string OffCentre = std::string(HomeCrossed) + " 1: 1: -2: N: N; 2: 3: -2: N: N; ";
  const Case cases[] = {
      {"from home everybody crosses to the far side", "", AllDancers, 0, HomeCrossed},
      {"facing out: each turns right and marks it", HomeCrossed, AllDancers, 0,
       " 1: 1: -2: S: R; 2: -1: -2: S: L; 3: -2: -1: E: R; 4: -2: 1: E: L;"
       " 5: -1: 2: N: R; 6: 1: 2: N: L; 7: 2: 1: W: R; 8: 2: -1: W: L; "},
      // Couple 1 stands east of the centre line: split, it turns about its own pivot (2, -2).
      {"couple 1 off the centre line", OffCentre, AllDancers, 0,
       " 1: -1: -2: S: L; 2: -3: -2: S: L; 3: -2: -1: E: R; 4: -2: 1: E: L;"
       " 5: -1: 2: N: R; 6: 1: 2: N: L; 7: 2: 1: W: R; 8: 2: -1: W: L; "},
      {"split: couple 1 about its own pivot", OffCentre, AllDancers, 0,
       " 1: 3: -2: S: R; 2: 1: -2: S: L; 3: -2: -1: E: R; 4: -2: 1: E: L;"
       " 5: -1: 2: N: R; 6: 1: 2: N: L; 7: 2: 1: W: R; 8: 2: -1: W: L; ",
       true, true},
      // The facing dancers step onto the centre line; the driver's clean-up then makes waves.
      {"a half from home", "", AllDancers, 2,
       " 1: -1: 0: N: N; 2: 1: 0: N: N; 3: 0: 1: W: N; 4: 0: -1: W: N;"
       " 5: 1: 0: S: N; 6: -1: 0: S: N; 7: 0: -1: E: N; 8: 0: 1: E: N; "},
  };
  for (const Case& c : cases) Dance(c);
}

TEST(DiamondCirculate, EachDancerTurnsAQuarterOntoTheNextSpotOfItsDiamond) {
  const Case cases[] = {
      {"the centres' diamond", CentreDiamond, Dancers({2, 4, 6, 8}), 0,
       " 1: 1: -3: E: N; 2: 0: 1: E: L; 3: 1: 3: W: N; 4: -3: 0: S: L;"
       " 5: -1: 3: W: N; 6: 0: -1: W: L; 7: -1: -3: E: N; 8: 3: 0: N: L; ",
       true, false, false, true},
      {"any count makes one circulate", CentreDiamond, Dancers({2, 4, 6, 8}), 6,
       " 1: 1: -3: E: N; 2: 0: 1: E: L; 3: 1: 3: W: N; 4: -3: 0: S: L;"
       " 5: -1: 3: W: N; 6: 0: -1: W: L; 7: -1: -3: E: N; 8: 3: 0: N: L; ",
       true, false, false, true},
  };
  for (const Case& c : cases) Dance(c);
}

TEST(HourglassCirculate, CentresGoOutToThePointsAndPointsComeIn) {
  // The centre at (1, 0) ends at (3, -2); the point at (-3, 0) at (-2, -3) facing E.
  Dance({"an hourglass",
         " 1: 1: 0: N: N; 2: -1: 0: S: N; 3: -3: 0: N: N; 4: 3: 0: S: N;"
         " 5: -2: -2: E: N; 6: 2: 2: W: N; 7: 2: -2: N: N; 8: -2: 2: S: N; ",
         AllDancers, 0,
         " 1: 3: -2: N: N; 2: -3: 2: S: N; 3: -2: -3: E: R; 4: 2: 3: W: R;"
         " 5: 0: -1: E: N; 6: 0: 1: W: N; 7: 0: -3: W: L; 8: 0: 3: E: L; ",
         true, false, false, false, true});
}

TEST(FourDancerCirculates, FourDancersTakeEachOthersSpots) {
  const Case cases[] = {
      // One head in each file: each crosses to the head standing opposite it.
      {"four in files", FacingLines, HeadDancers, 0,
       " 1: 3: -2: N: N; 2: 1: -2: N: N; 3: 1: 2: N: N; 4: 3: 2: N: N;"
       " 5: -3: 2: S: N; 6: -1: 2: S: N; 7: -1: -2: S: N; 8: -3: -2: S: N; "},
      {"four on one axis: a two-faced line in the middle",
       " 1: -1: 0: N: N; 2: 1: 0: S: N; 3: -3: 0: N: N; 4: 3: 0: S: N;"
       " 5: -1: 2: N: N; 6: 1: 2: N: N; 7: 1: -2: S: N; 8: -1: -2: S: N; ",
       Dancers({1, 2, 3, 4}), 0,
       " 1: -3: 0: S: L; 2: 3: 0: N: L; 3: -1: 0: S: R; 4: 1: 0: N: R;"
       " 5: -1: 2: N: N; 6: 1: 2: N: N; 7: 1: -2: S: N; 8: -1: -2: S: N; "},
      {"rows of four: out-facers turn in and pass the dancers they meet", HeadsPassed, AllDancers,
       0,
       " 1: -3: -1: S: L; 2: 3: -1: S: R; 3: 1: 1: W: N; 4: 1: -1: W: N;"
       " 5: 3: 1: N: L; 6: -3: 1: N: R; 7: -1: -1: E: N; 8: -1: 1: E: N; "},
      {"box split: the same in each box", HeadsPassed, AllDancers, 0,
       " 1: -3: -1: S: L; 2: 3: -1: S: R; 3: 1: 1: W: N; 4: 1: -1: W: N;"
       " 5: 3: 1: N: L; 6: -3: 1: N: R; 7: -1: -1: E: N; 8: -1: 1: E: N; ",
       true, true},
  };
  for (const Case& c : cases) Dance(c);
}

}  // namespace
}  // namespace velmora
