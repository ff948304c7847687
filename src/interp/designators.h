// Concept words and designators: who dances the statement, and how.
#pragma once

#include <string_view>
#include <vector>

#include "engine/context.h"

namespace velmora {

// Clears cx.Concepts (PromenadeFull starts on) and sets them from the words of the statement
// at CurrentLine; turns cx.Interp.WhilePending on for "WHILE". A RIMS TRADE row is cut down to
// its text after "TRADE" so that the later scanners see only the call that follows.
void ScanConcepts(Context& cx);

// Fills cx.ActiveDancers, cx.Interp.FirstGroup and cx.Interp.SecondGroup from the designators
// of the statement at CurrentLine, judged on a copy of cx.CurrentFormation. Designators that
// depend on group centres recompute cx.GroupCentres for the active dancers; the beau and belle
// tests read cx.PivotPoints as the driver computed them.
void SelectDancers(Context& cx);

// The words the concept rules and the designators look for.
std::vector<std::string_view> ConceptWords();

}  // namespace velmora
