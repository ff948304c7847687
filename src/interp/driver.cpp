/*
 * Dances the statements of the Card one at a time, with the square, the flags and the dancer sets
 * all kept in the shared Context. For a statement, the concept words and designators are read
 * first, then the number and the call code, because the concept steps, the call and the finishing
 * steps rely on them. The dispatch table supplies the movements, and a slot left empty there is
 * passed over. Once danced, the statement is taken off the Card, a WHILE pair is merged, and only
 * then is the resulting square checked, reported and counted.
 */
#include "interp/driver.h"

#include <algorithm>
#include <string>

#include "calls/call_table.h"
#include "calls/dispatch_table.h"
#include "calls/engines/pass_thru.h"
#include "calls/engines/touch_hinge.h"
#include "engine/formation_analysis.h"
#include "engine/movement.h"
#include "engine/problems.h"
#include "engine/recognisers.h"
#include "engine/reference_points.h"
#include "engine/spacing.h"
#include "engine/square_state.h"
#include "interp/beats.h"
#include "interp/card_lines.h"
#include "interp/designators.h"
#include "interp/levels.h"
#include "interp/numbers.h"
#include "interp/position_text.h"
#include "interp/recogniser.h"

namespace velmora {

namespace {

bool CallIs(int16_t code, Trait t) { return CallInfoFor(code).Is(t); }

DancerSet GroupUnion(const Context& cx) {
  DancerSet u;
  for (int d = 1; d <= 8; ++d)
    u[d] = static_cast<int16_t>(cx.Interp.FirstGroup[d] + cx.Interp.SecondGroup[d]);
  return u;
}

// Falls back on the two groups, so a statement whose designators left the active set empty still
// has dancers to record for WHILE and Cross.
DancerSet ActiveOrUnion(const Context& cx) {
  return SetSize(cx.ActiveDancers) == 0 ? GroupUnion(cx) : cx.ActiveDancers;
}

bool StatementHolds(const Context& cx, std::string_view word) {
  for (int row : CurrentStatementRows(cx))
    if (Contains(cx.Interp.Card[row], word)) return true;
  return false;
}

// Rows are trimmed and blank ones dropped, so "  HEADS " followed by "SQUARE THRU 4" becomes
// "HEADS SQUARE THRU 4".
std::string StatementText(const Context& cx) {
  std::string text;
  for (int row : CurrentStatementRows(cx)) {
    std::string_view t = Trim(cx.Interp.Card[row]);
    if (t.empty()) continue;
    if (!text.empty()) text += ' ';
    text += t;
  }
  return text;
}

// Skips an empty table slot. Callers add the beats themselves, so the count grows even when
// nothing was danced.
template <typename Move, typename... Args>
void Run(const Move& move, Context& cx, Args&&... args) {
  if (move) move(cx, std::forward<Args>(args)...);
}

void BeforeTheCall(Context& cx, int16_t code) {
  const ConceptMoves& moves = TheDispatchTable().Concepts;
  ConceptFlags& c = cx.Concepts;
  // The pending hinge is good for one statement: the flag is dropped even when the call or the
  // number of active dancers rules the hinge out.
  if (cx.Interp.PendingHinge) {
    cx.Interp.PendingHinge = false;
    if (SetSize(cx.ActiveDancers) == 8 && CallIs(code, TakesPendingHinge)) {
      // Mirror is forced on for this hinge alone and then put back, so the call that follows sees
      // the value its own statement set.
      const bool mirror = c.Mirror;
      c.Mirror = true;
      Hinge(cx, AllDancers, cx.PivotPoints, 3);
      c.Mirror = mirror;
    }
  }
  if (c.Ferris) {
    SpreadToTwo(cx, cx.ActiveDancers);
    StepForward(cx, cx.ActiveDancers, 2);
    AddBeats(cx, 2);
  }
  // Cloverleaf changes the active set, and the call then goes to those it dropped. If 1, 2, 3 and
  // 4 were active and it leaves 1 and 2, the call is for 3 and 4; if it drops nobody, the active
  // set ends up empty.
  if (c.Clover && moves.Cloverleaf) {
    const DancerSet remembered = cx.ActiveDancers;
    moves.Cloverleaf(cx, cx.ActiveDancers, cx.GroupCentres);
    DancerSet others;
    for (int d = 1; d <= 8; ++d)
      if (remembered.Has(d) && !cx.ActiveDancers.Has(d)) others.Add(d);
    cx.ActiveDancers = others;
  }
  // Most statements take none of the steps below: the table is not built for them.
  if (!(c.AndTransfer || c.Rotary || c.RimsTrade || c.Dodge || c.Explode || c.Twist || c.Vertical ||
        c.AndWheel))
    return;
  struct Step {
    bool on;
    const SetMove& move;
    int beats;
  };
  // Array order is dancing order: each step starts from the formation the one before it left, so
  // moving a row changes statements that hold two of these concepts. The conditions are evaluated
  // while the array is built, before any step runs. AndTransfer with Twist adds 4 + 4 = 8 beats.
  const Step steps[] = {
      {c.AndTransfer, moves.ConceptAndTransfer, 4},
      {c.Rotary, moves.ConceptRotary, 10},
      {c.RimsTrade, moves.ConceptRimsTrade, 2},
      {c.Dodge, moves.ConceptDodge, 0},
      {c.Explode, moves.ConceptExplode, 4},
      {c.Twist, moves.TwistStep, 4},
      {c.Vertical && !CallIs(code, NoVerticalStep), moves.ConceptVertical, 2},
      {c.AndWheel && !CallIs(code, NoAndWheelStep), moves.AndWheelStep, 4},
  };
  for (const Step& s : steps) {
    if (!s.on) continue;
    Run(s.move, cx, cx.ActiveDancers);
    AddBeats(cx, s.beats);
  }
}

// A code without an entry leaves the square alone; ReportRecognition tells the user about it
// later.
void Dispatch(Context& cx, int16_t code) {
  const DispatchTable& table = TheDispatchTable();
  if (table.Has(code)) table.Calls[static_cast<size_t>(code)](cx);
}

// `dancers` are the statement's dancers as the call received them: the pass engine empties
// the global set, and the steps after the call still belong to those dancers. `rollWord` is
// RollTest of the statement, read before the call: no call changes the card's text.
void AfterTheCall(Context& cx, int16_t code, DancerSet dancers, bool rollWord) {
  const ConceptMoves& moves = TheDispatchTable().Concepts;
  ConceptFlags& c = cx.Concepts;
  const std::string_view action = cx.Interp.ActionText;
  // Mirror is switched off here for the remaining steps too. A call number of 3 costs 6 beats,
  // while 0, meaning no number, costs a flat 10.
  if ((action == "WEAVE" && !CallIs(code, NoWeaveStep)) || action == "WRONG WAY GRAND" ||
      action == "RIGHT AND LEFT GRAND") {
    c.Mirror = false;
    Run(moves.GrandCircle, cx, cx.Interp.CallNumber);
    AddBeats(cx, cx.Interp.CallNumber == 0 ? 10 : 2 * cx.Interp.CallNumber);
  }
  if (!CallIs(code, NoRollStep)) {
    // Set again from the word read before the call, so whatever the call did to the flag does not
    // decide the roll.
    cx.Interp.RollFollows = rollWord;
    if (cx.Interp.RollFollows) {
      if (c.Couples)
        CouplesRollQuarter(cx, dancers, 1);
      else
        RollQuarter(cx, dancers, 1);
      AddBeats(cx, 1);
      MakeBeatCountEven(cx);
    }
    // A reference, so the tests below judge the formation after any roll. Calls marked NoRollStep
    // skip this tidying along with the roll.
    const Formation& f = cx.CurrentFormation;
    if (NeedsOutsideSpread(f))
      SpreadOutsides(cx);
    else if (AllInColumnsOfFour(f) && MaxAbsX(f) != MaxAbsY(f))
      NormaliseFormation(cx);
  }
  if (c.Spread) {
    Run(moves.ConceptSpread, cx, dancers);
    AddBeats(cx, 2);
  }
  ResolveOverlaps(cx);
  if (cx.Interp.SquareUpAfter) SquareUp(cx);
  if (c.YourNeighbor && !CallIs(code, NoYourNeighborStep)) {
    Run(moves.YourNeighborFinish, cx, dancers);
    AddBeats(cx, 4);
  }
  if (c.Axle) {
    Run(moves.AxleFinish, cx);
    AddBeats(cx, 8);
  }
  if (c.Windmill && !CallIs(code, OwnWindmill)) {
    // The blank in " IN" keeps the letters inside a word such as "LINES" from matching. The loop
    // does not stop at a match, so a statement with two of these words runs the finish twice, yet
    // the 4 beats are added once.
    static constexpr struct {
      const char* word;
      int direction;
    } directions[] = {{"AHEAD", 0}, {" IN", 16}, {"OUT", 17}, {"RIGHT", 3}, {"LEFT", 2}};
    for (const auto& d : directions)
      if (StatementHolds(cx, d.word)) Run(moves.WindmillFinish, cx, d.direction);
    AddBeats(cx, 4);
  }
  if (c.Stretch) Run(moves.StretchFinish, cx, dancers);
  if (c.TheK) {
    Run(moves.ConceptTheK, cx);
    AddBeats(cx, 2);
  }
  if (c.Cross && !c.Clover && !CallIs(code, OwnCross)) {
    Run(moves.ConceptCross, cx, cx.Interp.CrossSet);
    AddBeats(cx, 2);
  }
  if (!cx.Interp.RollFollows && !CallIs(code, KeepsCircled)) {
    cx.Session.CircledLeft = false;
    cx.Session.CircledRight = false;
  }
  if (cx.Session.AutoAdjust && code != 0) AutoAdjustFormation(cx);
  // These run after the automatic adjustment, which therefore judges the square before it is
  // spread into the butterfly or O shape.
  if (c.Butterfly) Run(moves.SpreadButterfly, cx);
  if (c.OConcept) Run(moves.SpreadO, cx);
}

// Walks the whole Card rather than the current statement's rows, redrawing after each line so that
// the display follows every change.
void ReadPositionBlock(Context& cx) {
  for (int row = 1; row <= CardRows; ++row) {
    if (cx.Interp.Card[row].Empty()) continue;
    EraseSquare(cx);
    ReadPositionLine(cx.Interp.Card[row], cx.CurrentFormation);
    DrawSquare(cx);
  }
}

// Builds the joint result from the common start: dancers of neither half stay where they began,
// and a dancer named in both takes the place the second half gave. The start formation and
// ShowMoves are restored before the erase, so that the erase applies to the square from before the
// pair.
void MergeWhilePair(Context& cx) {
  Interpreter& in = cx.Interp;
  const Formation second = cx.CurrentFormation;
  cx.CurrentFormation = in.WhileStart;
  cx.Session.ShowMoves = in.WhileSavedShowMoves;
  EraseSquare(cx);
  for (int d = 1; d <= 8; ++d) {
    if (in.WhileFirstDancers.Has(d)) cx.CurrentFormation[d] = in.WhileFirstResult[d];
    if (in.WhileSecondDancers.Has(d)) cx.CurrentFormation[d] = second[d];
  }
  in.WhilePending = false;
  DrawSquare(cx);
}

// 'CIRCLE BY 1/4 AND SQUARE THRU 2' leaves 'SQUARE THRU 2' as the next statement.
void ChainCircleBy(Context& cx) {
  Interpreter& in = cx.Interp;
  const std::string_view text = in.ActionText;
  const size_t by = Pos("BY", text), andAt = Pos("AND", text);
  if (by == 0 || andAt == 0) return;
  // Positions count from 1 and 0 means not found. In the example above BY is at 8 and AND at 15,
  // so from is max(10, 19) = 19, the S of SQUARE. Taking the larger keeps the cut behind both
  // words.
  const size_t from = std::max(by + 2, andAt + 4);
  in.Card[in.CurrentLine] = Copy(text, from, text.size());
}

constexpr int ImpossibleFormation = 5;

// Who stands on whose spot, as "2 and 5 at (1, -1)", one entry a pair.
std::string SharedSpots(const Formation& f) {
  // A quick way out that spares the pair comparison. It must not answer no while two dancers share
  // a spot, or the collision goes unnoticed.
  if (!MaySharePlaces(f)) return {};
  std::string spots;
  // Starting j above i lists a pair once; three dancers 2, 5 and 7 on one spot give three entries.
  for (int i = 1; i <= 8; ++i)
    for (int j = i + 1; j <= 8; ++j) {
      if (f[i].X != f[j].X || f[i].Y != f[j].Y) continue;
      if (!spots.empty()) spots += "; ";
      spots += std::to_string(i) + " and " + std::to_string(j) + " at (" + std::to_string(f[i].X) +
               ", " + std::to_string(f[i].Y) + ")";
    }
  return spots;
}

// A written statement has its collisions reported even when moves are hidden; an unwritten one is
// checked only while moves are shown, and then only the question is posed.
void ImpossiblePositionCheck(Context& cx, bool report) {
  // Nothing is asked, sounded or reported then.
  if (!report && !cx.Session.ShowMoves) return;
  const Formation& f = cx.CurrentFormation;
  const std::string spots = SharedSpots(f);
  if (spots.empty()) return;
  if (report)
    ReportProblem(cx, {ProblemKind::Collision, ImpossibleFormation,
                       std::string(ProblemText(ImpossibleFormation)), "dancers " + spots});
  for (int i = 1; i <= 8; ++i)
    for (int j = 1; j <= 8; ++j)
      if (i != j && f[i].X == f[j].X && f[i].Y == f[j].Y)
        PoseProblemQuestion(cx, ImpossibleFormation);
}

// A call that would take a dancer off the floor is not danced: the square stays as it was.
void KeepOnTheFloor(Context& cx, const Formation& before) {
  // Both signs count: a dancer marked in StoppedAtEdge refuses the call even if the final
  // formation lies within the floor.
  if (SetSize(cx.StoppedAtEdge) == 0 && OnTheFloor(cx.CurrentFormation)) return;
  std::string who;
  for (int d = 1; d <= 8; ++d)
    if (cx.StoppedAtEdge.Has(d) || !OnTheFloor(cx.CurrentFormation[d]))
      who += (who.empty() ? "" : ", ") + std::to_string(d);
  ReportProblem(cx, {ProblemKind::Bounds, FloorLimit,
                     "This call would take dancers more than " + std::to_string(FloorLimit) +
                         " units from the centre; the square stays as it was before it.",
                     "dancers " + who});
  // The erase has to come before the restore, since it works on the current formation. For the
  // second half of a WHILE, the restored square is the result of the first half.
  EraseSquare(cx);
  cx.CurrentFormation = before;
  DrawSquare(cx);
}

// Whether the statement holds anything but blanks, ";" and tags.
bool HoldsWords(std::string_view text) {
  // The flag goes up before the test and down after it, so neither bracket counts as a word. "<b>
  // ;" gives false, "<b>HEADS" gives true at the H, and a "<" that is never closed hides the rest.
  bool inTag = false;
  for (char c : text) {
    if (c == '<') inTag = true;
    if (!inTag && c != ' ' && c != ';') return true;
    if (c == '>') inTag = false;
  }
  return false;
}

// Code 0 alone is not reported as a problem: the action text must also be empty, the square
// unmoved and real words present.
void ReportRecognition(Context& cx, int16_t code, std::string_view text, bool positionMode,
                       bool squareMoved) {
  if (positionMode) return;
  if (code != 0) {
    if (!TheDispatchTable().Has(code))
      ReportProblem(cx, {ProblemKind::NotImplemented, code,
                         std::string(CallInfoFor(code).Name) + " is recognised but not danced yet",
                         std::string(text)});
    return;
  }
  // A statement of concept words alone still dances their movements.
  if (cx.Interp.ActionText.Empty() && !squareMoved && HoldsWords(text))
    ReportProblem(cx, {ProblemKind::Unrecognised, 0, "No call is recognised in this statement",
                       std::string(text)});
}

void ExecuteStatement(Context& cx) {
  Interpreter& in = cx.Interp;
  const Formation before = cx.CurrentFormation;
  cx.StoppedAtEdge = NoDancers;
  // Read before ScanConcepts, which may turn WhilePending on for this very statement; here it can
  // only come from an earlier one. The second half then starts from the same formation as the
  // first.
  const bool secondHalf = in.WhilePending;
  if (secondHalf) {
    in.WhileFirstResult = cx.CurrentFormation;
    cx.CurrentFormation = in.WhileStart;
  }
  // Copied now because ConsumeStatement takes the statement off the Card before the reports quote
  // it.
  const std::string text = StatementText(cx);

  cx.ActiveDancers = AllDancers;
  DeferReferenceTables(cx);
  in.ActionText.Clear();
  in.CallCode = 0;
  cx.Session.WarningShown = false;
  ScanConcepts(cx);
  SelectDancers(cx);

  if (in.WhilePending) {
    if (secondHalf) {
      in.WhileSecondDancers = ActiveOrUnion(cx);
    } else {
      // The first half is danced unseen; MergeWhilePair restores the saved setting and draws both
      // halves together.
      in.WhileSavedShowMoves = cx.Session.ShowMoves;
      cx.Session.ShowMoves = false;
      in.WhileFirstDancers = ActiveOrUnion(cx);
      in.WhileStart = cx.CurrentFormation;
    }
  }

  in.CallNumber = ParseNumber(cx);
  const int16_t code = Recognise(cx);
  in.CallCode = code;

  const bool rollWord = RollTest(cx, code);
  in.RollFollows = rollWord;
  if (!in.RollFollows && code != 0 && !CallIs(code, KeepsTurnMarks)) ClearTurnMarks(cx);

  // MaxLevelUsed only ever rises below, so a value above 12 is first brought down to 1; otherwise
  // it would hide the levels of later calls.
  if (cx.Session.MaxLevelUsed > 12) cx.Session.MaxLevelUsed = 1;
  const int level = CallLevel(cx, code);
  if (level > cx.Session.MaxLevelUsed) cx.Session.MaxLevelUsed = static_cast<uint8_t>(level);

  if (SetSize(cx.ActiveDancers) == 0 && !CallIs(code, KeepsEmptySet))
    cx.ActiveDancers = GroupUnion(cx);
  if (cx.Concepts.Butterfly || cx.Concepts.OConcept)
    Run(TheDispatchTable().Concepts.CompressForShape, cx, cx.ActiveDancers);
  // Saved before the call can change the active set, because ConceptCross runs after it.
  if (cx.Concepts.Cross) in.CrossSet = ActiveOrUnion(cx);

  const bool positionMode = cx.Session.PositionMode;
  if (positionMode) {
    ReadPositionBlock(cx);
  } else {
    BeforeTheCall(cx, code);
    // Deferred a second time because the concept steps may have moved dancers since the first.
    DeferReferenceTables(cx);
    if (in.ActionText.View() == "ADJUST THAR") {
      AdjustToThar(cx);
    } else if (in.ActionText.View() == "MAKE LINES") {
      MakeLinesAdjust(cx);
      SpreadToTwo(cx, cx.ActiveDancers);
    }
    if (CallOf(code) == Call::CircleBy) {
      const CircleAmounts amounts = ParseCircleBy(cx, in.ActionText, code);
      in.CircleByFirst = amounts.First;
      in.CircleBySecond = amounts.Second;
    }
    // Taken after BeforeTheCall, which may have replaced the active set for Clover.
    const DancerSet dancers = cx.ActiveDancers;
    Dispatch(cx, code);
    AfterTheCall(cx, code, dancers, rollWord);
  }

  // Must come before ChainCircleBy, which writes the remaining call into the current row;
  // consuming afterwards would take that new statement away. Merging before KeepOnTheFloor lets
  // the floor test see the combined square.
  ConsumeStatement(cx);
  if (secondHalf) MergeWhilePair(cx);
  if (CallOf(code) == Call::CircleBy && ParseCircleBy(cx, in.ActionText, code).Second == 0)
    ChainCircleBy(cx);
  KeepOnTheFloor(cx, before);
  // A blank card line leaves a statement of blanks and ";" that nobody wrote.
  const bool written = text.find_first_not_of("; ") != std::string::npos;
  ReportRecognition(cx, code, text, positionMode, !(cx.CurrentFormation == before));
  BeatsForCall(cx, code, in.CallNumber);
  CheckLevel(cx, code);
  ImpossiblePositionCheck(cx, written);
  if (written) cx.Out().StatementExecuted(text, code, cx.CurrentFormation);
}

}  // namespace

namespace {

// Whether the word stands at i: the words are a few letters long, and a plain loop is cheaper
// than a call to compare them.
bool WordAt(std::string_view line, size_t i, std::string_view word) {
  // Needs i to be no greater than the line's size, as the subtraction is unsigned; RollTest's loop
  // bound guarantees it.
  if (word.size() > line.size() - i) return false;
  for (size_t k = 0; k < word.size(); ++k)
    if (line[i + k] != word[k]) return false;
  return true;
}

}  // namespace

bool RollTest(const Context& cx, int16_t code) {
  if (CallIs(code, NoRollStep)) return false;
  // The flags span all rows, so ALLEMAND on one row and ALAMO on another still count as a roll.
  bool roll = false, allemand = false, alamo = false;
  for (int row : StatementRowsFromTop(cx)) {
    const std::string_view line = cx.Interp.Card[row];
    // One pass looks for all four words: each starts with "R" or "A" and is 5 letters or more.
    for (size_t i = 0; i + 5 <= line.size(); ++i) {
      if (line[i] == 'R') {
        // The blank or semicolon is part of the word, so "ROLLAWAY" does not match.
        roll = roll || WordAt(line, i, "ROLL ") || WordAt(line, i, "ROLL;");
      } else if (line[i] == 'A') {
        allemand = allemand || WordAt(line, i, "ALLEMAND");
        alamo = alamo || WordAt(line, i, "ALAMO");
      }
    }
  }
  if (allemand && alamo) roll = true;
  // Tested last, so the trait also overrules the ALLEMAND and ALAMO pair.
  return roll && !CallIs(code, IgnoresRollWord);
}

// Each test looks at the formation left by the step before it, so the order matters. The active
// set is left at all eight dancers, which later steps of the same statement will see.
void AutoAdjustFormation(Context& cx) {
  cx.ActiveDancers = AllDancers;
  if (LooksLikeSquaredSet(cx.CurrentFormation)) SquareUp(cx);
  if (ColumnsAroundCentreLine(cx.CurrentFormation) || AllInLinesOfFour(cx.CurrentFormation))
    SpreadToTwo(cx, cx.ActiveDancers);
  if (AllInColumnsOfFour(cx.CurrentFormation)) NormaliseFormation(cx);
  if (MixedLinesAndColumns(cx.CurrentFormation)) TidyMixedFormation(cx);
  if (NeedsOutsideSpread(cx.CurrentFormation)) SpreadOutsides(cx);
}

void ExecuteCard(Context& cx) {
  // Both flags pass from one statement to the next within a card, so they are cleared here to keep
  // an earlier card from affecting this one.
  cx.Interp.PendingHinge = false;
  cx.Interp.CurrentLine = 1;
  cx.Interp.WhilePending = false;
  // The loop body runs before the test, so even an empty Card goes through one statement, and a
  // stop request takes effect only between statements.
  do {
    ExecuteStatement(cx);
  } while (HasPendingStatement(cx) && !cx.Session.StopRequested);
  // A WHILE whose second half never came keeps its first half danced, and the square is shown
  // again rather than left silently undrawn.
  if (cx.Interp.WhilePending) {
    cx.Interp.WhilePending = false;
    cx.Session.ShowMoves = cx.Interp.WhileSavedShowMoves;
    DrawSquare(cx);
  }
}

}  // namespace velmora
