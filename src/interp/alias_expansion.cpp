#include "interp/alias_expansion.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "interp/card_lines.h"

namespace velmora {
namespace {

// Writes the expanded text row by row. A piece that no longer fits its row goes on to the next
// one; chunking joins the two because the first does not end the statement.
class CardWriter {
 public:
  explicit CardWriter(CardText& card) : card_(card) {}

  void Append(std::string_view piece, std::string_view more = {}) {
    if (Done()) return;
    const size_t size = piece.size() + more.size();
    if (!card_[row_].Empty() && card_[row_].Size() + size > CardLine::Limit && row_ < CardRows)
      ++row_;
    card_[row_] += piece;
    card_[row_] += more;
  }
  void NewRow() { ++row_; }
  void PutRow(std::string_view text) {
    if (!Done()) card_[row_++] = text;
  }
  bool Done() const { return row_ > CardRows; }
  // Rows past this one are still empty.
  int LastRow() const { return row_ < CardRows ? row_ : CardRows; }

 private:
  CardText& card_;
  int row_ = 1;
};

// The CRAZY and WHILE rewrites of the source line, before it is cut into words.
std::string RewriteConcepts(std::string s) {
  bool hasWhile = Contains(s, "WHILE");
  bool hasCrazy = Contains(s, "CRAZY");
  if (hasWhile && !hasCrazy) {
    const size_t after = Pos("WHILE", s) - 1 + 5;
    // "X WHILE; Y" already ends its first half; a second ";" would make an empty statement the
    // second half, and that empty statement would put everybody back where X started.
    if (Trim(std::string_view(s).substr(after)).substr(0, 1) != ";") s.insert(after, ";");
  }
  if (hasCrazy && !hasWhile) {
    size_t p = Pos("CRAZY", s);
    std::string once = s.substr(0, p - 1) + " " + s.substr(p - 1 + 5) + " ; ";
    // The copies are not cut to one text: the writer spreads them over as many rows as needed.
    s = once + "CENTERS " + once + once + "CENTERS " + once;
  }
  std::string u;
  for (char c : s) {
    if (c == ';') {
      u += " ; ";
    } else {
      u += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
  }
  return u;
}

// Splits off the word before the first space; the rest starts after the run of spaces behind it
// (a rest of spaces only is one space).
std::string_view TakeWord(std::string_view& u) {
  size_t space = u.find(' ');
  if (space == std::string_view::npos) return std::exchange(u, std::string_view());
  std::string_view word = u.substr(0, space);
  size_t next = u.find_first_not_of(' ', space + 1);
  if (space + 1 >= u.size()) {
    u = {};
  } else if (next == std::string_view::npos) {
    u = " ";
  } else {
    u.remove_prefix(next);
  }
  return word;
}

// Copies the text block starting at record t; returns false when the card is full.
bool CopyBlock(CardWriter& out, AliasTexts& texts, int t) {
  TextRecord buffer;
  texts.Read(t++, buffer);
  if (Contains(buffer[1], "<END>")) {
    std::string line = AliasTrimEnd(buffer[0]);
    if (line != " ") out.Append(line + " ");
    return true;
  }
  out.Append(AliasTrimEnd(buffer[0]) + " ");
  out.NewRow();
  int k = 2;
  while (!out.Done() && !Contains(buffer[k - 1], "<END>")) {
    out.PutRow(AliasTrimEnd(buffer[k - 1]));
    if (++k > TextSlots) {
      if (!texts.Read(t++, buffer)) break;
      k = 1;
    }
  }
  return !out.Done();
}

// Whether a character asks for more than spacing the words: lower case or a "{", which a
// second normalisation would change (a line normalised once holds neither), or the start of
// CRAZY or WHILE.
bool NeedsRewrite(std::string_view s, size_t i) {
  const char c = s[i];
  if ((c >= 'a' && c <= 'z') || c == '{') return true;
  return (c == 'W' && s.substr(i).starts_with("WHILE")) ||
         (c == 'C' && s.substr(i).starts_with("CRAZY"));
}

// What a character of a word may be: most are plain, so one look in a table tells them.
enum class CharKind : uint8_t { Plain, EndsWord, MayNeedRewrite };

CharKind KindOf(char c) {
  static constexpr auto kinds = [] {
    std::array<CharKind, 256> t{};
    t[' '] = t[';'] = CharKind::EndsWord;
    for (char l = 'a'; l <= 'z'; ++l) t[static_cast<unsigned char>(l)] = CharKind::MayNeedRewrite;
    t['{'] = t['W'] = t['C'] = CharKind::MayNeedRewrite;
    return t;
  }();
  return kinds[static_cast<unsigned char>(c)];
}

// Without aliases every word is written as it stands: ";" is a word of its own, as the CRAZY
// and WHILE rewrite spaces it, and the blanks between words shrink to one. The rows are those
// CardWriter would write, each put together here and stored once. Returns the last row written,
// or nothing, with the rows half written, when the line needs the whole rewrite.
std::optional<int> WritePlainWords(CardText& card, std::string_view s) {
  char text[CardLine::Limit];
  size_t size = 0;
  int row = 1;
  // As a row's += does: what does not fit is lost.
  auto put = [&](std::string_view piece) {
    // The pieces are a word or a blank: a plain loop is cheaper than a call to copy them.
    const size_t n = std::min(piece.size(), CardLine::Limit - size);
    for (size_t k = 0; k < n; ++k) text[size + k] = piece[k];
    size += n;
  };
  auto word = [&](std::string_view w) {
    if (size > 0 && size + w.size() + 1 > CardLine::Limit && row < CardRows) {
      card[row++] = std::string_view(text, size);
      size = 0;
    }
    put(w);
    put(" ");
  };
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] == ' ') {
      ++i;
    } else if (s[i] == ';') {
      word(";");
      ++i;
    } else {
      size_t end = i;
      for (; end < s.size(); ++end) {
        const CharKind kind = KindOf(s[end]);
        if (kind == CharKind::EndsWord) break;
        if (kind == CharKind::MayNeedRewrite && NeedsRewrite(s, end)) return std::nullopt;
      }
      word(s.substr(i, end - i));
      i = end;
    }
  }
  if (size > 0) card[row] = std::string_view(text, size);
  return row;
}

}  // namespace

int ExpandAliasesInto(std::string_view line, CardText& card, const AliasList* aliases) {
  if (aliases == nullptr || aliases->Entries.empty()) {
    // Every row then starts with a word and holds upper case only, so it is normalised already.
    ClearRows(card);
    if (const std::optional<int> last = WritePlainWords(card, line)) return *last;
  }
  const std::string source = RewriteConcepts(std::string(line));
  std::string_view u = source;
  ClearRows(card);
  CardWriter out(card);
  std::optional<AliasTexts> texts;
  if (aliases) texts.emplace(aliases->Directory);

  while (!u.empty()) {
    const std::string_view word = TakeWord(u);
    int16_t n = aliases ? LookupAlias(*aliases, word) : 0;
    // An alias without a text block stays as written, as if it were no alias.
    std::optional<int> start = n > 0 ? texts->BlockStart(n) : std::nullopt;
    if (!start) {
      if (!word.empty()) out.Append(word, " ");
    } else if (!CopyBlock(out, *texts, *start)) {
      break;
    }
  }
  // The alias texts have not been normalised yet; the card line's comment state stays apart,
  // since its text was normalised already.
  bool commentOpen = false;
  for (int row = 1; row <= out.LastRow(); ++row) NormaliseLine(card[row], commentOpen);
  return out.LastRow();
}

void ExpandAliases(Context& cx, const AliasList* aliases) {
  const CardLine line = cx.Interp.Card[1];
  ExpandAliasesInto(line, cx.Interp.Card, aliases);
}

}  // namespace velmora
