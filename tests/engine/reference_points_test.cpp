#include "engine/reference_points.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/movement.h"
#include "support/formations.h"
#include "support/square_fixture.h"

namespace velmora {
namespace {

// "x,y" per dancer, 1..8, separated by blanks.
std::string Points(const PointTable& t) {
  std::string out;
  for (int d = 1; d <= 8; ++d) {
    if (d > 1) out += ' ';
    out += std::to_string(t[d].X) + ',' + std::to_string(t[d].Y);
  }
  return out;
}

PointTable Filled(Point p) {
  PointTable t;
  for (int d = 1; d <= 8; ++d) t[d] = p;
  return t;
}

const char* const kLinesText = test::FacingLines;
// The same lines two units east of the centre.
const char* const kShiftedLinesText =
    " 1: -1: 1: N: N; 2: 1: 1: N: N; 3: 3: 1: N: N; 4: 5: 1: N: N; "
    " 5: 5: -1: S: N; 6: 3: -1: S: N; 7: 1: -1: S: N; 8: -1: -1: S: N; ";
const char* const kTidalText = test::TidalWave;
// Couple 1 in a right-hand mini-wave, everyone else at home.
const char* const kCoupleOneWaveText = test::CoupleOneWave;
const char* const kHomeText = "";

struct TableCase {
  const char* name;
  const char* square;
  DancerSet s;
  const char* want;
};

TEST(ReferencePoints, PivotPoints) {
  const TableCase cases[] = {
      {"home", kHomeText, AllDancers, "0,3 0,3 3,0 3,0 0,-3 0,-3 -3,0 -3,0"},
      {"line of four", kLinesText, Dancers({1, 2, 3, 4}), "-2,1 -2,1 2,1 2,1 9,9 9,9 9,9 9,9"},
      {"line of four, centres numbered first",
       " 1: -1: 1: N: N; 2: 1: 1: N: N; 3: -3: 1: N: N; 4: 3: 1: N: N; "
       " 5: 0: -5: S: N; 6: 2: -5: S: N; 7: -2: -5: S: N; 8: 4: -5: S: N; ",
       Dancers({1, 2, 3, 4}), "-2,1 2,1 -2,1 2,1 9,9 9,9 9,9 9,9"},
      {"two lines of four", kLinesText, AllDancers, "-2,1 -2,1 2,1 2,1 2,-1 2,-1 -2,-1 -2,-1"},
      {"odd sum truncates toward zero", " 1: -4: 3: N: N; 2: -1: 3: N: N; ", Dancers({1, 2}),
       "-2,3 -2,3 9,9 9,9 9,9 9,9 9,9 9,9"},
      {"east-west pair", " 3: 3: 4: W: N; 4: 3: -1: W: N; ", Dancers({3, 4}),
       "9,9 9,9 3,1 3,1 9,9 9,9 9,9 9,9"},
      {"tidal wave", kTidalText, AllDancers, "-6,0 -6,0 -2,0 -2,0 2,0 2,0 6,0 6,0"},
      {"line of six",
       " 1: -5: 0: N: N; 2: -3: 0: N: N; 3: -1: 0: N: N; 4: 1: 0: N: N; "
       " 5: 3: 0: N: N; 6: 5: 0: N: N; 7: 0: 4: N: N; 8: 0: -4: S: N; ",
       Dancers({1, 2, 3, 4, 5, 6}), "-4,0 -4,0 0,0 0,0 4,0 4,0 9,9 9,9"},
      {"line of six, numbered out of order",
       " 1: -1: 0: N: N; 2: -5: 0: N: N; 3: -3: 0: N: N; 4: 1: 0: N: N; "
       " 5: 3: 0: N: N; 6: 5: 0: N: N; 7: 0: 4: N: N; 8: 0: -4: S: N; ",
       Dancers({1, 2, 3, 4, 5, 6}), "0,0 -4,0 -4,0 0,0 4,0 4,0 9,9 9,9"},
      {"three active borrow a partner from outside", kLinesText, Dancers({2, 3, 4}),
       "-2,1 -2,1 2,1 2,1 9,9 9,9 9,9 9,9"},
      {"empty set", kHomeText, NoDancers, "9,9 9,9 9,9 9,9 9,9 9,9 9,9 9,9"},
      // The sides share the heads' rows; couple 1 comes up before the sides have paired.
      {"heads passed thru, sides at home",
       " 1: -1: -1: N: N; 2: 1: -1: N: N; 5: 1: 1: S: N; 6: -1: 1: S: N; ", AllDancers,
       "0,-1 0,-1 3,0 3,0 0,1 0,1 -3,0 -3,0"},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.name);
    PointTable t = Filled({9, 9});
    ComputePivotPoints(c.s, t, test::Square(c.square));
    EXPECT_EQ(Points(t), c.want);
  }
}

TEST(ReferencePoints, GroupCentres) {
  struct Case {
    const char* name;
    const char* square;
    DancerSet s;
    bool split = false, block = false, tripleBox = false;
    const char* want;
  } cases[] = {
      {"home: the whole square", kHomeText, AllDancers, false, false, false,
       "0,0 0,0 0,0 0,0 0,0 0,0 0,0 0,0"},
      {"lines: east and west halves", kLinesText, AllDancers, false, false, false,
       "-2,0 -2,0 2,0 2,0 2,0 2,0 -2,0 -2,0"},
      {"tidal wave: halves divided by four", kTidalText, AllDancers, false, false, false,
       "-4,0 -4,0 -4,0 -4,0 4,0 4,0 4,0 4,0"},
      {"four dancers", kLinesText, Dancers({1, 2, 3, 4}), false, false, false,
       "0,1 0,1 0,1 0,1 0,0 0,0 0,0 0,0"},
      {"four dancers split", kLinesText, Dancers({1, 2, 3, 4}), true, false, false,
       "0,0 0,0 0,0 0,0 0,0 0,0 0,0 0,0"},
      {"two dancers", kLinesText, Dancers({1, 2}), false, false, false,
       "-2,1 -2,1 0,0 0,0 0,0 0,0 0,0 0,0"},
      {"unequal blocks stay where later steps do not reach", kShiftedLinesText, Dancers({1, 2}),
       false, true, false, "0,1 0,1 1,0 1,0 4,-1 4,-1 1,0 1,0"},
      {"equal blocks stop before the triple box", kHomeText, AllDancers, false, true, true,
       "0,0 0,0 0,0 0,0 0,0 0,0 0,0 0,0"},
      {"triple box at home", kHomeText, AllDancers, false, false, true,
       "0,4 0,4 4,0 4,0 0,-4 0,-4 -4,0 -4,0"},
      {"triple box", kTidalText, AllDancers, false, false, true,
       "-8,0 -4,0 -4,0 0,0 0,0 4,0 4,0 8,0"},
      {"mixed axes: file midpoints", kCoupleOneWaveText, AllDancers, false, false, false,
       "-1,0 1,0 0,1 0,-1 1,0 -1,0 0,-1 0,1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Context cx;
    cx.CurrentFormation = test::Square(c.square);
    cx.Concepts.Split = c.split;
    cx.Concepts.Block = c.block;
    cx.Concepts.TripleBox = c.tripleBox;
    PointTable t = Filled({9, 9});
    ComputeGroupCentres(cx, c.s, t, cx.CurrentFormation);
    EXPECT_EQ(Points(t), c.want);
  }
}

TEST(ReferencePoints, GroupCentresJudgeMixedAxesOnTheLiveSquare) {
  Context cx;  // the live square stays at home, a squared set
  PointTable t;
  ComputeGroupCentres(cx, AllDancers, t, test::Square(kCoupleOneWaveText));
  EXPECT_EQ(Points(t), "0,2 0,2 0,2 0,-2 0,-2 0,-2 0,-2 0,2");
}

// The tables a statement asks for are worked out only when read; by then the square, the set
// and the switches may all have changed, and each must come out as it would have at once.
TEST(ReferencePoints, DeferredTablesAreTheTablesOfTheirMoment) {
  const Formation lines = test::Square(kLinesText), tidal = test::Square(kTidalText);
  Context cx;
  cx.PivotPoints = Filled({9, 9});
  cx.CurrentFormation = lines;
  cx.ActiveDancers = AllDancers;
  cx.Concepts.TripleBox = true;
  DeferReferenceTables(cx);
  cx.CurrentFormation = tidal;
  cx.ActiveDancers = Dancers({1, 2});
  cx.Concepts.TripleBox = false;
  DeferReferenceTables(cx);
  const PointTable pivotsWhenAsked = cx.PivotPoints;  // a copy keeps what was asked for
  cx.CurrentFormation = HomeFormation();
  cx.Concepts.TripleBox = true;

  // Pivots write only the dancers they pair: the others keep the first request's entries.
  PointTable pivots = Filled({9, 9});
  ComputePivotPoints(AllDancers, pivots, lines);
  ComputePivotPoints(Dancers({1, 2}), pivots, tidal);
  Context eager;
  eager.CurrentFormation = tidal;
  PointTable centres, lineCentres;
  ComputeGroupCentres(eager, Dancers({1, 2}), centres, tidal);
  ComputeLineCentres(Dancers({1, 2}), lineCentres, tidal);
  EXPECT_EQ(Points(cx.PivotPoints), Points(pivots));
  EXPECT_EQ(Points(pivotsWhenAsked), Points(pivots));
  EXPECT_EQ(Points(cx.GroupCentres), Points(centres));
  EXPECT_EQ(Points(cx.LineCentres), Points(lineCentres));

  // Working a table out into the context's own drops what was still asked for.
  DeferReferenceTables(cx);
  ComputeGroupCentres(eager, AllDancers, cx.GroupCentres, lines);
  ComputeGroupCentres(eager, AllDancers, centres, lines);
  EXPECT_EQ(Points(cx.GroupCentres), Points(centres));
}

// Pivot points asked for on one square are those of that square even when it has moved on
// before they are read, and dancers left unpaired keep the entries they had.
TEST(ReferencePoints, DeferredPivotPointsMatchThoseWorkedOutAtOnce) {
  const char* squares[] = {
      " 1: -1: 3: S: N; 2: 1: 3: S: N; 3: 3: 1: W: N; 4: 3: -1: W: N; "
      " 5: 1: -3: N: N; 6: -1: -3: N: N; 7: -3: -1: E: N; 8: -3: 1: E: N; ",
      " 1: -3: 1: N: N; 2: -1: 1: S: N; 3: 1: 1: N: N; 4: 3: 1: S: N; "
      " 5: 3: -1: S: N; 6: 1: -1: N: N; 7: -1: -1: S: N; 8: -3: -1: N: N; ",
  };
  PointTable marked;
  for (int d = 1; d <= 8; ++d) marked[d] = Point{static_cast<int16_t>(40 + d), -40};
  DancerSet heads, firstThree;
  for (int d : {1, 2, 5, 6}) heads.Add(d);
  for (int d : {1, 2, 3}) firstThree.Add(d);
  for (const char* square : squares) {
    for (DancerSet s : {AllDancers, heads, firstThree}) {
      SCOPED_TRACE(square);
      Context cx;
      cx.CurrentFormation = test::Square(square);
      // An older request for everybody, then s's on the square moved on: what s leaves
      // unpaired comes from the older one.
      PointTable want = marked;
      ComputePivotPoints(AllDancers, want, cx.CurrentFormation);
      cx.PivotPoints = marked;
      DeferPivotPoints(cx, AllDancers, cx.CurrentFormation);
      StepForward(cx, AllDancers, 2);
      ComputePivotPoints(s, want, cx.CurrentFormation);
      DeferPivotPoints(cx, s, cx.CurrentFormation);
      StepForward(cx, AllDancers, 2);
      EXPECT_EQ(static_cast<const PointTable&>(cx.PivotPoints), want);
    }
  }
}

TEST(ReferencePoints, LineCentres) {
  const TableCase cases[] = {
      {"line of four", kLinesText, Dancers({1, 2, 3, 4}), "0,1 0,1 0,1 0,1 0,0 0,0 0,0 0,0"},
      {"two lines", kLinesText, AllDancers, "0,1 0,1 0,1 0,1 0,-1 0,-1 0,-1 0,-1"},
      {"tidal wave: each half", kTidalText, AllDancers, "-4,0 -4,0 -4,0 -4,0 4,0 4,0 4,0 4,0"},
      {"home: short lines project the centre", kHomeText, AllDancers,
       "0,3 0,3 3,0 3,0 0,-3 0,-3 -3,0 -3,0"},
      {"one active dancer", kHomeText, Dancers({1}), "0,3 0,3 3,0 3,0 0,-3 0,-3 -3,0 -3,0"},
      {"line of three keeps its centroid",
       " 1: -3: 1: N: N; 2: -1: 1: N: N; 3: 1: 1: N: N; 8: -5: 5: E: N; ", Dancers({1, 2, 3}),
       "-1,1 -1,1 -1,1 3,0 0,-3 0,-3 -3,0 -5,0"},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.name);
    PointTable t = Filled({9, 9});
    ComputeLineCentres(c.s, t, test::Square(c.square));
    EXPECT_EQ(Points(t), c.want);
  }
}

TEST(ReferencePoints, SplitByDancerOne) {
  Context cx;
  BlockSplit home = SplitByDancerOne(cx);
  EXPECT_EQ(home.BlockA, Dancers({1, 2, 5, 6}));
  EXPECT_EQ(home.BlockB, Dancers({3, 4, 7, 8}));
  cx.CurrentFormation = test::Square(kShiftedLinesText);
  BlockSplit lines = SplitByDancerOne(cx);
  EXPECT_EQ(lines.BlockA, Dancers({1, 2, 3, 4, 7, 8}));
  EXPECT_EQ(lines.BlockB, Dancers({5, 6}));
}

TEST(ReferencePoints, FacingInAndOut) {
  struct Case {
    const char* name;
    const char* square;
    bool in, out;
  } cases[] = {
      {"lines facing in", kLinesText, true, false},
      {"lines facing out",
       " 1: -3: 1: S: N; 2: -1: 1: S: N; 3: 1: 1: S: N; 4: 3: 1: S: N; "
       " 5: 3: -1: N: N; 6: 1: -1: N: N; 7: -1: -1: N: N; 8: -3: -1: N: N; ",
       false, true},
      {"level with the centre", kTidalText, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Context cx;
    cx.CurrentFormation = test::Square(c.square);
    cx.ActiveDancers = AllDancers;
    const Formation& f = cx.CurrentFormation;
    for (int d = 1; d <= 8; ++d) {
      EXPECT_EQ(IsFacingIn(cx, d, AllDancers, f), c.in) << d;
      EXPECT_EQ(IsFacingOut(cx, d, AllDancers, f), c.out) << d;
    }
    EXPECT_EQ(AllFacingIn(cx, f), c.in);
    EXPECT_EQ(AllFacingOut(cx, f), c.out);
    EXPECT_EQ(ActiveAllFacingIn(cx, AllDancers, f), c.in);
    EXPECT_EQ(ActiveAllFacingOut(cx, AllDancers, f), c.out);
    EXPECT_EQ(cx.GroupCentres, OriginPoints) << "the global table is not touched";
  }
}

TEST(ReferencePoints, GlobalCentreTestsReadTheTableAsItStands) {
  Context cx;
  const Formation f = test::Square(kLinesText);
  cx.GroupCentres = Filled({0, 5});  // everyone's centre far south
  EXPECT_FALSE(FacingIntoCentre(cx, 1, f));
  EXPECT_TRUE(FacingOutOfCentre(cx, 1, f));
  EXPECT_TRUE(FacingIntoCentre(cx, 5, f));
  EXPECT_FALSE(AllFacingIntoCentre(cx, f));
  EXPECT_FALSE(AllFacingOutOfCentre(cx, f));
  EXPECT_TRUE(ActiveAllFacingIn(cx, NoDancers, f));
}

TEST(ReferencePoints, PivotSides) {
  Context cx;
  const Formation home = HomeFormation();
  ComputePivotPoints(AllDancers, cx.PivotPoints, home);
  for (int d = 1; d <= 8; ++d) {
    EXPECT_EQ(PivotOnRight(cx, d, home), d % 2 == 1) << d;
    EXPECT_EQ(PivotOnLeft(cx, d, home), d % 2 == 0) << d;
  }
  cx.Concepts.Couples = true;  // line centres are the reference now
  cx.LineCentres[1] = {-5, 3};
  EXPECT_TRUE(PivotOnLeft(cx, 1, home));
  EXPECT_FALSE(PivotOnRight(cx, 1, home));
  cx.LineCentres[3] = {3, 1};  // level with dancer 3
  EXPECT_FALSE(PivotOnLeft(cx, 3, home));
  EXPECT_FALSE(PivotOnRight(cx, 3, home));
}

TEST(ReferencePoints, BetweenPivotAndLineCentre) {
  const Formation f = test::Square(kLinesText);
  const DancerSet line = Dancers({1, 2, 3, 4});
  EXPECT_FALSE(BetweenPivotAndLineCentre(1, line, f));
  EXPECT_TRUE(BetweenPivotAndLineCentre(2, line, f));
  EXPECT_TRUE(BetweenPivotAndLineCentre(3, line, f));
  EXPECT_FALSE(BetweenPivotAndLineCentre(4, line, f));
}

}  // namespace
}  // namespace velmora
