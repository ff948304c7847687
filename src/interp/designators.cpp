#include "interp/designators.h"

#include <array>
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
    std::vector<std::vector<WordId>> keys;
    for (size_t i = 0; i < std::size(ConceptRules); ++i) {
      const ConceptWordIds& w = ConceptRuleWords()[i];
      const bool keyed = w.AllCount > 0 && ConceptRules[i].Test != WordsAfterBlank;
      keys.push_back(keyed ? std::vector<WordId>{w.All[0]} : std::vector<WordId>{});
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

// The words the designators test by name.
constexpr std::string_view DesignatorWords[] = {
    " AND ", " AT ",   " END",    "ALL",      "BE",    "BEAU",   "BELLE",   "BOAT",
    "BOY",   "CENTER", "EIGHT",   "FAR",      "GIRL",  "HEAD",   "HEADS",   "HEADS ",
    "IN ",   "INSIDE", "LADIES",  "LADY",     "LEAD",  "LEADER", "LEADS",   "LOAD",
    "MAN ",  "NEAR",   "MEN ",    "NUMBER ",  "OUT",   "OUTER",  "OUTSIDE", "PART",
    "PASS",  "POINT",  "SIDE",    "SIDE ",    "SIDES", "SIDES ", "SIX",     "TEACUP",
    "THE",   "TO",     "TRAILER", "TRIANGLE", "TWO",   "VERY",
};

// Where a designator word stands in DesignatorWords; a word missing there does not compile.
consteval size_t D(std::string_view word) {
  for (size_t i = 0; i < std::size(DesignatorWords); ++i)
    if (DesignatorWords[i] == word) return i;
  throw "not a designator word";
}

const std::array<WordId, std::size(DesignatorWords)>& DesignatorIds() {
  static const auto ids = [] {
    std::array<WordId, std::size(DesignatorWords)> t{};
    for (size_t i = 0; i < t.size(); ++i) t[i] = WordOf(DesignatorWords[i]);
    return t;
  }();
  return ids;
}

// A row of the statement with the designator words it holds.
struct Row {
  std::string_view Text;
  WordSet Words;
  const WordId* Ids;
  bool Has(size_t d) const { return Words.Has(Ids[d]); }
  template <typename... W>
  bool HasAny(W... d) const {
    return (Has(d) || ...);
  }
  template <typename... W>
  bool HasAll(W... d) const {
    return (Has(d) && ...);
  }
};

Row RowOf(std::string_view text) { return {text, WordsIn(text), DesignatorIds().data()}; }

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

  void SelectHalf(const Row& line) {
    if (line.Has(D("FAR"))) {
      RecomputeGroupCentres();
      RemoveIf(Active,
               [&](int d) { return F[d].Y > 0 || (F[d].Y == 0 && cx.GroupCentres[d].Y > 0); });
    }
    if (!line.Has(D("NEAR"))) return;
    size_t nearAt = Pos("NEAR", line.Text);
    size_t linearAt = Pos("LINEAR", line.Text);
    if (!(linearAt > 0 && nearAt == linearAt + 2)) {
      RecomputeGroupCentres();
      RemoveIf(Active,
               [&](int d) { return F[d].Y < 0 || (F[d].Y == 0 && cx.GroupCentres[d].Y < 0); });
    }
  }

  void SelectTriangle(const Row& line) {
    if (!line.Has(D("TRIANGLE"))) return;  // every test below needs it
    if (line.HasAll(D("IN "), D("POINT"), D("TRIANGLE")) && !line.Has(D("OUT"))) {
      RecomputeGroupCentres();
      RemoveIf(Active, [&](int d) {
        return FarFromGroupCentre(cx, d, F) && FacesAwayFromSquareCentre(F[d]);
      });
    }
    if (line.HasAll(D("OUT"), D("POINT"), D("TRIANGLE"))) {
      RecomputeGroupCentres();
      RemoveIf(Active,
               [&](int d) { return FarFromGroupCentre(cx, d, F) && FacesSquareCentre(F[d]); });
    }
    if (line.HasAll(D("OUTSIDE"), D("TRIANGLE")))
      RemoveIf(Active, [&](int d) { return IsNearCentre(d, F); });
    if (line.HasAll(D("INSIDE"), D("TRIANGLE")))
      RemoveIf(Active, [&](int d) { return AtOuterEdge(d, F) && ColumnCount(d, F) == 1; });
  }

  void SelectBoxEndsAndSix(const Row& line) {
    if (cx.Concepts.Box && (BalancedNoneNearCentre(F) || BalancedSomeNearCentre(F)))
      RemoveIf(Active, [&](int d) { return !RowOffCentre(d, F); });
    if (line.HasAll(D("VERY"), D("CENTER")))
      RemoveIf(Active, [&](int d) { return !IsNearCentre(d, F); });
    if (line.Has(D(" END")) || line.Text.starts_with("END")) {
      const DancerSet ends = SquareEnds(cx, F, Active);
      RemoveIf(Active, [&](int d) { return !ends.Has(d); });
    }
    if (!line.Has(D("SIX"))) return;
    if (!line.HasAny(D("TWO"), D("OUTSIDE"), D("OUTER"))) {
      if (MostlyColumns(F))
        RemoveIf(Active, [&](int d) { return ColumnCount(d, F) == 1 || LineCount(d, F) == 1; });
      else
        RemoveIf(Active, [&](int d) { return AtOuterEdge(d, F); });
    }
    if (line.HasAny(D("OUTSIDE"), D("OUTER")))
      RemoveIf(Active, [&](int d) { return IsNearCentre(d, F); });
  }

  void SelectBeausAndBelles(const Row& line) {
    if (!line.Has(D("BE"))) return;  // in both words
    auto beau = [&](int d) { return PivotOnRight(cx, d, F); };
    auto belle = [&](int d) { return PivotOnLeft(cx, d, F); };
    if (line.Has(D("BELLE"))) RemoveIf(Active, beau);
    if (line.Has(D("BEAU"))) RemoveIf(Active, belle);
    if (line.HasAll(D("BELLE"), D("BEAU"))) {
      bool bellesFirst = Pos("BELLE", line.Text) < Pos("BEAU", line.Text);
      RemoveIf(First, [&](int d) { return bellesFirst ? beau(d) : belle(d); });
      RemoveIf(Second, [&](int d) { return bellesFirst ? belle(d) : beau(d); });
    }
  }

  void SelectCentres(const Row& line) {
    if (!line.Has(D("CENTER")) || line.HasAny(D("VERY"), D("TEACUP"), D("SIX")) ||
        line.HasAll(D("PASS"), D("TO"), D("THE"), D("CENTER")))
      return;
    if (line.HasAny(D("MEN "), D("MAN "), D("BOY"))) {
      RemoveIf(Active, [&](int d) { return !IsMan(d) || !HasBothNeighbours(d, F); });
    } else if (line.HasAny(D("LADY"), D("LADIES"), D("GIRL"))) {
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
      const DancerSet ends = SquareEnds(cx, F, Active);
      RemoveIf(Active, [&](int d) { return ends.Has(d); });
    } else if (AllInLinesOfFour(F)) {
      RemoveIf(Active, [&](int d) { return !HasBothNeighbours(d, F); });
    } else {
      RemoveIf(Active, [&](int d) { return AtOuterEdge(d, F); });
    }
  }

  void SelectLeadersAndTrailers(const Row& line) {
    if (!line.Has(D("LEAD")) && !line.Has(D("TRAILER"))) return;
    // Both groups are judged against the dancers the leader and trailer words pick from.
    const DancerSet pool = Active;
    auto leaders = [&](DancerSet s) {
      return MembersWhere(s, [&](int d) { return IsFacingOut(cx, d, s, F); });
    };
    auto trailers = [&](DancerSet s) {
      return MembersWhere(s, [&](int d) { return IsFacingIn(cx, d, s, F); });
    };
    if (line.HasAny(D("LEADER"), D("LEADS"))) Active = leaders(Active);
    if (line.Has(D("TRAILER"))) Active = trailers(Active);
    if (line.HasAll(D("TRAILER"), D("LEADER"))) {
      bool trailersFirst = Pos("TRAILER", line.Text) < Pos("LEADER", line.Text);
      DancerSet lead = leaders(pool);
      DancerSet trail = trailers(pool);
      First = Both(First, trailersFirst ? trail : lead);
      Second = Both(Second, trailersFirst ? lead : trail);
    }
  }

  void SelectCouplesByNumber(const Row& line) {
    if (!line.Has(D(" AND "))) return;  // every couple pair below is named with it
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
      if (Contains(line.Text, p.Words)) RemoveIf(Active, [&](int d) { return p.Remove.Has(d); });
  }

  // "HEAD " inside "AHEAD " (PRESS AHEAD 2) is no designator.
  static bool HasHeadWord(std::string_view line) {
    for (size_t at = line.find("HEAD "); at != std::string_view::npos;
         at = line.find("HEAD ", at + 1))
      if (at == 0 || line[at - 1] != 'A') return true;
    return false;
  }

  void SelectHeadsAndSides(const Row& line) {
    if (!line.Has(D("HEAD")) && !line.Has(D("SIDE"))) return;  // every test needs one
    bool headWord = line.Has(D("HEADS ")) || HasHeadWord(line.Text);
    bool notOutOrInside = !line.HasAny(D("OUTSIDE"), D("INSIDE"));
    bool sideWord = line.HasAny(D("SIDES "), D("SIDE ")) && notOutOrInside;
    // "AT" names whoever stands in the head or side places now.
    bool standing = line.Has(D(" AT ")) || line.Text.starts_with("AT ");
    if (headWord && standing) RemoveIf(Active, [&](int d) { return FacesEastWest(F[d].Facing); });
    if (headWord && !standing) RemoveIf(Active, [&](int d) { return !IsHead(d); });
    if (sideWord && !standing) RemoveIf(Active, IsHead);
    if (sideWord && standing) RemoveIf(Active, [&](int d) { return FacesNorthSouth(F[d].Facing); });
    if (headWord && (line.Has(D("SIDE ")) || (line.Has(D("SIDES ")) && notOutOrInside))) {
      bool headsFirst = Pos("HEAD", line.Text) < Pos("SIDE", line.Text);
      First = headsFirst ? Heads : Sides;
      Second = headsFirst ? Sides : Heads;
    }
  }

  void SelectMenAndGirls(const Row& line) {
    bool menWord = line.HasAny(D("MEN "), D("MAN "), D("BOY"));
    bool girlWord = line.HasAny(D("LADIES"), D("LADY"), D("GIRL"));
    if (menWord) RemoveIf(Active, [](int d) { return !IsMan(d); });
    if (girlWord) RemoveIf(Active, IsMan);
    if (menWord && girlWord) {
      size_t girlAt = line.Has(D("GIRL"))   ? Pos("GIRL", line.Text)
                      : line.Has(D("LADY")) ? Pos("LADY", line.Text)
                                            : Pos("LADIES", line.Text);
      size_t manAt = line.Has(D("BOY"))    ? Pos("BOY", line.Text)
                     : line.Has(D("MEN ")) ? Pos("MEN ", line.Text)
                                           : Pos("MAN ", line.Text);
      First = girlAt < manAt ? Girls : Men;
      Second = girlAt < manAt ? Men : Girls;
    }
  }

  void SelectNumberedCouple(const Row& line) {
    if (!line.Has(D("NUMBER "))) return;
    static constexpr std::string_view Numbers[] = {"NUMBER ONE", "NUMBER TWO", "NUMBER THREE",
                                                   "NUMBER FOUR"};
    for (int couple = 1; couple <= 4; ++couple)
      if (Contains(line.Text, Numbers[couple - 1]))
        RemoveIf(Active, [&](int d) { return (d + 1) / 2 != couple; });
  }

  void SettleGroups(const Row& line) {
    if (SetSize(Active) == 0) {
      TwoGroupDefault = true;
      bool heads = line.Has(D("HEADS"));
      bool sides = line.Has(D("SIDES"));
      if (heads && !sides) Active = Heads;
      if (!heads && sides) Active = Sides;
    }
    if (TwoGroupDefault && SetSize(Active) > 0) {
      First = Both(First, Active);
      Second = Both(Second, Active);
      Active = NoDancers;
    }
    if (line.HasAll(D("ALL"), D("EIGHT"))) Active = AllDancers;
  }

  void SelectFromLine(std::string_view text) {
    const Row line = RowOf(text);
    SelectHalf(line);
    SelectTriangle(line);
    SelectBoxEndsAndSix(line);
    SelectBeausAndBelles(line);
    // In LOAD THE BOAT, CENTERS PART the word CENTERS belongs to the call, not to the dancers.
    if (line.HasAll(D("PART"), D("LOAD"), D("BOAT"), D("THE"), D("CENTER"))) {
      size_t at = Pos("CENTER", text);
      const std::string rest =
          std::string(Copy(text, 1, at - 1)) + " " + std::string(After(text, at + 6)) + " ";
      SelectCentres(RowOf(rest));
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
  std::vector<std::string_view> words(std::begin(DesignatorWords), std::end(DesignatorWords));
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
