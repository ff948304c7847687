// Which of the words the statement readers look for a row holds, found in one pass over the
// row, so that each of their tests is a bit test instead of a substring search.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

namespace velmora {

// A word of the index: a plain substring, blanks included, as the rule tables write them.
using WordId = uint16_t;

// The index's words a row holds.
class WordSet {
 public:
  static constexpr size_t Capacity = 384;
  bool Has(WordId id) const { return (bits_[id / 64] >> (id % 64)) & 1; }
  void Add(WordId id) { bits_[id / 64] |= uint64_t{1} << (id % 64); }
  // Calls visit(id) for every word of both sets, by increasing id.
  template <typename Visit>
  void ForEachCommon(const WordSet& other, Visit&& visit) const {
    for (size_t b = 0; b < bits_.size(); ++b)
      for (uint64_t w = bits_[b] & other.bits_[b]; w != 0; w &= w - 1)
        visit(static_cast<WordId>(b * 64 + static_cast<size_t>(std::countr_zero(w))));
  }
  friend bool operator==(const WordSet&, const WordSet&) = default;

 private:
  std::array<uint64_t, Capacity / 64> bits_{};
};

// Which rules of an ordered table are worth testing on a row: a rule keyed by words (one of
// which it cannot match without) is tried only on rows holding one of them, a rule without
// keys on every row. Blocks * 64 is the largest table.
template <size_t Blocks>
class KeyedRules {
 public:
  explicit KeyedRules(std::span<const std::vector<WordId>> keys) : byKey_(WordSet::Capacity) {
    if (keys.size() > Blocks * 64) std::abort();  // the table needs more blocks
    for (size_t i = 0; i < keys.size(); ++i) {
      const uint64_t bit = uint64_t{1} << (i % 64);
      if (keys[i].empty()) always_[i / 64] |= bit;
      for (WordId key : keys[i]) {
        keys_.Add(key);
        byKey_[key][i / 64] |= bit;
      }
    }
  }

  // Calls visit(index) for the rules worth testing on a row holding these words, in order.
  template <typename Visit>
  void ForCandidates(const WordSet& present, Visit&& visit) const {
    std::array<uint64_t, Blocks> candidates = always_;
    present.ForEachCommon(keys_, [&](WordId w) {
      for (size_t b = 0; b < Blocks; ++b) candidates[b] |= byKey_[w][b];
    });
    for (size_t b = 0; b < Blocks; ++b)
      for (uint64_t c = candidates[b]; c != 0; c &= c - 1)
        visit(b * 64 + static_cast<size_t>(std::countr_zero(c)));
  }

 private:
  std::array<uint64_t, Blocks> always_{};
  WordSet keys_;
  std::vector<std::array<uint64_t, Blocks>> byKey_;  // by WordId
};

// The id of a word the index holds: every word of the recognition and concept rules and of
// IndexedWords. Stops the program for any other word, which would always read as absent.
WordId WordOf(std::string_view word);

// The words of the index a row holds: Has(WordOf(w)) exactly when the row contains w. The last
// few rows asked about are remembered, since every reader of a statement asks about its rows.
WordSet WordsIn(std::string_view row);

}  // namespace velmora
