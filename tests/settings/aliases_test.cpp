#include "interp/alias_expansion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "interp/card_lines.h"
#include "support/recording_display.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The counted text of slot `slot` (1-based) of a record that starts at `offset`.
std::string Counted(const std::string& bytes, size_t offset) {
  size_t length = static_cast<unsigned char>(bytes.at(offset));
  return bytes.substr(offset + 1, length);
}
std::string StringRecord(const std::string& bytes, size_t record) {
  return Counted(bytes, record * 256);
}
std::string TextSlot(const std::string& bytes, size_t record, size_t slot) {
  return Counted(bytes, record * 1620 + (slot - 1) * 81);
}
int IntRecord(const std::string& bytes, size_t record) {
  auto lo = static_cast<unsigned char>(bytes.at(record * 2));
  auto hi = static_cast<unsigned char>(bytes.at(record * 2 + 1));
  return static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Each test works in a directory of its own holding the DANCER.ALS it writes.
class AliasFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("velmora-aliases-" + std::to_string(std::random_device{}()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  void WriteSource(const std::string& bytes) {
    std::ofstream(dir / "DANCER.ALS", std::ios::binary) << bytes;
  }
  AliasList Build(const std::vector<std::string>& lines) {
    WriteSource(JoinLines(lines));
    AliasList aliases;
    EXPECT_EQ(BuildAliases(dir, aliases), std::nullopt);
    return aliases;
  }
  std::string Compiled(const char* name) { return ReadBytes(dir / name); }

  fs::path dir;
};

// One card line as the execution control feeds it: prepared, normalised, expanded.
CardText Expand(const AliasList* aliases, std::string_view source) {
  Context cx;
  PrepareCardLine(cx.Interp.Card, source);
  NormaliseCard(cx.Interp.Card, cx.Interp.CommentOpen);
  ExpandAliases(cx, aliases);
  return cx.Interp.Card;
}

std::vector<std::string> UsedRows(const CardText& card) {
  std::vector<std::string> rows;
  for (int row = 1; row <= CardRows; ++row) rows.emplace_back(card[row].View());
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

// The statements the expanded card is cut into, trimmed and with blank runs made single.
std::vector<std::string> Statements(const CardText& card) {
  Context cx;
  cx.Interp.Card = card;
  std::vector<std::string> out;
  for (cx.Interp.ChunkPending = true; cx.Interp.ChunkPending;) {
    TakeNextChunk(cx);
    for (int row = 1; row <= CardRows; ++row) {
      std::string text;
      for (char c : Trim(cx.Interp.StagingCard[row]))
        if (c != ' ' || text.empty() || text.back() != ' ') text += c;
      if (!text.empty()) out.push_back(text);
    }
  }
  return out;
}

const std::vector<std::string> SmallSource = {
    "\\DIXIE/leaf=true rec=1",
    "\\GROUP",
    " \\SUB/leaf=true rec=2",
    "\\OPENER/leaf=true rec=2",
    "<END>",
    "::",
    "DIXIE GRAND",
    "<END>",
    "::",
    "HEADS SQUARE THRU 4",
    "SWING THRU",
    "<END>",
};

TEST_F(AliasFiles, CompiledRecordsFollowTheLayouts) {
  AliasList aliases = Build(SmallSource);

  std::string str = Compiled("ALIAS.STR");
  ASSERT_EQ(str.size(), SmallSource.size() * 256);
  for (size_t r = 0; r < SmallSource.size(); ++r) EXPECT_EQ(StringRecord(str, r), SmallSource[r]);

  std::string ndx = Compiled("ALIAS.NDX");
  ASSERT_EQ(ndx.size(), 5u * 256);
  for (size_t r = 0; r < 5; ++r) EXPECT_EQ(StringRecord(ndx, r), SmallSource[r]);

  std::string ints = Compiled("ALIAS.INT");
  ASSERT_EQ(ints.size(), 100u * 2);
  EXPECT_EQ(IntRecord(ints, 1), 2);
  EXPECT_EQ(IntRecord(ints, 2), 3);
  for (size_t r : {0u, 3u, 99u}) EXPECT_EQ(IntRecord(ints, r), 0) << r;

  std::string txt = Compiled("ALIAS.TXT");
  ASSERT_EQ(txt.size(), 4u * 1620);
  const std::vector<std::vector<std::string>> want = {
      {"", "", "", "", "", "", "", "", "", "There is no help yet available for this selection"},
      {"<END>"},
      {"DIXIE GRAND", "<END>"},
      {"HEADS SQUARE THRU 4", "SWING THRU", "<END>"},
  };
  for (size_t r = 0; r < want.size(); ++r) {
    for (size_t slot = 1; slot <= 20; ++slot) {
      std::string expected = slot <= want[r].size() ? want[r][slot - 1] : "";
      EXPECT_EQ(TextSlot(txt, r, slot), expected) << "record " << r << " slot " << slot;
    }
  }

  ASSERT_EQ(aliases.Entries.size(), 3u);
  const std::pair<const char*, int> entries[] = {{"DIXIE", 1}, {"GROUP", 0}, {"OPENER", 2}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(aliases.Entries[i].Name.View(), entries[i].first);
    EXPECT_EQ(aliases.Entries[i].TextNumber, entries[i].second);
    EXPECT_EQ(aliases.Entries[i].IsLeaf, entries[i].second != 0);
  }
}

TEST_F(AliasFiles, LongTextsSpanRecordsAndLinesAreCut) {
  std::vector<std::string> source = {"\\LONG/leaf=true rec=1", std::string(300, 'H'), "<END>",
                                     "::"};
  for (int i = 1; i <= 25; ++i) source.push_back("L" + std::to_string(i));
  source.push_back(std::string(100, 'W'));
  source.push_back("<END>");
  Build(source);

  EXPECT_EQ(StringRecord(Compiled("ALIAS.STR"), 1), std::string(255, 'H'));
  std::string txt = Compiled("ALIAS.TXT");
  ASSERT_EQ(txt.size(), 4u * 1620);
  EXPECT_EQ(IntRecord(Compiled("ALIAS.INT"), 1), 2);
  EXPECT_EQ(TextSlot(txt, 2, 1), "L1");
  EXPECT_EQ(TextSlot(txt, 2, 20), "L20");
  EXPECT_EQ(TextSlot(txt, 3, 1), "L21");
  EXPECT_EQ(TextSlot(txt, 3, 6), std::string(80, 'W'));
  EXPECT_EQ(TextSlot(txt, 3, 7), "<END>");
}

TEST_F(AliasFiles, BlocksBeyondTheFirstHundredLengthenTheIndex) {
  std::vector<std::string> source = {"\\LAST/leaf=true rec=101", "<END>"};
  for (int i = 1; i <= 101; ++i) {
    source.push_back("::");
    source.push_back("CALL " + std::to_string(i));
    source.push_back("<END>");
  }
  AliasList aliases = Build(source);
  std::string ints = Compiled("ALIAS.INT");
  ASSERT_EQ(ints.size(), 102u * 2);
  EXPECT_EQ(IntRecord(ints, 101), 102);
  EXPECT_EQ(UsedRows(Expand(&aliases, "last")), (std::vector<std::string>{"CALL 101 ; "}));
}

TEST_F(AliasFiles, LookupMatchesWholeUpperCaseNamesUpToASpace) {
  AliasList aliases = Build({
      "\\FIRST/leaf=true rec=1",
      "\\FIRST/leaf=true rec=2",
      "\\TWO WORDS/leaf=true rec=1",
      "\\lower/leaf=true rec=1",
      "\\/leaf=true rec=2",
      "\\NOSLASH leaf=true rec=2",
      "\\" + std::string(40, 'N') + "/leaf=true rec=2",
      "\\PLAIN",
      "\\NOLEAF/leaf=false rec=1",
      "  \\NESTED/leaf=true rec=1",
      "<END>",
      "\\AFTER/leaf=true rec=1",
  });
  const std::pair<const char*, int> cases[] = {
      {"FIRST", 1}, {"FIRSTX", 0}, {"TWO", 0},    {"TWO WORDS", 0}, {"TWO ", 1},
      {"lower", 1}, {"LOWER", 0},  {"", 0},       {"NOSLASH", 0},   {"NOSLASH ", 2},
      {"PLAIN", 0}, {"NOLEAF", 0}, {"NESTED", 0}, {"AFTER", 0},
  };
  for (const auto& [word, number] : cases) EXPECT_EQ(LookupAlias(aliases, word), number) << word;
  EXPECT_EQ(LookupAlias(aliases, std::string(38, 'N')), 2);
  EXPECT_EQ(LookupAlias(aliases, std::string(40, 'N')), 0);
}

TEST_F(AliasFiles, ExpansionRewritesWordsAliasesCrazyAndWhile) {
  AliasList aliases = Build({
      "\\DIXIE/leaf=true rec=1",
      "\\OPENER/leaf=true rec=2",
      "\\BLANK/leaf=true rec=3",
      "\\SPACES/leaf=true rec=4",
      "\\NOTED/leaf=true rec=5",
      "<END>",
      "::",
      "DIXIE GRAND   ",
      "<END>",
      "::",
      "heads square thru 4",
      "  swing thru {twice}",
      "<END>",
      "::",
      "",
      "<END>",
      "::",
      "     ",
      "<END>",
      "::",
      "pass thru {is it}",
      "<END>",
  });
  struct Case {
    const char* source;
    std::vector<std::string> rows;
  } cases[] = {
      {"{a comment} heads", {"HEADS ; "}},
      {"right", {"RIGHT ; "}},
      {"  star   thru;circle", {"STAR THRU ; CIRCLE ; "}},
      {"heads dixie", {"HEADS DIXIE GRAND ; "}},
      {"dixie dixie", {"DIXIE GRAND DIXIE GRAND ; "}},
      {"opener dixie", {"HEADS SQUARE THRU 4 ", "SWING THRU ", "DIXIE GRAND ; "}},
      {"sides opener", {"SIDES HEADS SQUARE THRU 4 ", "SWING THRU ", "; "}},
      {"heads blank pass", {"HEADS  PASS ; "}},
      {"heads spaces pass", {"HEADS PASS ; "}},
      {"noted", {"PASS THRU  ; "}},
      {"swing thru crazy",
       {"SWING THRU ; ; CENTERS SWING THRU ; ; SWING THRU ; ; CENTERS SWING THRU ; ; "}},
      {"heads lead right while sides pass thru", {"HEADS LEAD RIGHT WHILE ; SIDES PASS THRU ; "}},
      {"crazy while", {"CRAZY WHILE ; "}},
  };
  for (const Case& c : cases) EXPECT_EQ(UsedRows(Expand(&aliases, c.source)), c.rows) << c.source;
}

TEST(AliasExpansion, WithoutAliasesWordsPassThrough) {
  EXPECT_EQ(UsedRows(Expand(nullptr, "heads dixie crazy")),
            (std::vector<std::string>{"HEADS DIXIE ; ; CENTERS HEADS DIXIE ; ; HEADS DIXIE ; ; "
                                      "CENTERS HEADS DIXIE ; ; "}));
}

TEST(AliasExpansion, CommentLeftOpenByTheCardLineKeepsItsText) {
  Context cx;
  PrepareCardLine(cx.Interp.Card, "heads star thru {to be continued");
  NormaliseCard(cx.Interp.Card, cx.Interp.CommentOpen);
  ExpandAliases(cx, nullptr);
  EXPECT_EQ(UsedRows(cx.Interp.Card), (std::vector<std::string>{"HEADS STAR THRU "}));
  EXPECT_TRUE(cx.Interp.CommentOpen);
}

TEST(AliasExpansion, CrazyCopiesOfALongCallContinueOnTheNextRow) {
  CardText card = Expand(nullptr, "heads spin chain and exchange the gears crazy");
  for (int row = 1; row <= CardRows; ++row) EXPECT_LE(card[row].Size(), CardLine::Limit);
  const std::string call = "HEADS SPIN CHAIN AND EXCHANGE THE GEARS ;";
  EXPECT_EQ(Statements(card), (std::vector<std::string>{call, ";", "CENTERS " + call, ";", call,
                                                        ";", "CENTERS " + call, ";"}));
}

TEST_F(AliasFiles, TextsThatOverflowARowContinueOnTheNextRow) {
  const std::string text = std::string(60, 'A') + " " + std::string(15, 'B') + ";";
  AliasList aliases = Build({"\\WIDE/leaf=true rec=1", "<END>", "::", text, "<END>"});
  CardText card = Expand(&aliases, "wide wide");
  EXPECT_EQ(UsedRows(card), (std::vector<std::string>{text + " ", text + " ; "}));
  EXPECT_EQ(Statements(card), (std::vector<std::string>{text, text, ";"}));
}

TEST_F(AliasFiles, ABlockThatDoesNotFitEndsAtRowFifty) {
  std::vector<std::string> source = {"\\LONG/leaf=true rec=1", "\\FITS/leaf=true rec=2", "<END>",
                                     "::"};
  for (int i = 1; i <= 60; ++i) source.push_back("L" + std::to_string(i) + ";");
  source.push_back("<END>");
  source.push_back("::");
  for (int i = 1; i <= 49; ++i) source.push_back("F" + std::to_string(i) + ";");
  source.push_back("<END>");
  AliasList aliases = Build(source);

  struct Case {
    const char* source;
    const char* row1;
    const char* row49;
    const char* row50;
  } cases[] = {
      {"long heads", "L1; ", "L49;", "L50;"},
      {"fits heads", "F1; ", "F49;", "HEADS ; "},
      {"fits long heads", "F1; ", "F49;", "L1; "},
  };
  for (const Case& c : cases) {
    Context cx;
    PrepareCardLine(cx.Interp.Card, c.source);
    ExpandAliases(cx, &aliases);
    std::vector<std::string> rows = UsedRows(cx.Interp.Card);
    ASSERT_EQ(rows.size(), 50u) << c.source;
    EXPECT_EQ(rows[0], c.row1) << c.source;
    EXPECT_EQ(rows[48], c.row49) << c.source;
    EXPECT_EQ(rows[49], c.row50) << c.source;
    EXPECT_EQ(cx.Interp.StagingCard, CardText{}) << c.source << ": written past the last row";
  }
}

// A card without aliases is written by a shorter path than one whose alias list merely holds
// no word of the line; both must write the same rows.
TEST_F(AliasFiles, LineWithoutAliasWordsIsWrittenAlikeWithOrWithoutAliases) {
  AliasList aliases = Build(SmallSource);
  std::string many;
  for (int i = 1; i <= 30; ++i) many += "S" + std::to_string(i) + ";";
  const std::string sources[] = {
      "heads square thru 4",
      "  PASS   THRU;TRADE BY ;; ",
      ";;;",
      many,                   // spills over into row 2
      std::string(125, 'X'),  // one word filling the row
      "HEADS } PASS THRU",    // a "}" with no comment open stays
      "{open comment",        // nothing left but " ; "
      "swing thru crazy",
      "heads lead right while sides pass thru",
      "CRAZ WHIL CRAZYWHILE",
      many + "HEADS WHILE SIDES",  // the rewrite found only after a row is full
  };
  for (const std::string& source : sources) {
    EXPECT_EQ(Expand(nullptr, source), Expand(&aliases, source)) << source;
    AliasList none;
    EXPECT_EQ(Expand(&none, source), Expand(&aliases, source)) << source;
  }
}

TEST_F(AliasFiles, AliasWithoutUsableTextStaysAsWritten) {
  AliasList aliases = Build({
      "\\ZERO/leaf=true rec=0",
      "\\MINUS/leaf=true rec=-3",
      "\\JUNK/leaf=true rec=1x",
      "\\NOREC/leaf=true",
      "\\UNWRITTEN/leaf=true rec=7",
      "\\BEYOND/leaf=true rec=150",
      "\\HUGE/leaf=true rec=99999",
      "\\EMPTY/leaf=true rec=2",
      "\\UNCLOSED/leaf=true rec=4",
      "<END>",
      "::",
      "DIXIE GRAND",
      "<END>",
      "::",
      "<END>",
      "::",
      "SIDES PASS THRU",
      "<END>",
      "::",
      "NEVER CLOSED",
  });
  for (const char* word :
       {"ZERO", "MINUS", "JUNK", "NOREC", "UNWRITTEN", "BEYOND", "HUGE", "EMPTY", "UNCLOSED"}) {
    std::string source = std::string("heads ") + word + " pass";
    EXPECT_EQ(UsedRows(Expand(&aliases, source)),
              (std::vector<std::string>{"HEADS " + std::string(word) + " PASS ; "}))
        << word;
  }
}

TEST_F(AliasFiles, DamagedCompiledFilesLeaveWordsAsWritten) {
  AliasList aliases = Build(SmallSource);
  fs::resize_file(dir / "ALIAS.TXT", 2 * 1620 + 100);
  EXPECT_EQ(UsedRows(Expand(&aliases, "dixie")), (std::vector<std::string>{"DIXIE ; "}));
  fs::remove(dir / "ALIAS.INT");
  EXPECT_EQ(UsedRows(Expand(&aliases, "opener")), (std::vector<std::string>{"OPENER ; "}));
}

TEST_F(AliasFiles, TruncatedSourceHasNoTexts) {
  WriteSource("\\DIXIE/leaf=true rec=1\r\n\\OPEN");
  AliasList aliases;
  EXPECT_EQ(BuildAliases(dir, aliases), std::nullopt);
  ASSERT_EQ(aliases.Entries.size(), 2u);
  EXPECT_EQ(aliases.Entries[1].Name.View(), "OPEN");
  EXPECT_EQ(Compiled("ALIAS.TXT").size(), 1620u);
  EXPECT_EQ(Compiled("ALIAS.INT").size(), 200u);
  EXPECT_EQ(UsedRows(Expand(&aliases, "dixie")), (std::vector<std::string>{"DIXIE ; "}));
}

TEST_F(AliasFiles, ArbitraryBytesNeverBreakTheBuildOrTheExpansion) {
  const std::vector<std::string> pieces = {"\\",
                                           "/",
                                           "leaf=true",
                                           " rec=",
                                           "1",
                                           "-2",
                                           "40000",
                                           "::",
                                           "<END>",
                                           "\r\n",
                                           "\n",
                                           "\r",
                                           "CALL",
                                           " ",
                                           "ABC ",
                                           "{",
                                           "}",
                                           ";",
                                           "A",
                                           "B",
                                           "WHILE ",
                                           "CRAZY",
                                           std::string(1, '\0'),
                                           "\xff",
                                           "\x1a",
                                           std::string(300, 'Y')};
  std::mt19937 random(12345);
  std::uniform_int_distribution<size_t> pick(0, pieces.size() - 1);
  for (int file = 0; file < 200; ++file) {
    std::string bytes;
    for (int i = 0; i < 200; ++i) bytes += pieces[pick(random)];
    WriteSource(bytes);
    AliasList aliases;
    ASSERT_EQ(BuildAliases(dir, aliases), std::nullopt);
    std::string card;
    for (int i = 0; i < 8; ++i) card += pieces[pick(random)] + " ";
    for (const AliasEntry& e : aliases.Entries) card += std::string(e.Name.View()) + " ";
    CardText expanded = Expand(&aliases, card);
    for (int row = 1; row <= CardRows; ++row) ASSERT_LE(expanded[row].Size(), CardLine::Limit);
  }
}

// Loading that fails runs without aliases and says why in one OK message.
std::string FailedLoadMessage(const fs::path& dir) {
  test::RecordingDisplay screen;
  Context cx;
  cx.Screen = &screen;
  AliasList aliases = LoadAliases(cx, dir);
  EXPECT_TRUE(aliases.Entries.empty());
  EXPECT_EQ(UsedRows(Expand(&aliases, "dixie")), (std::vector<std::string>{"DIXIE ; "}));
  if (screen.Questions.size() != 1) {
    ADD_FAILURE() << screen.Questions.size() << " messages";
    return "";
  }
  EXPECT_EQ(screen.Questions[0].Caption, "ERROR FOUND IN LOADING ALIASES;");
  EXPECT_EQ(screen.Questions[0].Choice, Buttons::Ok);
  return screen.Questions[0].Text;
}

TEST_F(AliasFiles, MissingSourceIsReportedAndTouchesNoFile) {
  std::ofstream(dir / "ALIAS.STR") << "old";
  EXPECT_EQ(FailedLoadMessage(dir),
            "DANCER.ALS not found. assure the following DANCER.INI section exists:\r\n\r\n"
            "[Directories]\r\nStartupDirectory=<startup path>\r\n\r\nwhere <startup path> is "
            "the path to the DANCER.ALS file. Aliases will not be available at this time");
  EXPECT_EQ(Compiled("ALIAS.STR"), "old");
  EXPECT_FALSE(fs::exists(dir / "ALIAS.TXT"));

  fs::create_directory(dir / "DANCER.ALS");
  EXPECT_EQ(FailedLoadMessage(dir).substr(0, 22), "DANCER.ALS not found. ");
  EXPECT_EQ(FailedLoadMessage(dir / "nowhere").substr(0, 22), "DANCER.ALS not found. ");
  EXPECT_EQ(Compiled("ALIAS.STR"), "old");
}

TEST_F(AliasFiles, UnwritableFilesAreReportedAndLeaveNoPartialFile) {
  WriteSource(JoinLines(SmallSource));
  fs::create_directory(dir / "ALIAS.TXT");  // stands where the texts must go, even for root
  EXPECT_EQ(FailedLoadMessage(dir), "The compiled alias files could not be written in " +
                                        dir.string() +
                                        ". Aliases will not be available at this time");
  const std::pair<const char*, uintmax_t> wholeRecords[] = {
      {"ALIAS.STR", 256}, {"ALIAS.NDX", 256}, {"ALIAS.INT", 2}};
  for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    if (name == "DANCER.ALS" || name == "ALIAS.TXT") continue;
    auto known = std::find_if(std::begin(wholeRecords), std::end(wholeRecords),
                              [&](const auto& w) { return name == w.first; });
    ASSERT_NE(known, std::end(wholeRecords)) << name << " left behind";
    EXPECT_EQ(fs::file_size(e.path()) % known->second, 0u) << name;
  }
}

}  // namespace
}  // namespace velmora
