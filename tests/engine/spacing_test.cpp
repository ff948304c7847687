#include "engine/spacing.h"

#include <gtest/gtest.h>

#include <string>

#include "support/recording_display.h"
#include "support/square_fixture.h"

namespace velmora {
namespace {

struct Fixture {
  explicit Fixture(const std::string& square = "") {
    cx.Screen = &screen;
    cx.CurrentFormation = test::Square(square);
  }
  test::RecordingDisplay screen;
  Context cx;
};

// Two columns at X = -x (facing N) and X = x (facing S) with their dancers at rows a..d.
std::string Columns(int x, int a, int b, int c, int d) {
  const int rows[4] = {a, b, c, d};
  std::string s;
  for (int i = 0; i < 4; ++i) {
    const std::string row = std::to_string(rows[i]);
    s += " " + std::to_string(i + 1) + ": " + std::to_string(-x) + ": " + row + ": N: N; ";
    s += " " + std::to_string(i + 5) + ": " + std::to_string(x) + ": " + row + ": S: N; ";
  }
  return s;
}

TEST(Spacing, NormaliseFormationHalvesAndOddsTheColumnRows) {
  struct Case {
    const char* name;
    std::string start, want;
  } const cases[] = {
      {"spaced 2: already on the odd spots", Columns(2, -3, -1, 1, 3), Columns(1, -3, -1, 1, 3)},
      {"spaced 4: halved", Columns(2, -6, -2, 2, 6), Columns(1, -3, -1, 1, 3)},
      {"spaced 6: only the outer rows halve, and land on 5", Columns(2, -9, -3, 3, 9),
       Columns(1, -5, -3, 3, 5)},
      {"spaced 8: halved rows that stay even move out one", Columns(2, -12, -4, 4, 12),
       Columns(1, -7, -3, 3, 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(c.start);
    NormaliseFormation(f.cx);
    EXPECT_SQUARE(f.cx.CurrentFormation, test::Square(c.want));
    EXPECT_EQ(f.screen.Erases, 1);
    EXPECT_EQ(f.screen.Draws, 1);
  }
}

TEST(Spacing, AdjustToTharPutsEndsAtThreeAndCentresAtOne) {
  Fixture f(
      " 1: 2: 0: N: N; 2: 5: 0: S: N; 3: 0: -2: E: N; 4: 0: -5: W: N; "
      " 5: -2: 0: S: N; 6: -5: 0: N: N; 7: 0: 2: W: N; 8: 0: 5: E: N; ");
  AdjustToThar(f.cx);
  EXPECT_SQUARE(f.cx.CurrentFormation,
                test::Square(" 1: 1: 0: N: N; 2: 3: 0: S: N; 3: 0: -1: E: N; 4: 0: -3: W: N; "
                             " 5: -1: 0: S: N; 6: -3: 0: N: N; 7: 0: 1: W: N; 8: 0: 3: E: N; "));
}

TEST(Spacing, SquareUpSendsEachDancerToTheSideItFacesFrom) {
  Fixture f(
      " 1: 2: -5: N: L; 2: 0: 4: S: N; 3: 7: 3: E: N; 4: -4: -2: W: N; "
      " 5: -6: 0: N: N; 6: 3: 3: S: N; 7: 1: -1: E: N; 8: 5: 0: W: N; ");
  SquareUp(f.cx);
  // A zero file coordinate counts as the negative side.
  EXPECT_SQUARE(f.cx.CurrentFormation,
                test::Square(" 1: 1: 3: N: L; 2: -1: -3: S: N; 3: -3: 1: E: N; 4: 3: -1: W: N; "
                             " 5: -1: 3: N: N; 6: 1: -3: S: N; 7: -3: -1: E: N; 8: 3: -1: W: N; "));
}

TEST(Spacing, TidyMixedFormationHalvesAlongTheLongerAxis) {
  // Every even coordinate along the longer axis gives the same result for ends and centres,
  // so the case does not hang on who counts as an end.
  const char* wide =
      " 1: 0: 1: E: N; 2: -5: 1: E: N; 3: 5: -1: W: N; 4: 6: -2: W: N; "
      " 5: 1: -1: S: N; 6: -1: -1: S: N; 7: -3: 2: E: N; 8: 7: 1: W: N; ";
  const char* tidied =
      " 1: -1: 1: E: N; 2: -5: 1: E: N; 3: 5: -1: W: N; 4: 3: -1: W: N; "
      " 5: 1: -1: S: N; 6: -1: -1: S: N; 7: -3: 1: E: N; 8: 7: 1: W: N; ";
  Fixture f(wide);
  TidyMixedFormation(f.cx);
  EXPECT_SQUARE(f.cx.CurrentFormation, test::Square(tidied));

  // The same square turned on its side tidies along Y.
  auto transposed = [](const Formation& F) {
    Formation t = F;
    for (int d = 1; d <= 8; ++d) std::swap(t[d].X, t[d].Y);
    return t;
  };
  Fixture tall;
  tall.cx.CurrentFormation = transposed(test::Square(wide));
  TidyMixedFormation(tall.cx);
  EXPECT_SQUARE(tall.cx.CurrentFormation, transposed(test::Square(tidied)));
}

TEST(Spacing, RowAndBoxSnapsOfASet) {
  struct Case {
    const char* name;
    void (*snap)(Context&, DancerSet);
    const char* want;
  } const cases[] = {
      {"spread to two leaves a dancer on its row axis", SpreadToTwo,
       " 1: -1: 2: N: N; 2: 1: 0: N: N; 3: 2: 5: W: N; 4: 3: -1: W: N; "},
      {"close to one", CloseToOne, " 1: -1: 1: N: N; 2: 1: 0: N: N; 3: 1: 5: W: N; "},
      {"pull to the centre box", PullToCentreBox,
       " 1: -1: 1: N: N; 2: 3: 0: N: N; 3: 1: 1: W: N; "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(" 1: -1: 3: N: N; 2: 1: 0: N: N; 3: 4: 5: W: N; ");
    c.snap(f.cx, Dancers({1, 2, 3}));
    EXPECT_SQUARE(
        f.cx.CurrentFormation,
        test::Square(std::string(" 1: -1: 3: N: N; 2: 1: 0: N: N; 3: 4: 5: W: N; ") + c.want));
  }
}

TEST(Spacing, PushOutFromGroupCentresMovesOnlyDancersAwayFromTheirCentre) {
  Fixture f(" 1: -5: 3: N: N; 2: 1: 3: N: N; 3: 3: 7: W: N; ");
  f.cx.GroupCentres[1] = f.cx.GroupCentres[2] = {0, 3};
  f.cx.GroupCentres[3] = {3, 0};
  PushOutFromGroupCentres(f.cx, Dancers({1, 2, 3}));
  EXPECT_SQUARE(f.cx.CurrentFormation,
                test::Square(" 1: -3: 3: N: N; 2: 1: 3: N: N; 3: 3: 3: W: N; "));
}

}  // namespace
}  // namespace velmora
