#include "engine/display.h"

namespace velmora {

Display& SilentDisplay() {
  static Display silent;
  return silent;
}

}  // namespace velmora
