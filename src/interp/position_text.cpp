#include "interp/position_text.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "engine/text.h"

namespace velmora {

std::string WriteSquareText(const Formation& f, int half) {
  const int first = half == 1 ? 1 : 5;
  std::string out = " ";
  for (int d = first; d < first + 4; ++d) {
    const DancerRec& r = f[d];
    out += std::to_string(d) + ": " + std::to_string(r.X) + ": " + std::to_string(r.Y) + ": " +
           r.Facing + ": " + r.TurnMark + "; ";
  }
  return out;
}

std::string PositionBlock(const Formation& f) {
  return "\r\n<POS>;\r\n" + WriteSquareText(f, 1) + "\r\n" + WriteSquareText(f, 2) +
         "\r\n<ENDPOS>;\r\n";
}

namespace {

// The value of a number field: blanks around an optionally signed run of digits.
// Anything else is not a number. Values are capped far beyond any bound that matters.
std::optional<int64_t> FieldNumber(std::string_view field) {
  field = Trim(field);
  size_t i = 0;
  bool negative = false;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) negative = field[i++] == '-';
  if (i == field.size()) return std::nullopt;
  int64_t v = 0;
  for (; i < field.size(); ++i) {
    const char c = field[i];
    if (c < '0' || c > '9') return std::nullopt;
    if (v < 1'000'000'000) v = v * 10 + (c - '0');
  }
  return negative ? -v : v;
}

// Cuts the next field of t up to the end character; a missing end character takes all of t.
std::string_view TakeField(std::string_view& t, char end) {
  // Fields are a few characters long: a plain loop is cheaper than a library search.
  size_t p = 0;
  while (p < t.size() && t[p] != end) ++p;
  if (p == t.size()) {
    std::string_view all = t;
    t = {};
    return all;
  }
  std::string_view field = t.substr(0, p);
  t.remove_prefix(p + 1);
  return field;
}

// Whether the field holds each of the letters, as bits in the order given.
template <size_t N>
unsigned LettersIn(std::string_view field, const char (&letters)[N]) {
  unsigned found = 0;
  for (char c : field)
    for (size_t i = 0; i < N; ++i)
      if (c == letters[i]) found |= 1u << i;
  return found;
}

// The last of the letters, in the order given, that the field holds.
template <size_t N>
char LastLetterIn(std::string_view field, const char (&letters)[N], char none) {
  const unsigned found = LettersIn(field, letters);
  return found == 0 ? none : letters[std::bit_width(found) - 1];
}

char FacingOf(std::string_view field) {
  static constexpr char Facings[] = {North, South, East, West};
  return LastLetterIn(field, Facings, ' ');
}

char MarkOf(std::string_view field) {
  static constexpr char Marks[] = {'L', 'R'};
  return LastLetterIn(field, Marks, 'N');
}

bool InBounds(int64_t v) { return v >= -PositionCoordinateLimit && v <= PositionCoordinateLimit; }

}  // namespace

void ReadPositionLine(std::string_view t, Formation& f) {
  if (Contains(t, "<POS>")) return;
  while (t.find(';') != std::string_view::npos) {
    const auto number = FieldNumber(TakeField(t, ':'));
    // The dancer number is kept as a byte and reduced modulo 9, so 9 names nobody.
    const int k = static_cast<uint8_t>(number.value_or(0) & 0xFF) % 9;
    const int64_t x = FieldNumber(TakeField(t, ':')).value_or(0);
    const int64_t y = FieldNumber(TakeField(t, ':')).value_or(0);
    const char facing = FacingOf(TakeField(t, ':'));
    const char mark = MarkOf(TakeField(t, ';'));
    if (k == 0 || !InBounds(x) || !InBounds(y) || facing == ' ') continue;
    DancerRec& r = f[k];
    r.X = static_cast<int16_t>(x);
    r.Y = static_cast<int16_t>(y);
    r.Facing = facing;
    r.TurnMark = mark;
    r.Sex = (k % 2) ? 'M' : 'F';
  }
}

Formation FormationFromText(std::string_view text) {
  Formation f = HomeFormation();
  ReadPositionLine(text, f);
  return f;
}

}  // namespace velmora
