// The Card of command rows: filling, normalising, cutting into statements, consuming them,
// and the one way every scanner walks the rows of a statement.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/context.h"
#include "engine/interp_state.h"

namespace velmora {

// Row numbers First..Last of one statement; empty when First > Last.
// (A plain struct rather than std::views::iota: the fuzzing compiler cannot use the standard
// library's ranges.)
struct StatementRowRange {
  struct Iterator {
    int Row;
    int operator*() const { return Row; }
    Iterator& operator++() {
      ++Row;
      return *this;
    }
    friend bool operator==(const Iterator&, const Iterator&) = default;
  };
  int First = 1;
  int End = 1;  // one past the last row
  StatementRowRange() = default;
  StatementRowRange(int first, int end) : First(first), End(end < first ? first : end) {}
  Iterator begin() const { return {First}; }
  Iterator end() const { return {End}; }
  bool empty() const { return End == First; }
  int size() const { return End - First; }
  int front() const { return First; }
  int back() const { return End - 1; }
};

// The rows of the statement that begins at row `from`: from there up to and including the first
// row holding ";", or up to row 50. Nothing when `from` lies outside 1..50.
StatementRowRange StatementRows(const CardText& card, int from);

// The statement at cx.Interp.CurrentLine, as the recogniser and the concept scanners read it.
StatementRowRange CurrentStatementRows(const Context& cx);

// The same statement seen from row 1: the rows of statements already executed are empty.
StatementRowRange StatementRowsFromTop(const Context& cx);

// The first row from `row` on (row >= 1) that is not empty, or CardRows + 1.
int NextUsedRow(const CardText& card, int row);

// Empties every row.
void ClearRows(CardText& card);

// Row 1 := text followed by " ; ", rows 2..50 a single blank each.
void PrepareCardLine(CardText& card, std::string_view text);

// Upper-cases one row and removes its comments; commentOpen carries a "{" across rows.
void NormaliseLine(CardLine& line, bool& commentOpen);

// Normalises rows 1..50. The comment state is the caller's, so a second pass over a rewritten
// card can start with no comment open without losing the state of the first pass.
void NormaliseCard(CardText& card, bool& commentOpen);

// Moves up to 24 statements of cx.Interp.Card into cx.Interp.StagingCard and sets ChunkPending
// when it took any.
void TakeNextChunk(Context& cx);

// The same move from `from` into `to`, where the rows of `from` after fromRows are empty; `to`
// is emptied first. Returns whether it took any statement.
bool TakeChunk(CardText& from, int fromRows, CardText& to);

// Some row from CurrentLine to 50 holds more than blanks, ";" or ";;".
bool HasPendingStatement(const Context& cx);

// Empties the statement at CurrentLine and leaves CurrentLine on its last row.
void ConsumeStatement(Context& cx);

// The "<BEAT=n>" tag of one row: sets BeatCount to n when n reads as a number that can be made
// even without overflow, then makes an odd BeatCount even. Returns whether the tag was present.
bool ApplyBeatTag(Context& cx, std::string_view line);

}  // namespace velmora
