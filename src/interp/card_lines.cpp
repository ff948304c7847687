#include "interp/card_lines.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace velmora {
namespace {

constexpr int MaxChunkStatements = 24;

bool ValidRow(int row) { return row >= 1 && row <= CardRows; }

// An optionally signed run of digits; refuses anything else, and any value whose evening-up
// would overflow the count.
std::optional<int32_t> BeatValue(std::string_view digits) {
  bool negative = false;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  const int64_t limit = negative ? -int64_t{std::numeric_limits<int32_t>::min()}
                                 : std::numeric_limits<int32_t>::max() - 1;
  if (digits.empty()) return std::nullopt;
  int64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > limit) return std::nullopt;
  }
  return static_cast<int32_t>(negative ? -value : value);
}

// Whether the row holds a ";". A row cut off as a statement ends with its ";", so the row is
// read from its end.
bool HoldsSemicolon(std::string_view row) {
  for (size_t i = row.size(); i > 0; --i)
    if (row[i - 1] == ';') return true;
  return false;
}

}  // namespace

StatementRowRange StatementRows(const CardText& card, int from) {
  if (!ValidRow(from)) return StatementRowRange(1, 1);
  int last = from;
  while (last < CardRows && !HoldsSemicolon(card[last])) ++last;
  return StatementRowRange(from, last + 1);
}

StatementRowRange CurrentStatementRows(const Context& cx) {
  return StatementRows(cx.Interp.Card, cx.Interp.CurrentLine);
}

StatementRowRange StatementRowsFromTop(const Context& cx) {
  return StatementRows(cx.Interp.Card, 1);
}

int NextUsedRow(const CardText& card, int row) {
  // Most rows are empty: sixteen, then four are tested at once while the rest of the card has
  // that many.
  auto empty = [&](int from, int n) {
    size_t sizes = 0;
    for (int k = 0; k < n; ++k) sizes |= card[from + k].Size();
    return sizes == 0;
  };
  while (row + 15 <= CardRows && empty(row, 16)) row += 16;
  while (row + 3 <= CardRows && empty(row, 4)) row += 4;
  while (row <= CardRows && card[row].Empty()) ++row;
  return row;
}

void ClearRows(CardText& card) {
  for (int row = NextUsedRow(card, 1); row <= CardRows; row = NextUsedRow(card, row + 1))
    card[row].Clear();
}

void PrepareCardLine(CardText& card, std::string_view text) {
  card[1] = text;
  card[1] += " ; ";
  for (int row = 2; row <= CardRows; ++row) card[row] = " ";
}

void NormaliseLine(CardLine& line, bool& commentOpen) {
  // The text kept never runs ahead of the text read, so it is written over the row itself.
  char* text = line.Data();
  const size_t size = line.Size();
  // Blanks before the first other character go, whether a comment is open or not.
  size_t i = 0;
  while (i < size && text[i] == ' ') ++i;
  size_t kept = 0;
  // A row starting with a word keeps everything before its first "{" or lower-case letter as
  // it stands, so that part is only passed over.
  if (i == 0 && !commentOpen) {
    while (i < size && text[i] != '{' && !(text[i] >= 'a' && text[i] <= 'z')) ++i;
    kept = i;
  }
  for (; i < size; ++i) {
    const char c = text[i];
    if (commentOpen) {
      if (c == '}') commentOpen = false;
    } else if (c == '{') {
      commentOpen = true;
    } else {
      text[kept++] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
  }
  line.Truncate(kept);
}

void NormaliseCard(CardText& card, bool& commentOpen) {
  for (int row = 1; row <= CardRows; ++row) NormaliseLine(card[row], commentOpen);
}

bool TakeChunk(CardText& from, int fromRows, CardText& to) {
  ClearRows(to);
  int i = 1;
  int j = 1;
  while (from[i].Empty() && i < fromRows) ++i;
  // A statement left alone on the last row is taken like any other, so that it is not lost.
  if (from[i].Empty()) return false;
  while (j <= MaxChunkStatements && i <= fromRows && !from[i].Empty()) {
    CardLine& row = from[i];
    std::string_view text = row.View();
    size_t p = Pos(";", text);
    if (p > 0 && p < text.size()) {
      to[j] += Copy(text, 1, p);
      row.RemovePrefix(p);
      ++j;
    } else if (p == 0) {
      size_t k = text.find_first_not_of(' ');
      if (k != std::string_view::npos) {
        // A row without ";" continues into the next one.
        to[j] += text.substr(k);
        to[j] += ' ';
        ++i;
      }
      row.Clear();
    } else {
      // Kept after the continued rows in front of it, as when text follows the ";".
      to[j] += text;
      row.Clear();
      ++j;
      ++i;
    }
  }
  return true;
}

void TakeNextChunk(Context& cx) {
  Interpreter& in = cx.Interp;
  in.ChunkPending = TakeChunk(in.Card, CardRows, in.StagingCard);
}

bool HasPendingStatement(const Context& cx) {
  const CardText& card = cx.Interp.Card;
  for (int row = NextUsedRow(card, cx.Interp.CurrentLine); row <= CardRows;
       row = NextUsedRow(card, row + 1)) {
    std::string_view t = Trim(card[row]);
    if (!t.empty() && t != ";" && t != ";;") return true;
  }
  return false;
}

void ConsumeStatement(Context& cx) {
  StatementRowRange rows = CurrentStatementRows(cx);
  if (rows.empty()) return;
  for (int row : rows) cx.Interp.Card[row].Clear();
  cx.Interp.CurrentLine = static_cast<uint8_t>(rows.back());
}

bool ApplyBeatTag(Context& cx, std::string_view line) {
  size_t tag = Pos("<BEAT=", line);
  if (tag == 0) return false;
  // Collection starts just after "=" and stops before ">" or before the row's last character.
  size_t first = tag + 6;
  std::string_view digits;
  if (first <= line.size()) {
    size_t last = first;
    while (last + 1 < line.size() && line[last] != '>') ++last;
    digits = Copy(line, first, last - first + 1);
  }
  int32_t& beats = cx.Session.BeatCount;
  if (std::optional<int32_t> value = BeatValue(digits)) beats = *value;
  if (beats % 2 != 0 && beats < std::numeric_limits<int32_t>::max()) ++beats;
  return true;
}

}  // namespace velmora
