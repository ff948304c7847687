// velmora-cli: runs a card without a window and prints where everybody ends.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/context.h"
#include "engine/picture.h"
#include "engine/square_state.h"
#include "interp/position_text.h"

namespace {

constexpr const char* Usage = "usage: velmora-cli [--position] [CARD]";

}  // namespace

int main(int argc, char** argv) {
  bool positionOnly = false;
  std::string card;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "--position") {
      positionOnly = true;
    } else if (a == "--help" || a == "-h") {
      std::cout << Usage << "\n";
      return 0;
    } else if (!a.empty() && a[0] == '-') {
      std::cerr << "velmora-cli: unknown option " << a << "\n" << Usage << "\n";
      return 2;
    } else if (card.empty()) {
      card = a;
    } else {
      std::cerr << "velmora-cli: only one card at a time\n" << Usage << "\n";
      return 2;
    }
  }
  if (!card.empty()) {
    std::cerr << "velmora-cli: running cards is not available yet\n";
    return 2;
  }
  velmora::Context cx;
  velmora::ResetToHome(cx);
  const velmora::Formation& f = cx.CurrentFormation;
  std::cout << velmora::WriteSquareText(f, 1) << "\n" << velmora::WriteSquareText(f, 2) << "\n";
  if (!positionOnly) std::cout << "\n" << velmora::SquarePicture(f);
  return 0;
}
