// The user's aliases: compiling "DANCER.ALS" into the alias files, looking names up, and
// rewriting a card line with the alias texts and the CRAZY and WHILE concepts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/context.h"
#include "engine/text.h"

namespace velmora {

using AliasName = BoundedText<38>;

struct AliasEntry {
  AliasName Name;
  bool IsLeaf = false;
  int16_t TextNumber = 0;  // the text block the alias expands to; 0 for none
};

// The top-level aliases of the source's header, in file order. An empty list means no aliases.
class AliasList {
 public:
  std::vector<AliasEntry> Entries;
  std::filesystem::path Directory;  // holds the compiled "ALIAS.INT" and "ALIAS.TXT"
};

// Compiles directory/"DANCER.ALS" into "ALIAS.STR", "ALIAS.NDX", "ALIAS.INT" and "ALIAS.TXT"
// beside it and fills `aliases`. On failure `aliases` is left empty, no compiled file is left
// half-written, and the message for the user is returned.
std::optional<std::string> BuildAliases(const std::filesystem::path& directory, AliasList& aliases);

// The start-up step: builds the aliases and shows a failure in a message box.
AliasList LoadAliases(Context& cx, const std::filesystem::path& directory);

// The text number of the first alias whose name (up to its first space) equals word; 0 if none.
int16_t LookupAlias(const AliasList& aliases, std::string_view word);

// Rewrites cx.Interp.Card from its normalised row 1: CRAZY and WHILE become plain statements
// and alias names become their texts. With no aliases (null) words pass through unchanged.
void ExpandAliases(Context& cx, const AliasList* aliases);

}  // namespace velmora
