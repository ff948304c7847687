// The word index must say exactly what a substring search says, for every word it holds.
#include "interp/word_index.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/text.h"
#include "interp/designators.h"
#include "interp/rule_table.h"

namespace velmora {
namespace {

std::vector<std::string_view> IndexWords() {
  std::vector<std::string_view> words = ConceptWords();
  for (const Rule& r : RecognitionRules()) {
    words.insert(words.end(), r.All.begin(), r.All.end());
    words.insert(words.end(), r.AnyOf.begin(), r.AnyOf.end());
    words.insert(words.end(), r.None.begin(), r.None.end());
    words.push_back(r.Earlier);
    words.push_back(r.Later);
  }
  for (std::string_view w : {"HOME", "ROLL;", "ALAMO", "WHILE", "CLUTCH", "<", "/", "0", "1", "5",
                             "9", "1/", "/4", " 3 ", "2/3", "4/5"})
    words.push_back(w);
  std::erase_if(words, [](std::string_view w) { return w.empty(); });
  return words;
}

TEST(WordIndex, HoldsAWordExactlyWhenTheRowContainsIt) {
  const std::vector<std::string_view> words = IndexWords();
  std::mt19937 rng(20261224);
  std::uniform_int_distribution<size_t> pick(0, words.size() - 1);
  const std::string glue[] = {" ", "", ";", " ; ", "  "};
  std::vector<std::string> rows = {"", " ", ";", "A", "ROLL", "O", " O ", "AL"};
  for (int n = 0; n < 5000; ++n) {
    std::string row;
    for (int k = static_cast<int>(rng() % 6); k >= 0; --k) {
      std::string_view w = words[pick(rng)];
      // Parts of words as well: a word cut short must not be found.
      if (rng() % 4 == 0) w = w.substr(0, w.size() - 1);
      row += w;
      row += glue[rng() % std::size(glue)];
    }
    if (rng() % 3 == 0) row += "1/2 ;";
    rows.push_back(row.substr(0, 128));
  }
  for (const std::string& row : rows) {
    const WordSet set = WordsIn(row);
    for (std::string_view w : words)
      ASSERT_EQ(set.Has(WordOf(w)), Contains(row, w)) << "'" << w << "' in '" << row << "'";
  }
}

// A row that was rewritten is read again, not taken from what the old text held.
TEST(WordIndex, RewrittenRowIsReadAgain) {
  std::string row = "RIMS TRADE PASS THRU";
  EXPECT_TRUE(WordsIn(row).Has(WordOf("TRADE")));
  row = " PASS THRU";
  EXPECT_FALSE(WordsIn(row).Has(WordOf("TRADE")));
  EXPECT_TRUE(WordsIn(row).Has(WordOf("THRU")));
}

}  // namespace
}  // namespace velmora
