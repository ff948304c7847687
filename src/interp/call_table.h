// What is known about each call by its code: the name a caller uses, its level, its beats.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

inline constexpr int MaxCallCode = 275;

struct CallInfo {
  int16_t Code = 0;
  std::string_view Name;  // as a caller says it, e.g. "SQUARE THRU"
  uint8_t Level = 12;     // base level 1..12 before concept raises
  uint8_t Beats = 0;      // constant beats; 0 where BeatsForCall uses a formula or adds none
};

// Row for codes 0..MaxCallCode; any other code gives a row named "" with level 12.
const CallInfo& CallInfoFor(int code);
// Codes 1..MaxCallCode in order.
std::span<const CallInfo> AllCalls();

}  // namespace velmora
