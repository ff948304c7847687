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
      if (!w.empty() && ids_.try_emplace(w, static_cast<WordId>(words_.size())).second)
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

    // Every character a word holds gets a class of its own; all others share class 0, which
    // no word holds.
    for (std::string_view w : words_)
      for (char c : w)
        if (class_[static_cast<unsigned char>(c)] == 0) {
          if (classes_ == 255) std::abort();  // the words need more classes
          class_[static_cast<unsigned char>(c)] = static_cast<uint8_t>(++classes_);
        }
    ++classes_;  // class 0 counts too
    BuildMachine();
  }

  WordId Id(std::string_view word) const {
    const auto it = ids_.find(word);
    if (it == ids_.end()) std::abort();  // a word the index was not given
    return it->second;
  }

  // One step a character: the state after a character stands for the longest end of the row
  // read so far that begins a word, and lists every word ending there.
  void Scan(std::string_view row, WordSet& set) const {
    uint32_t state = 0;
    for (char c : row) {
      state = next_[state * classes_ + class_[static_cast<unsigned char>(c)]];
      for (uint32_t e = outStart_[state]; e < outStart_[state + 1]; ++e) set.Add(out_[e]);
    }
  }

 private:
  // The words' tree of prefixes, then for every state and class the state a character of
  // that class leads to, falling back along the longest proper end that is a prefix too.
  void BuildMachine() {
    struct Edge {
      uint32_t From, To;
      uint8_t Class;
    };
    std::vector<WordId> own(1, NoWord);  // the word each state completes, if any
    std::vector<Edge> edges;
    size_t most = 1;  // states at most: one a character of the words, and home
    for (std::string_view w : words_) most += w.size();
    next_.reserve(most * classes_);
    own.reserve(most);
    edges.reserve(most);
    next_.assign(classes_, 0);  // the tree first: 0 stands for no child, as no edge leads home
    for (size_t id = 0; id < words_.size(); ++id) {
      uint32_t s = 0;
      for (char c : words_[id]) {
        const uint8_t k = class_[static_cast<unsigned char>(c)];
        if (next_[s * classes_ + k] == 0) {
          const auto child = static_cast<uint32_t>(own.size());
          if (child >= NoState) std::abort();  // the words need wider states
          next_[s * classes_ + k] = static_cast<uint16_t>(child);
          edges.push_back({s, child, k});
          own.push_back(NoWord);
          next_.resize(next_.size() + classes_, 0);
        }
        s = next_[s * classes_ + k];
      }
      own[s] = static_cast<WordId>(id);  // the words differ, so a state ends one at most
    }
    const size_t states = own.size();
    // The edges by the state they leave, so that each state's children are at hand.
    std::vector<uint32_t> first(states + 1, 0);
    for (const Edge& e : edges) ++first[e.From + 1];
    for (size_t s = 0; s < states; ++s) first[s + 1] += first[s];
    std::vector<Edge> byState(edges.size());
    std::vector<uint32_t> placed(first.begin(), first.end() - 1);
    for (const Edge& e : edges) byState[placed[e.From]++] = e;
    // Breadth first, so that a state's fallback, which is shorter, is complete before it: a
    // state's row is its fallback's, but where its own children lead.
    std::vector<uint32_t> fail(states, 0), order;
    for (uint32_t e = first[0]; e < first[1]; ++e) order.push_back(byState[e].To);
    for (size_t q = 0; q < order.size(); ++q) {
      const uint32_t s = order[q];
      std::copy_n(next_.begin() + fail[s] * classes_, classes_, next_.begin() + s * classes_);
      for (uint32_t e = first[s]; e < first[s + 1]; ++e) {
        const Edge& edge = byState[e];
        fail[edge.To] = next_[fail[s] * classes_ + edge.Class];
        next_[s * classes_ + edge.Class] = static_cast<uint16_t>(edge.To);
        order.push_back(edge.To);
      }
    }
    // A state's words are its own and its fallback's, counted first, then placed.
    std::vector<uint32_t> count(states, 0);
    for (uint32_t s : order) count[s] = (own[s] != NoWord ? 1 : 0) + count[fail[s]];
    outStart_.assign(states + 1, 0);
    for (size_t s = 0; s < states; ++s) outStart_[s + 1] = outStart_[s] + count[s];
    out_.resize(outStart_[states]);
    for (uint32_t s : order) {
      uint32_t at = outStart_[s];
      if (own[s] != NoWord) out_[at++] = own[s];
      std::copy(out_.begin() + outStart_[fail[s]], out_.begin() + outStart_[fail[s] + 1],
                out_.begin() + at);
    }
  }

  static constexpr uint32_t NoState = 0xFFFF;
  static constexpr WordId NoWord = 0xFFFF;

  std::vector<std::string_view> words_;
  std::unordered_map<std::string_view, WordId> ids_;  // the id of each word of words_
  std::array<uint8_t, 256> class_{};
  uint32_t classes_ = 0;
  std::vector<uint16_t> next_;      // by state * classes_ + class
  std::vector<uint32_t> outStart_;  // by state: where its words start in out_
  std::vector<WordId> out_;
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
