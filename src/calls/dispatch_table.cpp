#include "calls/dispatch_table.h"

#include "calls/registration.h"

namespace velmora {

const DispatchTable& TheDispatchTable() {
  static const DispatchTable table = [] {
    DispatchTable t;
    RegisterAllFamilies(t);
    return t;
  }();
  return table;
}

}  // namespace velmora
