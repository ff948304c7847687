#include "engine/hand_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/reference_points.h"
#include "support/formations.h"
#include "support/square_fixture.h"

namespace velmora {
namespace {

const char* const kLines = test::FacingLines;
const char* const kWaves = test::Waves;
const char* const kTidal = test::TidalWave;
// A two-faced line on the X axis with a couple far out on each side.
const char* const kCentreTwoFacedLine =
    " 1: -1: 5: N: N; 2: 1: 5: N: N; 3: -3: 0: N: N; 4: -1: 0: N: N; "
    " 5: 1: 0: S: N; 6: 3: 0: S: N; 7: 5: -5: S: N; 8: 7: -5: S: N; ";
const char* const kFacingColumns = test::FacingColumns;

// 'A' where the pivot partner faces alike, 'O' opposite, '.' neither; dancers 1..8.
std::string PartnerFacings(const Context& cx, DancerSet s) {
  std::string out;
  for (int d = 1; d <= 8; ++d) {
    const bool alike = PivotPartnerFacesAlike(cx, d, s, cx.CurrentFormation);
    const bool opposite = PivotPartnerFacesOpposite(cx, d, s, cx.CurrentFormation);
    out += alike && opposite ? '!' : alike ? 'A' : opposite ? 'O' : '.';
  }
  return out;
}

TEST(HandChecks, PivotPartners) {
  struct Case {
    const char* name;
    const char* square;
    DancerSet s;
    bool concentric;
    const char* want;
  } cases[] = {
      {"home: partners are couples", "", AllDancers, false, "AAAAAAAA"},
      {"couple 1 in a mini-wave", " 2: 1: 3: S: N; ", AllDancers, false, "OOAAAAAA"},
      {"a partner outside the set does not count", " 2: 1: 3: S: N; ", Dancers({1, 3, 4}), false,
       "..AA...."},
      {"waves in lines of four", kWaves, AllDancers, false, "........"},
      {"waves, concentric", kWaves, AllDancers, true, "OOOOOOOO"},
      {"lines facing in", kLines, AllDancers, false, "AAAAAAAA"},
      {"all eight in one line", kTidal, AllDancers, false, "........"},
      {"centre line: every couple alike", kCentreTwoFacedLine, AllDancers, false, "AAAAAAAA"},
      {"centre line, concentric: only ends", kCentreTwoFacedLine, AllDancers, true, "AAA..AAA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Context cx;
    cx.CurrentFormation = test::Square(c.square);
    cx.ActiveDancers = AllDancers;
    cx.Concepts.Concentric = c.concentric;
    ComputePivotPoints(AllDancers, cx.PivotPoints, cx.CurrentFormation);
    EXPECT_EQ(PartnerFacings(cx, c.s), c.want);
  }
}

PointTable Filled(Point p) {
  PointTable t;
  for (int d = 1; d <= 8; ++d) t[d] = p;
  return t;
}

TEST(HandChecks, ChooseHandedness) {
  const Formation home = HomeFormation();
  PointTable homePivots;
  ComputePivotPoints(AllDancers, homePivots, home);
  const PointTable west = Filled({-9, 0}), east = Filled({9, 0});
  struct Case {
    const char* name;
    const char* square;
    DancerSet active;
    bool couples;
    PointTable lc, pp;
    bool mirror;
  } cases[] = {
      {"every pivot on the left", "", Dancers({2, 4, 6, 8}), false, east, homePivots, true},
      {"one pivot on the right", "", Dancers({1, 2, 4, 6, 8}), false, east, homePivots, false},
      {"facing columns decide nothing", kFacingColumns, AllDancers, false, east, west, false},
      {"couples read the line centres", kLines, Dancers({1, 2, 3, 4}), true, west, east, true},
      {"couples: only lines of four count", kLines, Dancers({1, 2, 3, 4, 5}), true, west, east,
       true},
      {"couples: both lines of four", kLines, AllDancers, true, west, east, false},
      {"couples in one line: everyone counts", kTidal, AllDancers, true, west, east, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Context cx;
    cx.CurrentFormation = test::Square(c.square);
    cx.ActiveDancers = c.active;
    cx.Concepts.Couples = c.couples;
    cx.Concepts.Mirror = !c.mirror;
    ChooseHandedness(cx, c.lc, c.pp, cx.CurrentFormation);
    EXPECT_EQ(cx.Concepts.Mirror, c.mirror);
  }
}

}  // namespace
}  // namespace velmora
