#include "engine/recognisers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/formation_analysis.h"
#include "engine/hand_checks.h"
#include "engine/reference_points.h"
#include "support/alloc_counter.h"
#include "support/formations.h"
#include "support/square_fixture.h"

namespace velmora {
namespace {

const char* const kLines = test::FacingLines;
const char* const kOneFacedLines =
    " 1: -3: 1: N: N; 2: -1: 1: N: N; 3: 1: 1: N: N; 4: 3: 1: N: N; "
    " 5: 3: -1: N: N; 6: 1: -1: N: N; 7: -1: -1: N: N; 8: -3: -1: N: N; ";
const char* const kTwoFacedLines =
    " 1: -3: 1: N: N; 2: -1: 1: N: N; 3: 1: 1: S: N; 4: 3: 1: S: N; "
    " 5: 3: -1: S: N; 6: 1: -1: S: N; 7: -1: -1: N: N; 8: -3: -1: N: N; ";
const char* const kWaves = test::Waves;
const char* const kTidal = test::TidalWave;
const char* const kThar =
    " 1: 1: 0: N: N; 2: 3: 0: N: N; 3: 0: -1: E: N; 4: 0: -3: E: N; "
    " 5: -1: 0: S: N; 6: -3: 0: S: N; 7: 0: 1: W: N; 8: 0: 3: W: N; ";
const char* const kMiniWaveSquare =
    " 1: -1: 3: N: N; 2: 1: 3: S: N; 3: 3: 1: W: N; 4: 3: -1: E: N; "
    " 5: 1: -3: S: N; 6: -1: -3: N: N; 7: -3: -1: E: N; 8: -3: 1: W: N; ";
const char* const kCoupleOneWave = test::CoupleOneWave;
const char* const kColumns =
    " 1: -1: 3: N: N; 2: -1: 1: N: N; 3: -1: -1: N: N; 4: -1: -3: N: N; "
    " 5: 1: -3: S: N; 6: 1: -1: S: N; 7: 1: 1: S: N; 8: 1: 3: S: N; ";
const char* const kColumnsFacingIn =
    " 1: -1: 3: N: N; 2: -1: 1: N: N; 3: -1: -1: S: N; 4: -1: -3: S: N; "
    " 5: 1: -3: S: N; 6: 1: -1: S: N; 7: 1: 1: N: N; 8: 1: 3: N: N; ";
const char* const kFacingColumns = test::FacingColumns;
// A wave on the X axis with a couple far out on each side.
const char* const kCentreLineFarRows =
    " 1: -1: 5: N: N; 2: 1: 5: N: N; 3: -3: 0: N: N; 4: -1: 0: S: N; "
    " 5: 1: 0: N: N; 6: 3: 0: S: N; 7: 5: -5: S: N; 8: 7: -5: S: N; ";
// A box in the middle and a line of four on the X axis outside it.
const char* const kBoxAndAxisLine =
    " 1: 5: 0: N: N; 2: 7: 0: N: N; 3: 1: 1: N: N; 4: -1: 1: N: N; "
    " 5: -1: -1: S: N; 6: 1: -1: S: N; 7: -7: 0: S: N; 8: -5: 0: S: N; ";

using Recogniser = bool (*)(const Context&, const Formation&);
struct Named {
  const char* name;
  Recogniser test;
};

#define SHAPE(fn)                                                 \
  {                                                               \
#fn, [](const Context&, const Formation& f) { return fn(f); } \
  }
#define SHAPE_CX(fn)                                                     \
  {                                                                      \
#fn, [](const Context& cx, const Formation& f) { return fn(cx, f); } \
  }
const Named kRecognisers[] = {
    SHAPE(LooksLikeSquaredSet),
    SHAPE(IsMiniWaveSquare),
    SHAPE(IsThar),
    SHAPE(MixedLinesAndColumns),
    SHAPE(IsFacingPairSquare),
    SHAPE_CX(MixedAxesShape),
    {"MixedAxesSquare", [](const Context& cx, const Formation&) { return MixedAxesSquare(cx); }},
    SHAPE(IsColumnPairSquare),
    SHAPE(DiagonalQuadrants),
    SHAPE_CX(LinesFacingIn),
    SHAPE(OneFacedLines),
    SHAPE(ColumnsFacingIn),
    SHAPE(ColumnsFacingOut),
    SHAPE(AllColumnsThreeOrFour),
    SHAPE(MostlyColumns),
    SHAPE(FacingColumnsOfFour),
    SHAPE(ColumnsWithFourSingles),
    SHAPE(LongAndShortColumns),
    SHAPE(CentreLineOnAxis),
    SHAPE(ColumnsAroundCentreLine),
    SHAPE(CentreLineFarRows),
    SHAPE(CentreLineFarFiles),
    SHAPE(FirstCentreRightHanded),
    SHAPE_CX(CentreBoxAndAxisLine),
    SHAPE(NeedsOutsideSpread),
    SHAPE(AxesAndQuadrantsBalanced),
    SHAPE(BalancedNoneNearCentre),
    SHAPE(BalancedSomeNearCentre),
    SHAPE(AllInLinesOfFour),
    SHAPE(AllInColumnsOfFour),
};
#undef SHAPE
#undef SHAPE_CX

// The live square is the one tested, all dancers active, as the driver leaves it before a call.
Context On(const char* square) {
  Context cx;
  cx.CurrentFormation = test::Square(square);
  cx.ActiveDancers = AllDancers;
  return cx;
}

TEST(Recognisers, EachShapeMatchesExactlyItsRecognisers) {
  struct Case {
    const char* name;
    const char* square;
    std::set<std::string> holds;
  } cases[] = {
      {"home", "", {"LooksLikeSquaredSet", "MixedAxesShape", "FirstCentreRightHanded"}},
      {"lines facing in",
       kLines,
       {"LinesFacingIn", "OneFacedLines", "ColumnsWithFourSingles", "FirstCentreRightHanded",
        "AllInLinesOfFour"}},
      {"tidal wave", kTidal, {}},
      {"thar", kThar, {"IsThar", "AllInLinesOfFour"}},
      {"mini-wave square",
       kMiniWaveSquare,
       {"IsMiniWaveSquare", "MixedAxesShape", "FirstCentreRightHanded"}},
      {"one couple in a mini-wave",
       kCoupleOneWave,
       {"MixedAxesShape", "MixedAxesSquare", "IsColumnPairSquare", "FirstCentreRightHanded"}},
      {"columns",
       kColumns,
       {"AllInColumnsOfFour", "AllColumnsThreeOrFour", "FirstCentreRightHanded"}},
      {"columns facing in",
       kColumnsFacingIn,
       {"AllInColumnsOfFour", "AllColumnsThreeOrFour", "ColumnsFacingIn",
        "FirstCentreRightHanded"}},
      {"facing columns",
       kFacingColumns,
       {"AllInColumnsOfFour", "AllColumnsThreeOrFour", "FacingColumnsOfFour",
        "FirstCentreRightHanded"}},
      {"centre line, couples far out",
       kCentreLineFarRows,
       {"CentreLineFarRows", "CentreLineOnAxis", "ColumnsWithFourSingles"}},
      {"box and axis line",
       kBoxAndAxisLine,
       {"ColumnsWithFourSingles", "CentreLineOnAxis", "FirstCentreRightHanded",
        "CentreBoxAndAxisLine"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Context cx = On(c.square);
    for (const Named& r : kRecognisers)
      EXPECT_EQ(r.test(cx, cx.CurrentFormation), c.holds.count(r.name) == 1) << r.name;
  }
}

TEST(Recognisers, NoLineOfFourMeansNoCentreLine) {
  // Every couple stands far out, so only the missing line of four can say no.
  const char* const farCouples =
      " 1: 5: 5: N: N; 2: 7: 5: N: N; 3: 5: 7: N: N; 4: 7: 7: N: N; "
      " 5: -5: -5: S: N; 6: -7: -5: S: N; 7: -5: -7: S: N; 8: -7: -7: S: N; ";
  for (const char* square : {kTidal, farCouples}) {
    SCOPED_TRACE(square);
    const Formation f = test::Square(square);
    EXPECT_FALSE(CentreLineFarRows(f));
    EXPECT_FALSE(CentreLineFarFiles(f));
    EXPECT_FALSE(CentreLineOnAxis(f));
  }
}

TEST(Recognisers, CentreLineFarFilesLooksAtTheFileCoordinate) {
  const Formation f = test::Square(
      " 1: -7: 5: N: N; 2: -5: 5: N: N; 3: -3: 0: N: N; 4: -1: 0: S: N; "
      " 5: 1: 0: N: N; 6: 3: 0: S: N; 7: 5: -5: S: N; 8: 7: -5: S: N; ");
  EXPECT_TRUE(CentreLineFarFiles(f));
  EXPECT_TRUE(CentreLineFarRows(f));
  EXPECT_FALSE(CentreLineFarFiles(test::Square(kCentreLineFarRows)));
}

TEST(Recognisers, ShapeConceptsSwitchMixedAxesOff) {
  for (auto flag : {&ConceptFlags::Diamond, &ConceptFlags::Hourglass, &ConceptFlags::Triangle}) {
    Context cx = On(kCoupleOneWave);
    cx.Concepts.*flag = true;
    EXPECT_FALSE(MixedAxesShape(cx, cx.CurrentFormation));
    EXPECT_FALSE(MixedAxesSquare(cx));
  }
}

TEST(Recognisers, MixedAxesSquareLooksAtTheLiveSquare) {
  Context cx;  // the live square stays at home
  EXPECT_FALSE(MixedAxesSquare(cx));
  cx.CurrentFormation = test::Square(kCoupleOneWave);
  EXPECT_TRUE(MixedAxesSquare(cx));
}

TEST(Recognisers, BalancedAxesAndQuadrants) {
  const char* const diamond =
      " 1: 1: 1: N: N; 2: -1: 1: N: N; 3: -1: -1: S: N; 4: 1: -1: S: N; "
      " 5: 3: 0: W: N; 6: -3: 0: E: N; 7: 0: 3: N: N; 8: 0: -3: S: N; ";
  Formation f = test::Square(diamond);
  EXPECT_TRUE(AxesAndQuadrantsBalanced(f));
  EXPECT_TRUE(BalancedNoneNearCentre(f));
  EXPECT_FALSE(BalancedSomeNearCentre(f));
  f[5].X = 1;
  EXPECT_TRUE(BalancedSomeNearCentre(f));
  EXPECT_FALSE(BalancedNoneNearCentre(f));
  f[6].X = 3;
  EXPECT_FALSE(AxesAndQuadrantsBalanced(f));
}

TEST(Recognisers, LineHalvesAndEnds) {
  struct Case {
    const char* name;
    const char* square;
    bool halvesOpposite, endsAndCentresMatch;
  } cases[] = {
      {"one-faced lines", kOneFacedLines, false, true},
      {"two-faced lines", kTwoFacedLines, true, false},
      {"waves", kWaves, false, false},
      {"lines facing in", kLines, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Context cx = On(c.square);
    ComputeLineCentres(AllDancers, cx.LineCentres, cx.CurrentFormation);
    EXPECT_EQ(HalvesFaceOppositeWays(cx, cx.LineCentres, cx.CurrentFormation), c.halvesOpposite);
    EXPECT_EQ(LineEndsAndCentresMatch(cx, cx.CurrentFormation), c.endsAndCentresMatch);
  }
}

TEST(Recognisers, OnGroupCentreAxesReadsTheGlobalTable) {
  Context cx = On(kCoupleOneWave);
  EXPECT_FALSE(OnGroupCentreAxes(cx, cx.CurrentFormation));
  ComputeGroupCentres(cx, AllDancers, cx.GroupCentres, cx.CurrentFormation);
  EXPECT_TRUE(OnGroupCentreAxes(cx, cx.CurrentFormation));
}

TEST(Recognisers, ActiveSets) {
  const Formation lines = test::Square(kLines);
  const Formation columns = test::Square(kColumns);
  const DancerSet six = Dancers({1, 2, 3, 4, 5, 6});
  EXPECT_TRUE(ActiveSixInColumns(six, columns));
  EXPECT_FALSE(ActiveSixNotInColumns(six, columns));
  EXPECT_FALSE(ActiveSixInColumns(six, lines));
  EXPECT_TRUE(ActiveSixNotInColumns(six, lines));
  EXPECT_FALSE(ActiveSixNotInColumns(Dancers({1, 2, 3, 4, 5}), lines));

  struct Case {
    DancerSet s;
    bool box, onePerFile;
  } cases[] = {
      {Dancers({2, 3, 6, 7}), true, false},  {Dancers({1, 2, 7, 8}), true, false},
      {Dancers({1, 2, 3, 4}), false, true},  {Dancers({1, 2, 5, 6}), false, true},
      {Dancers({1, 2, 3, 8}), false, false}, {Dancers({1, 2, 3}), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ActiveBox(c.s, lines), c.box) << SetSize(c.s);
    EXPECT_EQ(ActiveOnePerFile(c.s, lines), c.onePerFile) << SetSize(c.s);
  }
}

TEST(Recognisers, ActiveEndsBalanced) {
  const Context cx = On(kLines);
  struct Case {
    DancerSet s;
    bool balanced;
  } cases[] = {
      {NoDancers, false},
      {Dancers({1, 2}), true},
      {Dancers({1, 4}), false},
      {Dancers({2, 3}), false},
      {Dancers({1, 2, 5, 6}), true},
      {Dancers({1, 2, 7, 8}), false},  // all on the west side
      {Dancers({1, 2, 3, 4}), false},  // a line of four active
      {Dancers({1, 2, 3}), false},
      {Dancers({1, 2, 3, 5, 6}), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ActiveEndsBalanced(cx, c.s, cx.CurrentFormation), c.balanced) << SetSize(c.s);
}

TEST(Recognisers, IsEnd) {
  struct Case {
    const char* name;
    const char* square;
    const char* ends;  // 'E' for an end, '.' for a centre, dancers 1..8
  } cases[] = {
      {"home: each couple about its pivot", "", "EEEEEEEE"},
      {"lines facing in", kLines, "E..EE..E"},
      {"waves", kWaves, "E..EE..E"},
      {"tidal wave: outer end and innermost of each half", kTidal, "E..EE..E"},
      {"thar: the outer four", kThar, ".E.E.E.E"},
      {"columns: the outer edge", kColumns, "E..EE..E"},
      {"centre box and axis line", kBoxAndAxisLine, "EE....EE"},
      {"centre wave with far couples", kCentreLineFarRows, "EEE..EEE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Context cx = On(c.square);
    std::string got;
    for (int d = 1; d <= 8; ++d) got += IsEnd(cx, d, cx.CurrentFormation) ? 'E' : '.';
    EXPECT_EQ(got, c.ends);
    // The whole square's ends at once, and those of a part of it, agree dancer by dancer.
    const DancerSet all = SquareEnds(cx, cx.CurrentFormation);
    const DancerSet odd = SquareEnds(cx, cx.CurrentFormation, Dancers({1, 3, 5, 7}));
    for (int d = 1; d <= 8; ++d) {
      EXPECT_EQ(all.Has(d), c.ends[d - 1] == 'E') << d;
      EXPECT_EQ(odd.Has(d), d % 2 == 1 && c.ends[d - 1] == 'E') << d;
    }
  }
}

TEST(Recognisers, IsEndLeavesTheGlobalsAsTheyWere) {
  Context cx;
  cx.ActiveDancers = Dancers({1, 2});
  cx.PivotPoints[3] = {9, 9};
  const Context before = cx;
  EXPECT_TRUE(IsEnd(cx, 1, cx.CurrentFormation));
  EXPECT_EQ(cx.PivotPoints, before.PivotPoints);
  EXPECT_EQ(cx.ActiveDancers, before.ActiveDancers);
}

// Every query, fed every dancer, for a sum that cannot be optimised away.
long AskEverything(const Context& cx, const Formation& f) {
  long n = 0;
  const DancerSet s = cx.ActiveDancers;
  for (const Named& r : kRecognisers) n += r.test(cx, f);
  n += OnGroupCentreAxes(cx, f) + LineEndsAndCentresMatch(cx, f) +
       HalvesFaceOppositeWays(cx, cx.LineCentres, f) + ActiveSixInColumns(s, f) +
       ActiveSixNotInColumns(s, f) + ActiveEndsBalanced(cx, s, f) + ActiveOnePerFile(s, f) +
       ActiveBox(s, f) + AllOnAxes(f) + MaxAbsX(f) + MaxAbsY(f) + AllFacingDancerAhead(f) +
       AllFacingsIn(FacingSet::NS, f) + ActiveFacingsIn(s, FacingSet::EW, f) + AllFacingIn(cx, f) +
       AllFacingOut(cx, f) + AllFacingIntoCentre(cx, f) + AllFacingOutOfCentre(cx, f) +
       ActiveAllFacingIn(cx, s, f) + ActiveAllFacingOut(cx, s, f) + SetSize(SquareEnds(cx, f, s));
  for (int a = 1; a <= 8; ++a) {
    n += IsEnd(cx, a, f) + static_cast<long>(Distance(a, 1, f) + RadialMeasure(a, f)) +
         IsNearCentre(a, f) + Quadrant(a, f) + QuadrantCount(a % 4 + 1, f) + AtOuterEdge(a, f) +
         RowOffCentre(a, f) + FarFromGroupCentre(cx, a, f) + LeftSideClear(a, f) +
         RightSideClear(a, f) + LineCount(a, f) + ColumnCount(a, f) + ParallelLineCount(a, f) +
         ActiveLineCount(a, s, f) + ActiveColumnCount(a, s, f) + NobodyBetween(a, 1, f) +
         HasActiveLeft(a, s, f) + HasActiveRight(a, s, f) + FacingDancerAhead(a, f) +
         FacesEachOther(a, 1, f) + IsFacingIn(cx, a, s, f) + IsFacingOut(cx, a, s, f) +
         FacingIntoCentre(cx, a, f) + FacingOutOfCentre(cx, a, f) + PivotOnLeft(cx, a, f) +
         PivotOnRight(cx, a, f) + BetweenPivotAndLineCentre(a, s, f) +
         PivotPartnerFacesAlike(cx, a, s, f) + PivotPartnerFacesOpposite(cx, a, s, f);
  }
  return n;
}

TEST(Recognisers, QueriesAllocateNothingAndChangeNothing) {
  {
    test::AllocationCounter probe;
    int* volatile p = new int(1);
    delete p;
    ASSERT_EQ(probe.Count(), 1) << "the counter must see allocations";
  }
  for (const char* square : {"", kLines, kTidal, kThar, kCoupleOneWave, kBoxAndAxisLine,
                             kCentreLineFarRows, kFacingColumns}) {
    SCOPED_TRACE(square);
    for (bool block : {false, true}) {
      Context cx = On(square);
      cx.Concepts.Block = block;
      cx.Concepts.Concentric = block;
      ComputePivotPoints(AllDancers, cx.PivotPoints, cx.CurrentFormation);
      ComputeGroupCentres(cx, AllDancers, cx.GroupCentres, cx.CurrentFormation);
      ComputeLineCentres(AllDancers, cx.LineCentres, cx.CurrentFormation);
      const Context before = cx;
      long allocations = 0;
      {
        test::AllocationCounter counter;
        AskEverything(cx, cx.CurrentFormation);
        allocations = counter.Count();
      }
      EXPECT_EQ(allocations, 0);
      EXPECT_SQUARE(cx.CurrentFormation, before.CurrentFormation);
      EXPECT_EQ(cx.ActiveDancers, before.ActiveDancers);
      EXPECT_EQ(cx.PivotPoints, before.PivotPoints);
      EXPECT_EQ(cx.GroupCentres, before.GroupCentres);
      EXPECT_EQ(cx.LineCentres, before.LineCentres);
    }
  }
}

}  // namespace
}  // namespace velmora
