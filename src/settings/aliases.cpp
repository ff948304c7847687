// The user's aliases: compiling "DANCER.ALS" into the alias files, looking names up, and
// rewriting a card line with the alias texts and the CRAZY and WHILE concepts.
#include "settings/aliases.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "interp/card_lines.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr size_t SourceLineLimit = 255;
constexpr size_t StringRecordSize = 1 + SourceLineLimit;
constexpr size_t TextSlotLimit = 80;
constexpr int TextSlots = 20;
constexpr size_t TextSlotSize = 1 + TextSlotLimit;
constexpr size_t TextRecordSize = TextSlots * TextSlotSize;
constexpr int InitialTextStarts = 100;
constexpr int HelpSlot = 10;

using SlotText = BoundedText<TextSlotLimit>;
using TextRecord = std::array<SlotText, TextSlots>;  // slot k is [k - 1]

// What the compiled files hold, built in memory before anything is written.
struct Compiled {
  std::vector<std::string> Lines;   // "ALIAS.STR"
  std::vector<std::string> Header;  // "ALIAS.NDX"
  std::vector<int16_t> TextStarts;  // "ALIAS.INT"
  std::vector<TextRecord> Texts;    // "ALIAS.TXT"
};

std::string MissingSourceMessage() {
  return "DANCER.ALS not found. assure the following DANCER.INI section exists:\r\n\r\n"
         "[Directories]\r\nStartupDirectory=<startup path>\r\n\r\n"
         "where <startup path> is the path to the DANCER.ALS file. Aliases will not be available "
         "at this time";
}

// Lines end at CR LF, LF or CR; each is cut to 255 characters.
std::optional<std::vector<std::string>> ReadSourceLines(const fs::path& file) {
  std::error_code ec;
  if (fs::is_directory(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find_first_of("\r\n", start);
    if (end == std::string::npos) end = all.size();
    lines.push_back(all.substr(start, std::min(end - start, SourceLineLimit)));
    if (end + 1 < all.size() && all[end] == '\r' && all[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

void StoreTextStart(Compiled& c, int block) {
  if (block > INT16_MAX) return;
  if (block >= static_cast<int>(c.TextStarts.size())) c.TextStarts.resize(block + 1, 0);
  // Records beyond the 16-bit range cannot be named; such a block is left without text.
  if (c.Texts.size() <= static_cast<size_t>(INT16_MAX))
    c.TextStarts[block] = static_cast<int16_t>(c.Texts.size());
}

Compiled Compile(std::vector<std::string> lines) {
  Compiled c;
  c.Lines = std::move(lines);
  size_t headerEnd = 0;
  while (headerEnd < c.Lines.size() && !Contains(c.Lines[headerEnd], "<END>")) ++headerEnd;
  size_t headerCount = std::min(headerEnd + 1, c.Lines.size());
  c.Header.assign(c.Lines.begin(), c.Lines.begin() + static_cast<std::ptrdiff_t>(headerCount));

  c.TextStarts.assign(InitialTextStarts, 0);
  TextRecord help{};
  help[HelpSlot - 1] = "There is no help yet available for this selection";
  c.Texts.push_back(help);

  // The line that closes the header opens the body.
  TextRecord buffer{};
  int slot = 1;
  int block = 0;
  for (size_t i = headerEnd; i < c.Lines.size(); ++i) {
    const std::string& line = c.Lines[i];
    if (Contains(line, "::")) {
      buffer = TextRecord{};
      StoreTextStart(c, ++block);
    } else if (Contains(line, "<END>")) {
      buffer[slot - 1] = line;
      c.Texts.push_back(buffer);
      buffer = TextRecord{};
      slot = 1;
    } else {
      buffer[slot - 1] = line;
      if (++slot > TextSlots) {
        c.Texts.push_back(buffer);
        buffer = TextRecord{};
        slot = 1;
      }
    }
  }
  return c;
}

// A number as "rec=" gives it; anything that is not a 16-bit decimal integer reads as 0.
int16_t ReadTextNumber(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int16_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

// Only top-level declarations (a backslash in column 1) take part in expansion; lines with the
// backslash further right belong to sub-lists. The list ends at the first line with none.
std::vector<AliasEntry> ReadAliasEntries(const std::vector<std::string>& lines) {
  std::vector<AliasEntry> entries;
  for (const std::string& line : lines) {
    size_t backslash = Pos("\\", line);
    if (backslash == 0) break;
    if (backslash > 1) continue;
    AliasEntry e;
    size_t slash = Pos("/", line);
    e.Name = slash > 0 ? Copy(line, 2, slash - 2) : After(line, 1);
    e.IsLeaf = Contains(line, "leaf=true");
    if (e.IsLeaf) {
      size_t rec = Pos("rec=", line);
      if (rec > 0) e.TextNumber = ReadTextNumber(After(line, rec + 3));
    }
    entries.push_back(e);
  }
  return entries;
}

template <size_t N>
void PutCounted(std::string& out, const BoundedText<N>& text) {
  out += static_cast<char>(text.Size());
  out += text.View();
  out.append(N - text.Size(), '\0');
}

std::string StringRecords(const std::vector<std::string>& lines) {
  std::string out;
  out.reserve(lines.size() * StringRecordSize);
  for (const std::string& line : lines) PutCounted(out, LongText(line));
  return out;
}

std::string IntegerRecords(const std::vector<int16_t>& values) {
  std::string out;
  for (int16_t v : values) {
    auto u = static_cast<uint16_t>(v);
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
  }
  return out;
}

std::string TextRecords(const std::vector<TextRecord>& records) {
  std::string out;
  out.reserve(records.size() * TextRecordSize);
  for (const TextRecord& r : records)
    for (const SlotText& s : r) PutCounted(out, s);
  return out;
}

fs::path PendingName(const fs::path& file) { return fs::path(file).concat(".new"); }

bool WriteWhole(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

// Writes every file under a pending name first, so a failure leaves no partial file behind.
bool WriteAll(const std::vector<std::pair<fs::path, std::string>>& files) {
  std::error_code ec;
  bool ok = true;
  for (const auto& [file, bytes] : files)
    if (ok && !WriteWhole(PendingName(file), bytes)) ok = false;
  for (const auto& [file, bytes] : files) {
    if (ok) {
      fs::rename(PendingName(file), file, ec);
      if (ec) ok = false;
    }
    fs::remove(PendingName(file), ec);
  }
  return ok;
}

// rtrim of an alias text line: trailing spaces go, but a leading space is always kept.
std::string TrimEnd(std::string_view s) {
  size_t last = s.find_last_not_of(' ');
  if (last == std::string_view::npos) return std::string(s.substr(0, 1));
  return std::string(s.substr(0, last + 1));
}

// Reads the compiled alias texts during one expansion; any record that is missing or does not
// belong to a text block reads as no text.
class TextReader {
 public:
  explicit TextReader(const fs::path& directory) : directory_(directory) {}

  // Record t of "ALIAS.TXT" at which text block n starts, when the block exists and holds text.
  std::optional<int> BlockStart(int16_t n) {
    if (n < 1) return std::nullopt;
    if (!starts_.is_open()) starts_.open(directory_ / "ALIAS.INT", std::ios::binary);
    std::array<unsigned char, 2> bytes{};
    starts_.clear();
    starts_.seekg(static_cast<std::streamoff>(n) * 2);
    if (!starts_.read(reinterpret_cast<char*>(bytes.data()), 2)) return std::nullopt;
    auto t = static_cast<int16_t>(static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)));
    TextRecord first;
    // Record 0 is the help record: a block number that was declared but never written points
    // there. A block whose first line is its "<END>" is empty.
    if (t < 1 || !Read(t, first) || Contains(first[0], "<END>")) return std::nullopt;
    return t;
  }

  bool Read(int t, TextRecord& out) {
    if (!texts_.is_open()) texts_.open(directory_ / "ALIAS.TXT", std::ios::binary);
    std::array<char, TextRecordSize> bytes{};
    texts_.clear();
    texts_.seekg(static_cast<std::streamoff>(t) * static_cast<std::streamoff>(TextRecordSize));
    if (!texts_.read(bytes.data(), bytes.size())) return false;
    for (int k = 0; k < TextSlots; ++k) {
      const char* slot = bytes.data() + k * TextSlotSize;
      size_t length = std::min<size_t>(static_cast<unsigned char>(slot[0]), TextSlotLimit);
      out[k] = std::string_view(slot + 1, length);
    }
    return true;
  }

 private:
  fs::path directory_;
  std::ifstream starts_, texts_;
};

// Writes the expanded text row by row. A piece that no longer fits its row goes on to the next
// one; chunking joins the two because the first does not end the statement.
class CardWriter {
 public:
  explicit CardWriter(CardText& card) : card_(card) {}

  void Append(std::string_view piece) {
    if (Done()) return;
    if (!card_[row_].Empty() && card_[row_].Size() + piece.size() > CardLine::Limit &&
        row_ < CardRows)
      ++row_;
    card_[row_] += piece;
  }
  void NewRow() { ++row_; }
  void PutRow(std::string_view text) {
    if (!Done()) card_[row_++] = text;
  }
  bool Done() const { return row_ > CardRows; }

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

// Splits off the word before the first space; the rest starts after the run of spaces behind it.
std::string TakeWord(std::string& u) {
  size_t space = u.find(' ');
  if (space == std::string::npos) return std::exchange(u, std::string());
  std::string word = u.substr(0, space);
  size_t next = u.find_first_not_of(' ', space + 1);
  if (space + 1 >= u.size()) {
    u.clear();
  } else if (next == std::string::npos) {
    u = " ";
  } else {
    u.erase(0, next);
  }
  return word;
}

// Copies the text block starting at record t; returns false when the card is full.
bool CopyBlock(CardWriter& out, TextReader& texts, int t) {
  TextRecord buffer;
  texts.Read(t++, buffer);
  if (Contains(buffer[1], "<END>")) {
    std::string line = TrimEnd(buffer[0]);
    if (line != " ") out.Append(line + " ");
    return true;
  }
  out.Append(TrimEnd(buffer[0]) + " ");
  out.NewRow();
  int k = 2;
  while (!out.Done() && !Contains(buffer[k - 1], "<END>")) {
    out.PutRow(TrimEnd(buffer[k - 1]));
    if (++k > TextSlots) {
      if (!texts.Read(t++, buffer)) break;
      k = 1;
    }
  }
  return !out.Done();
}

}  // namespace

std::optional<std::string> BuildAliases(const fs::path& directory, AliasList& aliases) {
  aliases = AliasList{};
  std::optional<std::vector<std::string>> lines = ReadSourceLines(directory / "DANCER.ALS");
  if (!lines) return MissingSourceMessage();

  Compiled c = Compile(std::move(*lines));
  if (!WriteAll({{directory / "ALIAS.STR", StringRecords(c.Lines)},
                 {directory / "ALIAS.NDX", StringRecords(c.Header)},
                 {directory / "ALIAS.INT", IntegerRecords(c.TextStarts)},
                 {directory / "ALIAS.TXT", TextRecords(c.Texts)}})) {
    return "The compiled alias files could not be written in " + directory.string() +
           ". Aliases will not be available at this time";
  }
  aliases.Entries = ReadAliasEntries(c.Lines);
  aliases.Directory = directory;
  return std::nullopt;
}

AliasList LoadAliases(Context& cx, const fs::path& directory) {
  AliasList aliases;
  if (std::optional<std::string> message = BuildAliases(directory, aliases)) {
    Question q;
    q.Caption = "ERROR FOUND IN LOADING ALIASES;";
    q.Text = *message;
    q.Choice = Buttons::Ok;
    q.Symbol = Icon::None;
    cx.Out().Ask(q);
  }
  return aliases;
}

int16_t LookupAlias(const AliasList& aliases, std::string_view word) {
  for (const AliasEntry& e : aliases.Entries) {
    if (e.Name.Empty()) continue;
    std::string_view key = e.Name.View();
    if (size_t space = Pos(" ", key)) key = key.substr(0, space);
    if (key == word) return e.TextNumber;
  }
  return 0;
}

void ExpandAliases(Context& cx, const AliasList* aliases) {
  std::string u = RewriteConcepts(std::string(cx.Interp.Card[1].View()));
  cx.Interp.Card = CardText{};
  CardWriter out(cx.Interp.Card);
  std::optional<TextReader> texts;
  if (aliases) texts.emplace(aliases->Directory);

  while (!u.empty()) {
    std::string word = TakeWord(u);
    int16_t n = aliases ? LookupAlias(*aliases, word) : 0;
    // An alias without a text block stays as written, as if it were no alias.
    std::optional<int> start = n > 0 ? texts->BlockStart(n) : std::nullopt;
    if (!start) {
      if (!word.empty()) out.Append(word + " ");
    } else if (!CopyBlock(out, *texts, *start)) {
      break;
    }
  }
  // The alias texts have not been normalised yet; the card line's comment state stays apart,
  // since its text was normalised already.
  bool commentOpen = false;
  NormaliseCard(cx.Interp.Card, commentOpen);
}

}  // namespace velmora
