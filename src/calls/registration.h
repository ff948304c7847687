// Each call family registers its calls here; RegisterAllFamilies calls them all.
#pragma once

#include "calls/dispatch_table.h"

namespace velmora {

void RegisterEngineCalls(DispatchTable& t);
void RegisterAllFamilies(DispatchTable& t);

}  // namespace velmora
