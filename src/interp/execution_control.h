// Running card text on a context: the window-independent half of execution control.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/context.h"

namespace velmora {

class AliasList;

// The text that asks ShowCommandStatus to empty the status line (an empty text leaves it be).
inline constexpr std::string_view StatusClearMarker = "\\\\\\\\++++////";

// The card's text split into its lines (CR LF, LF or CR), each cut to 128 characters.
std::vector<std::string> CardLines(std::string_view text);

// Fills the Card from one command line (normalised, aliases expanded) and hands each chunk of
// at most 24 statements to runChunk with the chunk in cx.Interp.Card.
void PrepareAndRunChunks(Context& cx, std::string_view line, const AliasList* aliases,
                         const std::function<void(Context&)>& runChunk);

// One command line through normalisation, alias expansion, chunking and the driver.
void InterpretCommandLine(Context& cx, std::string_view line, const AliasList* aliases);

using LineObserver = std::function<void(std::string_view line, const Context& cx)>;

// The whole card danced from home: square, beats, level and the per-card switches reset.
// afterLine, when given, sees the square after each card line.
void ReplayCard(Context& cx, std::string_view cardText, const AliasList* aliases,
                const LineObserver& afterLine = {});

// Appends a typed command to the card on a line of its own and dances it on the live square.
// When a question asked to stop, the line is taken back out and the rest replayed silently;
// returns true in that case.
bool ExecuteTypedCommand(Context& cx, std::string& cardText, std::string_view command,
                         const AliasList* aliases);

// Deletes the card's last line and replays the rest silently.
void BackupOneMove(Context& cx, std::string& cardText, const AliasList* aliases);

}  // namespace velmora
