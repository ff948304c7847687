#include "engine/formation_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/square_memo.h"

namespace velmora {
namespace {

int SquaredGap(const DancerRec& a, const DancerRec& b) {
  const int dx = a.X - b.X, dy = a.Y - b.Y;
  return dx * dx + dy * dy;
}

// The spot gap units to a's right (to its left for a negative gap): abreast of a at that
// rightward gap is exactly there.
Point SpotAtSide(const DancerRec& a, int gap) {
  const Point r = RightHand(a.Facing);
  return {static_cast<int16_t>(a.X + gap * r.X), static_cast<int16_t>(a.Y + gap * r.Y)};
}

bool StandsAt(const DancerRec& b, Point p) { return b.X == p.X && b.Y == p.Y; }

// gap is never 0, so a itself is never found.
bool HasActiveAtSide(int a, DancerSet S, const Formation& F, int gap) {
  if (!IsFacingLetter(F[a].Facing)) return false;
  const Point spot = SpotAtSide(F[a], gap);
  for (int b = 1; b <= 8; ++b)
    if (S.Has(b) && StandsAt(F[b], spot)) return true;
  return false;
}

// The centre line across a's facing axis lies one unit to a's right.
bool CentreLineOnRightAtOne(const DancerRec& d) { return DistanceToRight(d, {0, 0}) == 1; }

}  // namespace

double Distance(int a, int b, const Formation& F) {
  if (a == b) return 0.0;
  const int sum = SquaredGap(F[a], F[b]);
  return sum <= 0 ? 0.0 : std::sqrt(static_cast<double>(sum));
}

double RadialMeasure(int a, const Formation& F) {
  const double s = SquaredRadius(F[a]);
  return s * s;
}

int16_t QuadrantCount(int k, const Formation& F) {
  int16_t n = 0;
  for (int d = 1; d <= 8; ++d)
    if (Quadrant(d, F) == k) ++n;
  return n;
}

bool AtOuterEdge(int a, const Formation& F) {
  const int mx = MaxAbsX(F), my = MaxAbsY(F);
  const bool onX = std::abs(F[a].X) == mx, onY = std::abs(F[a].Y) == my;
  if (mx > my) return onX;
  if (mx < my) return onY;
  return onX || onY;
}

bool RowOffCentre(int a, const Formation& F) {
  return IsFacingLetter(F[a].Facing) && RowCoord(F[a]) != 0;
}

bool FarFromGroupCentre(const Context& cx, int a, const Formation& F) {
  const Point g = cx.GroupCentres[a];
  const int dx = F[a].X - g.X, dy = F[a].Y - g.Y;
  return dx * dx + dy * dy >= 6;
}

bool InnerCentreOnRight(int a, const Formation& F) {
  return SquaredRadius(F[a]) <= 2 && CentreLineOnRightAtOne(F[a]);
}

bool InnerCentreNotOnRight(int a, const Formation& F) {
  return SquaredRadius(F[a]) <= 2 && !CentreLineOnRightAtOne(F[a]);
}

bool LeftSideClear(int a, const Formation& F) {
  return !InnerCentreNotOnRight(a, F) && !HasLeftNeighbour(a, F);
}

bool RightSideClear(int a, const Formation& F) {
  return !InnerCentreOnRight(a, F) && !HasRightNeighbour(a, F);
}

int16_t ParallelLineCount(int a, const Formation& F) {
  int16_t n = 0;
  for (int j = 1; j <= 8; ++j)
    if (SameAxis(F[a].Facing, F[j].Facing) && IsAbreast(F[a], F[j])) ++n;
  return n;
}

bool AllInLinesOfFour(const Formation& F) {
  // The first dancer's own line settles most squares, sooner than the memory is looked up.
  if (LineCount(1, F) != 4) return false;
  return RememberedShape(F, ShapeFact::LinesOfFour, [&] {
    const SquareCounts c = CountsOf(F);
    for (size_t d = 1; d <= 8; ++d)
      if (c.Line[d] != 4) return false;
    return true;
  });
}

bool AllInColumnsOfFour(const Formation& F) {
  if (ColumnCount(1, F) != 4) return false;
  return RememberedShape(F, ShapeFact::ColumnsOfFour, [&] {
    const SquareCounts c = CountsOf(F);
    for (size_t d = 1; d <= 8; ++d)
      if (c.Column[d] != 4) return false;
    return true;
  });
}

bool HasActiveRight(int a, DancerSet S, const Formation& F) { return HasActiveAtSide(a, S, F, 2); }
bool HasActiveLeft(int a, DancerSet S, const Formation& F) { return HasActiveAtSide(a, S, F, -2); }
bool NoActiveLeft(int a, DancerSet S, const Formation& F) { return !HasActiveLeft(a, S, F); }
bool NoActiveRight(int a, DancerSet S, const Formation& F) { return !HasActiveRight(a, S, F); }

bool AllFacingDancerAhead(const Formation& F) {
  for (int d = 1; d <= 8; ++d)
    if (!FacingDancerAhead(d, F)) return false;
  return true;
}

bool FacesEachOther(int a, int b, const Formation& F) {
  const DancerRec &da = F[a], &db = F[b];
  if (!IsFacingLetter(da.Facing) || db.Facing != Opposite(da.Facing) || !SharesFile(da, db))
    return false;
  return DistanceAhead(da, {db.X, db.Y}) > 0;
}

bool MaySharePlaces(const Formation& F) {
  uint64_t seen[4] = {};
  bool shared = false;
  for (int d = 1; d <= 8; ++d) {
    const unsigned key =
        (static_cast<unsigned>(F[d].X) & 15u) << 4 | (static_cast<unsigned>(F[d].Y) & 15u);
    const uint64_t bit = uint64_t{1} << (key & 63u);
    shared = shared || (seen[key >> 6] & bit) != 0;
    seen[key >> 6] |= bit;
  }
  return shared;
}

}  // namespace velmora
