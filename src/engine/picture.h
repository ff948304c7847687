// A small text picture of the square, for test failures and the command-line runner.
#pragma once

#include <string>

#include "engine/types.h"

namespace velmora {

// One cell per unit, north at the top. A dancer shows as couple number, b or g, and an
// arrow for its facing; a spot holding two dancers shows "**".
std::string SquarePicture(const Formation& f);

}  // namespace velmora
