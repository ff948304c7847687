#include "interp/levels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "support/recording_display.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct LevelCase {
  const char* what;
  int16_t code;
  void (*setUp)(Context&);
  int want;
};

const LevelCase LevelCases[] = {
    {"SWING THRU", 59, [](Context&) {}, 1},
    {"SPIN CHAIN THE GEARS", 47, [](Context&) {}, 3},
    {"SWING THRU AND ROLL", 59, [](Context& cx) { cx.Interp.RollFollows = true; }, 3},
    {"DIAMOND on a mainstream call", 2, [](Context& cx) { cx.Concepts.Diamond = true; }, 3},
    {"DIAMOND leaves an A1 call", 6, [](Context& cx) { cx.Concepts.Diamond = true; }, 4},
    {"HOURGLASS on a Plus call", 47, [](Context& cx) { cx.Concepts.Hourglass = true; }, 5},
    {"ARKY leaves a C2 call", 227, [](Context& cx) { cx.Concepts.Arky = true; }, 7},
    {"TANDEM SWING THRU", 59, [](Context& cx) { cx.Concepts.Tandem = true; }, 6},
    {"PHANTOM line switch", 59, [](Context& cx) { cx.Session.PhantomOn = true; }, 6},
    {"BLOCK on an A2 call", 19, [](Context& cx) { cx.Concepts.Block = true; }, 6},
    {"TANDEM leaves a C3X call", 163, [](Context& cx) { cx.Concepts.Tandem = true; }, 10},
    {"DODGE CIRCULATE", 88, [](Context& cx) { cx.Concepts.Dodge = true; }, 7},
    {"A1 call with RIMS TRADE", 6, [](Context& cx) { cx.Concepts.RimsTrade = true; }, 7},
    {"C1 call with a C2 concept stays C1", 167, [](Context& cx) { cx.Concepts.TheK = true; }, 6},
    {"TANDEM DODGE: the C1 raise keeps the C2 raise off", 59,
     [](Context& cx) {
       cx.Concepts.Tandem = true;
       cx.Concepts.Dodge = true;
     },
     6},
    {"DIAMOND and STAGGER raise in turn", 1,
     [](Context& cx) {
       cx.Concepts.Diamond = true;
       cx.Concepts.Stagger = true;
     },
     7},
    {"FACE OUT is unknown", 259, [](Context&) {}, 12},
    {"code beyond the table", 276, [](Context&) {}, 12},
    {"no call", 0, [](Context&) {}, 1},
    {"position mode", 259,
     [](Context& cx) {
       cx.Session.PositionMode = true;
       cx.Concepts.Tandem = true;
     },
     1},
};

TEST(CallLevel, BaseLevelRaisedByConcepts) {
  for (const LevelCase& c : LevelCases) {
    Context cx;
    c.setUp(cx);
    EXPECT_EQ(CallLevel(cx, c.code), c.want) << c.what;
  }
}

TEST(LevelName, NamesTheScale) {
  const std::pair<int, const char*> cases[] = {
      {0, "Basic"},
      {1, "Basic"},
      {2, "Mainstream"},
      {3, "Plus"},
      {4, "Advanced (A1)"},
      {5, "Advanced (A2)"},
      {6, "Challenge (C1)"},
      {7, "Challenge (C2)"},
      {8, "Challenge (C3A)"},
      {9, "Challenge (C3B)"},
      {10, "Challenge (C3X)"},
      {11, "Challenge (C4)"},
      {12, "unknown"},
      {13, "unknown"},
      {-1, "unknown"},
      {255, "unknown"},
  };
  for (const auto& [level, name] : cases) EXPECT_EQ(LevelName(level), name) << level;
}

class LevelQuestion : public ::testing::Test {
 protected:
  void SetUp() override { cx.Screen = &screen; }
  test::RecordingDisplay screen;
  Context cx;
};

TEST_F(LevelQuestion, RestrictionSentenceThenCallSentence) {
  struct Case {
    int restrict;
    int index;
    const char* text;
  } cases[] = {
      {1, 1,
       "You have selected restriction of moves to mainstream; however, this call is a Plus level "
       "call, do you want to continue?"},
      {0, 0,
       "You have selected restriction of moves to basic; however, this call is a mainstream level "
       "call, do you want to continue?"},
      {9, 8,
       "You have selected restriction of moves to C3X; however, this call is a C3X level call, do "
       "you want to continue"},
      {4, 14,
       "You have selected restriction of moves to A2; however, this call is considered a C1 call "
       "(or possibly higher) when called from this formation, do you want to continue?"},
      {10, 10,
       "You have selected no restriction of moves; however, the level of this call is not known to "
       "this software, do you want to continue?"},
  };
  for (const Case& c : cases) {
    Context fresh;
    fresh.Screen = &screen;
    fresh.Session.RestrictLevel = c.restrict;
    screen.Questions.clear();
    AskLevel(fresh, c.index);
    ASSERT_EQ(screen.Questions.size(), 1u) << c.index;
    const Question& q = screen.Questions[0];
    EXPECT_EQ(q.Text, c.text);
    EXPECT_EQ(q.Caption, "Level Error Found");
    EXPECT_EQ(q.Choice, Buttons::YesNo);
    EXPECT_EQ(q.Symbol, Icon::Information);
    EXPECT_TRUE(fresh.Session.WarningShown);
  }
}

TEST_F(LevelQuestion, AnyAnswerButYesStops) {
  const std::pair<Answer, bool> cases[] = {
      {Answer::Yes, false}, {Answer::No, true}, {Answer::Cancel, true}};
  for (const auto& [answer, stops] : cases) {
    Context fresh;
    fresh.Screen = &screen;
    fresh.Session.RestrictLevel = 1;
    screen.Script = {answer};
    CheckLevel(fresh, 47);
    EXPECT_EQ(fresh.Session.StopRequested, stops);
  }
}

TEST_F(LevelQuestion, CheckAsksOnlyAboveTheRestriction) {
  struct Case {
    const char* what;
    int restrict;
    int16_t code;
    bool positionMode;
    int questions;
  } cases[] = {
      {"Plus call under mainstream", 1, 47, false, 1},
      {"Plus call under Plus", 2, 47, false, 0},
      {"mainstream call under basic", 0, 2, false, 1},
      {"basic call under basic", 0, 1, false, 0},
      {"no call", 0, 0, false, 0},
      {"unknown call under C3X", 9, 259, false, 1},
      {"unknown call in position mode", 0, 259, true, 0},
  };
  for (const Case& c : cases) {
    Context fresh;
    fresh.Screen = &screen;
    fresh.Session.RestrictLevel = c.restrict;
    fresh.Session.PositionMode = c.positionMode;
    screen.Questions.clear();
    CheckLevel(fresh, c.code);
    EXPECT_EQ(static_cast<int>(screen.Questions.size()), c.questions) << c.what;
  }
}

TEST_F(LevelQuestion, FaceOutAsksTheFormationSentence) {
  cx.Session.RestrictLevel = 3;
  CheckLevel(cx, 259);
  ASSERT_EQ(screen.Questions.size(), 1u);
  EXPECT_EQ(screen.Questions[0].Text,
            "You have selected restriction of moves to A1; however, this call is considered a "
            "mainstream call (or possibly higher) when called from this formation, do you want to "
            "continue?");
}

TEST_F(LevelQuestion, OneQuestionPerStatementAndNoneWhileMovesAreHidden) {
  cx.Session.RestrictLevel = 0;
  AskLevel(cx, 1);
  AskLevel(cx, 2);
  AskProblem(cx, 2);
  EXPECT_EQ(screen.Questions.size(), 1u);
  EXPECT_EQ(screen.Beeps, 1);

  Context hidden;
  hidden.Screen = &screen;
  hidden.Session.ShowMoves = false;
  screen.Script = {Answer::No};
  AskLevel(hidden, 1);
  EXPECT_EQ(screen.Questions.size(), 1u);
  EXPECT_FALSE(hidden.Session.WarningShown);
  EXPECT_FALSE(hidden.Session.StopRequested);
}

TEST_F(LevelQuestion, IndexBeyondTheSentencesUsesUpTheStatementsQuestion) {
  AskLevel(cx, 20);
  AskLevel(cx, 1);
  EXPECT_TRUE(screen.Questions.empty());
  EXPECT_TRUE(cx.Session.WarningShown);
}

// Records cues and questions in the order they reach the screen.
class CueLog : public test::RecordingDisplay {
 public:
  std::vector<std::string> Log;
  void PlayCue(int n, bool async) override {
    Log.push_back("cue " + std::to_string(n) + (async ? " async" : " to end"));
  }
  Answer Ask(const Question& q) override {
    Log.push_back("ask");
    return RecordingDisplay::Ask(q);
  }
};

// Runs in a directory holding the given wave files, and returns to the old one afterwards.
class ProblemQuestion : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir = fs::current_path();
    dir = fs::temp_directory_path() /
          ("velmora-cues-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::current_path(dir);
    for (int n : {0, 2, 3, 4, 5}) std::ofstream(std::to_string(n) + ".WAV") << "RIFF";
    cx.Screen = &screen;
    cx.Session.HelpLevel = 2;  // the program starts at 0, which silences these questions
  }
  void TearDown() override {
    fs::current_path(oldDir);
    fs::remove_all(dir);
  }
  fs::path oldDir, dir;
  CueLog screen;
  Context cx;
};

TEST_F(ProblemQuestion, TextsAndCuesByKind) {
  struct Case {
    int kind;
    std::vector<std::string> onYes;
    const char* text;
  } cases[] = {
      {1,
       {"cue 2 async", "ask", "cue 0 to end"},
       "This software cannot determine who can perform the call from this formation,do you want "
       "to undo call?"},
      {2,
       {"cue 3 async", "ask", "cue 0 to end"},
       "This call cannot be performed from this formation by this software, do you want to undo "
       "call?"},
      {3,
       {"cue 4 async", "ask", "cue 0 to end"},
       "This call, although may be legal from this formation, this software recognizes "
       "thatcalling this from this formation may cause unpredictable results. The software can "
       "apply the rule it knows to this formation, or you could stop here by undoing the call. "
       "Do"},
      {4,
       {"cue 5 async", "ask"},
       "This software cannot determine who can perform the \"and cross\" part of the call from "
       "this formation, do you want to undo call?"},
      {5,
       {"ask", "cue 0 to end"},
       "This call has resulted in an impossible formation, the software can not determine why at "
       "this point, do you want to undo call?"},
  };
  for (const Case& c : cases) {
    Context fresh;
    fresh.Screen = &screen;
    fresh.Session.HelpLevel = 2;
    screen.Log.clear();
    screen.Questions.clear();
    AskProblem(fresh, c.kind);
    EXPECT_EQ(screen.Log, c.onYes) << c.kind;
    ASSERT_EQ(screen.Questions.size(), 1u);
    EXPECT_EQ(screen.Questions[0].Text, c.text);
    EXPECT_EQ(screen.Questions[0].Caption, "Potential Problem with Call");
    EXPECT_EQ(screen.Questions[0].Choice, Buttons::YesNo);
    EXPECT_EQ(screen.Questions[0].Symbol, Icon::Stop);
    EXPECT_TRUE(fresh.Session.StopRequested) << c.kind;
  }
}

TEST_F(ProblemQuestion, NoKeepsTheCallAndClearsAnEarlierStop) {
  cx.Session.StopRequested = true;
  screen.Script = {Answer::No};
  AskProblem(cx, 1);
  EXPECT_EQ(screen.Log, (std::vector<std::string>{"cue 2 async", "ask"}));
  EXPECT_FALSE(cx.Session.StopRequested);
}

TEST_F(ProblemQuestion, HelpLevelZeroSilencesTheQuestionButNotTheBeep) {
  cx.Session.HelpLevel = 0;
  cx.Session.RestrictLevel = 0;
  AskProblem(cx, 5);
  AskProblem(cx, 5);
  EXPECT_EQ(screen.Beeps, 2);
  EXPECT_TRUE(screen.Log.empty());
  EXPECT_FALSE(cx.Session.WarningShown);
  AskLevel(cx, 0);
  EXPECT_EQ(screen.Questions.size(), 1u);
}

TEST_F(ProblemQuestion, EveryReportBeepsButOnlyTheFirstAsks) {
  for (int i = 0; i < 3; ++i) AskProblem(cx, 5);
  EXPECT_EQ(screen.Beeps, 3);
  EXPECT_EQ(screen.Questions.size(), 1u);
}

TEST_F(ProblemQuestion, NothingWhileMovesAreHidden) {
  cx.Session.ShowMoves = false;
  AskProblem(cx, 2);
  EXPECT_EQ(screen.Beeps, 0);
  EXPECT_TRUE(screen.Log.empty());
  EXPECT_FALSE(cx.Session.WarningShown);
}

TEST_F(ProblemQuestion, MissingWaveFilesAreSkipped) {
  fs::remove("3.WAV");
  fs::remove("0.WAV");
  AskProblem(cx, 2);
  EXPECT_EQ(screen.Log, (std::vector<std::string>{"ask"}));
  EXPECT_TRUE(cx.Session.StopRequested);
}

TEST_F(ProblemQuestion, CuePlaysOnlyAnExistingFile) {
  PlayCue(cx, 2, true);
  PlayCue(cx, 0, false);
  PlayCue(cx, 7, true);
  fs::create_directory("8.WAV");
  PlayCue(cx, 8, true);
  EXPECT_EQ(screen.Log, (std::vector<std::string>{"cue 2 async", "cue 0 to end"}));
}

}  // namespace
}  // namespace velmora
