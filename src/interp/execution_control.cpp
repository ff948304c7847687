#include "interp/execution_control.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "engine/square_state.h"
#include "interp/alias_expansion.h"
#include "interp/card_lines.h"
#include "interp/driver.h"
#include "settings/aliases.h"

namespace velmora {

std::vector<std::string> CardLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, std::min<size_t>(i - start, CardLine::Limit)));
    if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  return lines;
}

void PrepareAndRunChunks(Context& cx, std::string_view line, const AliasList* aliases,
                         const std::function<void(Context&)>& runChunk) {
  Interpreter& in = cx.Interp;
  // As PrepareCardLine and NormaliseCard do, for the only row in use.
  in.Card[1] = line;
  in.Card[1] += " ; ";
  NormaliseLine(in.Card[1], in.CommentOpen);
  // The expanded card waits in the staging rows and each chunk is taken from there into the
  // Card, so the Card holds the chunk and the staging rows the rest of the card while it runs,
  // as if the two had been exchanged row by row around each run.
  const int rows = ExpandAliasesInto(in.Card[1], in.StagingCard, aliases);
  in.ChunkPending = true;
  while (in.ChunkPending) {
    in.ChunkPending = TakeChunk(in.StagingCard, rows, in.Card);
    if (!in.ChunkPending) break;
    runChunk(cx);
  }
}

void InterpretCommandLine(Context& cx, std::string_view line, const AliasList* aliases) {
  cx.Session.ExecutingFlag = true;
  PrepareAndRunChunks(cx, line, aliases, ExecuteCard);
}

namespace {

// Lines are cut at the same places CardLines cuts them; Next is where the following line
// starts (one past the end of the text after the last line).
struct LineCursor {
  std::string_view Text;
  size_t Next = 0;

  bool Done() const { return Next > Text.size(); }
  std::string_view Take() {
    const size_t start = Next;
    size_t i = start;
    // Every character above CR is neither line break, which settles nearly all in one test.
    while (i < Text.size() &&
           (static_cast<unsigned char>(Text[i]) > '\r' || (Text[i] != '\r' && Text[i] != '\n')))
      ++i;
    const std::string_view line = Text.substr(start, std::min<size_t>(i - start, CardLine::Limit));
    if (i + 1 < Text.size() && Text[i] == '\r' && Text[i + 1] == '\n') ++i;
    Next = i + 1;
    return line;
  }
};

// What alias expansion reads: the list and the compiled files it points to.
struct AliasKey {
  struct Entry {
    std::string Name;
    bool IsLeaf = false;
    int16_t TextNumber = 0;
    friend bool operator==(const Entry&, const Entry&) = default;
  };
  std::vector<Entry> Entries;
  std::string Directory, Starts, Texts;
  friend bool operator==(const AliasKey&, const AliasKey&) = default;
};

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

AliasKey AliasKeyOf(const AliasList* aliases) {
  AliasKey key;
  // Without entries no word is an alias and no file is read.
  if (aliases == nullptr || aliases->Entries.empty()) return key;
  for (const AliasEntry& e : aliases->Entries)
    key.Entries.push_back({std::string(e.Name.View()), e.IsLeaf, e.TextNumber});
  key.Directory = aliases->Directory.string();
  key.Starts = FileBytes(aliases->Directory / "ALIAS.INT");
  key.Texts = FileBytes(aliases->Directory / "ALIAS.TXT");
  return key;
}

// What a silent replay told its display, in order: a statement danced, or a problem found.
// The texts are kept one after another in one string and the problems in a list of their own,
// so that a statement's record costs no allocation of its own.
class StatementLog {
 public:
  size_t size() const { return records_.size(); }
  void clear() { Truncate(0); }
  // Keeps the first n records.
  void Truncate(size_t n) {
    if (n >= records_.size()) return;
    texts_.resize(records_[n].TextStart);
    problems_.resize(records_[n].ProblemStart);
    records_.resize(n);
  }
  void AddStatement(std::string_view text, int16_t code, const Formation& after) {
    records_.push_back({texts_.size(), text.size(), problems_.size(), code, false, after});
    texts_ += text;
  }
  void AddProblem(const Problem& p) {
    records_.push_back({texts_.size(), 0, problems_.size(), 0, true, {}});
    problems_.push_back(p);
  }
  // Tells the display the first n records again, in order.
  void Replay(size_t n, Display& to) const {
    for (size_t i = 0; i < n; ++i) {
      const Record& r = records_[i];
      if (r.IsProblem)
        to.ProblemFound(problems_[r.ProblemStart]);
      else
        to.StatementExecuted(std::string_view(texts_).substr(r.TextStart, r.TextSize), r.Code,
                             r.After);
    }
  }

 private:
  struct Record {
    size_t TextStart = 0, TextSize = 0;  // where the statement's text stands in texts_
    size_t ProblemStart = 0;             // problems_.size() when the record was added
    int16_t Code = 0;
    bool IsProblem = false;
    Formation After;
  };
  std::string texts_;
  std::vector<Problem> problems_;
  std::vector<Record> records_;
};

// The whole state of a silent replay after its first Lines lines, which end at Next.
struct Snapshot {
  size_t Lines = 0;
  size_t Next = 0;
  size_t Statements = 0;  // statements reported up to here
  Context State;
};

// How many card lines apart the snapshots of a replay are taken: a backup replays at most
// this many lines, and a 10,000-line card keeps a few hundred snapshots.
constexpr size_t SnapshotInterval = 32;

// The snapshots of the last silent replay, with what that replay started from. A snapshot
// stands for the replay of the card text before it; it is used again only for the same text
// before it, the same switches at the start and the same aliases, so it is the state a full
// replay would reach there.
struct ReplayMemory {
  bool Kept = false;
  Switches Start;
  AliasKey Aliases;
  std::string Text;
  std::vector<Snapshot> Snapshots;  // by increasing Lines
  StatementLog Statements;

  // The latest snapshot whose card text before it is unchanged in `text`.
  const Snapshot* Best(std::string_view text) const {
    const size_t common = static_cast<size_t>(
        std::mismatch(Text.begin(), Text.end(), text.begin(), text.end()).first - Text.begin());
    for (auto it = Snapshots.rbegin(); it != Snapshots.rend(); ++it) {
      if (it->Next > Text.size()) {
        if (text == Text) return &*it;
        continue;
      }
      if (it->Next > common) continue;
      // A line ended by a lone CR was told from one ended by CR LF by the character after it.
      if (Text[it->Next - 1] == '\r' && it->Next < text.size() && text[it->Next] == '\n') continue;
      return &*it;
    }
    return nullptr;
  }
};

ReplayMemory& MemoryOf(Context& cx) {
  if (!cx.Memory.Replays) cx.Memory.Replays = std::make_shared<ReplayMemory>();
  return *std::static_pointer_cast<ReplayMemory>(cx.Memory.Replays);
}

// Passes everything on to the real display and notes whether anything but a statement report
// reached it; the statements are kept so that a replay resumed from a snapshot reports them
// again. Every operation of Display is passed on here.
class ReplayScreen : public Display {
 public:
  ReplayScreen(Display& to, StatementLog& statements) : to_(to), statements_(statements) {}
  bool Touched = false;

  void EraseDancers(const Formation& f) override {
    Touched = true;
    to_.EraseDancers(f);
  }
  void DrawDancers(const Formation& f) override {
    Touched = true;
    to_.DrawDancers(f);
  }
  void ShowCommandStatus(std::string_view text) override {
    Touched = true;
    to_.ShowCommandStatus(text);
  }
  void ShowLevelLine(int maxLevelUsed, int32_t beatCount) override {
    Touched = true;
    to_.ShowLevelLine(maxLevelUsed, beatCount);
  }
  Answer Ask(const Question& q) override {
    Touched = true;
    return to_.Ask(q);
  }
  void PlayCue(int n, bool async) override {
    Touched = true;
    to_.PlayCue(n, async);
  }
  void Beep() override {
    Touched = true;
    to_.Beep();
  }
  void StatementExecuted(std::string_view text, int16_t code, const Formation& after) override {
    if (!Touched) statements_.AddStatement(text, code, after);
    to_.StatementExecuted(text, code, after);
  }
  void ProblemFound(const Problem& p) override {
    if (!Touched) statements_.AddProblem(p);
    to_.ProblemFound(p);
  }

 private:
  Display& to_;
  StatementLog& statements_;
};

// Everything a previous run left in the context goes, but the session's switches (reset as a
// replay resets them), the display and the context's own memory: the replay is the card
// danced from home whatever ran before.
void StartFromNothing(Context& cx) {
  Context fresh;
  fresh.Session = cx.Session;
  fresh.Session.WarningShown = false;
  fresh.Session.PhantomOn = false;
  fresh.Session.ExecutingFlag = true;
  fresh.Screen = cx.Screen;
  cx = fresh;
}

void Restore(Context& cx, const Snapshot& snapshot) {
  Display* screen = cx.Screen;
  cx = snapshot.State;
  cx.Screen = screen;
}

}  // namespace

void ReplayCard(Context& cx, std::string_view cardText, const AliasList* aliases,
                const LineObserver& afterLine) {
  Switches& s = cx.Session;
  s.BeatCount = 0;
  s.MaxLevelUsed = 1;
  // A replay is always the card danced from home: nothing a previous run left open carries over.
  s.StopRequested = false;
  s.PositionMode = false;
  s.AutoAdjust = false;
  s.CircledLeft = false;
  s.CircledRight = false;
  cx.Interp.CommentOpen = false;
  StartFromNothing(cx);
  EraseSquare(cx);
  ResetToHome(cx);
  DrawSquare(cx);

  LineCursor lines{cardText};
  size_t done = 0;
  // Only a replay that shows nothing and asks nothing is a function of its text alone.
  const bool silent = !cx.Session.ShowMoves;
  ReplayMemory* memory = silent ? &MemoryOf(cx) : nullptr;
  Display* const screen = cx.Screen;
  std::optional<ReplayScreen> recorder;
  if (memory) {
    AliasKey aliasKey = AliasKeyOf(aliases);
    const Snapshot* from = nullptr;
    if (memory->Kept && !afterLine && memory->Start == cx.Session && memory->Aliases == aliasKey)
      from = memory->Best(cardText);
    if (from) {
      Restore(cx, *from);
      memory->Statements.Replay(from->Statements, cx.Out());
      lines.Next = from->Next;
      done = from->Lines;
      memory->Statements.Truncate(from->Statements);
      memory->Snapshots.erase(memory->Snapshots.begin() + (from - memory->Snapshots.data()) + 1,
                              memory->Snapshots.end());
    } else {
      memory->Start = cx.Session;
      memory->Aliases = std::move(aliasKey);
      memory->Snapshots.clear();
      memory->Statements.clear();
    }
    memory->Kept = true;
    memory->Text = cardText;
    recorder.emplace(*screen, memory->Statements);
    cx.Screen = &*recorder;
  }
  auto keep = [&](size_t next) {
    Snapshot& snapshot = memory->Snapshots.emplace_back();
    snapshot.Lines = done;
    snapshot.Next = next;
    snapshot.Statements = memory->Statements.size();
    snapshot.State = cx;
    snapshot.State.Screen = &SilentDisplay();
  };
  while (!lines.Done()) {
    const std::string_view line = lines.Take();
    InterpretCommandLine(cx, line, aliases);
    ++done;
    if (afterLine) afterLine(line, cx);
    if (memory && !recorder->Touched && !lines.Done() && done % SnapshotInterval == 0)
      keep(lines.Next);
  }
  if (memory) {
    const bool resumedAtEnd =
        !memory->Snapshots.empty() && memory->Snapshots.back().Next > cardText.size();
    if (!recorder->Touched && !resumedAtEnd) keep(lines.Next);
    cx.Screen = screen;
  }
  s.ExecutingFlag = false;
  if (!s.ShowMoves) {
    s.ShowMoves = true;
    EraseSquare(cx);
    DrawSquare(cx);
    s.ShowMoves = false;
  }
  cx.Out().ShowCommandStatus(StatusClearMarker);
  cx.Out().ShowLevelLine(s.MaxLevelUsed, s.BeatCount);
}

namespace {

// Start of the card's last line: after the last line break, or 0.
size_t LastLineStart(std::string_view text) {
  const size_t p = text.find_last_of("\r\n");
  return p == std::string_view::npos ? 0 : p + 1;
}

// Removes the last line and the line break before it, whichever kind of break that is.
void DeleteLastLine(std::string& text) {
  size_t from = LastLineStart(text);
  if (from > 0 && text[from - 1] == '\n') --from;
  if (from > 0 && text[from - 1] == '\r') --from;
  text.erase(from);
}

void ReplaySilently(Context& cx, std::string_view cardText, const AliasList* aliases) {
  const bool shown = cx.Session.ShowMoves;
  cx.Session.ShowMoves = false;
  ReplayCard(cx, cardText, aliases);
  cx.Session.ShowMoves = shown;
}

}  // namespace

bool ExecuteTypedCommand(Context& cx, std::string& cardText, std::string_view command,
                         const AliasList* aliases) {
  cx.Session.StopRequested = false;
  std::string typed(command.substr(0, 125));
  typed += " ; ";
  // The command always gets a line of its own, so an undo removes only what was typed.
  if (!cardText.empty() && cardText.back() != '\n' && cardText.back() != '\r') cardText += "\r\n";
  cardText += typed;
  InterpretCommandLine(cx, std::string_view(cardText).substr(LastLineStart(cardText)), aliases);
  cx.Session.ExecutingFlag = false;
  if (!cx.Session.ShowMoves) {
    cx.Session.ShowMoves = true;
    DrawSquare(cx);
    cx.Session.ShowMoves = false;
  }
  cx.Out().ShowCommandStatus(StatusClearMarker);
  cx.Out().ShowLevelLine(cx.Session.MaxLevelUsed, cx.Session.BeatCount);
  if (!cx.Session.StopRequested) return false;
  DeleteLastLine(cardText);
  EraseSquare(cx);
  ReplaySilently(cx, cardText, aliases);
  if (!cx.Session.ShowMoves) {
    cx.Session.ShowMoves = true;
    DrawSquare(cx);
    cx.Session.ShowMoves = false;
  }
  cx.Session.StopRequested = false;
  return true;
}

void BackupOneMove(Context& cx, std::string& cardText, const AliasList* aliases) {
  DeleteLastLine(cardText);
  cx.Session.ExecutingFlag = true;
  EraseSquare(cx);
  ReplaySilently(cx, cardText, aliases);
  cx.Session.ExecutingFlag = false;
  DrawSquare(cx);
  cx.Out().ShowCommandStatus(StatusClearMarker);
}

}  // namespace velmora
