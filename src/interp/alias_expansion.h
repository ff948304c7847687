// Alias expansion of one card line, run before the line is cut into statements.
#pragma once

#include <string_view>

#include "engine/context.h"
#include "settings/aliases.h"

namespace velmora {

// Rewrites cx.Interp.Card from its normalised row 1: CRAZY and WHILE become plain statements
// and alias names become their texts. With no aliases (null) words pass through unchanged.
void ExpandAliases(Context& cx, const AliasList* aliases);

// The same rewrite of one normalised line into `out`, whose rows are emptied first. Returns the
// last row written: the rows after it stay empty.
int ExpandAliasesInto(std::string_view line, CardText& out, const AliasList* aliases);

}  // namespace velmora
