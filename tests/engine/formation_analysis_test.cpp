#include "engine/formation_analysis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/square_fixture.h"

namespace velmora {
namespace {

// Dancers not named stand far out on a diagonal, each in a row and a file of its own.
Formation Parked(std::string_view text) {
  Formation f = HomeFormation();
  for (int d = 1; d <= 8; ++d) f[d].X = f[d].Y = static_cast<int16_t>(-11 - 2 * d);
  ReadPositionLine(text, f);
  return f;
}

const Formation kLines = test::Square(
    " 1: -3: 1: N: N; 2: -1: 1: N: N; 3: 1: 1: N: N; 4: 3: 1: N: N; "
    " 5: 3: -1: S: N; 6: 1: -1: S: N; 7: -1: -1: S: N; 8: -3: -1: S: N; ");

TEST(FormationAnalysis, HomePosition) {
  const Formation home = HomeFormation();
  for (int d = 1; d <= 8; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(LineCount(d, home), 2);
    EXPECT_EQ(ColumnCount(d, home), 2);
    EXPECT_EQ(HasRightNeighbour(d, home), d % 2 == 1);
    EXPECT_EQ(HasLeftNeighbour(d, home), d % 2 == 0);
    EXPECT_FALSE(IsNearCentre(d, home));
    EXPECT_FALSE(FacingDancerAhead(d, home));
  }
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(QuadrantCount(k, home), 2) << k;
  EXPECT_FALSE(AllOnAxes(home));
  EXPECT_EQ(MaxAbsX(home), 3);
  EXPECT_EQ(MaxAbsY(home), 3);
  EXPECT_FALSE(AllFacingsIn(FacingSet::NS, home));
  EXPECT_TRUE(ActiveFacingsIn(Dancers({1, 2, 5, 6}), FacingSet::NS, home));
  EXPECT_TRUE(ActiveFacingsIn(NoDancers, FacingSet::EW, home));
}

TEST(FormationAnalysis, DistanceIsExactForNeighboursOnly) {
  const Formation f = Parked(" 1: 1: 3: N: N; 2: 3: 1: N: N; 3: 3: 3: N: N; ");
  EXPECT_NEAR(Distance(1, 2, f), 2.8284, 1e-4);
  EXPECT_EQ(Distance(1, 3, f), 2.0);
  EXPECT_EQ(Distance(2, 2, f), 0.0);
  EXPECT_EQ(Distance(5, 6, f), std::sqrt(8.0));
  EXPECT_FALSE(HasRightNeighbour(2, f) || HasLeftNeighbour(2, f));
  EXPECT_TRUE(HasRightNeighbour(1, f));
  EXPECT_TRUE(HasLeftNeighbour(3, f));
}

TEST(FormationAnalysis, LineCountFollowsTheCountedDancersAxis) {
  // The north facer's row is Y = 1; the east facer's row is X = 3.
  const Formation f = Parked(" 1: 1: 1: N: N; 2: 3: 1: E: N; 3: 3: 5: N: N; ");
  EXPECT_EQ(LineCount(1, f), 2);
  EXPECT_EQ(LineCount(2, f), 2);
  EXPECT_EQ(ParallelLineCount(1, f), 1);
  EXPECT_EQ(ColumnCount(2, f), 2);
  EXPECT_EQ(ColumnCount(3, f), 2);
  EXPECT_EQ(ActiveLineCount(1, Dancers({2}), f), 1);
  EXPECT_EQ(ActiveLineCount(1, Dancers({1, 2}), f), 2);
  EXPECT_EQ(ActiveColumnCount(3, Dancers({1, 2}), f), 1);
}

TEST(FormationAnalysis, LinesOfFour) {
  EXPECT_TRUE(AllInLinesOfFour(kLines));
  EXPECT_FALSE(AllInColumnsOfFour(kLines));
  EXPECT_TRUE(AllFacingsIn(FacingSet::NS, kLines));
  EXPECT_EQ(MaxAbsX(kLines), 3);
  EXPECT_EQ(MaxAbsY(kLines), 1);
  for (int d = 1; d <= 8; ++d) {
    const bool end = d == 1 || d == 4 || d == 5 || d == 8;
    EXPECT_EQ(AtOuterEdge(d, kLines), end) << d;
    EXPECT_EQ(FacingDancerAhead(d, kLines), true) << d;
  }
}

TEST(FormationAnalysis, ActiveSidesUseTheDancersOwnHand) {
  struct Case {
    int a;
    DancerSet s;
    bool right, left;
  } cases[] = {
      {1, Dancers({2}), true, false},    // N facer: right is east
      {2, Dancers({1, 3}), true, true},  //
      {2, Dancers({4}), false, false},   // abreast but four units off
      {5, Dancers({6}), true, false},    // S facer: right is west
      {6, Dancers({5}), false, true},    //
      {1, Dancers({8}), false, false},   // in the file, not abreast
      {1, Dancers({1}), false, false},   // never its own neighbour
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    EXPECT_EQ(HasActiveRight(c.a, c.s, kLines), c.right);
    EXPECT_EQ(HasActiveLeft(c.a, c.s, kLines), c.left);
    EXPECT_EQ(NoActiveRight(c.a, c.s, kLines), !c.right);
  }
  const Formation eastWest = Parked(" 1: 0: 0: E: N; 2: 0: 2: W: N; 3: 0: -2: E: N; ");
  EXPECT_TRUE(HasActiveRight(1, Dancers({2}), eastWest));  // E facer: right is south
  EXPECT_TRUE(HasActiveLeft(1, Dancers({3}), eastWest));
  EXPECT_TRUE(HasActiveRight(2, Dancers({1}), eastWest));  // W facer: right is north
  EXPECT_TRUE(HasRightNeighbour(1, eastWest));
  EXPECT_TRUE(HasLeftNeighbour(1, eastWest));
}

TEST(FormationAnalysis, DancersAheadAndFacingEachOther) {
  const Formation f = Parked(
      " 1: 0: 1: N: N; 2: 0: -1: S: N; 3: 4: 3: N: N; 4: 4: -1: S: N; 5: 6: 0: W: N;"
      " 6: 4: 0: E: N; ");
  struct Case {
    int a, b;
    bool ahead, facingAhead, eachOther;
  } cases[] = {
      {1, 2, true, true, true}, {3, 4, false, false, true},  // four apart with a dancer between
      {5, 6, true, true, true}, {6, 5, true, true, true},   {2, 3, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    EXPECT_EQ(HasDancerAhead(c.a, f), c.ahead);
    EXPECT_EQ(FacingDancerAhead(c.a, f), c.facingAhead);
    EXPECT_EQ(FacesEachOther(c.a, c.b, f), c.eachOther);
  }
  // Back to back: in each other's file, but behind.
  const Formation backs = Parked(" 1: 0: -1: N: N; 2: 0: 1: S: N; ");
  EXPECT_FALSE(FacesEachOther(1, 2, backs));
  EXPECT_FALSE(HasDancerAhead(1, backs));
  // One dancer ahead facing the same way is ahead but not facing.
  const Formation tandem = Parked(" 1: 0: 1: N: N; 2: 0: -1: N: N; ");
  EXPECT_TRUE(HasDancerAhead(1, tandem));
  EXPECT_FALSE(FacingDancerAhead(1, tandem));
}

TEST(FormationAnalysis, NobodyBetween) {
  const Formation f = Parked(" 1: -1: 3: N: N; 2: -1: -3: S: N; 3: -1: 0: E: N; 4: 5: 3: N: N; ");
  EXPECT_FALSE(NobodyBetween(1, 2, f));
  EXPECT_TRUE(NobodyBetween(1, 3, f));
  EXPECT_TRUE(NobodyBetween(1, 4, f));
  EXPECT_TRUE(NobodyBetween(2, 2, f));
  const Formation row = Parked(" 1: -1: 3: N: N; 4: 5: 3: N: N; 5: 2: 3: S: N; ");
  EXPECT_FALSE(NobodyBetween(1, 4, row));
  EXPECT_FALSE(NobodyBetween(4, 1, row));
}

TEST(FormationAnalysis, CentreMeasures) {
  struct Case {
    const char* text;
    bool near, innerRight, innerNotRight;
    int16_t quadrant;
  } cases[] = {
      {" 1: -1: 0: N: N; ", true, true, false, 0},
      {" 1: 1: 0: N: N; ", true, false, true, 0},
      {" 1: 0: 0: S: N; ", true, false, true, 0},
      {" 1: -1: 1: N: N; ", false, true, false, 2},  // s = 2 is still inner
      {" 1: 1: -1: W: N; ", false, false, true, 4},
      {" 1: 0: -1: E: N; ", true, true, false, 0},
      {" 1: 2: 1: N: N; ", false, false, false, 1},
      {" 1: -2: -1: N: N; ", false, false, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Formation f = Parked(c.text);
    EXPECT_EQ(IsNearCentre(1, f), c.near);
    EXPECT_EQ(InnerCentreOnRight(1, f), c.innerRight);
    EXPECT_EQ(InnerCentreNotOnRight(1, f), c.innerNotRight);
    EXPECT_EQ(Quadrant(1, f), c.quadrant);
    EXPECT_EQ(RightSideClear(1, f), !c.innerRight);
    EXPECT_EQ(LeftSideClear(1, f), !c.innerNotRight);
  }
  EXPECT_EQ(RadialMeasure(1, Parked(" 1: 2: 1: N: N; ")), 25.0);
}

TEST(FormationAnalysis, RowOffCentreUsesTheFacingAxis) {
  EXPECT_FALSE(RowOffCentre(1, Parked(" 1: 3: 0: N: N; ")));
  EXPECT_TRUE(RowOffCentre(1, Parked(" 1: 3: 0: E: N; ")));
  EXPECT_TRUE(RowOffCentre(1, Parked(" 1: 0: -2: S: N; ")));
}

TEST(FormationAnalysis, FarFromGroupCentreStartsAtSquaredDistanceSix) {
  Context cx;
  cx.GroupCentres[1] = {1, 1};
  EXPECT_FALSE(FarFromGroupCentre(cx, 1, Parked(" 1: 3: 2: N: N; ")));  // d = 5
  EXPECT_TRUE(FarFromGroupCentre(cx, 1, Parked(" 1: 3: 3: N: N; ")));   // d = 8
  EXPECT_TRUE(FarFromGroupCentre(cx, 1, Parked(" 1: -2: 1: N: N; ")));  // d = 9
}

TEST(FormationAnalysis, UnknownFacingHasNoRelations) {
  Formation f = Parked(" 1: 0: 0: N: N; 2: 2: 0: N: N; 3: 0: -2: S: N; ");
  f[1].Facing = ' ';
  EXPECT_FALSE(HasRightNeighbour(1, f));
  EXPECT_FALSE(HasActiveRight(1, AllDancers, f));
  EXPECT_FALSE(HasDancerAhead(1, f));
  EXPECT_FALSE(FacesEachOther(1, 3, f));
  EXPECT_FALSE(AllFacingsIn(FacingSet::NS, f));
}

}  // namespace
}  // namespace velmora
