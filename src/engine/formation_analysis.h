// Small questions about a formation: distances, lines and columns, neighbours, facings.
// Every query is side-effect free and allocates nothing.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/context.h"
#include "engine/types.h"

namespace velmora {

// The two facing sets the engine asks about.
enum class FacingSet : uint8_t { NS, EW };

constexpr bool InFacingSet(FacingSet k, char f) {
  return k == FacingSet::NS ? FacesNorthSouth(f) : FacesEastWest(f);
}

// Building blocks the other formation tests share.
constexpr int SquaredRadius(const DancerRec& d) { return d.X * d.X + d.Y * d.Y; }
// b shares a's row coordinate, measured on a's axis.
constexpr bool IsAbreast(const DancerRec& a, const DancerRec& b) {
  return FacesEastWest(a.Facing) ? b.X == a.X : b.Y == a.Y;
}
// b shares a's file coordinate, measured on a's axis.
constexpr bool SharesFile(const DancerRec& a, const DancerRec& b) {
  return FacesEastWest(a.Facing) ? b.Y == a.Y : b.X == a.X;
}
// How far p lies ahead of d (negative: behind), and to d's right (negative: to its left);
// 0 for a dancer without a facing.
constexpr int DistanceAhead(const DancerRec& d, Point p) {
  const Point v = FacingVector(d.Facing);
  return (p.X - d.X) * v.X + (p.Y - d.Y) * v.Y;
}
constexpr int DistanceToRight(const DancerRec& d, Point p) {
  const Point v = RightHand(d.Facing);
  return (p.X - d.X) * v.X + (p.Y - d.Y) * v.Y;
}

// Measures
double Distance(int a, int b, const Formation& F);
double RadialMeasure(int a, const Formation& F);
constexpr bool IsNearCentre(int a, const Formation& F) { return SquaredRadius(F[a]) <= 1; }
// 1 for x > 0 and y > 0, 2 for x < 0 and y > 0, 3 for both below 0, 4 for x > 0 and y < 0; 0 on
// an axis. Inline: the shape tests ask it of all eight dancers at a time.
constexpr int16_t Quadrant(int a, const Formation& F) {
  const DancerRec& d = F[a];
  if (d.X > 0 && d.Y > 0) return 1;
  if (d.X < 0 && d.Y > 0) return 2;
  if (d.X < 0 && d.Y < 0) return 3;
  if (d.X > 0 && d.Y < 0) return 4;
  return 0;
}
int16_t QuadrantCount(int k, const Formation& F);
// Whether two dancers might share a spot: false settles that none do. Each spot marks one of 256
// bits by the low four bits of its coordinates, so spots that differ there are never the same.
bool MaySharePlaces(const Formation& F);
constexpr bool AllOnAxes(const Formation& F) {
  for (int d = 1; d <= 8; ++d)
    if (Quadrant(d, F) != 0) return false;
  return true;
}
// The farthest any dancer stands from the centre line across x (y). Inline, like the counts
// below: they are asked in loops over the dancers, from every part of the engine.
constexpr uint8_t MaxAbsX(const Formation& F) {
  int m = 0;
  for (int d = 1; d <= 8; ++d) m = std::max(m, F[d].X < 0 ? -F[d].X : int{F[d].X});
  return static_cast<uint8_t>(m);
}
constexpr uint8_t MaxAbsY(const Formation& F) {
  int m = 0;
  for (int d = 1; d <= 8; ++d) m = std::max(m, F[d].Y < 0 ? -F[d].Y : int{F[d].Y});
  return static_cast<uint8_t>(m);
}
bool AtOuterEdge(int a, const Formation& F);
bool RowOffCentre(int a, const Formation& F);
// Reads cx.GroupCentres as last computed.
bool FarFromGroupCentre(const Context& cx, int a, const Formation& F);
bool InnerCentreOnRight(int a, const Formation& F);
bool InnerCentreNotOnRight(int a, const Formation& F);
bool LeftSideClear(int a, const Formation& F);
bool RightSideClear(int a, const Formation& F);

// Lines and columns
constexpr int16_t LineCount(int a, const Formation& F) {
  int16_t n = 0;
  for (int j = 1; j <= 8; ++j)
    if (IsAbreast(F[a], F[j])) ++n;
  return n;
}
constexpr int16_t ColumnCount(int a, const Formation& F) {
  int16_t n = 0;
  for (int j = 1; j <= 8; ++j)
    if (SharesFile(F[a], F[j])) ++n;
  return n;
}
int16_t ParallelLineCount(int a, const Formation& F);
constexpr int16_t ActiveLineCount(int a, DancerSet S, const Formation& F) {
  int16_t n = 0;
  for (int j = 1; j <= 8; ++j)
    if (S.Has(j) && IsAbreast(F[a], F[j])) ++n;
  return n;
}
constexpr int16_t ActiveColumnCount(int a, DancerSet S, const Formation& F) {
  int16_t n = 0;
  for (int j = 1; j <= 8; ++j)
    if (S.Has(j) && SharesFile(F[a], F[j])) ++n;
  return n;
}
bool AllInLinesOfFour(const Formation& F);
bool AllInColumnsOfFour(const Formation& F);
constexpr bool NobodyBetween(int a, int b, const Formation& F) {
  const DancerRec &da = F[a], &db = F[b];
  const bool sameFile = db.X == da.X;
  const int lo = sameFile ? std::min(da.Y, db.Y) : std::min(da.X, db.X);
  const int hi = sameFile ? std::max(da.Y, db.Y) : std::max(da.X, db.X);
  // a and b themselves stand at lo and hi, never strictly between.
  for (int c = 1; c <= 8; ++c) {
    const DancerRec& dc = F[c];
    if (sameFile ? dc.X != da.X : dc.Y != da.Y) continue;
    const int v = sameFile ? dc.Y : dc.X;
    if (lo < v && v < hi) return false;
  }
  return true;
}

// Neighbours
// Somebody stands exactly gap units to a's right (left for a negative gap), abreast of it: a
// neighbour at gap 2 also stands at the exact distance 2.0. gap is never 0, so a is never found.
constexpr bool HasNeighbourAtSide(int a, const Formation& F, int gap) {
  if (!IsFacingLetter(F[a].Facing)) return false;
  const Point r = RightHand(F[a].Facing);
  const int x = F[a].X + gap * r.X, y = F[a].Y + gap * r.Y;
  for (int b = 1; b <= 8; ++b)
    if (F[b].X == x && F[b].Y == y) return true;
  return false;
}
constexpr bool HasRightNeighbour(int a, const Formation& F) { return HasNeighbourAtSide(a, F, 2); }
constexpr bool HasLeftNeighbour(int a, const Formation& F) { return HasNeighbourAtSide(a, F, -2); }
bool HasActiveRight(int a, DancerSet S, const Formation& F);
bool HasActiveLeft(int a, DancerSet S, const Formation& F);
bool NoActiveLeft(int a, DancerSet S, const Formation& F);
bool NoActiveRight(int a, DancerSet S, const Formation& F);
// Some dancer stands two units straight ahead of a; with facesBack it must face a as well.
constexpr bool DancerTwoAhead(int a, const Formation& F, bool facesBack) {
  const DancerRec& da = F[a];
  if (!IsFacingLetter(da.Facing)) return false;
  const Point v = FacingVector(da.Facing);
  const int x = da.X + 2 * v.X, y = da.Y + 2 * v.Y;
  const char back = Opposite(da.Facing);
  // Two units ahead is never a's own spot, so a itself is never found.
  for (int b = 1; b <= 8; ++b) {
    if (F[b].X != x || F[b].Y != y) continue;
    if (!facesBack || F[b].Facing == back) return true;
  }
  return false;
}
constexpr bool HasDancerAhead(int a, const Formation& F) { return DancerTwoAhead(a, F, false); }
constexpr bool FacingDancerAhead(int a, const Formation& F) { return DancerTwoAhead(a, F, true); }
bool AllFacingDancerAhead(const Formation& F);
bool FacesEachOther(int a, int b, const Formation& F);

// Facing tests
// Inline, like the counts: the call families ask them for every dancer.
constexpr bool AllFacingsIn(FacingSet K, const Formation& F) {
  for (int d = 1; d <= 8; ++d)
    if (!InFacingSet(K, F[d].Facing)) return false;
  return true;
}
constexpr bool ActiveFacingsIn(DancerSet S, FacingSet K, const Formation& F) {
  for (int d = 1; d <= 8; ++d)
    if (S.Has(d) && !InFacingSet(K, F[d].Facing)) return false;
  return true;
}

}  // namespace velmora
