// Card text through normalisation, alias expansion, chunking and recognition, without dancing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/context.h"
#include "interp/card_lines.h"
#include "interp/designators.h"
#include "interp/execution_control.h"
#include "interp/numbers.h"
#include "interp/recogniser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velmora;
  Context cx;
  cx.Session.ShowMoves = false;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    PrepareAndRunChunks(cx, text.substr(start, end - start), nullptr, [](Context& c) {
      c.Interp.CurrentLine = 1;
      do {
        ScanConcepts(c);
        ParseNumber(c);
        Recognise(c);
        ConsumeStatement(c);
      } while (HasPendingStatement(c));
    });
    const Interpreter& in = cx.Interp;
    for (int row = 1; row <= CardRows; ++row)
      if (in.Card[row].Size() > CardLine::Limit) __builtin_trap();
    start = end + 1;
  }
  return 0;
}
