#include "interp/card_lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {
namespace {

std::vector<std::string> Rows(const CardText& card, int count) {
  std::vector<std::string> out;
  for (int row = 1; row <= count; ++row) out.emplace_back(card[row].View());
  return out;
}

// One source line as the execution control feeds it: filled, normalised, first chunk taken.
Context ChunkOf(std::string_view source) {
  Context cx;
  PrepareCardLine(cx.Interp.Card, source);
  NormaliseCard(cx.Interp.Card, cx.Interp.CommentOpen);
  TakeNextChunk(cx);
  return cx;
}

struct NormaliseCase {
  const char* text;
  const char* want;
};

TEST(NormaliseCard, RaisesCaseDropsLeadingBlanksAndComments) {
  const NormaliseCase cases[] = {
      {"square thru 4 {four hands} ;", "SQUARE THRU 4  ;"},
      {"   heads star thru ; ", "HEADS STAR THRU ; "},
      {"     ", ""},
      {"} swing thru", "} SWING THRU"},  // a stray closing brace is ordinary text
      {"  {note}  run", "  RUN"},        // only the blanks before the comment are leading
      {"caf\xe9 \xff\x01z", "CAF\xe9 \xff\x01Z"},
  };
  for (const NormaliseCase& c : cases) {
    CardLine line = c.text;
    bool commentOpen = false;
    NormaliseLine(line, commentOpen);
    EXPECT_EQ(line.View(), c.want) << "'" << c.text << "'";
    EXPECT_FALSE(commentOpen) << "'" << c.text << "'";
  }
}

TEST(NormaliseCard, CommentRunsAcrossRowsUntilItsBrace) {
  CardText card;
  card[1] = "heads pass thru";
  card[2] = "{";
  card[3] = "sides square thru";
  card[4] = "still hidden } swing thru";
  card[5] = "recycle";
  bool commentOpen = false;
  NormaliseCard(card, commentOpen);
  EXPECT_EQ(Rows(card, 5),
            (std::vector<std::string>{"HEADS PASS THRU", "", "", " SWING THRU", "RECYCLE"}));
  EXPECT_FALSE(commentOpen);
}

TEST(NormaliseCard, OpenCommentIsTheCallersToCarry) {
  CardText card;
  card[1] = "heads {pass thru";
  bool commentOpen = false;
  NormaliseCard(card, commentOpen);
  EXPECT_EQ(card[1].View(), "HEADS ");
  EXPECT_TRUE(commentOpen);

  // The next execution still sits inside the comment.
  CardText next;
  next[1] = "swing thru } recycle";
  NormaliseCard(next, commentOpen);
  EXPECT_EQ(next[1].View(), " RECYCLE");
  EXPECT_FALSE(commentOpen);

  // A second pass over a rewritten card starts with no comment open and leaves the first
  // pass's state alone.
  commentOpen = true;
  CardText expanded;
  expanded[1] = "square thru 4";
  bool secondPass = false;
  NormaliseCard(expanded, secondPass);
  EXPECT_EQ(expanded[1].View(), "SQUARE THRU 4");
  EXPECT_TRUE(commentOpen);
}

TEST(PrepareCardLine, AppendsTheSemicolonAndBlanksTheRest) {
  CardText card;
  card[7] = "left over";
  PrepareCardLine(card, "heads star thru");
  EXPECT_EQ(card[1].View(), "heads star thru ; ");
  for (int row = 2; row <= CardRows; ++row) EXPECT_EQ(card[row].View(), " ") << row;

  PrepareCardLine(card, std::string(10000, 'x'));
  EXPECT_EQ(card[1].View(), std::string(128, 'x'));
}

struct ChunkCase {
  const char* source;
  std::vector<std::string> staging;  // the rows up to the first one left empty
};

TEST(TakeNextChunk, CutsOneSourceLineIntoStatements) {
  const ChunkCase cases[] = {
      {"X; Y; Z", {"X;", " Y;", " Z ;", ""}},
      {"   heads star thru", {"HEADS STAR THRU ;", ""}},
      {"heads square thru 4; sides half sashay;",
       {"HEADS SQUARE THRU 4;", " SIDES HALF SASHAY;", " ;", ""}},
      {"a;;b", {"A;", ";", "B ;", ""}},
  };
  for (const ChunkCase& c : cases) {
    Context cx = ChunkOf(c.source);
    EXPECT_TRUE(cx.Interp.ChunkPending) << c.source;
    EXPECT_EQ(Rows(cx.Interp.StagingCard, static_cast<int>(c.staging.size())), c.staging)
        << c.source;
  }
}

TEST(TakeNextChunk, ThirtyStatementsRunAsTwentyFourThenSix) {
  std::string source;
  for (int s = 1; s <= 30; ++s) source += "S" + std::to_string(s) + ";";
  Context cx = ChunkOf(source);
  ASSERT_TRUE(cx.Interp.ChunkPending);
  EXPECT_EQ(cx.Interp.StagingCard[1].View(), "S1;");
  EXPECT_EQ(cx.Interp.StagingCard[24].View(), "S24;");

  TakeNextChunk(cx);
  ASSERT_TRUE(cx.Interp.ChunkPending);
  EXPECT_EQ(Rows(cx.Interp.StagingCard, 7),
            (std::vector<std::string>{"S25;", "S26;", "S27;", "S28;", "S29;", "S30;", " ;"}));

  TakeNextChunk(cx);
  EXPECT_FALSE(cx.Interp.ChunkPending);
  EXPECT_EQ(cx.Interp.StagingCard, CardText{});
}

TEST(TakeNextChunk, ContinuedRowsKeepTheirText) {
  Context cx;
  cx.Interp.Card[1] = "  HEADS";
  cx.Interp.Card[2] = "SQUARE THRU 4;";
  cx.Interp.Card[3] = "SIDES";
  cx.Interp.Card[4] = "PASS THRU; RECYCLE;";
  TakeNextChunk(cx);
  EXPECT_EQ(
      Rows(cx.Interp.StagingCard, 4),
      (std::vector<std::string>{"HEADS SQUARE THRU 4;", "SIDES PASS THRU;", " RECYCLE;", ""}));
}

TEST(TakeNextChunk, TakesAStatementLeftAloneOnTheLastRow) {
  Context cx;
  cx.Interp.Card[50] = "SWING THRU;";
  TakeNextChunk(cx);
  EXPECT_TRUE(cx.Interp.ChunkPending);
  EXPECT_EQ(cx.Interp.StagingCard[1].View(), "SWING THRU;");
  EXPECT_TRUE(cx.Interp.Card[50].Empty());

  TakeNextChunk(cx);
  EXPECT_FALSE(cx.Interp.ChunkPending);
}

TEST(StatementRows, RunFromTheStartToTheFirstSemicolon) {
  CardText card;
  card[2] = "HEADS";
  card[3] = "SQUARE THRU 4;";
  card[4] = "SIDES;";
  auto span = [&](int from) {
    std::vector<int> rows;
    for (int row : StatementRows(card, from)) rows.push_back(row);
    return rows;
  };
  EXPECT_EQ(span(1), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(span(4), (std::vector<int>{4}));
  EXPECT_EQ(span(5).size(), 46u);  // no ";" below: up to row 50
  EXPECT_EQ(span(50), (std::vector<int>{50}));
  EXPECT_TRUE(span(51).empty());
  EXPECT_TRUE(span(0).empty());
}

// The used rows are found from any row on, wherever they lie among the empty ones, and
// emptying the card reaches every one of them, the last row included.
TEST(NextUsedRow, FindsEveryUsedRowAndClearRowsEmptiesThem) {
  const std::vector<std::vector<int>> layouts = {
      {}, {1}, {50}, {4, 5}, {3, 47}, {46, 47, 48, 49, 50}, {2, 9, 10, 33, 49}};
  for (const std::vector<int>& used : layouts) {
    CardText card;
    for (int row : used) card[row] = "X;";
    for (int from = 1; from <= CardRows + 1; ++from) {
      int want = CardRows + 1;
      for (int row : used)
        if (row >= from && row < want) want = row;
      EXPECT_EQ(NextUsedRow(card, from), want) << "from " << from;
    }
    ClearRows(card);
    EXPECT_EQ(card, CardText{});
  }
}

TEST(ConsumeStatement, EmptiesTheStatementAndStopsOnItsLastRow) {
  Context cx;
  cx.Interp.Card[1] = "HEADS";
  cx.Interp.Card[2] = "SQUARE THRU 4;";
  cx.Interp.Card[3] = " SIDES HALF SASHAY;";
  ConsumeStatement(cx);
  EXPECT_EQ(cx.Interp.CurrentLine, 2);
  EXPECT_TRUE(cx.Interp.Card[1].Empty());
  EXPECT_TRUE(cx.Interp.Card[2].Empty());
  EXPECT_TRUE(HasPendingStatement(cx));

  // The next statement starts on the emptied row and runs on to the next ";".
  ConsumeStatement(cx);
  EXPECT_EQ(cx.Interp.CurrentLine, 3);
  EXPECT_FALSE(HasPendingStatement(cx));

  cx.Interp.CurrentLine = 51;
  cx.Interp.Card[50] = "RECYCLE;";
  ConsumeStatement(cx);
  EXPECT_EQ(cx.Interp.Card[50].View(), "RECYCLE;");
  EXPECT_FALSE(HasPendingStatement(cx));
}

TEST(HasPendingStatement, IgnoresBlanksAndBareSemicolons) {
  Context cx;
  cx.Interp.Card[4] = "  ;  ";
  cx.Interp.Card[9] = ";;";
  cx.Interp.Card[12] = " ";
  EXPECT_FALSE(HasPendingStatement(cx));
  cx.Interp.Card[30] = "; ;";
  EXPECT_TRUE(HasPendingStatement(cx));
  cx.Interp.CurrentLine = 31;
  EXPECT_FALSE(HasPendingStatement(cx));
}

struct BeatCase {
  const char* line;
  int32_t before;
  bool present;
  int32_t after;
};

TEST(ApplyBeatTag, SetsTheCountAndMakesItEven) {
  const BeatCase cases[] = {
      {"<BEAT=7> ;", 0, true, 8},
      {"SQUARE THRU <BEAT=12> 2 ;", 3, true, 12},
      {"<BEAT=X> ;", 5, true, 6},
      {"<BEAT=X> ;", 4, true, 4},
      {"<BEAT=> ;", 4, true, 4},
      {"<BEAT=1 2> ;", 4, true, 4},
      {"<BEAT=-4> ;", 10, true, -4},  // a signed number is a number too
      {"<BEAT=-3> ;", 10, true, -2},
      {"<BEAT=+6> ;", 1, true, 6},
      {"<BEAT=-> ;", 3, true, 4},
      {"<BEAT=-2147483648> ;", 0, true, -2147483648},
      {"<BEAT=-2147483649> ;", 0, true, 0},
      {"<BEAT=5", 0, true, 6},         // the first character is taken even when it ends the row
      {"<BEAT=34", 0, true, 4},        // later ones only before the row's last character
      {"HEADS <BEAT=", 10, true, 10},  // "=" ends the row: nothing to read
      {"HEADS <BEAT=", 9, true, 10},
      {"<BEAT=2147483646> ;", 0, true, 2147483646},
      {"<BEAT=2147483647> ;", 20, true, 20},
      {"<BEAT=99999999999999> ;", 20, true, 20},
      {"<BEAT 7> ;", 7, false, 7},
  };
  for (const BeatCase& c : cases) {
    Context cx;
    cx.Session.BeatCount = c.before;
    EXPECT_EQ(ApplyBeatTag(cx, c.line), c.present) << c.line;
    EXPECT_EQ(cx.Session.BeatCount, c.after) << c.line;
  }
}

TEST(ApplyBeatTag, ReadsOnlyInsideTheRow) {
  // The tag's "=" is the row's last character; the bytes after it belong to another text.
  std::string buffer = "HEADS <BEAT=42> ;";
  std::string_view row(buffer.data(), buffer.find('=') + 1);
  Context cx;
  cx.Session.BeatCount = 6;
  EXPECT_TRUE(ApplyBeatTag(cx, row));
  EXPECT_EQ(cx.Session.BeatCount, 6);
}

// Deterministic bytes of every value, for the hostile-input pass below.
std::string NoiseLine(uint32_t& seed, size_t length) {
  std::string s(length, '\0');
  for (char& c : s) {
    seed = seed * 1664525u + 1013904223u;
    c = static_cast<char>(seed >> 24);
  }
  return s;
}

TEST(CardLinesInput, AnyBytesAreReadWithoutHarm) {
  uint32_t seed = 12345;
  std::vector<std::string> sources = {
      std::string(10000, ';'),
      std::string(10000, '{'),
      "<<<<BEAT=",
      "{ unclosed <F",
      "}}}} ;;;; <BEAT=;<BEAT=",
      std::string("\0;\0;", 4),
      "<BEAT=" + std::string(200, '9'),
  };
  for (int n = 0; n < 200; ++n) sources.push_back(NoiseLine(seed, (n * 97) % 10000));
  for (const std::string& source : sources) {
    Context cx;
    PrepareCardLine(cx.Interp.Card, source);
    NormaliseCard(cx.Interp.Card, cx.Interp.CommentOpen);
    for (int chunk = 0; chunk < 200; ++chunk) {
      TakeNextChunk(cx);
      if (!cx.Interp.ChunkPending) break;
      CardText rest = cx.Interp.Card;
      cx.Interp.Card = cx.Interp.StagingCard;
      cx.Interp.CurrentLine = 1;
      for (int statement = 0; statement < CardRows; ++statement) {
        for (int row : CurrentStatementRows(cx)) ApplyBeatTag(cx, cx.Interp.Card[row]);
        ConsumeStatement(cx);
        if (!HasPendingStatement(cx)) break;
      }
      for (int row = 1; row <= CardRows; ++row) EXPECT_LE(cx.Interp.Card[row].Size(), 128u);
      cx.Interp.Card = rest;
    }
    EXPECT_FALSE(cx.Interp.ChunkPending) << "chunks never ran out";
    EXPECT_EQ(cx.Session.BeatCount % 2, 0);
  }
}

}  // namespace
}  // namespace velmora
