#include "interp/recogniser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/text.h"
#include "interp/card_lines.h"
#include "interp/word_index.h"

namespace velmora {
namespace {

template <size_t N>
bool AllPresent(const WordList<N>& words, std::string_view line) {
  for (std::string_view w : words) {
    if (w.empty()) return true;
    if (!Contains(line, w)) return false;
  }
  return true;
}

template <size_t N>
bool AnyPresent(const WordList<N>& words, std::string_view line) {
  for (std::string_view w : words) {
    if (w.empty()) break;
    if (Contains(line, w)) return true;
  }
  return false;
}

bool CodePasses(const Rule& rule, int16_t chosen) {
  const Call code = CallOf(chosen);
  switch (rule.Test) {
    case CodeTest::Any:
      return true;
    case CodeTest::Is:
      return code == rule.Codes[0];
    case CodeTest::IsNot:
      return code != rule.Codes[0];
    case CodeTest::In:
      return std::find(rule.Codes.begin(), rule.Codes.end(), code) != rule.Codes.end();
  }
  return false;
}

// With both directions named, the one said first is the first couple's.
int16_t FirstNextCode(std::string_view line) {
  size_t right = Pos("RIGHT", line);
  size_t left = Pos("LEFT", line);
  Call c = Call::FirstRightNextRight;
  if (right > 0 && left > 0)
    c = right < left ? Call::FirstRightNextLeft : Call::FirstLeftNextRight;
  else if (left > 0)
    c = Call::FirstLeftNextLeft;
  return CodeOf(c);
}

// A rule's words as ids of the word index, each list cut at its first gap as the tests read it.
struct RuleWords {
  std::array<WordId, 6> All{};
  std::array<WordId, 3> AnyOf{};
  std::array<WordId, 3> None{};
  std::array<WordId, 2> EffectWord{};
  WordId Earlier = 0;
  WordId Later = 0;
  uint8_t AllCount = 0;
  uint8_t AnyCount = 0;
  uint8_t NoneCount = 0;
};

template <size_t N>
uint8_t IdsOf(const WordList<N>& words, std::array<WordId, N>& ids) {
  uint8_t n = 0;
  for (std::string_view w : words) {
    if (w.empty()) break;
    ids[n++] = WordOf(w);
  }
  return n;
}

const std::vector<RuleWords>& WordsOfRules() {
  static const std::vector<RuleWords> table = [] {
    std::vector<RuleWords> t;
    for (const Rule& rule : RecognitionRules()) {
      RuleWords& w = t.emplace_back();
      w.AllCount = IdsOf(rule.All, w.All);
      w.AnyCount = IdsOf(rule.AnyOf, w.AnyOf);
      w.NoneCount = IdsOf(rule.None, w.None);
      if (!rule.Earlier.empty()) {
        w.Earlier = WordOf(rule.Earlier);
        w.Later = WordOf(rule.Later);
      }
      for (size_t e = 0; e < rule.Effects.size(); ++e)
        if (!rule.Effects[e].Word.empty()) w.EffectWord[e] = WordOf(rule.Effects[e].Word);
    }
    return t;
  }();
  return table;
}

// RuleMatches on a row whose words are known.
bool RuleMatchesWords(const Rule& rule, const RuleWords& words, std::string_view line,
                      const WordSet& present, int16_t code, const ConceptFlags& concepts) {
  // The word tests come first: they are bit tests, and the likeliest to fail.
  for (uint8_t k = 0; k < words.AllCount; ++k)
    if (!present.Has(words.All[k])) return false;
  if (rule.Test != CodeTest::Any && !CodePasses(rule, code)) return false;
  if (rule.Concept != nullptr && concepts.*rule.Concept != rule.ConceptOn) return false;
  if (words.AnyCount > 0) {
    bool any = false;
    for (uint8_t k = 0; k < words.AnyCount; ++k) any = any || present.Has(words.AnyOf[k]);
    if (!any) return false;
  }
  for (uint8_t k = 0; k < words.NoneCount; ++k)
    if (present.Has(words.None[k])) return false;
  if (!rule.Earlier.empty()) {
    if (!present.Has(words.Earlier) || !present.Has(words.Later)) return false;
    if (Pos(rule.Earlier, line) >= Pos(rule.Later, line)) return false;
  }
  if (rule.Special == SpecialCase::SkipOrSlipTheClutch) {
    static const WordId skip = WordOf("SKIP"), slip = WordOf("SLIP"), clutch = WordOf("CLUTCH");
    return present.Has(skip) || (present.Has(slip) && present.Has(clutch));
  }
  return true;
}

void ApplyRule(Context& cx, const Rule& rule, const RuleWords& words, const WordSet& present,
               std::string_view line, int16_t& code) {
  if (rule.Code != KeepCode) code = CodeOf(rule.Code);
  if (rule.Special == SpecialCase::FirstNextDirections) code = FirstNextCode(line);
  switch (rule.Text) {
    case TextAction::Keep:
      break;
    case TextAction::Set:
      cx.Interp.ActionText = rule.TextValue;
      break;
    case TextAction::WholeLine:
      cx.Interp.ActionText = line;
      break;
  }
  for (size_t k = 0; k < rule.Effects.size(); ++k) {
    const SwitchEffect& e = rule.Effects[k];
    if (e.Flag == nullptr) break;
    bool& flag = cx.Concepts.*e.Flag;
    switch (e.Value) {
      case SwitchValue::On:
        flag = true;
        break;
      case SwitchValue::Off:
        flag = false;
        break;
      case SwitchValue::WhenWord:
        flag = present.Has(words.EffectWord[k]);
        break;
      case SwitchValue::UnlessWord:
        flag = !present.Has(words.EffectWord[k]);
        break;
    }
  }
}

struct Tag {
  std::string_view Text;
  void (*Apply)(Context& cx);
};

// In the order they are tested; "<BEAT=" sits between "<ENDPOS>" and "<HELP0>".
constexpr Tag TagsBeforeBeat[] = {
    {"<F>", [](Context& cx) { cx.Session.ShowMoves = false; }},
    {"<S>",
     [](Context& cx) {
       cx.Session.ShowMoves = true;
       DrawSquare(cx);
     }},
    {"<SP>", [](Context&) {}},
    {"<HP>", [](Context&) {}},
    {"<EA>", [](Context& cx) { cx.Session.AutoAdjust = true; }},
    {"<DA>", [](Context& cx) { cx.Session.AutoAdjust = false; }},
    {"<POS>", [](Context& cx) { cx.Session.PositionMode = true; }},
    {"<ENDPOS>", [](Context& cx) { cx.Session.PositionMode = false; }},
};
constexpr Tag TagsAfterBeat[] = {
    {"<HELP0>", [](Context& cx) { cx.Session.HelpLevel = 0; }},
    {"<HELP1>", [](Context& cx) { cx.Session.HelpLevel = 1; }},
    {"<HELP2>", [](Context& cx) { cx.Session.HelpLevel = 2; }},
};

void ApplyTags(Context& cx, std::string_view line, const WordSet& present) {
  // Every tag starts with "<".
  static const WordId tagStart = WordOf("<");
  if (present.Has(tagStart)) {
    for (const Tag& t : TagsBeforeBeat)
      if (Contains(line, t.Text)) t.Apply(cx);
    ApplyBeatTag(cx, line);
    for (const Tag& t : TagsAfterBeat)
      if (Contains(line, t.Text)) t.Apply(cx);
  }
  static const WordId phantom = WordOf("PHANTOM");
  if (present.Has(phantom))
    cx.Session.PhantomOn = true;
  else if (!Trim(line).empty())
    cx.Session.PhantomOn = false;
}

// One bit per character class: the 26 letters, the digits, and the few signs the rules use.
int CharacterBit(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= '0' && c <= '9') return 26 + (c - '0');
  switch (c) {
    case ' ':
      return 36;
    case ';':
      return 37;
    case '<':
      return 38;
    case '>':
      return 39;
    case '/':
      return 40;
    case '-':
      return 41;
    default:
      return 42;  // everything else shares a bit, which only makes the filter weaker
  }
}

}  // namespace

uint64_t CharacterMask(std::string_view text) {
  static const auto bits = [] {
    std::array<uint64_t, 256> b{};
    for (size_t c = 0; c < b.size(); ++c)
      b[c] = uint64_t{1} << CharacterBit(static_cast<unsigned char>(c));
    return b;
  }();
  uint64_t mask = 0;
  for (unsigned char c : text) mask |= bits[c];
  return mask;
}

namespace {

// For each rule, the characters its required words contain; built once from the table.
const std::vector<uint64_t>& RequiredCharacters() {
  static const std::vector<uint64_t> masks = [] {
    std::vector<uint64_t> m;
    for (const Rule& rule : RecognitionRules()) {
      uint64_t mask = CharacterMask(rule.Earlier) | CharacterMask(rule.Later);
      for (std::string_view word : rule.All) {
        if (word.empty()) break;  // the words after a gap are not tested either
        mask |= CharacterMask(word);
      }
      m.push_back(mask);
    }
    return m;
  }();
  return masks;
}

// Each rule is keyed by the one of its required words that the fewest rules require, so that
// a row wakes few rules that then fail on another word; a rule that requires no word by the
// words it needs one of.
const KeyedRules<6>& TheRuleCandidates() {
  static const KeyedRules<6> candidates = [] {
    static const WordId skip = WordOf("SKIP"), slip = WordOf("SLIP");
    const std::span<const Rule> table = RecognitionRules();
    const std::vector<RuleWords>& rules = WordsOfRules();
    std::vector<int> requiring(WordSet::Capacity, 0);
    for (const RuleWords& w : rules)
      for (uint8_t k = 0; k < w.AllCount; ++k) ++requiring[w.All[k]];
    std::vector<std::vector<WordId>> keys;
    for (size_t i = 0; i < rules.size(); ++i) {
      const RuleWords& w = rules[i];
      std::vector<WordId>& key = keys.emplace_back();
      if (w.AllCount > 0) {
        key.push_back(w.All[0]);
        for (uint8_t k = 1; k < w.AllCount; ++k)
          if (requiring[w.All[k]] < requiring[key[0]]) key[0] = w.All[k];
      } else if (w.AnyCount > 0) {
        key.assign(w.AnyOf.begin(), w.AnyOf.begin() + w.AnyCount);
      } else if (table[i].Special == SpecialCase::SkipOrSlipTheClutch) {
        key = {skip, slip};
      }
    }
    return KeyedRules<6>(keys);
  }();
  return candidates;
}

}  // namespace

bool RuleMayMatch(size_t index, uint64_t lineMask) {
  return (RequiredCharacters()[index] & ~lineMask) == 0;
}

bool RuleIsCandidate(size_t index, std::string_view line) {
  bool candidate = false;
  TheRuleCandidates().ForCandidates(WordsIn(line), [&](size_t i) { candidate |= i == index; });
  return candidate;
}

bool RuleMatches(const Rule& rule, std::string_view line, int16_t code,
                 const ConceptFlags& concepts) {
  if (!CodePasses(rule, code)) return false;
  if (rule.Concept != nullptr && concepts.*rule.Concept != rule.ConceptOn) return false;
  if (!AllPresent(rule.All, line)) return false;
  if (!rule.AnyOf[0].empty() && !AnyPresent(rule.AnyOf, line)) return false;
  if (AnyPresent(rule.None, line)) return false;
  if (!rule.Earlier.empty()) {
    size_t earlier = Pos(rule.Earlier, line);
    size_t later = Pos(rule.Later, line);
    if (earlier == 0 || later == 0 || earlier >= later) return false;
  }
  if (rule.Special == SpecialCase::SkipOrSlipTheClutch)
    return Contains(line, "SKIP") || (Contains(line, "SLIP") && Contains(line, "CLUTCH"));
  return true;
}

int16_t Recognise(Context& cx) {
  static const WordId home = WordOf("HOME"), set = WordOf("SET"), square = WordOf("SQUARE");
  const std::vector<RuleWords>& ruleWords = WordsOfRules();
  int16_t code = 0;
  for (int row : CurrentStatementRows(cx)) {
    const std::string_view line = cx.Interp.Card[row];
    const WordSet present = WordsIn(line);
    ApplyTags(cx, line, present);
    cx.Interp.SquareUpAfter = present.Has(home) || (present.Has(set) && present.Has(square));
    if (cx.Session.ShowMoves) cx.Out().ShowCommandStatus(line);
    const std::span<const Rule> rules = RecognitionRules();
    TheRuleCandidates().ForCandidates(present, [&](size_t i) {
      if (RuleMatchesWords(rules[i], ruleWords[i], line, present, code, cx.Concepts))
        ApplyRule(cx, rules[i], ruleWords[i], present, line, code);
    });
  }
  cx.Interp.CallCode = code;
  return code;
}

}  // namespace velmora
