#include "interp/card_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/context.h"
#include "engine/formation_analysis.h"
#include "engine/recognisers.h"
#include "interp/execution_control.h"

namespace velmora {
namespace {

// ---- Formation names ------------------------------------------------------------------------

// A dancer seen in a frame where everybody faces north or south.
struct Spot {
  int X = 0, Y = 0;
  bool North = false;
};
using Spots = std::array<Spot, 8>;

// Squares whose dancers all face east or west are read transposed, which turns east into south
// and west into north; names do not depend on the hand, so the mirror does no harm.
Spots NorthSouthFrame(const Formation& f) {
  const bool eastWest = AllFacingsIn(FacingSet::EW, f);
  Spots s;
  for (int d = 1; d <= 8; ++d) {
    const DancerRec& r = f[d];
    s[d - 1] = eastWest ? Spot{r.Y, r.X, r.Facing == West} : Spot{r.X, r.Y, r.Facing == North};
  }
  return s;
}

// Consecutive spots two units apart, as the dancers of a line or a column stand.
template <typename Coord>
bool Contiguous(const Spot* from, int n, Coord coord) {
  for (int k = 1; k < n; ++k)
    if (coord(from[k]) - coord(from[k - 1]) != 2) return false;
  return true;
}

enum class LineShape { FacingIn, FacingOut, Wave, TwoFaced, Inverted, Other };

// Four spots of one row, west to east; "in" faces toward the row at otherY.
LineShape ShapeOfLine(const Spot* row, int otherY) {
  const bool a = row[0].North, b = row[1].North, c = row[2].North, d = row[3].North;
  if (a == b && b == c && c == d)
    return (otherY < row[0].Y) == a ? LineShape::FacingIn : LineShape::FacingOut;
  if (a != b && b != c && c != d) return LineShape::Wave;
  if (a == b && c == d) return LineShape::TwoFaced;
  if (a != b && b == c && c != d) return LineShape::Inverted;
  return LineShape::Other;
}

std::string_view LinesName(LineShape first, LineShape second) {
  if (first != second) return "other";
  switch (first) {
    case LineShape::FacingIn:
      return "facing lines";
    case LineShape::FacingOut:
      return "back-to-back lines";
    case LineShape::Wave:
      return "waves";
    case LineShape::TwoFaced:
      return "two-faced lines";
    case LineShape::Inverted:
      return "inverted lines";
    case LineShape::Other:
      break;
  }
  return "other";
}

// Two columns of four: the rows are couples (the eight chain family) or pairs facing opposite
// ways (columns). `s` is sorted by row, then west to east.
std::string_view ColumnsName(const Spots& s) {
  const int middle = s[0].Y + s[7].Y;  // twice the middle row
  bool couples = true, opposites = true;
  std::array<bool, 4> inward{};
  for (int row = 0; row < 4; ++row) {
    const Spot& a = s[static_cast<size_t>(2 * row)];
    const Spot& b = s[static_cast<size_t>(2 * row + 1)];
    couples = couples && a.North == b.North;
    opposites = opposites && a.North != b.North;
    inward[static_cast<size_t>(row)] = (2 * a.Y > middle) == a.North;
  }
  if (couples) {
    const bool outerIn = inward[0] && inward[3], outerOut = !inward[0] && !inward[3];
    const bool innerIn = inward[1] && inward[2], innerOut = !inward[1] && !inward[2];
    if (outerIn && innerOut) return "eight chain thru";
    if (outerOut && innerIn) return "trade by";
    if (outerIn && innerIn) return "double pass thru";
    if (outerOut && innerOut) return "completed double pass thru";
    return "other";
  }
  if (!opposites) return "other";
  // Each column faces one way; in magic columns its centres face the other.
  bool plain = true, magic = true;
  for (int side = 0; side < 2; ++side) {
    const bool end = s[static_cast<size_t>(side)].North;
    const bool centre = s[static_cast<size_t>(2 + side)].North;
    plain = plain && centre == end && s[static_cast<size_t>(4 + side)].North == end &&
            s[static_cast<size_t>(6 + side)].North == end;
    magic = magic && centre != end && s[static_cast<size_t>(4 + side)].North != end &&
            s[static_cast<size_t>(6 + side)].North == end;
  }
  if (plain) return "columns";
  if (magic) return "magic columns";
  return "other";
}

// A centre line of four with a couple on each side in front of its centres.
std::string_view TagName(const Spots& s) {
  const Spot* near = &s[0];
  const Spot* line = &s[2];
  const Spot* far = &s[6];
  const int centre = line[1].X + 1;
  if (near[0].X != centre - 1 || near[1].X != centre + 1) return "other";
  if (far[0].X != centre - 1 || far[1].X != centre + 1) return "other";
  if (near[0].North != near[1].North || far[0].North != far[1].North) return "other";
  const bool wave = ShapeOfLine(line, line[0].Y) == LineShape::Wave;
  const bool in = !near[0].North && far[0].North, out = near[0].North && !far[0].North;
  if (in) return wave ? "quarter tag" : "quarter line";
  if (out) return wave ? "three-quarter tag" : "three-quarter line";
  return "other";
}

std::string_view OneAxisName(const Formation& f) {
  Spots s = NorthSouthFrame(f);
  std::sort(s.begin(), s.end(),
            [](const Spot& a, const Spot& b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
  const auto x = [](const Spot& p) { return p.X; };
  std::array<int, 8> rowSizes{};
  int rows = 0;
  for (size_t k = 0; k < 8; ++k) {
    if (k > 0 && s[k].Y != s[k - 1].Y) ++rows;
    ++rowSizes[static_cast<size_t>(rows)];
  }
  ++rows;
  if (rows == 1) {
    if (!Contiguous(&s[0], 8, x)) return "other";
    bool alternate = true;
    for (size_t k = 1; k < 8; ++k) alternate = alternate && s[k].North != s[k - 1].North;
    return alternate ? "tidal wave" : "tidal line";
  }
  if (rows == 2 && rowSizes[0] == 4) {
    const Spot* first = &s[0];
    const Spot* second = &s[4];
    for (int k = 0; k < 4; ++k)
      if (first[k].X != second[k].X) return "other";
    if (!Contiguous(first, 4, x)) return "other";
    return LinesName(ShapeOfLine(first, second[0].Y), ShapeOfLine(second, first[0].Y));
  }
  if (rows == 4 && rowSizes[0] == 2 && rowSizes[1] == 2 && rowSizes[2] == 2) {
    std::array<Spot, 4> column{};
    for (size_t side = 0; side < 2; ++side) {
      for (size_t row = 0; row < 4; ++row) column[row] = s[2 * row + side];
      if (column[0].X != column[1].X || column[1].X != column[2].X || column[2].X != column[3].X ||
          !Contiguous(column.data(), 4, [](const Spot& p) { return p.Y; }))
        return "other";
    }
    return ColumnsName(s);
  }
  if (rows == 3 && rowSizes[0] == 2 && rowSizes[1] == 4 && Contiguous(&s[2], 4, x))
    return TagName(s);
  return "other";
}

using Members = unsigned;  // bit d - 1 for dancer d

// Diamonds in which a and b are the centres: abreast two apart facing opposite ways, with a
// point on each side along their facing, facing across it.
void DiamondsWithCentres(const Formation& f, int a, int b, std::array<Members, 64>& found,
                         size_t& count) {
  const DancerRec& ca = f[a];
  const DancerRec& cb = f[b];
  if (cb.Facing != Opposite(ca.Facing) || !IsAbreast(ca, cb)) return;
  if (std::abs(FileCoord(ca) - FileCoord(cb)) != 2) return;
  const int mx = (ca.X + cb.X) / 2, my = (ca.Y + cb.Y) / 2;
  const Point v = FacingVector(ca.Facing);
  for (int k = 2; k <= 4; ++k) {
    int ahead = 0, behind = 0;
    for (int d = 1; d <= 8; ++d) {
      if (d == a || d == b || SameAxis(f[d].Facing, ca.Facing)) continue;
      if (f[d].X == mx + k * v.X && f[d].Y == my + k * v.Y) ahead = d;
      if (f[d].X == mx - k * v.X && f[d].Y == my - k * v.Y) behind = d;
    }
    if (ahead != 0 && behind != 0 && count < found.size())
      found[count++] =
          (1u << (a - 1)) | (1u << (b - 1)) | (1u << (ahead - 1)) | (1u << (behind - 1));
  }
}

bool IsDiamond(Members who, const std::array<Members, 64>& found, size_t count) {
  for (size_t k = 0; k < count; ++k)
    if (found[k] == who) return true;
  return false;
}

std::string_view TwoAxesName(const Formation& f) {
  std::array<Members, 64> found{};
  size_t count = 0;
  for (int a = 1; a <= 8; ++a)
    for (int b = a + 1; b <= 8; ++b) DiamondsWithCentres(f, a, b, found, count);
  for (size_t i = 0; i < count; ++i)
    for (size_t j = i + 1; j < count; ++j)
      if ((found[i] | found[j]) == 0xFFu && (found[i] & found[j]) == 0) return "diamonds";
  if (!AxesAndQuadrantsBalanced(f)) return "other";
  Members onAxes = 0;
  bool cornersOfCentreBox = true;
  for (int d = 1; d <= 8; ++d) {
    if (f[d].X * f[d].Y == 0)
      onAxes |= 1u << (d - 1);
    else
      cornersOfCentreBox = cornersOfCentreBox && std::abs(f[d].X) == 1 && std::abs(f[d].Y) == 1;
  }
  if (BalancedSomeNearCentre(f) && IsDiamond(onAxes, found, count)) return "hourglass";
  if (BalancedNoneNearCentre(f) && cornersOfCentreBox) return "galaxy";
  return "other";
}

// ---- Resolve --------------------------------------------------------------------------------

constexpr int Boy(int couple) { return 2 * couple - 1; }
constexpr int Girl(int couple) { return 2 * couple; }
// A boy's corner is the girl on his left at home: the girl of the couple before his.
constexpr int Corner(int couple) { return Girl(couple == 1 ? 4 : couple - 1); }

bool FacesFromTwoAhead(const Formation& f, int a, int b) {
  const Point v = FacingVector(f[a].Facing);
  return f[b].X == f[a].X + 2 * v.X && f[b].Y == f[a].Y + 2 * v.Y &&
         f[b].Facing == Opposite(f[a].Facing);
}

// b stands beside a, on its right (or left) two units away, facing the same way.
bool BesideFacingAlike(const Formation& f, int a, int b, bool onRight) {
  const Point side = onRight ? RightHand(f[a].Facing) : LeftHand(f[a].Facing);
  return f[b].Facing == f[a].Facing && f[b].X == f[a].X + 2 * side.X &&
         f[b].Y == f[a].Y + 2 * side.Y;
}

template <typename Pair>
int CouplesWhere(Pair pair) {
  int n = 0;
  for (int c = 1; c <= 4; ++c) n += pair(c) ? 1 : 0;
  return n;
}

enum class Sequence { In, Out, Unknown };

// Boys (or girls) are in sequence when they stand counter-clockwise round the square in
// couple order, as at home; dancers on one ray from the centre leave it unknown.
Sequence SequenceOf(const Formation& f, bool girls) {
  std::array<std::pair<double, int>, 4> around{};
  for (int c = 1; c <= 4; ++c) {
    const DancerRec& r = f[girls ? Girl(c) : Boy(c)];
    if (r.X == 0 && r.Y == 0) return Sequence::Unknown;
    around[static_cast<size_t>(c - 1)] = {std::atan2(-r.Y, r.X), c};
  }
  std::sort(around.begin(), around.end());
  for (size_t k = 1; k < 4; ++k)
    if (around[k].first - around[k - 1].first < 1e-9) return Sequence::Unknown;
  for (size_t k = 0; k < 4; ++k) {
    const int next = around[(k + 1) % 4].second;
    if (next != around[k].second % 4 + 1) return Sequence::Out;
  }
  return Sequence::In;
}

bool AtHome(const Formation& f) {
  const Formation home = HomeFormation();
  for (int d = 1; d <= 8; ++d)
    if (f[d].X != home[d].X || f[d].Y != home[d].Y || f[d].Facing != home[d].Facing) return false;
  return true;
}

std::string SequenceWords(Sequence boys, Sequence girls) {
  if (boys == Sequence::In && girls == Sequence::In) return "in sequence";
  if (boys == Sequence::Unknown && girls == Sequence::Unknown) return "";
  if (boys == Sequence::Out && girls == Sequence::Out) return "out of sequence";
  std::string words;
  const auto add = [&](std::string_view who, Sequence s) {
    if (s == Sequence::Unknown) return;
    if (!words.empty()) words += ", ";
    words += std::string(who) + (s == Sequence::In ? " in sequence" : " out of sequence");
  };
  add("boys", boys);
  add("girls", girls);
  return words;
}

// On a thar's spots, each arm (the two dancers on one half of an axis) is a mini-wave; couples
// facing alike on those spots are a promenade.
std::string_view ArmsName(const Formation& f) {
  bool miniWaves = true, couples = true;
  for (int a = 1; a <= 8; ++a)
    for (int b = a + 1; b <= 8; ++b) {
      const bool sameArm = (f[a].X == 0 && f[b].X == 0 && Sign(f[a].Y) == Sign(f[b].Y)) ||
                           (f[a].Y == 0 && f[b].Y == 0 && Sign(f[a].X) == Sign(f[b].X));
      if (!sameArm) continue;
      miniWaves = miniWaves && f[a].Facing == Opposite(f[b].Facing);
      couples = couples && f[a].Facing == f[b].Facing;
    }
  if (miniWaves) return "thar";
  if (couples) return "promenade";
  return "other";
}

}  // namespace

std::string_view FormationName(const Formation& f) {
  if (LooksLikeSquaredSet(f)) return "squared set";
  if (IsThar(f)) return ArmsName(f);
  if (AllFacingsIn(FacingSet::NS, f) || AllFacingsIn(FacingSet::EW, f)) return OneAxisName(f);
  return TwoAxesName(f);
}

std::string ResolveWords(const Formation& f) {
  if (AtHome(f)) return "home";
  const Sequence boys = SequenceOf(f, false), girls = SequenceOf(f, true);
  const bool inSequence = boys == Sequence::In && girls == Sequence::In;
  const std::string sequence = SequenceWords(boys, girls);
  const auto with = [&](std::string words) {
    return sequence.empty() ? words : words + ", " + sequence;
  };
  const auto cornersFacing = [&](int c) { return FacesFromTwoAhead(f, Boy(c), Corner(c)); };
  const auto partnersFacing = [&](int c) { return FacesFromTwoAhead(f, Boy(c), Girl(c)); };
  const auto paired = [&](int c) { return BesideFacingAlike(f, Boy(c), Girl(c), true); };
  const auto sashayed = [&](int c) { return BesideFacingAlike(f, Boy(c), Girl(c), false); };
  if (CouplesWhere(cornersFacing) == 4)
    return inSequence ? "allemande left" : with("corners facing");
  if (CouplesWhere(partnersFacing) == 4)
    return inSequence ? "right and left grand" : with("partners facing");
  if (CouplesWhere(paired) == 4) return with("partners paired");
  if (CouplesWhere(sashayed) == 4) return with("partners paired, half sashayed");
  const int together = CouplesWhere([&](int c) { return paired(c) || sashayed(c); });
  return with(std::to_string(together) + " of 4 partners paired");
}

std::string_view ProblemKindName(ProblemKind kind) {
  switch (kind) {
    case ProblemKind::Unrecognised:
      return "unrecognised";
    case ProblemKind::NotImplemented:
      return "not-implemented";
    case ProblemKind::Level:
      return "level";
    case ProblemKind::Warning:
      return "warning";
    case ProblemKind::Collision:
      return "collision";
    case ProblemKind::Bounds:
      return "bounds";
  }
  return "warning";
}

void CardRecorder::ProblemFound(const Problem& p) {
  // A question asked once for every pair or every try is one problem of the statement.
  for (const Problem& q : pending_)
    if (q.Kind == p.Kind && q.Number == p.Number && q.Detail == p.Detail) return;
  pending_.push_back(p);
}

Answer CardRecorder::Ask(const Question& q) {
  return q.Stops == Answer::Yes ? Answer::No : Answer::Yes;
}

void CardRecorder::StatementExecuted(std::string_view text, int16_t code, const Formation& after) {
  // Filled where it is kept, so that its strings are not moved once more.
  StatementCheck& s = Statements.emplace_back();
  s.Line = line_;
  s.Text = text;
  s.Code = code;
  s.After = after;
  if (DescribeEachStatement) {
    s.Shape = FormationName(after);
    s.Resolve = ResolveWords(after);
  }
  s.Problems = std::move(pending_);
  pending_.clear();
}

int CardCheck::ProblemCount() const {
  int n = 0;
  for (const StatementCheck& s : Statements) n += static_cast<int>(s.Problems.size());
  return n;
}

CardCheck CheckCard(std::string_view cardText, const CheckSettings& settings,
                    const AliasList* aliases) {
  CardRecorder recorder;
  recorder.DescribeEachStatement = settings.DescribeEachStatement;
  Context cx;
  cx.Screen = &recorder;
  cx.Session.ShowMoves = false;
  cx.Session.RestrictLevel = settings.RestrictLevel;
  cx.Session.HelpLevel = settings.HelpLevel;
  CardCheck check;
  ReplayCard(cx, cardText, aliases, [&](std::string_view, const Context&) {
    recorder.NextLine();
    ++check.Lines;
  });
  // The line break that ends the last line does not start another.
  if (!cardText.empty() && (cardText.back() == '\n' || cardText.back() == '\r')) --check.Lines;
  check.MaxLevel = cx.Session.MaxLevelUsed;
  check.Beats = cx.Session.BeatCount;
  check.Final = cx.CurrentFormation;
  check.Shape = FormationName(check.Final);
  check.Resolve = ResolveWords(check.Final);
  check.Statements = std::move(recorder.Statements);
  return check;
}

}  // namespace velmora
