// The ends of a set of dancers.
#pragma once

#include "engine/context.h"
#include "engine/recognisers.h"
#include "engine/types.h"

namespace velmora {

// The members of s that count as ends in the square as it stands.
inline DancerSet EndsOf(const Context& cx, const DancerSet& s) {
  return SquareEnds(cx, cx.CurrentFormation, s);
}

}  // namespace velmora
