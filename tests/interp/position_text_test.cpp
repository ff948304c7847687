#include "interp/position_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/square_fixture.h"

namespace velmora {
namespace {

constexpr const char* HomeHalf1 = " 1: -1: 3: N: N; 2: 1: 3: N: N; 3: 3: 1: W: N; 4: 3: -1: W: N; ";
constexpr const char* HomeHalf2 =
    " 5: 1: -3: S: N; 6: -1: -3: S: N; 7: -3: -1: E: N; 8: -3: 1: E: N; ";

TEST(PositionText, WritesHome) {
  EXPECT_EQ(WriteSquareText(HomeFormation(), 1), HomeHalf1);
  EXPECT_EQ(WriteSquareText(HomeFormation(), 2), HomeHalf2);
  EXPECT_EQ(WriteSquareText(HomeFormation(), 7), HomeHalf2);
  EXPECT_EQ(PositionBlock(HomeFormation()),
            std::string("\r\n<POS>;\r\n") + HomeHalf1 + "\r\n" + HomeHalf2 + "\r\n<ENDPOS>;\r\n");
}

TEST(PositionText, WrittenSquareReadsBack) {
  Formation moved = HomeFormation();
  moved[3] = DancerRec{'L', -7, 0, 'M', East};
  moved[6] = DancerRec{'R', 5, -2, 'F', North};
  Formation f = HomeFormation();
  ReadPositionLine(WriteSquareText(moved, 1), f);
  ReadPositionLine(WriteSquareText(moved, 2), f);
  EXPECT_SQUARE(f, moved);
}

struct GroupCase {
  friend void PrintTo(const GroupCase& c, std::ostream* os) { *os << "'" << c.text << "'"; }
  const char* text;
  int dancer;  // 0: nothing may change
  DancerRec want;
};

class ReadGroup : public ::testing::TestWithParam<GroupCase> {};

TEST_P(ReadGroup, ChangesOnlyTheNamedDancer) {
  const GroupCase& c = GetParam();
  Formation want = HomeFormation();
  if (c.dancer) want[c.dancer] = c.want;
  Formation f = HomeFormation();
  ReadPositionLine(c.text, f);
  EXPECT_SQUARE(f, want) << "text: '" << c.text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Groups, ReadGroup,
    ::testing::Values(GroupCase{"3: 5: -2: E: L;", 3, {'L', 5, -2, 'M', East}},
                      GroupCase{" 2: 1: 3: NW: LR;", 2, {'R', 1, 3, 'F', West}},
                      GroupCase{"4: x: 2: S: N;", 4, {'N', 0, 2, 'F', South}},  // a non-number is 0
                      GroupCase{"10: 1: 1: N: N;", 1, {'N', 1, 1, 'M', North}},  // 10 reduces to 1
                      GroupCase{"<POS>;", 0, {}},
                      GroupCase{" ;", 0, {}},                  // the blank statement a line leaves
                      GroupCase{"9: 1: 1: N: N;", 0, {}},      // 9 reduces to nobody
                      GroupCase{": 1: 1: N: N;", 0, {}},       // empty number field
                      GroupCase{"1: 1: 1: Q: N;", 0, {}},      // no facing named
                      GroupCase{"1: 30000: 1: N: N;", 0, {}},  // coordinate beyond the board
                      GroupCase{"1: 1: -33: N: N;", 0, {}},
                      GroupCase{"1: 32: -32: N: N;", 1, {'N', 32, -32, 'M', North}},
                      GroupCase{"1: 99999999999999999999: 1: N: N;", 0, {}},
                      GroupCase{"1: 1: 1: N: N", 0, {}}),  // no ";": the group is incomplete
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(PositionText, SeveralGroupsInOneLine) {
  Formation f = HomeFormation();
  ReadPositionLine("1: 0: 0: S: N; 9: 1: 1: N: N; 8: 2: 2: W: R;", f);
  EXPECT_EQ(f[1].Y, 0);
  EXPECT_EQ(f[1].Facing, South);
  EXPECT_EQ(f[8].Facing, West);
  EXPECT_EQ(f[8].TurnMark, 'R');
}

TEST(PositionText, AnyBytesLeaveTheSquareValid) {
  std::string junk;
  for (int i = 0; i < 5000; ++i) junk += static_cast<char>((i * 131 + 7) % 256);
  junk += ";;:::;\xff\x00;";
  Formation f = HomeFormation();
  ReadPositionLine(junk, f);
  for (int d = 1; d <= 8; ++d) {
    EXPECT_TRUE(IsFacingLetter(f[d].Facing));
    EXPECT_LE(std::abs(f[d].X), PositionCoordinateLimit);
    EXPECT_LE(std::abs(f[d].Y), PositionCoordinateLimit);
  }
}

}  // namespace
}  // namespace velmora
