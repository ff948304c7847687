// Replaying a long card from home with moves not shown, as Fast Execute and Backup one move do.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "engine/context.h"
#include "interp/execution_control.h"

namespace velmora {
namespace {

// Parallel waves set by a position block, then the calls the engine dances today; the block
// comes back every cycle so the square keeps to shapes a caller would use.
constexpr std::string_view Cycle[] = {
    "<POS>;",
    " 1: -3: 1: N: N; 2: -1: 1: S: N; 3: 1: 1: N: N; 4: 3: 1: S: N; ",
    " 5: -3: -1: N: N; 6: -1: -1: S: N; 7: 1: -1: N: N; 8: 3: -1: S: N; ",
    "<ENDPOS>;",
    "CIRCULATE",
    "CIRCULATE",
    "SPLIT CIRCULATE",
    "SPLIT CIRCULATE",
    "HINGE",
    "HINGE",
    "EXTEND",
    "CROSS CIRCULATE",
    "CENTERS HINGE",
    "TOUCH 1/4",
    "DIVIDE",
    "HEADS HALF SASHAY",
};

std::string LongCard(int lines) {
  std::string card;
  for (int i = 0; i < lines; ++i) {
    card += Cycle[static_cast<size_t>(i) % std::size(Cycle)];
    card += "\r\n";
  }
  return card;
}

void BM_Replay(benchmark::State& state) {
  const std::string card = LongCard(static_cast<int>(state.range(0)));
  Context cx;
  cx.Session.ShowMoves = false;
  for (auto _ : state) {
    ReplayCard(cx, card, nullptr);
    benchmark::DoNotOptimize(cx.CurrentFormation);
  }
  state.counters["statements/s"] = benchmark::Counter(
      static_cast<double>(state.range(0)) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Replay)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_BackupOneMove(benchmark::State& state) {
  const std::string card = LongCard(1001);
  Context cx;
  cx.Session.ShowMoves = false;
  for (auto _ : state) {
    std::string text = card;
    BackupOneMove(cx, text, nullptr);
    benchmark::DoNotOptimize(cx.CurrentFormation);
  }
}
BENCHMARK(BM_BackupOneMove)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
