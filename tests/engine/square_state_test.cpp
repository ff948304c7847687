#include "engine/square_state.h"

#include <gtest/gtest.h>

#include "engine/picture.h"
#include "support/recording_display.h"
#include "support/square_fixture.h"

namespace velmora {
namespace {

TEST(SquareState, HomeIsTheSquaredSet) {
  Context cx;
  cx.CurrentFormation[3].X = 9;
  cx.Pass.Paired[2] = 1;
  cx.ActiveDancers = AllDancers;
  ResetToHome(cx);
  EXPECT_SQUARE(
      cx.CurrentFormation,
      test::Square(" 1: -1: 3: N: N; 2: 1: 3: N: N; 3: 3: 1: W: N; 4: 3: -1: W: N; "
                   " 5: 1: -3: S: N; 6: -1: -3: S: N; 7: -3: -1: E: N; 8: -3: 1: E: N; "));
  EXPECT_EQ(SetSize(cx.ActiveDancers), 0);
  EXPECT_EQ(cx.Pass.Paired[2], 0);
  for (int d = 1; d <= 8; ++d) EXPECT_EQ(cx.CurrentFormation[d].Sex, d % 2 ? 'M' : 'F');
}

TEST(SquareState, HomePictureShowsCouplesOnTheirSides) {
  const std::string pic = SquarePicture(HomeFormation());
  // Couple 1 is at the bottom facing up, couple 3 at the top facing down.
  const size_t top = pic.find("3gv"), bottom = pic.find("1b^");
  ASSERT_NE(top, std::string::npos);
  ASSERT_NE(bottom, std::string::npos);
  EXPECT_LT(top, pic.find("3bv"));
  EXPECT_LT(pic.find("3bv"), pic.find("4b>"));
  EXPECT_LT(pic.find("4b>"), pic.find("2g<"));
  EXPECT_LT(pic.find("2g<"), pic.find("4g>"));
  EXPECT_LT(pic.find("4g>"), pic.find("2b<"));
  EXPECT_LT(pic.find("2b<"), bottom);
  EXPECT_LT(bottom, pic.find("1g^"));
}

TEST(SquareState, QuarterTurns) {
  for (char f : {North, East, South, West}) {
    EXPECT_EQ(TurnRight(TurnRight(TurnRight(TurnRight(f)))), f);
    EXPECT_EQ(TurnLeft(TurnRight(f)), f);
  }
  EXPECT_EQ(TurnRight(North), East);
  EXPECT_EQ(TurnLeft(North), West);
  EXPECT_EQ(RightHand(South), (Point{-1, 0}));
  EXPECT_EQ(RightHand(West), (Point{0, -1}));
}

TEST(SquareState, SetSizeCountsEveryNonZeroFlag) {
  EXPECT_EQ(SetSize(AllDancers), 8);
  EXPECT_EQ(SetSize(NoDancers), 0);
  DancerSet odd;
  odd[2] = 7;
  odd[5] = -1;
  EXPECT_EQ(SetSize(odd), 2);
}

TEST(SquareState, ClearTurnMarksRedrawsOnlyWhenArrowsShow) {
  test::RecordingDisplay screen;
  Context cx;
  cx.Screen = &screen;
  cx.Session.ShowBodyFlow = false;
  cx.CurrentFormation[1].TurnMark = 'L';
  ClearTurnMarks(cx);
  EXPECT_EQ(cx.CurrentFormation[1].TurnMark, 'N');
  EXPECT_EQ(screen.Draws, 0);
  cx.Session.ShowBodyFlow = true;
  ClearTurnMarks(cx);
  EXPECT_EQ(screen.Erases, 1);
  EXPECT_EQ(screen.Draws, 1);
}

}  // namespace
}  // namespace velmora
