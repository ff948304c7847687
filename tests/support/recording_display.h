// A display for tests: counts frames, keeps what it was shown, answers questions from a script.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/display.h"

namespace velmora::test {

class RecordingDisplay : public Display {
 public:
  int Erases = 0;
  int Draws = 0;
  int Beeps = 0;
  std::vector<Formation> Drawn;
  std::vector<std::string> Statuses;
  std::vector<Question> Questions;
  std::vector<int> Cues;
  std::deque<Answer> Script;           // answers given in order
  Answer DefaultAnswer = Answer::Yes;  // once the script runs out

  void EraseDancers(const Formation&) override { ++Erases; }
  void DrawDancers(const Formation& f) override {
    ++Draws;
    Drawn.push_back(f);
  }
  void ShowCommandStatus(std::string_view s) override { Statuses.emplace_back(s); }
  void ShowLevelLine(int maxLevel, int32_t beats) override {
    LastMaxLevel = maxLevel;
    LastBeats = beats;
  }
  Answer Ask(const Question& q) override {
    Questions.push_back(q);
    if (Script.empty()) return DefaultAnswer;
    Answer a = Script.front();
    Script.pop_front();
    return a;
  }
  void PlayCue(int n, bool) override { Cues.push_back(n); }
  void Beep() override { ++Beeps; }

  int LastMaxLevel = -1;
  int32_t LastBeats = -1;
};

}  // namespace velmora::test
