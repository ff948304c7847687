// Squares written in the card's own position text, compared with readable failure messages.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/picture.h"
#include "engine/types.h"
#include "interp/position_text.h"

namespace velmora::test {

// Dancers not named in the text stay at home.
inline Formation Square(std::string_view text) { return FormationFromText(text); }

inline std::string Describe(const Formation& f) {
  return WriteSquareText(f, 1) + "\n" + WriteSquareText(f, 2) + "\n" + SquarePicture(f);
}

inline ::testing::AssertionResult SameSquare(const Formation& got, const Formation& want) {
  if (got == want) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\n got:\n"
                                       << Describe(got) << " want:\n"
                                       << Describe(want);
}

}  // namespace velmora::test

#define EXPECT_SQUARE(got, want) EXPECT_TRUE(::velmora::test::SameSquare((got), (want)))
