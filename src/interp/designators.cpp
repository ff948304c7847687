#include "interp/designators.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/formation_analysis.h"
#include "engine/recognisers.h"
#include "engine/reference_points.h"
#include "interp/card_lines.h"
#include "interp/recogniser.h"
#include "interp/word_index.h"

namespace velmora {
namespace {

// ---- Concept words ----

enum class ConceptAction : uint8_t {
  On,
  Off,
  MatchReverse,     // the switch := whether the row holds "REVERSE"
  OnAndCutAtTrade,  // and the row keeps only its text after "TRADE"
};

enum class ConceptTest : uint8_t {
  Words,
  WordsAfterBlank,    // on the row with a blank put in front: a lone letter may start it
  WordsOffBoxShapes,  // and the square stands in neither box shape
};

struct ConceptRule {
  bool ConceptFlags::*Flag;
  std::array<std::string_view, 3> All;
  std::array<std::string_view, 3> None{};
  ConceptAction Action = ConceptAction::On;
  ConceptTest Test = ConceptTest::Words;
};

using enum ConceptAction;
using enum ConceptTest;
using CF = ConceptFlags;

// In order: a later rule overrides an earlier one on the same switch.
constexpr ConceptRule ConceptRules[] = {
    {&CF::ButActive, {"BUT"}},
    {&CF::ButActive, {"REPLACE"}, {}, Off},
    {&CF::ButActive, {"FINISH"}, {}, Off},
    {&CF::ButSeen, {"BUT"}},
    {&CF::Box, {"BOX"}},
    {&CF::PhantomConcept, {"PHANTOM"}},
    {&CF::PhantomConcept, {"TRIPLE", "BOX"}},
    {&CF::OConcept, {" O "}, {}, On, WordsAfterBlank},
    {&CF::Butterfly, {"BUTTERFLY"}},
    {&CF::Block, {"BLOCK"}},
    {&CF::Stretch, {"STRETCH"}},
    {&CF::Magic, {"MAGIC"}},
    {&CF::Twist, {"TWIST"}},
    {&CF::Stagger, {"STAGGER"}},
    {&CF::Split, {"SPLIT"}},
    {&CF::Split, {"BOX"}, {}, On, WordsOffBoxShapes},
    {&CF::Split, {"TRIPLE", "BOX"}},
    {&CF::TripleBox, {"TRIPLE", "BOX"}},
    {&CF::Diamond, {"DIAMOND"}},
    {&CF::Concentric, {"CONCENTRIC"}},
    {&CF::Hourglass, {"HOURGLASS"}},
    {&CF::Triangle, {"TRIANGLE"}},
    {&CF::Arky, {"ARKY"}},
    {&CF::Mirror, {"LEFT"}},
    {&CF::Mirror, {"EXPLODE"}, {}, MatchReverse},
    {&CF::Mirror, {"ROTATE"}, {}, MatchReverse},
    {&CF::RightWord, {"RIGHT"}},
    {&CF::Centers, {"CENTER"}},
    {&CF::Vertical, {"VERTICAL"}},
    {&CF::Couples, {"COUPLES"}},
    {&CF::Couples, {"ALL", "FOUR", "COUPLES"}, {}, Off},
    {&CF::AllFourCouples, {"ALL", "FOUR", "COUPLES"}},
    {&CF::Funny, {"FUNNY"}},
    {&CF::Ferris, {"FERRIS"}},
    {&CF::Tandem, {"TANDEM"}},
    {&CF::Siamese, {"SIAMESE"}},
    {&CF::Interlocked, {"INTERLOCKED"}},
    {&CF::Cross, {"CROSS"}},
    {&CF::Clover, {"CLOVER"}},
    {&CF::Clover, {"HORSE", "SHOE"}},
    {&CF::YourNeighbor, {"YOUR", "NEIGHBOR"}},
    {&CF::Explode, {"EXPLODE"}},
    {&CF::Spread, {"SPREAD"}},
    {&CF::NoWord, {"NO"}},
    {&CF::Lockit, {"LOCKIT"}},
    {&CF::Lockit, {"LOCK IT"}},
    {&CF::Axle, {"THE", "AXLE"}},
    {&CF::Windmill, {"THE", "WINDMILL"}},
    {&CF::ToAWave, {"TO", " A ", "WAVE"}},
    {&CF::AndWheel, {"WHEEL", "AND"}, {"SPREAD", "DEAL", "FERRIS"}},
    {&CF::Mirror, {"WHEEL", "AND"}, {"SPREAD", "DEAL", "FERRIS"}, MatchReverse},
    {&CF::TheK, {"THE", " K"}},
    {&CF::RimsTrade, {"RIMS", "TRADE"}, {}, OnAndCutAtTrade},
    {&CF::Dodge, {"DODGE"}, {"WALK"}},
};

// A concept rule's words as ids of the word index; empty slots are left out.
struct ConceptWordIds {
  std::array<WordId, 3> All{};
  std::array<WordId, 3> None{};
  std::array<std::string_view, 3> AllText{};  // for the after-blank test
  std::array<std::string_view, 3> NoneText{};
  uint8_t AllCount = 0;
  uint8_t NoneCount = 0;
};

const std::array<ConceptWordIds, std::size(ConceptRules)>& ConceptRuleWords() {
  static const auto table = [] {
    std::array<ConceptWordIds, std::size(ConceptRules)> t{};
    for (size_t i = 0; i < std::size(ConceptRules); ++i) {
      ConceptWordIds& w = t[i];
      for (std::string_view word : ConceptRules[i].All)
        if (!word.empty()) {
          w.AllText[w.AllCount] = word;
          w.All[w.AllCount++] = WordOf(word);
        }
      for (std::string_view word : ConceptRules[i].None)
        if (!word.empty()) {
          w.NoneText[w.NoneCount] = word;
          w.None[w.NoneCount++] = WordOf(word);
        }
    }
    return t;
  }();
  return table;
}

// Each rule is keyed by its first required word, but for the after-blank test, which a row may
// pass without holding the word.
const KeyedRules<1>& ConceptCandidates() {
  static const KeyedRules<1> candidates = [] {
    std::vector<WordId> keys;
    for (size_t i = 0; i < std::size(ConceptRules); ++i) {
      const ConceptWordIds& w = ConceptRuleWords()[i];
      const bool keyed = w.AllCount > 0 && ConceptRules[i].Test != WordsAfterBlank;
      keys.push_back(keyed ? w.All[0] : KeyedRules<1>::NoKey);
    }
    return KeyedRules<1>(keys);
  }();
  return candidates;
}

// Whether the row, or the row with a blank put in front of it, holds the word.
bool HoldsAfterBlank(const WordSet& present, WordId id, std::string_view word,
                     std::string_view line) {
  if (present.Has(id)) return true;
  return !word.empty() && word.front() == ' ' && line.starts_with(word.substr(1));
}

template <bool AfterBlank = false>
bool WordsMatch(const ConceptWordIds& words, const WordSet& present, std::string_view line) {
  auto holds = [&](WordId id, std::string_view w) {
    return AfterBlank ? HoldsAfterBlank(present, id, w, line) : present.Has(id);
  };
  for (uint8_t k = 0; k < words.AllCount; ++k)
    if (!holds(words.All[k], words.AllText[k])) return false;
  for (uint8_t k = 0; k < words.NoneCount; ++k)
    if (holds(words.None[k], words.NoneText[k])) return false;
  return true;
}

bool RuleMatches(const Context& cx, const ConceptRule& rule, const ConceptWordIds& words,
                 const WordSet& present, std::string_view line) {
  switch (rule.Test) {
    case Words:
      return WordsMatch(words, present, line);
    case WordsAfterBlank:
      return WordsMatch<true>(words, present, line);
    case WordsOffBoxShapes:
      return WordsMatch(words, present, line) && !BalancedNoneNearCentre(cx.CurrentFormation) &&
             !BalancedSomeNearCentre(cx.CurrentFormation);
  }
  return false;
}

void ScanConceptLine(Context& cx, CardLine& row) {
  static const WordId reverse = WordOf("REVERSE"), whileWord = WordOf("WHILE");
  const auto& ruleWords = ConceptRuleWords();
  WordSet present = WordsIn(row);
  // A row cut down by RIMS TRADE holds no word it did not hold before, so the rules worth
  // testing on the whole row cover the rest of it.
  ConceptCandidates().ForCandidates(present, [&](size_t i) {
    const ConceptRule& rule = ConceptRules[i];
    std::string_view line = row.View();
    if (!RuleMatches(cx, rule, ruleWords[i], present, line)) return;
    bool& flag = cx.Concepts.*rule.Flag;
    switch (rule.Action) {
      case On:
        flag = true;
        break;
      case Off:
        flag = false;
        break;
      case MatchReverse:
        flag = present.Has(reverse);
        break;
      case OnAndCutAtTrade:
        flag = true;
        row = std::string(After(line, Pos("TRADE", line) + 4));
        present = WordsIn(row);
        break;
    }
  });
  if (present.Has(whileWord)) cx.Interp.WhilePending = true;
}

// ---- Designators ----

bool HasAny(std::string_view line, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (Contains(line, w)) return true;
  return false;
}

bool HasAll(std::string_view line, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (!Contains(line, w)) return false;
  return true;
}

bool StartsWith(std::string_view line, std::string_view word) { return Pos(word, line) == 1; }

template <typename Pred>
void RemoveIf(DancerSet& s, Pred pred) {
  for (int d = 1; d <= 8; ++d)
    if (pred(d)) s.Remove(d);
}

template <typename Pred>
DancerSet MembersWhere(DancerSet s, Pred pred) {
  RemoveIf(s, [&](int d) { return !pred(d); });
  return s;
}

DancerSet Both(DancerSet a, const DancerSet& b) {
  RemoveIf(a, [&](int d) { return !b.Has(d); });
  return a;
}

bool IsMan(int d) { return d % 2 == 1; }
bool IsHead(int d) { return d == 1 || d == 2 || d == 5 || d == 6; }

constexpr DancerSet Heads = HeadDancers;
constexpr DancerSet Sides = SideDancers;
constexpr DancerSet Men = Dancers({1, 3, 5, 7});
constexpr DancerSet Girls = Dancers({2, 4, 6, 8});

bool FacesAwayFromSquareCentre(const DancerRec& r) {
  return (r.Facing == North && r.Y < 0) || (r.Facing == South && r.Y > 0) ||
         (r.Facing == East && r.X > 0) || (r.Facing == West && r.X < 0);
}

bool FacesSquareCentre(const DancerRec& r) {
  return (r.Facing == North && r.Y > 0) || (r.Facing == South && r.Y < 0) ||
         (r.Facing == East && r.X < 0) || (r.Facing == West && r.X > 0);
}

bool HasBothNeighbours(int d, const Formation& F) {
  return HasRightNeighbour(d, F) && HasLeftNeighbour(d, F);
}

bool OnePerQuadrant(const Formation& F) {
  for (int k = 1; k <= 4; ++k)
    if (QuadrantCount(k, F) != 1) return false;
  return true;
}

// One statement's selection while its rows are read.
struct Selection {
  Context& cx;
  Formation F;
  DancerSet& Active;
  DancerSet& First;
  DancerSet& Second;
  bool TwoGroupDefault = false;

  void RecomputeGroupCentres() { ComputeGroupCentres(cx, Active, cx.GroupCentres, F); }

  void SelectHalf(std::string_view line) {
    if (Contains(line, "FAR")) {
      RecomputeGroupCentres();
      RemoveIf(Active,
               [&](int d) { return F[d].Y > 0 || (F[d].Y == 0 && cx.GroupCentres[d].Y > 0); });
    }
    size_t nearAt = Pos("NEAR", line);
    size_t linearAt = Pos("LINEAR", line);
    if (nearAt > 0 && !(linearAt > 0 && nearAt == linearAt + 2)) {
      RecomputeGroupCentres();
      RemoveIf(Active,
               [&](int d) { return F[d].Y < 0 || (F[d].Y == 0 && cx.GroupCentres[d].Y < 0); });
    }
  }

  void SelectTriangle(std::string_view line) {
    if (!Contains(line, "TRIANGLE")) return;  // every test below needs it
    if (HasAll(line, {"IN ", "POINT", "TRIANGLE"}) && !Contains(line, "OUT")) {
      RecomputeGroupCentres();
      RemoveIf(Active, [&](int d) {
        return FarFromGroupCentre(cx, d, F) && FacesAwayFromSquareCentre(F[d]);
      });
    }
    if (HasAll(line, {"OUT", "POINT", "TRIANGLE"})) {
      RecomputeGroupCentres();
      RemoveIf(Active,
               [&](int d) { return FarFromGroupCentre(cx, d, F) && FacesSquareCentre(F[d]); });
    }
    if (HasAll(line, {"OUTSIDE", "TRIANGLE"}))
      RemoveIf(Active, [&](int d) { return IsNearCentre(d, F); });
    if (HasAll(line, {"INSIDE", "TRIANGLE"}))
      RemoveIf(Active, [&](int d) { return AtOuterEdge(d, F) && ColumnCount(d, F) == 1; });
  }

  void SelectBoxEndsAndSix(std::string_view line) {
    if (cx.Concepts.Box && (BalancedNoneNearCentre(F) || BalancedSomeNearCentre(F)))
      RemoveIf(Active, [&](int d) { return !RowOffCentre(d, F); });
    if (HasAll(line, {"VERY", "CENTER"}))
      RemoveIf(Active, [&](int d) { return !IsNearCentre(d, F); });
    if (Contains(line, " END") || StartsWith(line, "END"))
      RemoveIf(Active, [&](int d) { return !IsEnd(cx, d, F); });
    if (!Contains(line, "SIX")) return;
    if (!HasAny(line, {"TWO", "OUTSIDE", "OUTER"})) {
      if (MostlyColumns(F))
        RemoveIf(Active, [&](int d) { return ColumnCount(d, F) == 1 || LineCount(d, F) == 1; });
      else
        RemoveIf(Active, [&](int d) { return AtOuterEdge(d, F); });
    }
    if (HasAny(line, {"OUTSIDE", "OUTER"}))
      RemoveIf(Active, [&](int d) { return IsNearCentre(d, F); });
  }

  void SelectBeausAndBelles(std::string_view line) {
    if (!Contains(line, "BE")) return;  // in both words
    auto beau = [&](int d) { return PivotOnRight(cx, d, F); };
    auto belle = [&](int d) { return PivotOnLeft(cx, d, F); };
    if (Contains(line, "BELLE")) RemoveIf(Active, beau);
    if (Contains(line, "BEAU")) RemoveIf(Active, belle);
    if (HasAll(line, {"BELLE", "BEAU"})) {
      bool bellesFirst = Pos("BELLE", line) < Pos("BEAU", line);
      RemoveIf(First, [&](int d) { return bellesFirst ? beau(d) : belle(d); });
      RemoveIf(Second, [&](int d) { return bellesFirst ? belle(d) : beau(d); });
    }
  }

  void SelectCentres(std::string_view line) {
    if (!Contains(line, "CENTER") || HasAny(line, {"VERY", "TEACUP", "SIX"}) ||
        HasAll(line, {"PASS", "TO", "THE", "CENTER"}))
      return;
    if (HasAny(line, {"MEN ", "MAN ", "BOY"})) {
      RemoveIf(Active, [&](int d) { return !IsMan(d) || !HasBothNeighbours(d, F); });
    } else if (HasAny(line, {"LADY", "LADIES", "GIRL"})) {
      RemoveIf(Active, [&](int d) { return IsMan(d) || !HasBothNeighbours(d, F); });
    } else if (AllInColumnsOfFour(F)) {
      RemoveIf(Active, [&](int d) { return AtOuterEdge(d, F); });
    } else if (LineCount(1, F) == 8) {
      // The centres of a line of eight are its middle four: each outer end goes together with
      // the dancer beside it (the end test would keep the second and third of each half).
      DancerSet outer = MembersWhere(AllDancers, [&](int d) { return AtOuterEdge(d, F); });
      RemoveIf(Active, [&](int d) {
        for (int e = 1; e <= 8; ++e)
          if (outer.Has(e) && (e == d || static_cast<int>(Distance(e, d, F) + 0.3) == 2))
            return true;
        return false;
      });
    } else if (ColumnsAroundCentreLine(F)) {
      RemoveIf(Active, [&](int d) { return LineCount(d, F) != 4; });
    } else if (OnePerQuadrant(F)) {
      RemoveIf(Active, [&](int d) { return IsEnd(cx, d, F); });
    } else if (AllInLinesOfFour(F)) {
      RemoveIf(Active, [&](int d) { return !HasBothNeighbours(d, F); });
    } else {
      RemoveIf(Active, [&](int d) { return AtOuterEdge(d, F); });
    }
  }

  void SelectLeadersAndTrailers(std::string_view line) {
    if (!Contains(line, "LEAD") && !Contains(line, "TRAILER")) return;
    // Both groups are judged against the dancers the leader and trailer words pick from.
    const DancerSet pool = Active;
    auto leaders = [&](DancerSet s) {
      return MembersWhere(s, [&](int d) { return IsFacingOut(cx, d, s, F); });
    };
    auto trailers = [&](DancerSet s) {
      return MembersWhere(s, [&](int d) { return IsFacingIn(cx, d, s, F); });
    };
    if (HasAny(line, {"LEADER", "LEADS"})) Active = leaders(Active);
    if (Contains(line, "TRAILER")) Active = trailers(Active);
    if (HasAll(line, {"TRAILER", "LEADER"})) {
      bool trailersFirst = Pos("TRAILER", line) < Pos("LEADER", line);
      DancerSet lead = leaders(pool);
      DancerSet trail = trailers(pool);
      First = Both(First, trailersFirst ? trail : lead);
      Second = Both(Second, trailersFirst ? lead : trail);
    }
  }

  void SelectCouplesByNumber(std::string_view line) {
    if (!Contains(line, " AND ")) return;  // every couple pair below is named with it
    struct CoupleWords {
      std::string_view Words;
      DancerSet Remove;
    };
    static constexpr CoupleWords Pairs[] = {
        {"ONE AND TWO", Dancers({5, 6, 7, 8})},
        {"THREE AND FOUR", Dancers({1, 2, 3, 4})},
        {"TWO AND THREE", Dancers({1, 2, 7, 8})},
        {"ONE AND FOUR", Dancers({3, 4, 5, 6})},
    };
    for (const CoupleWords& p : Pairs)
      if (Contains(line, p.Words)) RemoveIf(Active, [&](int d) { return p.Remove.Has(d); });
  }

  // "HEAD " inside "AHEAD " (PRESS AHEAD 2) is no designator.
  static bool HasHeadWord(std::string_view line) {
    for (size_t at = line.find("HEAD "); at != std::string_view::npos;
         at = line.find("HEAD ", at + 1))
      if (at == 0 || line[at - 1] != 'A') return true;
    return false;
  }

  void SelectHeadsAndSides(std::string_view line) {
    if (!Contains(line, "HEAD") && !Contains(line, "SIDE")) return;  // every test needs one
    bool headWord = Contains(line, "HEADS ") || HasHeadWord(line);
    bool notOutOrInside = !HasAny(line, {"OUTSIDE", "INSIDE"});
    bool sideWord = HasAny(line, {"SIDES ", "SIDE "}) && notOutOrInside;
    // "AT" names whoever stands in the head or side places now.
    bool standing = Contains(line, " AT ") || StartsWith(line, "AT ");
    if (headWord && standing) RemoveIf(Active, [&](int d) { return FacesEastWest(F[d].Facing); });
    if (headWord && !standing) RemoveIf(Active, [&](int d) { return !IsHead(d); });
    if (sideWord && !standing) RemoveIf(Active, IsHead);
    if (sideWord && standing) RemoveIf(Active, [&](int d) { return FacesNorthSouth(F[d].Facing); });
    if (headWord && (Contains(line, "SIDE ") || (Contains(line, "SIDES ") && notOutOrInside))) {
      bool headsFirst = Pos("HEAD", line) < Pos("SIDE", line);
      First = headsFirst ? Heads : Sides;
      Second = headsFirst ? Sides : Heads;
    }
  }

  void SelectMenAndGirls(std::string_view line) {
    bool menWord = HasAny(line, {"MEN ", "MAN ", "BOY"});
    bool girlWord = HasAny(line, {"LADIES", "LADY", "GIRL"});
    if (menWord) RemoveIf(Active, [](int d) { return !IsMan(d); });
    if (girlWord) RemoveIf(Active, IsMan);
    if (menWord && girlWord) {
      size_t girlAt = Contains(line, "GIRL")   ? Pos("GIRL", line)
                      : Contains(line, "LADY") ? Pos("LADY", line)
                                               : Pos("LADIES", line);
      size_t manAt = Contains(line, "BOY")    ? Pos("BOY", line)
                     : Contains(line, "MEN ") ? Pos("MEN ", line)
                                              : Pos("MAN ", line);
      First = girlAt < manAt ? Girls : Men;
      Second = girlAt < manAt ? Men : Girls;
    }
  }

  void SelectNumberedCouple(std::string_view line) {
    if (!Contains(line, "NUMBER ")) return;
    static constexpr std::string_view Numbers[] = {"NUMBER ONE", "NUMBER TWO", "NUMBER THREE",
                                                   "NUMBER FOUR"};
    for (int couple = 1; couple <= 4; ++couple)
      if (Contains(line, Numbers[couple - 1]))
        RemoveIf(Active, [&](int d) { return (d + 1) / 2 != couple; });
  }

  void SettleGroups(std::string_view line) {
    if (SetSize(Active) == 0) {
      TwoGroupDefault = true;
      bool heads = Contains(line, "HEADS");
      bool sides = Contains(line, "SIDES");
      if (heads && !sides) Active = Heads;
      if (!heads && sides) Active = Sides;
    }
    if (TwoGroupDefault && SetSize(Active) > 0) {
      First = Both(First, Active);
      Second = Both(Second, Active);
      Active = NoDancers;
    }
    if (HasAll(line, {"ALL", "EIGHT"})) Active = AllDancers;
  }

  void SelectFromLine(std::string_view line) {
    SelectHalf(line);
    SelectTriangle(line);
    SelectBoxEndsAndSix(line);
    SelectBeausAndBelles(line);
    // In LOAD THE BOAT, CENTERS PART the word CENTERS belongs to the call, not to the dancers.
    if (HasAll(line, {"PART", "LOAD", "BOAT", "THE", "CENTER"})) {
      size_t at = Pos("CENTER", line);
      SelectCentres(std::string(Copy(line, 1, at - 1)) + " " + std::string(After(line, at + 6)) +
                    " ");
    } else {
      SelectCentres(line);
    }
    SelectLeadersAndTrailers(line);
    SelectCouplesByNumber(line);
    SelectHeadsAndSides(line);
    SelectMenAndGirls(line);
    SelectNumberedCouple(line);
    SettleGroups(line);
  }
};

}  // namespace

std::vector<std::string_view> ConceptWords() {
  std::vector<std::string_view> words;
  for (const ConceptRule& rule : ConceptRules) {
    for (std::string_view w : rule.All) words.push_back(w);
    for (std::string_view w : rule.None) words.push_back(w);
  }
  return words;
}

void ScanConcepts(Context& cx) {
  cx.Concepts = ConceptFlags{};
  for (int row : CurrentStatementRows(cx)) ScanConceptLine(cx, cx.Interp.Card[row]);
}

void SelectDancers(Context& cx) {
  cx.ActiveDancers = AllDancers;
  cx.Interp.FirstGroup = AllDancers;
  cx.Interp.SecondGroup = AllDancers;
  Selection s{cx, cx.CurrentFormation, cx.ActiveDancers, cx.Interp.FirstGroup,
              cx.Interp.SecondGroup};
  for (int row : CurrentStatementRows(cx)) s.SelectFromLine(cx.Interp.Card[row].Str());
  if (SetSize(cx.ActiveDancers) == 0 && SetSize(cx.Interp.FirstGroup) == 8 &&
      SetSize(cx.Interp.SecondGroup) == 8) {
    cx.Interp.FirstGroup = NoDancers;
    cx.Interp.SecondGroup = NoDancers;
  }
}

}  // namespace velmora
