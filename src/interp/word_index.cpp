#include "interp/word_index.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "interp/designators.h"
#include "interp/rule_table.h"

namespace velmora {
namespace {

// Words the statement readers test by name, beside those of the rule tables.
constexpr std::string_view IndexedWords[] = {
    // The recogniser's own tests.
    "<",
    "HOME",
    "SET",
    "SQUARE",
    "PHANTOM",
    "SKIP",
    "SLIP",
    "CLUTCH",
    // The roll test.
    "ROLL",
    "ROLL ",
    "ROLL;",
    "AL",
    "ALLEMAND",
    "ALAMO",
    // The concept scan.
    "REVERSE",
    "WHILE",
    // The amounts.
    "/",
    "0",
    "6",
    "7",
    "8",
    "9",
    "1",
    "2",
    "3",
    "4",
    "5",
    "1/",
    "2/",
    "/2",
    "3/",
    "/3",
    "/4",
    "4/",
    "/5",
    " 1 ",
    " 2 ",
    " 3 ",
    " 4 ",
    "1/3",
    "1/4",
    "1/5",
    "1/2",
    "2/3",
    "2/5",
    "3/4",
    "3/5",
    "4/5",
};

class Index {
 public:
  Index() {
    auto add = [&](std::string_view w) {
      if (!w.empty() && ids_.emplace(w, static_cast<WordId>(words_.size())).second)
        words_.push_back(w);
    };
    for (const Rule& r : RecognitionRules()) {
      for (std::string_view w : r.All) add(w);
      for (std::string_view w : r.AnyOf) add(w);
      for (std::string_view w : r.None) add(w);
      add(r.Earlier);
      add(r.Later);
      for (const SwitchEffect& e : r.Effects) add(e.Word);
    }
    for (std::string_view w : ConceptWords()) add(w);
    for (std::string_view w : IndexedWords) add(w);
    if (words_.size() > WordSet::Capacity) std::abort();  // the set needs more bits

    single_.fill(NoWord);
    // Every character a word holds gets a class of its own; all others share class 0, which
    // no word holds, so a bucket holds only the words starting with its two characters.
    uint8_t classes = 0;
    for (std::string_view w : words_)
      for (char c : w)
        if (class_[static_cast<unsigned char>(c)] == 0) {
          if (++classes == Classes) std::abort();  // the words need more classes
          class_[static_cast<unsigned char>(c)] = classes;
        }
    // The words of two characters or more, bucket after bucket, each bucket in id order: counted
    // first, then placed.
    for (std::string_view w : words_)
      if (w.size() > 1) ++start_[Bucket(w[0], w[1]) + 1];
    for (size_t b = 0; b < Buckets; ++b)
      start_[b + 1] = static_cast<uint16_t>(start_[b + 1] + start_[b]);
    entries_.resize(start_[Buckets]);
    std::vector<uint16_t> placed(start_.begin(), start_.end() - 1);
    for (size_t id = 0; id < words_.size(); ++id) {
      const std::string_view w = words_[id];
      if (w.size() == 1)
        single_[static_cast<unsigned char>(w[0])] = static_cast<WordId>(id);
      else
        entries_[placed[Bucket(w[0], w[1])]++] = {w, static_cast<WordId>(id)};
    }
  }

  WordId Id(std::string_view word) const {
    const auto it = ids_.find(word);
    if (it == ids_.end()) std::abort();  // a word the index was not given
    return it->second;
  }

  // Every word is looked for where the row's characters match its first one or two.
  void Scan(std::string_view row, WordSet& set) const {
    const size_t n = row.size();
    for (size_t i = 0; i < n; ++i) {
      const char c = row[i];
      if (const WordId id = single_[static_cast<unsigned char>(c)]; id != NoWord) set.Add(id);
      if (i + 1 == n) break;
      const size_t b = Bucket(c, row[i + 1]);
      for (uint16_t e = start_[b]; e < start_[b + 1]; ++e)
        if (RestMatches(row, i, entries_[e].Text)) set.Add(entries_[e].Id);
    }
  }

 private:
  struct Entry {
    std::string_view Text;
    WordId Id;
  };
  static constexpr size_t Classes = 64;
  static constexpr size_t Buckets = Classes * Classes;
  static constexpr WordId NoWord = 0xFFFF;
  // Whether the word, whose first two characters are known to match, stands at i. The words
  // are a few letters long: a plain loop is cheaper than a call to compare them.
  static bool RestMatches(std::string_view row, size_t i, std::string_view w) {
    if (w.size() > row.size() - i) return false;
    for (size_t k = 2; k < w.size(); ++k)
      if (row[i + k] != w[k]) return false;
    return true;
  }
  size_t Bucket(char a, char b) const {
    return class_[static_cast<unsigned char>(a)] * Classes + class_[static_cast<unsigned char>(b)];
  }

  std::vector<std::string_view> words_;
  std::unordered_map<std::string_view, WordId> ids_;  // the id of each word of words_
  std::array<WordId, 256> single_{};
  std::array<uint8_t, 256> class_{};
  std::array<uint16_t, Buckets + 1> start_{};
  std::vector<Entry> entries_;  // by bucket
};

const Index& TheIndex() {
  static const Index index;
  return index;
}

// The rows asked about last, with their words; a row is looked up by its text, so a rewritten
// row is scanned again.
struct Remembered {
  static constexpr size_t Size = 4;
  std::array<std::string, Size> Rows;
  std::array<WordSet, Size> Words;  // an unused place stands for the empty row
  size_t Next = 0;
};

}  // namespace

WordId WordOf(std::string_view word) { return TheIndex().Id(word); }

WordSet WordsIn(std::string_view row) {
  thread_local Remembered memory;
  // The row scanned last is asked about most: the readers of a statement ask in turn.
  const size_t last = (memory.Next + Remembered::Size - 1) % Remembered::Size;
  if (memory.Rows[last] == row) return memory.Words[last];
  for (size_t k = 0; k < Remembered::Size; ++k)
    if (memory.Rows[k] == row) return memory.Words[k];
  const size_t k = memory.Next;
  memory.Next = (k + 1) % Remembered::Size;
  memory.Rows[k] = row;
  memory.Words[k] = WordSet{};
  TheIndex().Scan(row, memory.Words[k]);
  return memory.Words[k];
}

}  // namespace velmora
