#include "calls/registration.h"

namespace velmora {

void RegisterAllFamilies(DispatchTable& t) { RegisterEngineCalls(t); }

}  // namespace velmora
