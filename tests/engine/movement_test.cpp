#include "engine/movement.h"

#include <gtest/gtest.h>

#include <string>

#include "support/recording_display.h"
#include "support/square_fixture.h"

namespace velmora {
namespace {

// A context on a given square whose frames are counted.
struct Fixture {
  explicit Fixture(const char* square = "") {
    cx.Screen = &screen;
    cx.CurrentFormation = test::Square(square);
  }
  test::RecordingDisplay screen;
  Context cx;
};

using Mover = void (*)(Context&, DancerSet, int16_t);

struct StepCase {
  const char* name;
  Mover move;
  int16_t n;
  const char* want;  // dancer 3 (home: 3, 1 facing W, marked L) and how it ends
};

TEST(Movement, StepWrappersMoveMembersAlongTheirOwnFacing) {
  const StepCase cases[] = {
      {"forward 0 is two units", StepForward, 0, " 3: 1: 1: W: N; "},
      {"back", StepBack, 1, " 3: 4: 1: W: N; "},
      {"left of a W facer is south", StepLeft, 2, " 3: 3: 3: W: N; "},
      {"right", StepRight, 3, " 3: 3: -2: W: N; "},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(" 3: 3: 1: W: L; 4: 3: -1: W: L; ");
    c.move(f.cx, Dancers({3}), c.n);
    EXPECT_SQUARE(f.cx.CurrentFormation, test::Square(std::string(c.want) + " 4: 3: -1: W: L; "));
    EXPECT_EQ(f.cx.Steps.StepCount[3], 0);
  }
}

TEST(Movement, AnimateStepsDrawsOneFramePerTickAndStopsEachDancerAtItsCount) {
  Fixture f;
  StepArray kinds{}, counts{};
  counts[2] = 3;
  counts[3] = 1;
  kinds[5] = 7;  // no such kind: the dancer stands still and keeps its count
  counts[5] = 2;
  AnimateSteps(f.cx, kinds, counts);
  EXPECT_EQ(f.screen.Erases, 3);
  EXPECT_EQ(f.screen.Draws, 3);
  EXPECT_SQUARE(f.cx.CurrentFormation, test::Square(" 2: 1: 0: N: N; 3: 2: 1: W: N; "));
  EXPECT_EQ(counts[2], 0);
  EXPECT_EQ(counts[3], 0);
  EXPECT_EQ(counts[5], 2);
}

TEST(Movement, AStepThatWouldLeaveTheFloorStopsTheDancerAtTheEdge) {
  // Dancer 1 stands one unit inside the north edge; dancer 2 walks freely beside it.
  Fixture f(" 1: 0: -31: N: N; 2: 2: -20: N: N; ");
  StepForward(f.cx, Dancers({1, 2}), 30000);
  EXPECT_SQUARE(f.cx.CurrentFormation, test::Square(" 1: 0: -32: N: N; 2: 2: -32: N: N; "));
  EXPECT_EQ(f.cx.StoppedAtEdge, Dancers({1, 2}));
  // Twelve steps for dancer 2, one frame for the step it is refused, and then none.
  EXPECT_EQ(f.screen.Draws, 13);
}

TEST(Movement, AnimateStepsKindsMoveRelativeToTheFacing) {
  struct Case {
    int16_t kind;
    const char* want;  // dancer 8 from (-3, 1) facing E, one tick
  } const cases[] = {
      {StepAhead, " 8: -2: 1: E: N; "},      {StepAback, " 8: -4: 1: E: N; "},
      {StepToLeft, " 8: -3: 0: E: N; "},     {StepToRight, " 8: -3: 2: E: N; "},
      {AheadTwoLeft, " 8: -2: -1: E: N; "},  {AheadTwoRight, " 8: -2: 3: E: N; "},
      {AheadFourLeft, " 8: -2: -3: E: N; "}, {AheadFourRight, " 8: -2: 5: E: N; "},
      {AheadOneLeft, " 8: -2: 0: E: N; "},   {AheadOneRight, " 8: -2: 2: E: N; "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Fixture f;
    StepArray kinds{}, counts{};
    kinds[8] = c.kind;
    counts[8] = 1;
    AnimateSteps(f.cx, kinds, counts);
    EXPECT_SQUARE(f.cx.CurrentFormation, test::Square(c.want));
  }
}

TEST(Movement, AnimateTurnsMarksEachQuarterAndIgnoresOtherKinds) {
  Fixture f;
  StepArray kinds{}, counts{};
  kinds[1] = TurnToLeft;
  counts[1] = 2;
  kinds[2] = TurnToRight;
  counts[2] = 1;
  kinds[3] = StepAhead;
  counts[3] = 1;
  AnimateTurns(f.cx, kinds, counts);
  EXPECT_EQ(f.screen.Draws, 2);
  EXPECT_SQUARE(f.cx.CurrentFormation, test::Square(" 1: -1: 3: S: L; 2: 1: 3: E: R; "));
  EXPECT_EQ(counts[3], 1);
}

TEST(Movement, RollTurnContinuesTheLastTurnAndClearsEveryMark) {
  Fixture f(" 1: -1: 3: N: L; 2: 1: 3: N: N; 5: 1: -3: S: R; ");
  RollTurn(f.cx, Dancers({1, 2}), 2);
  // Dancer 2 had no turn to continue; dancer 5 is not a member but loses its mark too.
  EXPECT_SQUARE(f.cx.CurrentFormation, test::Square(" 1: -1: 3: S: L; 5: 1: -3: S: N; "));
}

struct RotateCase {
  const char* name;
  void (*rotate)(Context&, DancerSet, const PointTable&);
  bool split, tripleBox;
  const char* want;  // dancer 1 from (0, 3) facing N, its point at (0, 1)
};

TEST(Movement, QuarterRotationsAboutTheOriginOrThePoints) {
  const RotateCase cases[] = {
      {"right about the origin", RotateRightAbout, false, false, " 1: -3: 0: E: R; "},
      {"right about the point", RotateRightAbout, true, false, " 1: -2: 1: E: R; "},
      {"triple box turns right about the points", RotateRightAbout, false, true,
       " 1: -2: 1: E: R; "},
      {"left about the origin", RotateLeftAbout, false, false, " 1: 3: 0: W: L; "},
      {"left about the point", RotateLeftAbout, true, false, " 1: 2: 1: W: L; "},
      {"triple box does not split a left turn", RotateLeftAbout, false, true, " 1: 3: 0: W: L; "},
      {"always about the points", RotateLeftAboutPoints, false, false, " 1: 2: 1: W: L; "},
  };
  for (const RotateCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(" 1: 0: 3: N: N; ");
    f.cx.Concepts.Split = c.split;
    f.cx.Concepts.TripleBox = c.tripleBox;
    PointTable pts{};
    pts[1] = {0, 1};
    c.rotate(f.cx, Dancers({1}), pts);
    EXPECT_SQUARE(f.cx.CurrentFormation, test::Square(c.want));
    EXPECT_EQ(f.screen.Draws, 1);
  }
}

TEST(Movement, RevolveAboutPointsTurnsEachDancerTowardItsPoint) {
  Fixture f;
  PointTable pts{};
  pts[1] = pts[2] = {0, 3};
  RevolveAboutPoints(f.cx, Dancers({1, 2}), pts, 2);
  EXPECT_SQUARE(f.cx.CurrentFormation, test::Square(" 1: 1: 3: S: R; 2: -1: 3: S: L; "));
  EXPECT_FALSE(f.cx.Concepts.Split);
}

TEST(Movement, TurnTowardPointsBreaksTiesByFacing) {
  // Each dancer's point lies straight ahead of it.
  Fixture f(" 1: 0: 3: N: N; 3: 3: 0: W: N; 5: 0: -3: S: N; 7: -3: 0: E: N; ");
  TurnTowardPoints(f.cx, Dancers({1, 3, 5, 7}), OriginPoints);
  EXPECT_SQUARE(f.cx.CurrentFormation, test::Square(" 1: 0: 3: E: R; 3: 3: 0: S: L; "
                                                    " 5: 0: -3: E: L; 7: -3: 0: S: R; "));
}

TEST(Movement, MarkAndTurnTowardPivotsRecordsExactlyTheMembers) {
  Fixture f;
  f.cx.FaceMarks[7] = 1;
  f.cx.PivotPoints[1] = f.cx.PivotPoints[2] = {0, 3};
  MarkAndTurnTowardPivots(f.cx, Dancers({1, 2}));
  for (int d = 1; d <= 8; ++d) EXPECT_EQ(f.cx.FaceMarks[d], d <= 2 ? 1 : 0) << d;
  EXPECT_SQUARE(f.cx.CurrentFormation, test::Square(" 1: -1: 3: E: R; 2: 1: 3: W: L; "));
}

TEST(Movement, SidestepsLeaveADancerOnTheCentreLineWhereItIs) {
  const char* start = " 1: -1: 3: N: N; 2: 0: 3: N: N; 3: 3: 2: W: N; ";
  const DancerSet S = Dancers({1, 2, 3});
  Fixture out(start), in(start);
  SidestepOutward(out.cx, S, 0);
  SidestepInward(in.cx, S, 1);
  EXPECT_SQUARE(out.cx.CurrentFormation,
                test::Square(" 1: -3: 3: N: N; 2: 0: 3: N: N; 3: 3: 4: W: N; "));
  EXPECT_SQUARE(in.cx.CurrentFormation,
                test::Square(" 1: 0: 3: N: N; 2: 0: 3: N: N; 3: 3: 1: W: N; "));
}

TEST(Movement, CloseUpPairsCrossesPartnersAndClearsMarks) {
  Fixture f(" 1: -1: 3: N: L; 2: 1: 3: N: R; 3: 3: 1: W: R; ");
  CloseUpPairs(f.cx, Dancers({1, 2}));
  EXPECT_SQUARE(f.cx.CurrentFormation,
                test::Square(" 1: 1: 3: N: N; 2: -1: 3: N: N; 3: 3: 1: W: N; "));
}

TEST(Movement, RingStepsGoRoundTheRingAndBack) {
  const char* ring =
      " 1: -2: 1: E: N; 2: -2: -1: E: N; 3: -1: -2: S: N; 4: 1: -2: N: N; "
      " 5: 2: -1: W: N; 6: 2: 1: E: N; 7: 1: 2: N: N; 8: -1: 2: S: N; ";
  Fixture f(ring);
  RingStepClockwise(f.cx);
  EXPECT_SQUARE(f.cx.CurrentFormation,
                test::Square(" 1: -2: -1: E: N; 2: -1: -2: S: N; 3: 1: -2: S: N; 4: 2: -1: E: N; "
                             " 5: 2: 1: W: N; 6: 1: 2: S: N; 7: -1: 2: N: N; 8: -2: 1: W: N; "));
  RingStepCounterclockwise(f.cx);
  EXPECT_SQUARE(f.cx.CurrentFormation, test::Square(ring));
  for (int i = 0; i < 8; ++i) RingStepClockwise(f.cx);
  EXPECT_SQUARE(f.cx.CurrentFormation, test::Square(ring));
}

TEST(Movement, RingStepsLeaveDancersOffTheRing) {
  Fixture f;
  RingStepClockwise(f.cx);
  EXPECT_SQUARE(f.cx.CurrentFormation, HomeFormation());
}

TEST(Movement, CouplesWheelInTurnsEachCoupleOfALineAsAUnit) {
  const std::string facing = " 5: 3: -1: S: N; 6: 1: -1: S: N; 7: -1: -1: S: N; 8: -3: -1: S: N; ";
  Fixture f((" 1: -3: 1: N: N; 2: -1: 1: N: N; 3: 1: 1: N: N; 4: 3: 1: N: N; " + facing).c_str());
  CouplesWheelIn(f.cx, Dancers({1, 2, 3, 4}));
  EXPECT_SQUARE(f.cx.CurrentFormation, test::Square(" 1: -2: 0: E: R; 2: -2: 2: E: R; "
                                                    " 3: 2: 2: W: L; 4: 2: 0: W: L; " +
                                                    facing));
}

TEST(Movement, PhantomColumnCirculate) {
  // The other four stand clear of the columns.
  const std::string Aside = " 5: 0: 9: S: N; 6: 0: 11: S: N; 7: 0: 13: S: N; 8: 0: 15: S: N; ";
  struct Case {
    const char* name;
    int16_t n;
    bool wholeNumber;
    const char* start;
    const char* want;
  } const cases[] = {
      {"a quarter: leaders wait at the middle of their own end", 1, false,
       " 1: 3: 1: E: N; 2: -3: -1: W: N; 3: 1: -3: N: N; 4: 1: 1: E: N; ",
       " 1: 5: 0: N: N; 2: -5: 0: S: N; 3: 0: -5: W: N; 4: 2: 1: E: N; "},
      {"a whole circulate: leaders cross to the other column", 1, true,
       " 1: 3: 1: E: N; 2: -3: -1: W: N; 3: 1: -3: N: N; 4: 1: 1: E: N; ",
       " 1: 3: -1: W: N; 2: -3: 1: E: N; 3: -1: -3: S: N; 4: 3: 1: E: N; "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f((std::string(c.start) + Aside).c_str());
    f.cx.Interp.WholeNumber = c.wholeNumber;
    PhantomColumnCirculate(f.cx, Dancers({1, 2, 3, 4}), c.n);
    EXPECT_SQUARE(f.cx.CurrentFormation, test::Square(std::string(c.want) + Aside));
    EXPECT_TRUE(f.cx.Session.PhantomOn);
  }
}

}  // namespace
}  // namespace velmora
