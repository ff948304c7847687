// Recognition speed over a mix of realistic card lines.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/context.h"
#include "interp/recogniser.h"

namespace velmora {
namespace {

constexpr std::string_view Designators[] = {
    "", "HEADS ", "SIDES ", "CENTERS ", "ENDS ", "BOYS ", "GIRLS ", "LEADERS ", "ALL EIGHT ",
};

constexpr std::string_view Calls[] = {
    "SQUARE THRU 4",
    "STAR THRU",
    "PASS THRU",
    "SWING THRU",
    "BOX THE GNAT",
    "PASS THE OCEAN",
    "RECYCLE",
    "FERRIS WHEEL",
    "WHEEL AND DEAL",
    "LEFT ALLEMANDE",
    "RIGHT AND LEFT GRAND",
    "PROMENADE HOME",
    "CIRCLE LEFT 3/4",
    "CIRCLE TO A LINE",
    "TOUCH 1/4",
    "SCOOT BACK",
    "SPIN CHAIN THRU",
    "SPIN CHAIN THE GEARS",
    "CAST OFF 3/4",
    "LADIES CHAIN",
    "DIXIE STYLE TO A WAVE",
    "CROSS TRAIL THRU",
    "TAG THE LINE",
    "HALF TAG",
    "TRADE BY",
    "PARTNER TRADE AND ROLL",
    "FAN THE TOP",
    "SPIN THE TOP",
    "EIGHT CHAIN 4",
    "DO SA DO",
    "SEE SAW",
    "FLUTTER WHEEL",
    "REVERSE FLUTTER",
    "SLIDE THRU",
    "RIGHT AND LEFT THRU",
    "TURN THRU",
    "ZOOM",
    "PEEL OFF",
    "BEND THE LINE",
    "CLOVERLEAF",
    "CIRCULATE",
    "SPLIT CIRCULATE 2",
    "COUPLES CIRCULATE",
    "WALK AND DODGE",
    "FOLD",
    "CROSS RUN",
    "RUN RIGHT",
    "HINGE",
    "VEER LEFT",
    "LOAD THE BOAT",
    "ACEY DEUCEY",
    "LINEAR CYCLE",
    "PING PONG CIRCULATE",
    "RELAY THE DEUCEY",
    "CHASE RIGHT",
    "FOLLOW YOUR NEIGHBOR AND SPREAD",
    "GRAND SWING THRU",
    "EXTEND",
    "TRACK 2",
    "COORDINATE",
    "CROSSFIRE",
    "DIAMOND CIRCULATE",
    "FLIP THE DIAMOND",
    "CUT THE DIAMOND",
    "TRIPLE SCOOT",
    "PEEL THE TOP",
    "EXPLODE THE WAVE",
    "SINGLE CIRCLE TO A WAVE",
    "TEACUP CHAIN",
    "SWAP AROUND",
    "CAST A SHADOW",
    "CHAIN REACTION",
    "TRANSFER THE COLUMN",
    "MIX",
    "SCOOT AND DODGE",
    "SPIN THE WINDMILL LEFT",
    "SWITCH THE WAVE",
    "MINI BUSY",
    "TRAIL AND PEEL",
    "PASS AND ROLL YOUR NEIGHBOR",
    "ROTATE 1/4",
    "SHAKEDOWN",
    "RELAY THE TOP",
    "SCATTER SCOOT",
    "JAY WALK",
    "CIRCLE BY 1/4 AND SQUARE THRU 2",
    "TANDEM SWING THRU",
    "PHANTOM COLUMN CIRCULATE",
    "CROSS AND WHEEL",
    "KICK OFF",
    "BOUNCE THE BEAUS",
    "FACE IN",
    "STAGGER CIRCULATE",
    "DROP IN",
    "SOCK IT TO ME",
    "<HELP1> SQUARE THRU 3",
    "FIRST COUPLE GO LEFT, NEXT GO RIGHT",
    "TAG THE LINE RIGHT",
};

// 1,000 lines: every call under a changing designator, in the card rows' upper case.
std::vector<std::string> MixOfLines() {
  std::vector<std::string> lines;
  constexpr size_t Count = 1000;
  constexpr size_t NumCalls = std::size(Calls);
  constexpr size_t NumDesignators = std::size(Designators);
  for (size_t i = 0; i < Count; ++i) {
    std::string line(Designators[(i / NumCalls + i) % NumDesignators]);
    line += Calls[i % NumCalls];
    line += " ;";
    lines.push_back(line);
  }
  return lines;
}

void BM_RecogniseStatements(benchmark::State& state) {
  const std::vector<std::string> lines = MixOfLines();
  Context cx;
  cx.Session.ShowMoves = false;
  for (auto _ : state) {
    for (const std::string& line : lines) {
      cx.Interp.Card[1] = line;
      cx.Interp.CurrentLine = 1;
      cx.Interp.ActionText.Clear();
      benchmark::DoNotOptimize(Recognise(cx));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
}
BENCHMARK(BM_RecogniseStatements)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
