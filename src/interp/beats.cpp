#include "interp/beats.h"

#include <algorithm>
#include <limits>

#include "interp/call_table.h"

namespace velmora {
namespace {

// Formulas work in 32 bits so that a 16-bit amount near its limit cannot wrap.
int32_t OrDefault(int16_t number, int32_t fallback) { return number == 0 ? fallback : number; }

// Circulate-like calls count a whole number as repetitions and otherwise a number of quarters,
// half of which (plus one) gives the repetitions.
int32_t Repetitions(const Context& cx, int32_t n) { return cx.Interp.WholeNumber ? n : n / 2 + 1; }

}  // namespace

void AddBeats(Context& cx, int32_t beats) {
  int64_t sum = int64_t{cx.Session.BeatCount} + beats;
  sum = std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                            std::numeric_limits<int32_t>::max());
  cx.Session.BeatCount = static_cast<int32_t>(sum);
}

void MakeBeatCountEven(Context& cx) {
  if (cx.Session.BeatCount % 2 != 0 && cx.Session.BeatCount < std::numeric_limits<int32_t>::max())
    ++cx.Session.BeatCount;
}

void BeatsForCall(Context& cx, int16_t code, int16_t number) {
  const bool vertical = cx.Concepts.Vertical;
  auto addEven = [&cx](int32_t beats) {
    AddBeats(cx, beats);
    MakeBeatCountEven(cx);
  };
  switch (code) {
    case 4:
      AddBeats(cx, 2 * OrDefault(number, 4) + 2);
      return;
    case 5:
      AddBeats(cx, 2 * (int32_t{number} + 1));
      return;
    case 12:
      addEven(OrDefault(number, 4) + (vertical ? 2 : 0));
      return;
    case 15:
      addEven(OrDefault(number, 32));
      return;
    case 30:
    case 158:
      AddBeats(cx, 2 * OrDefault(number, 3));
      return;
    case 33:
      AddBeats(cx, 4 + 2 * OrDefault(number, 4));
      return;
    case 36:
      addEven(4 + 2 * int32_t{number});
      return;
    case 49:
    case 50:
    case 67:
    case 86:
      addEven(OrDefault(number, 2));
      return;
    case 55:
    case 59:
      addEven(OrDefault(number, 4));
      return;
    case 61:
    case 62:
    case 63:
    case 64:
      AddBeats(cx, 2 * OrDefault(number, 1));
      return;
    case 75:
      AddBeats(cx, 2 + 2 * int32_t{number});
      return;
    case 88:
      AddBeats(cx, 4 * Repetitions(cx, OrDefault(number, 1)));
      return;
    case 96:
      AddBeats(cx, 2 * OrDefault(number, 8));
      return;
    case 131:
      addEven(2 + int32_t{number});
      return;
    case 136:
      AddBeats(cx, 2 * ((int32_t{number} + 1) / 2 + 1));
      return;
    case 160:
    case 161:
    case 168:
    case 191:
      AddBeats(cx, 2 * Repetitions(cx, OrDefault(number, 1)));
      return;
    case 180:
    case 240:
      AddBeats(cx, CallInfoFor(code).Beats + (vertical ? 2 : 0));
      return;
    default:
      AddBeats(cx, CallInfoFor(code).Beats);
      return;
  }
}

}  // namespace velmora
