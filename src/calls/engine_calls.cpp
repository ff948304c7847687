// The calls danced directly by the pass, hinge and circulate engines.
#include "calls/registration.h"

namespace velmora {

void RegisterEngineCalls(DispatchTable&) {}

}  // namespace velmora
