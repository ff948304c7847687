// What the pass engine leaves behind for later calls of the same statement.
#pragma once

#include "engine/types.h"

namespace velmora {

struct PassState {
  ByteFlags Paired{};
  ByteFlags VeeredLeft2{};
  ByteFlags VeeredRight2{};
  ByteFlags VeeredLeft4{};
  ByteFlags MakesRoom{};
  ByteFlags Extra{};  // the further per-dancer byte array of the same block
};

}  // namespace velmora
