// Card text through normalisation, alias expansion, chunking and recognition, without dancing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/context.h"
#include "interp/card_lines.h"
#include "interp/designators.h"
#include "interp/numbers.h"
#include "interp/recogniser.h"
#include "settings/aliases.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velmora;
  Context cx;
  cx.Session.ShowMoves = false;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    Interpreter& in = cx.Interp;
    PrepareCardLine(in.Card, text.substr(start, end - start));
    NormaliseCard(in.Card, in.CommentOpen);
    ExpandAliases(cx, nullptr);
    in.ChunkPending = true;
    while (in.ChunkPending) {
      TakeNextChunk(cx);
      if (!in.ChunkPending) break;
      in.SavedCard = in.Card;
      in.Card = in.StagingCard;
      in.CurrentLine = 1;
      do {
        ScanConcepts(cx);
        ParseNumber(cx);
        Recognise(cx);
        ConsumeStatement(cx);
      } while (HasPendingStatement(cx));
      in.Card = in.SavedCard;
    }
    for (int row = 1; row <= CardRows; ++row)
      if (in.Card[row].Size() > CardLine::Limit) __builtin_trap();
    start = end + 1;
  }
  return 0;
}
