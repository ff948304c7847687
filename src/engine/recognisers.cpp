#include "engine/recognisers.h"

#include <array>
#include <cstdlib>

#include "engine/formation_analysis.h"
#include "engine/reference_points.h"
#include "engine/square_memo.h"

namespace velmora {
namespace {

bool OneAxis(const Formation& F) {
  return AllFacingsIn(FacingSet::EW, F) || AllFacingsIn(FacingSet::NS, F);
}

bool BothAxes(const Formation& F) { return !OneAxis(F); }

bool Abreast(const Formation& F, int i, int j) { return IsAbreast(F[i], F[j]); }
bool InFile(const Formation& F, int i, int j) { return SharesFile(F[i], F[j]); }

bool OnAxis(const DancerRec& d) { return d.X * d.Y == 0; }

// The squared distance of two dancers; a Distance of exactly 2.0 is a squared distance of 4.
int SquaredGap(const Formation& F, int i, int j) {
  const int dx = F[i].X - F[j].X, dy = F[i].Y - F[j].Y;
  return dx * dx + dy * dy;
}

// Every dancer's counts pass the test.
template <typename Pred>
bool EveryCount(const SquareCounts& c, Pred pred) {
  for (size_t d = 1; d <= 8; ++d)
    if (!pred(c.Line[d], c.Column[d])) return false;
  return true;
}

template <typename Pred>
bool SomeCount(const SquareCounts& c, Pred pred) {
  for (size_t d = 1; d <= 8; ++d)
    if (pred(c.Line[d], c.Column[d])) return true;
  return false;
}

// How many dancers' counts pass the test.
template <typename Pred>
int CountOfCounts(const SquareCounts& c, Pred pred) {
  int n = 0;
  for (size_t d = 1; d <= 8; ++d)
    if (pred(c.Line[d], c.Column[d])) ++n;
  return n;
}

// QuadrantCount of quadrants 1..4 ([0] counts the dancers on an axis), in one pass.
std::array<int, 5> QuadrantCounts(const Formation& F) {
  std::array<int, 5> counts{};
  for (int d = 1; d <= 8; ++d) ++counts[static_cast<size_t>(Quadrant(d, F))];
  return counts;
}

bool RadiiBetween(const Formation& F, int lo, int hi) {
  for (int d = 1; d <= 8; ++d) {
    const int s = SquaredRadius(F[d]);
    if (s < lo || s > hi) return false;
  }
  return true;
}

template <typename Pred>
int CountDancers(Pred pred) {
  int n = 0;
  for (int d = 1; d <= 8; ++d)
    if (pred(d)) ++n;
  return n;
}

template <typename Pred>
bool Everyone(Pred pred) {
  return CountDancers(pred) == 8;
}

template <typename Pred>
bool Someone(Pred pred) {
  return CountDancers(pred) > 0;
}

bool SomeLineOfTwoAndOfFour(const SquareCounts& c) {
  return SomeCount(c, [](int line, int) { return line == 2; }) &&
         SomeCount(c, [](int line, int) { return line == 4; });
}

// The highest-numbered dancer in a line of four, or 0 when there is none.
int LastInLineOfFour(const SquareCounts& c) {
  for (int d = 8; d >= 1; --d)
    if (c.Line[static_cast<size_t>(d)] == 4) return d;
  return 0;
}

// Shared by the far-rows and far-files forms: the dancers in lines of two stand more than four
// units out on the chosen coordinate, and the last line of four lies on the centre.
bool CentreLineFar(const Formation& F, bool onRows) {
  // The line of four on the centre has somebody whose row is 0.
  if (ColumnCount(1, F) > 2 || !Someone([&](int d) { return RowCoord(F[d]) == 0; })) return false;
  return RememberedShape(F, onRows ? ShapeFact::CentreLineFarRows : ShapeFact::CentreLineFarFiles,
                         [&] {
                           const SquareCounts c = CountsOf(F);
                           const bool pairsFar = Everyone([&](int d) {
                             if (c.Line[static_cast<size_t>(d)] != 2) return true;
                             return std::abs(onRows ? RowCoord(F[d]) : FileCoord(F[d])) > 4;
                           });
                           if (!pairsFar) return false;
                           const int k = LastInLineOfFour(c);
                           if (k == 0 || RowCoord(F[k]) != 0) return false;
                           if (!SomeLineOfTwoAndOfFour(c)) return false;
                           return EveryCount(c, [](int, int column) { return column <= 2; });
                         });
}

bool QuadrantsAllOne(const Formation& F) {
  return RememberedShape(F, ShapeFact::QuadrantsAllOne, [&] {
    const std::array<int, 5> q = QuadrantCounts(F);
    return q[1] == 1 && q[2] == 1 && q[3] == 1 && q[4] == 1;
  });
}

}  // namespace

bool LooksLikeSquaredSet(const Formation& F) {
  // The first dancer's own spot, line or column settles many squares before the memory is
  // looked up, here and in the shape tests below: each test holds for every dancer.
  if (SquaredRadius(F[1]) < 2 || LineCount(1, F) > 2) return false;
  return RememberedShape(F, ShapeFact::SquaredSet, [&] {
    if (!EveryCount(CountsOf(F), [](int line, int) { return line <= 2; })) return false;
    // Each pair once: the pair tests here and in the two below read the same from either dancer.
    for (int i = 1; i <= 8; ++i)
      for (int j = i + 1; j <= 8; ++j)
        if (SquaredGap(F, i, j) == 4 && F[i].Facing != F[j].Facing) return false;
    if (!Everyone([&](int d) { return SquaredRadius(F[d]) >= 2; })) return false;
    return BothAxes(F);
  });
}

bool IsMiniWaveSquare(const Formation& F) {
  const int r = SquaredRadius(F[1]);
  if (r < 5 || r > 10 || LineCount(1, F) != 2 || ColumnCount(1, F) != 2) return false;
  return RememberedShape(F, ShapeFact::MiniWaveSquare, [&] {
    if (!EveryCount(CountsOf(F), [](int line, int column) { return line == 2 && column == 2; }))
      return false;
    for (int i = 1; i <= 8; ++i) {
      for (int j = i + 1; j <= 8; ++j) {
        if (SquaredGap(F, i, j) != 4) continue;
        if (F[j].Facing != Opposite(F[i].Facing) || !Abreast(F, i, j)) return false;
      }
    }
    return RadiiBetween(F, 5, 10);
  });
}

bool IsThar(const Formation& F) {
  if (Quadrant(1, F) != 0 || LineCount(1, F) != 4) return false;
  return RememberedShape(F, ShapeFact::Thar, [&] {
    return EveryCount(CountsOf(F), [](int line, int) { return line == 4; }) && AllOnAxes(F);
  });
}

bool MixedLinesAndColumns(const Formation& F) {
  return RememberedShape(F, ShapeFact::MixedLinesAndColumns, [&] {
    // Not all in lines of four, nor all in columns of four.
    const SquareCounts c = CountsOf(F);
    if (EveryCount(c, [](int line, int) { return line == 4; }) ||
        EveryCount(c, [](int, int column) { return column == 4; }))
      return false;
    // Four dancers on a dancer's X or on its Y: its line or its column, whichever way it faces.
    return EveryCount(c, [](int line, int column) { return line == 4 || column == 4; });
  });
}

bool IsFacingPairSquare(const Formation& F) {
  const int r = SquaredRadius(F[1]);
  if (r < 5 || r > 10 || (LineCount(1, F) != 2 && ColumnCount(1, F) != 2)) return false;
  return RememberedShape(F, ShapeFact::FacingPairSquare, [&] {
    if (!EveryCount(CountsOf(F), [](int line, int column) { return line == 2 || column == 2; }))
      return false;
    for (int i = 1; i <= 8; ++i) {
      for (int j = i + 1; j <= 8; ++j) {
        // A Distance that rounds to 2 (at least 1.6 and under 2.6) is a squared one of 3 to 6.
        const int gap = SquaredGap(F, i, j);
        if (gap < 3 || gap > 6) continue;
        if (F[j].Facing != Opposite(F[i].Facing) || !InFile(F, i, j)) return false;
      }
    }
    return RadiiBetween(F, 5, 10) && BothAxes(F);
  });
}

bool MixedAxesShape(const Context& cx, const Formation& F) {
  if (cx.Concepts.ShapeConcept()) return false;
  const int line = LineCount(1, F);
  if (line < 2 || line > 3 || ColumnCount(1, F) > 3) return false;
  return RememberedShape(F, ShapeFact::MixedAxesShapeShape, [&] {
    // Lines of two or three: never a thar, whose lines are all of four.
    if (!BothAxes(F)) return false;
    if (!EveryCount(CountsOf(F),
                    [](int line, int column) { return 2 <= line && line <= 3 && column <= 3; }))
      return false;
    const std::array<int, 5> q = QuadrantCounts(F);
    return q[1] <= 3 && q[2] <= 3 && q[3] <= 3 && q[4] <= 3;
  });
}

bool MixedAxesSquare(const Context& cx) {
  return !cx.Concepts.ShapeConcept() && MixedAxesSquareShape(cx.CurrentFormation);
}

bool MixedAxesSquareShape(const Formation& F) {
  const int column = ColumnCount(1, F);
  if (column < 2 || column > 3 || LineCount(1, F) > 3) return false;
  return RememberedShape(F, ShapeFact::MixedAxesSquareShape, [&] {
    // The square's own counts first, the other shapes' memories last; lines of at most three
    // are never a thar's.
    if (!BothAxes(F)) return false;
    if (!EveryCount(CountsOf(F),
                    [](int line, int column) { return line <= 3 && 2 <= column && column <= 3; }))
      return false;
    const std::array<int, 5> q = QuadrantCounts(F);
    if (q[1] > 2 || q[2] > 2 || q[3] > 2 || q[4] > 2) return false;
    return !LooksLikeSquaredSet(F) && !IsMiniWaveSquare(F);
  });
}

bool IsColumnPairSquare(const Formation& F) {
  if (SquaredRadius(F[1]) < 2 || ColumnCount(1, F) != 2 || LineCount(1, F) > 2) return false;
  return RememberedShape(F, ShapeFact::ColumnPairSquare, [&] {
    // The square's own measures first, the other shapes' memories last.
    if (MaxAbsX(F) != MaxAbsY(F)) return false;
    if (!EveryCount(CountsOf(F), [](int line, int column) { return line <= 2 && column == 2; }))
      return false;
    if (!Everyone([&](int d) { return SquaredRadius(F[d]) >= 2; })) return false;
    return BothAxes(F) && !IsMiniWaveSquare(F) && !LooksLikeSquaredSet(F);
  });
}

bool DiagonalQuadrants(const Formation& F) {
  const std::array<int, 5> q = QuadrantCounts(F);
  return q[1] == q[3] && q[2] == q[4] && q[1] != q[2];
}

bool LinesFacingIn(const Context& cx, const Formation& F) {
  if (IsThar(F) || !AllInLinesOfFour(F)) return false;
  // Lines of four already give every dancer a line count of 4.
  return AllFacingIn(cx, F);
}

bool OneFacedLines(const Formation& F) {
  if (IsThar(F) || !AllInLinesOfFour(F)) return false;
  for (int i = 1; i <= 8; ++i)
    for (int j = 1; j <= 8; ++j)
      if (Abreast(F, i, j) && F[i].Facing != F[j].Facing) return false;
  return true;
}

namespace {

// Toward the centre line across the dancer's facing axis (inward), or away from it; a dancer on
// the line passes both.
bool ColumnsFacing(const Formation& F, bool inward) {
  if (!EveryCount(CountsOf(F), [](int line, int) { return line == 2; })) return false;
  const bool facingOk = Everyone([&](int d) {
    const int ahead = DistanceAhead(F[d], {0, 0});
    return IsFacingLetter(F[d].Facing) && (inward ? ahead >= 0 : ahead <= 0);
  });
  return facingOk && AllInColumnsOfFour(F);
}

}  // namespace

bool ColumnsFacingIn(const Formation& F) { return ColumnsFacing(F, true); }
bool ColumnsFacingOut(const Formation& F) { return ColumnsFacing(F, false); }

bool AllColumnsThreeOrFour(const Formation& F) {
  return EveryCount(CountsOf(F), [](int, int column) { return column == 3 || column == 4; });
}

bool MostlyColumns(const Formation& F) {
  const SquareCounts c = CountsOf(F);
  int longer = 0;
  for (size_t d = 1; d <= 8; ++d) longer += c.Column[d] > 2;
  if (longer < 6) return false;
  if (longer == 8) return SomeCount(c, [](int line, int) { return line == 1; });
  return true;
}

bool FacingColumnsOfFour(const Formation& F) {
  return AllInColumnsOfFour(F) && AllFacingDancerAhead(F) &&
         EveryCount(CountsOf(F), [](int line, int) { return line == 2; });
}

bool ColumnsWithFourSingles(const Formation& F) {
  const SquareCounts c = CountsOf(F);
  if (CountOfCounts(c, [](int, int column) { return column >= 2; }) < 4) return false;
  if (EveryCount(c, [](int, int column) { return column >= 3; }))
    return CountOfCounts(c, [](int line, int) { return line == 1; }) == 4;
  return SomeCount(c, [](int line, int) { return line == 4; });
}

bool LongAndShortColumns(const Formation& F) {
  const int mx = MaxAbsX(F), my = MaxAbsY(F);
  if (!((mx == 3 && my == 2) || (my == 3 && mx == 2)) || !OneAxis(F)) return false;
  return RememberedShape(F, ShapeFact::LongAndShortColumns, [&] {
    if (DiagonalQuadrants(F)) return false;
    const int mx = MaxAbsX(F), my = MaxAbsY(F);
    if (!((mx == 3 && my == 2) || (my == 3 && mx == 2))) return false;
    const SquareCounts c = CountsOf(F);
    if (!SomeCount(c, [](int, int column) { return column == 2; }) ||
        !SomeCount(c, [](int, int column) { return column == 4; }))
      return false;
    return OneAxis(F);
  });
}

bool CentreLineOnAxis(const Formation& F) {
  const SquareCounts c = CountsOf(F);
  if (!OneAxis(F) || !SomeLineOfTwoAndOfFour(c)) return false;
  const int k = LastInLineOfFour(c);
  if (RowCoord(F[k]) != 0) return false;
  DancerSet line{};
  for (int d = 1; d <= 8; ++d)
    if (Abreast(F, k, d)) line.Add(d);
  PointTable T;
  ComputeLineCentres(line, T, F);
  return T[k] == Point{};
}

bool ColumnsAroundCentreLine(const Formation& F) {
  // The centre line needs somebody whose row is 0.
  if (!Someone([&](int d) { return RowCoord(F[d]) == 0; })) return false;
  return RememberedShape(F, ShapeFact::ColumnsAroundCentreLine,
                         [&] { return MostlyColumns(F) && CentreLineOnAxis(F); });
}

bool CentreLineFarRows(const Formation& F) { return CentreLineFar(F, true); }
bool CentreLineFarFiles(const Formation& F) { return CentreLineFar(F, false); }

bool FirstCentreRightHanded(const Formation& F) {
  for (int k = 1; k <= 8; ++k)
    if (IsNearCentre(k, F)) return DistanceToRight(F[k], {0, 0}) >= 0;
  return true;
}

bool CentreBoxAndAxisLine(const Context& cx, const Formation& F) {
  if (!QuadrantsAllOne(F)) return false;
  const SquareCounts c = CountsOf(F);
  DancerSet box{};
  for (int d = 1; d <= 8; ++d)
    if (c.Line[static_cast<size_t>(d)] == 2 && c.Column[static_cast<size_t>(d)] == 2) box.Add(d);
  if (SetSize(box) != 4) return false;
  int k = 8;
  for (int d = 1; d <= 7; ++d) {
    if (OnAxis(F[d])) {
      k = d;
      break;
    }
  }
  const int onLine =
      CountDancers([&](int d) { return OnAxis(F[d]) && (F[d].X == F[k].X || F[d].Y == F[k].Y); });
  // The cheap tests first: the group centres and pivot points are the dearest.
  if (onLine != 4 || NeedsOutsideSpread(F)) return false;
  int first = 1;
  while (!box.Has(first)) ++first;
  PointTable centres;
  ComputeGroupCentres(cx, box, centres, F);
  if (!(centres[first] == Point{})) return false;
  PointTable pivots;
  ComputePivotPoints(AllDancers, pivots, F);
  return pivots[k].X + pivots[k].Y >= 3;
}

bool NeedsOutsideSpread(const Formation& F) {
  if (ColumnCount(1, F) > 2 || CountDancers([&](int d) { return IsNearCentre(d, F); }) < 2)
    return false;
  return RememberedShape(F, ShapeFact::NeedsOutsideSpread, [&] {
    const SquareCounts c = CountsOf(F);
    if (!SomeLineOfTwoAndOfFour(c)) return false;
    // Columns of at most two are never columns of four, nor mostly columns round a centre line.
    if (!EveryCount(c, [](int, int column) { return column <= 2; })) return false;
    if (DiagonalQuadrants(F)) return false;
    if (CountDancers([&](int d) { return IsNearCentre(d, F); }) < 2) return false;
    for (int i = 1; i <= 8; ++i) {
      if (!IsNearCentre(i, F)) continue;
      for (int j = 1; j <= 8; ++j)
        if (!IsNearCentre(j, F) && SquaredGap(F, i, j) == 4) return false;
    }
    return true;
  });
}

bool OnGroupCentreAxes(const Context& cx, const Formation& F) {
  if (!EveryCount(CountsOf(F), [](int, int column) { return column <= 2; })) return false;
  if (LineCount(1, F) == 8 || AllInLinesOfFour(F) || AllInColumnsOfFour(F)) return false;
  return Everyone([&](int d) {
    const Point g = cx.GroupCentres[d];
    return F[d].X == g.X || F[d].Y == g.Y;
  });
}

bool AxesAndQuadrantsBalanced(const Formation& F) {
  if (!QuadrantsAllOne(F)) return false;
  return CountDancers([&](int d) { return F[d].X > 0; }) == 3 &&
         CountDancers([&](int d) { return F[d].X < 0; }) == 3 &&
         CountDancers([&](int d) { return F[d].Y > 0; }) == 3 &&
         CountDancers([&](int d) { return F[d].Y < 0; }) == 3;
}

bool BalancedNoneNearCentre(const Formation& F) {
  return RememberedShape(F, ShapeFact::BalancedNoneNearCentre, [&] {
    return AxesAndQuadrantsBalanced(F) && !Someone([&](int d) { return IsNearCentre(d, F); });
  });
}

bool BalancedSomeNearCentre(const Formation& F) {
  return RememberedShape(F, ShapeFact::BalancedSomeNearCentre, [&] {
    return AxesAndQuadrantsBalanced(F) && Someone([&](int d) { return IsNearCentre(d, F); });
  });
}

bool LineEndsAndCentresMatch(const Context& cx, const Formation& F) {
  if (!AllInLinesOfFour(F)) return false;
  if (LinesFacingIn(cx, F) || HalvesFaceOppositeWays(cx, cx.LineCentres, F)) return false;
  const DancerSet ends = SquareEnds(cx, F);
  bool end[9] = {};
  for (int d = 1; d <= 8; ++d) end[d] = ends.Has(d);
  for (int i = 1; i <= 8; ++i) {
    for (int j = 1; j <= 8; ++j) {
      if (i == j || !(cx.LineCentres[i] == cx.LineCentres[j])) continue;
      if (end[i] == end[j] && F[i].Facing != F[j].Facing) return false;
    }
  }
  return true;
}

bool HalvesFaceOppositeWays(const Context& cx, const PointTable& LC, const Formation& F) {
  PointTable pivots;
  ComputePivotPoints(AllDancers, pivots, F);
  if (AllFacingOut(cx, F) || AllFacingIn(cx, F)) return false;
  for (int i = 1; i <= 8; ++i) {
    for (int j = 1; j <= 8; ++j) {
      if (i == j) continue;
      if (pivots[i] == pivots[j] && F[i].Facing != F[j].Facing) return false;
      if (!(LC[i] == LC[j])) continue;
      const bool acrossX = FacesNorthSouth(F[i].Facing);
      const int c = acrossX ? LC[i].X : LC[i].Y;
      const int vi = (acrossX ? F[i].X : F[i].Y) - c, vj = (acrossX ? F[j].X : F[j].Y) - c;
      if (Sign(vi) * Sign(vj) < 0 && F[i].Facing == F[j].Facing) return false;
    }
  }
  return !Someone([&](int d) { return FacingDancerAhead(d, F); });
}

bool ActiveSixInColumns(DancerSet S, const Formation& F) {
  if (SetSize(S) != 6) return false;
  const SquareCounts c = CountsOf(F);
  for (int d = 1; d <= 8; ++d) {
    const int cc = c.Column[static_cast<size_t>(d)];
    if (S.Has(d) && cc != 3 && cc != 4) return false;
  }
  return true;
}

bool ActiveSixNotInColumns(DancerSet S, const Formation& F) {
  return SetSize(S) == 6 && !ActiveSixInColumns(S, F);
}

bool ActiveEndsBalanced(const Context& cx, DancerSet S, const Formation& F) {
  const int n = SetSize(S);
  if (n == 0 || n > 4) return false;
  const DancerSet squareEnds = SquareEnds(cx, F, S);
  const int ends = SetSize(squareEnds);
  if (2 * ends != n) return false;
  if (n == 2) return true;
  if (Someone([&](int d) { return S.Has(d) && ActiveLineCount(d, S, F) > 2; })) return false;
  int m = 1;
  while (!S.Has(m)) ++m;
  const bool byX = !FacesEastWest(F[m].Facing);
  const int positive = CountDancers([&](int d) { return S.Has(d) && (byX ? F[d].X : F[d].Y) > 0; });
  return 2 * positive == n;
}

bool ActiveOnePerFile(DancerSet S, const Formation& F) {
  if (SetSize(S) != 4 || !OneAxis(F)) return false;
  if (!Everyone([&](int d) { return ActiveColumnCount(d, S, F) == 1; })) return false;
  const SquareCounts c = CountsOf(F);
  for (int d = 1; d <= 8; ++d)
    if (S.Has(d) && c.Column[static_cast<size_t>(d)] != 2) return false;
  return true;
}

bool ActiveBox(DancerSet S, const Formation& F) {
  if (SetSize(S) != 4) return false;
  for (int d = 1; d <= 8; ++d)
    if (S.Has(d) && (ActiveLineCount(d, S, F) != 2 || ActiveColumnCount(d, S, F) != 2))
      return false;
  return true;
}

namespace {

bool LacksNeighbourOnOneSide(int a, const Formation& F) {
  return !(HasRightNeighbour(a, F) && HasLeftNeighbour(a, F));
}

// Nobody stands farther out than a in a direction in which a is off centre.
bool OutermostOnItsArm(int a, const Formation& F) {
  const DancerRec& da = F[a];
  for (int b = 1; b <= 8; ++b) {
    if (b == a) continue;
    const DancerRec& db = F[b];
    if ((da.X > 0 && db.X > da.X) || (da.X < 0 && db.X < da.X) || (da.Y > 0 && db.Y > da.Y) ||
        (da.Y < 0 && db.Y < da.Y))
      return false;
  }
  return true;
}

// How the square decides its ends once a dancer's line is not all eight: everything in it that
// does not depend on the dancer, so that a whole square's ends ask the shape tests once.
enum class EndTest : uint8_t {
  OutermostOnArm,  // a thar
  OutsidePivot,    // a mixed-axes shape
  LineOfTwo,       // columns around the centre line
  OnAxis,
  OffAxis,
  OffAxisBesideNearCentre,  // off an axis when somebody else stands near the centre
  SideWithoutNeighbour,     // lines of four
  OuterEdge,                // columns of four
  AwayFromCentreBox,        // mixed lines and columns
  Everybody,
};

struct EndRule {
  EndTest Test = EndTest::Everybody;
  PointTable Pivots{};  // OutsidePivot: the pivot points of all eight
  int NearCentre = 0;   // OffAxisBesideNearCentre: how many stand near the centre
};

EndRule EndRuleOf(const Context& cx, const Formation& F) {
  EndRule rule;
  if (IsThar(F)) {
    rule.Test = EndTest::OutermostOnArm;
  } else if (MixedAxesShape(cx, F)) {
    rule.Test = EndTest::OutsidePivot;
    rule.Pivots = cx.PivotPoints;
    ComputePivotPoints(AllDancers, rule.Pivots, F);
  } else if (ColumnsAroundCentreLine(F)) {
    rule.Test = EndTest::LineOfTwo;
  } else if (QuadrantsAllOne(F)) {
    if (CentreBoxAndAxisLine(cx, F)) {
      rule.Test = EndTest::OnAxis;
    } else if (CentreLineFarRows(F) || CentreLineFarFiles(F)) {
      rule.Test = EndTest::OffAxis;
    } else if (SomeCount(CountsOf(F), [](int line, int) { return line == 4; })) {
      rule.Test = NeedsOutsideSpread(F) ? EndTest::OnAxis : EndTest::OffAxis;
    } else {
      rule.Test = EndTest::OffAxisBesideNearCentre;
      rule.NearCentre = CountDancers([&](int d) { return IsNearCentre(d, F); });
    }
  } else if (AllInLinesOfFour(F)) {
    rule.Test = EndTest::SideWithoutNeighbour;
  } else if (AllInColumnsOfFour(F)) {
    rule.Test = EndTest::OuterEdge;
  } else if (MixedLinesAndColumns(F)) {
    rule.Test = EndTest::AwayFromCentreBox;
  }
  return rule;
}

// Beyond its pivot point on its own side of the centre, judged along its file.
bool OutsidePivot(int a, const PointTable& pivots, const Formation& F) {
  const bool alongX = !FacesEastWest(F[a].Facing);
  const int v = alongX ? F[a].X : F[a].Y;
  const int p = alongX ? pivots[a].X : pivots[a].Y;
  return (v > 0 && v > p) || (v < 0 && v < p);
}

// Whether a, whose line is not all eight, is an end by the square's rule.
bool IsEndBy(const EndRule& rule, int a, const Formation& F) {
  const DancerRec& da = F[a];
  switch (rule.Test) {
    case EndTest::OutermostOnArm:
      return OutermostOnItsArm(a, F);
    case EndTest::OutsidePivot:
      return OutsidePivot(a, rule.Pivots, F);
    case EndTest::LineOfTwo:
      return LineCount(a, F) == 2;
    case EndTest::OnAxis:
      return OnAxis(da);
    case EndTest::OffAxis:
      return !OnAxis(da);
    case EndTest::OffAxisBesideNearCentre:
      return rule.NearCentre - (IsNearCentre(a, F) ? 1 : 0) > 0 ? !OnAxis(da) : OnAxis(da);
    default:
      break;
  }
  // A line of three or more tells its ends by their neighbours whatever else the square is.
  if (rule.Test == EndTest::SideWithoutNeighbour || LineCount(a, F) > 2)
    return LacksNeighbourOnOneSide(a, F);
  if (rule.Test == EndTest::OuterEdge) return AtOuterEdge(a, F);
  if (rule.Test == EndTest::AwayFromCentreBox) return std::abs(da.X) > 2 || std::abs(da.Y) > 2;
  return true;
}

// Everybody in a line of eight: the centre pair and whoever lacks a neighbour are ends.
bool IsEndOfLineOfEight(int a, const Formation& F) {
  return IsNearCentre(a, F) || LacksNeighbourOnOneSide(a, F);
}

}  // namespace

bool IsEnd(const Context& cx, int a, const Formation& F) {
  if (LineCount(a, F) == 8) return IsEndOfLineOfEight(a, F);
  return IsEndBy(EndRuleOf(cx, F), a, F);
}

DancerSet SquareEnds(const Context& cx, const Formation& F, const DancerSet& among) {
  DancerSet ends;
  bool ruled = false;
  EndRule rule;
  for (int d = 1; d <= 8; ++d) {
    if (!among.Has(d)) continue;
    if (LineCount(d, F) == 8) {
      if (IsEndOfLineOfEight(d, F)) ends.Add(d);
      continue;
    }
    if (!ruled) {
      rule = EndRuleOf(cx, F);
      ruled = true;
    }
    if (IsEndBy(rule, d, F)) ends.Add(d);
  }
  return ends;
}

}  // namespace velmora
