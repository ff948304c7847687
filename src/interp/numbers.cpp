#include "interp/numbers.h"

#include <algorithm>
#include <array>
#include <string>

#include "calls/call.h"
#include "interp/card_lines.h"
#include "interp/word_index.h"

namespace velmora {
namespace {

constexpr int16_t CircleByCode = CodeOf(Call::CircleBy);

// A text that sets the amount outright unless the row also holds one of Unless.
struct WholeRule {
  std::string_view Text;
  int16_t Value;
  std::array<std::string_view, 2> Unless{};
};

// A fraction scales the amount found so far: n := 4n + Quarters.
struct FractionRule {
  std::string_view Text;
  int16_t Quarters;
};

constexpr int LastPlainNumber = 64;

// Digits that touch a "/" belong to a fraction, not to the whole part.
constexpr WholeRule LoneDigits[] = {
    {"1", 1, {"1/"}},       {"2", 2, {"2/", "/2"}}, {"3", 3, {"3/", "/3"}},
    {"4", 4, {"/4", "4/"}}, {"5", 5, {"/5"}},
};

// The whole part of a mixed number is only seen between blanks.
constexpr WholeRule BlankedDigits[] = {{" 1 ", 1}, {" 2 ", 2}, {" 3 ", 3}, {" 4 ", 4}};

// Thirds and fifths are rounded onto the quarter scale.
constexpr FractionRule Fractions[] = {
    {"1/3", 1}, {"1/4", 1}, {"1/5", 1}, {"1/2", 2}, {"2/3", 2},
    {"2/5", 2}, {"3/4", 3}, {"3/5", 3}, {"4/5", 4},
};

// Each rule's texts as ids of the word index.
struct WholeRuleWords {
  WordId Text;
  std::array<WordId, 2> Unless;
  uint8_t UnlessCount;
};

template <size_t N>
std::array<WholeRuleWords, N> WordsOf(const WholeRule (&rules)[N]) {
  std::array<WholeRuleWords, N> t{};
  for (size_t i = 0; i < N; ++i) {
    t[i].Text = WordOf(rules[i].Text);
    for (std::string_view unless : rules[i].Unless)
      if (!unless.empty()) t[i].Unless[t[i].UnlessCount++] = WordOf(unless);
  }
  return t;
}

bool Applies(const WholeRuleWords& rule, const WordSet& words) {
  if (!words.Has(rule.Text)) return false;
  for (uint8_t k = 0; k < rule.UnlessCount; ++k)
    if (words.Has(rule.Unless[k])) return false;
  return true;
}

int16_t ApplyNumberRules(std::string_view line, int16_t n, bool& wholeNumber) {
  static const WordId slash = WordOf("/");
  static const auto digitWords = [] {
    std::array<WordId, 10> t{};
    for (size_t d = 0; d < t.size(); ++d) t[d] = WordOf(std::string(1, static_cast<char>('0' + d)));
    return t;
  }();
  static const auto lone = WordsOf(LoneDigits);
  static const auto blanked = WordsOf(BlankedDigits);
  static const auto fractions = [] {
    std::array<WordId, std::size(Fractions)> t{};
    for (size_t i = 0; i < t.size(); ++i) t[i] = WordOf(Fractions[i].Text);
    return t;
  }();
  if (line.empty()) {
    wholeNumber = true;
    return n;
  }
  const WordSet words = WordsIn(line);
  wholeNumber = !words.Has(slash);
  // Every rule below reads digits.
  if (std::none_of(digitWords.begin(), digitWords.end(), [&](WordId d) { return words.Has(d); }))
    return n;
  for (size_t i = 0; i < lone.size(); ++i)
    if (Applies(lone[i], words)) n = LoneDigits[i].Value;
  // "6".."9", then "10".."64", each tested in turn: a larger number is tested after its own
  // digits and wins, so the largest of them in the row is the one that stays.
  int largest = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const int d = line[i] - '0';
    if (d < 0 || d > 9) continue;
    if (d >= 6) largest = std::max(largest, d);
    const int e = i + 1 < line.size() ? line[i + 1] - '0' : -1;
    if (d >= 1 && e >= 0 && e <= 9 && 10 * d + e <= LastPlainNumber)
      largest = std::max(largest, 10 * d + e);
  }
  if (largest > 0) n = static_cast<int16_t>(largest);
  for (size_t i = 0; i < blanked.size(); ++i)
    if (Applies(blanked[i], words)) n = BlankedDigits[i].Value;
  // Every fraction holds a "/".
  if (!wholeNumber)
    for (size_t i = 0; i < fractions.size(); ++i)
      if (words.Has(fractions[i])) n = static_cast<int16_t>(4 * n + Fractions[i].Quarters);
  return n;
}

bool IsAmountAlone(std::string_view text) {
  bool digit = false;
  for (char c : text) {
    if (c >= '0' && c <= '9')
      digit = true;
    else if (c != '/' && c != '-' && c != ' ' && c != ';')
      return false;
  }
  return digit;
}

}  // namespace

int16_t ParseNumber(Context& cx) {
  int16_t n = 0;
  for (int row : StatementRowsFromTop(cx))
    n = ApplyNumberRules(cx.Interp.Card[row], n, cx.Interp.WholeNumber);
  return n;
}

int16_t ParseNumberText(Context& cx, std::string_view text) {
  return ApplyNumberRules(text, 0, cx.Interp.WholeNumber);
}

CircleAmounts ParseCircleBy(Context& cx, std::string_view text, int16_t code) {
  if (code != CircleByCode) return {};
  size_t p = Pos("AND", text);
  std::string_view firstPart = p > 0 ? text.substr(0, p - 1) : std::string_view{};
  // Without "AND" the amount is read from the third character on.
  std::string_view secondPart = After(text, p + 2);
  CircleAmounts amounts;
  amounts.First = ParseNumberText(cx, firstPart);
  if (p == 0 || IsAmountAlone(secondPart)) amounts.Second = ParseNumberText(cx, secondPart);
  if (amounts.First == 0 && amounts.Second != 0) {
    amounts.First = amounts.Second;
    amounts.Second = 0;
  }
  return amounts;
}

}  // namespace velmora
