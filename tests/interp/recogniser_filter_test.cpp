// The recogniser's filters may skip a rule only when the rule cannot match.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "interp/recogniser.h"
#include "interp/rule_table.h"

namespace velmora {
namespace {

std::vector<std::string_view> RuleWords() {
  std::vector<std::string_view> words;
  for (const Rule& r : RecognitionRules()) {
    for (auto w : r.All) words.push_back(w);
    for (auto w : r.AnyOf) words.push_back(w);
    for (auto w : r.None) words.push_back(w);
    words.push_back(r.Earlier);
    words.push_back(r.Later);
  }
  std::erase_if(words, [](std::string_view w) { return w.empty(); });
  return words;
}

TEST(RecogniserFilter, NeverSkipsARuleThatMatches) {
  const std::vector<std::string_view> words = RuleWords();
  const std::span<const Rule> rules = RecognitionRules();
  std::mt19937 rng(20261222);
  std::uniform_int_distribution<size_t> pick(0, words.size() - 1);
  std::uniform_int_distribution<int> count(1, 6);
  int matched = 0;
  for (int n = 0; n < 20000; ++n) {
    std::string line;
    for (int k = count(rng); k > 0; --k) {
      line += words[pick(rng)];
      if (rng() % 3) line += ' ';
    }
    if (rng() % 4 == 0) line += " 1/2 ;";
    const uint64_t mask = CharacterMask(line);
    for (size_t i = 0; i < rules.size(); ++i) {
      const Rule& r = rules[i];
      ConceptFlags concepts;
      if (r.Concept) concepts.*r.Concept = r.ConceptOn;
      for (int16_t code : {int16_t{0}, CodeOf(r.Codes[0]), CodeOf(r.Codes[1])}) {
        if (!RuleMatches(r, line, code, concepts)) continue;
        ++matched;
        ASSERT_TRUE(RuleMayMatch(i, mask)) << "rule " << i + 1 << " on '" << line << "'";
        ASSERT_TRUE(RuleIsCandidate(i, line)) << "rule " << i + 1 << " on '" << line << "'";
      }
    }
  }
  EXPECT_GT(matched, 20000);  // the lines really exercise the rules
}

}  // namespace
}  // namespace velmora
