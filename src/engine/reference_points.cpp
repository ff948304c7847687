#include "engine/reference_points.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/formation_analysis.h"
#include "engine/recognisers.h"
#include "engine/square_memo.h"

namespace velmora {
namespace {

bool Abreast(const Formation& F, int r, int l) { return IsAbreast(F[r], F[l]); }

constexpr uint8_t Bit(int d) { return static_cast<uint8_t>(1u << (d - 1)); }

// How many dancers a set of bits holds (without a library call where the processor has no
// instruction for it).
int Members(uint8_t set) {
  static constexpr auto counts = [] {
    std::array<uint8_t, 256> c{};
    for (size_t i = 0; i < c.size(); ++i) c[i] = static_cast<uint8_t>(std::popcount(i));
    return c;
  }();
  return counts[set];
}

// Who stands abreast of each dancer r (r itself included), as a set of dancers l (bit l - 1):
// those on its row coordinate.
struct PivotGeometry {
  std::array<uint8_t, 9> Abreast{};

  explicit PivotGeometry(const Formation& F) : F_(F) {
#if defined(__SSE2__)
    // All eight coordinates side by side, so that one compare matches a value against all eight.
    alignas(16) int16_t x[8], y[8];
    for (int j = 0; j < 8; ++j) {
      x[j] = F[j + 1].X;
      y[j] = F[j + 1].Y;
    }
    xs_ = _mm_load_si128(reinterpret_cast<const __m128i*>(x));
    ys_ = _mm_load_si128(reinterpret_cast<const __m128i*>(y));
#endif
    for (int r = 1; r <= 8; ++r) {
      const bool eastWest = FacesEastWest(F[r].Facing);
      Abreast[static_cast<size_t>(r)] = At(!eastWest, eastWest ? F[r].X : F[r].Y);
    }
  }
  static bool Has(uint8_t set, int d) { return (set & Bit(d)) != 0; }
  bool InRow(int r, int l) const { return Has(Abreast[static_cast<size_t>(r)], l); }

  // Who stands abreast of r two units from it, along r's row.
  uint8_t TwoAlong(int r) const {
    const bool eastWest = FacesEastWest(F_[r].Facing);
    const int at = eastWest ? F_[r].Y : F_[r].X;
    return static_cast<uint8_t>(Abreast[static_cast<size_t>(r)] &
                                (At(eastWest, at + 2) | At(eastWest, at - 2)));
  }

  // The dancers whose Y (onY) or X equals v.
  uint8_t At(bool onY, int v) const {
    // No coordinate lies outside the 16 bits the compare works in.
    if (v < INT16_MIN || v > INT16_MAX) return 0;
#if defined(__SSE2__)
    const __m128i same = _mm_cmpeq_epi16(onY ? ys_ : xs_, _mm_set1_epi16(static_cast<int16_t>(v)));
    return static_cast<uint8_t>(_mm_movemask_epi8(_mm_packs_epi16(same, same)));
#else
    uint8_t set = 0;
    for (int d = 1; d <= 8; ++d)
      if ((onY ? F_[d].Y : F_[d].X) == v) set |= Bit(d);
    return set;
#endif
  }

 private:
  const Formation& F_;
#if defined(__SSE2__)
  __m128i xs_, ys_;
#endif
};

// r lacks an active dancer two units to its right or two to its left in its line. Along a
// row, a dancer's right hand points one way of the row's axis and its left the other, so this
// is a neighbour two units on each side of r along that axis.
bool IsLineEnd(int r, uint8_t W, const Formation& F, const PivotGeometry& G) {
  if (!IsFacingLetter(F[r].Facing)) return true;
  const bool eastWest = FacesEastWest(F[r].Facing);
  const int at = eastWest ? F[r].Y : F[r].X;
  const uint8_t row = static_cast<uint8_t>(W & G.Abreast[static_cast<size_t>(r)] & ~Bit(r));
  return (row & G.At(eastWest, at + 2)) == 0 || (row & G.At(eastWest, at - 2)) == 0;
}

// Pivot points as they are found, with the dancers who got one: the others keep whatever the
// caller's table held.
struct PivotTable {
  PointTable Points{};
  uint8_t Written = 0;
};

// The midpoint along r's file; r's row coordinate is kept as it is.
void Pair(PivotTable& T, const Formation& F, int r, int l) {
  const DancerRec &dr = F[r], &dl = F[l];
  const Point p = FacesEastWest(dr.Facing) ? Point{dr.X, static_cast<int16_t>((dr.Y + dl.Y) / 2)}
                                           : Point{static_cast<int16_t>((dr.X + dl.X) / 2), dr.Y};
  T.Points[r] = p;
  T.Points[l] = p;
  T.Written = static_cast<uint8_t>(T.Written | Bit(r) | Bit(l));
}

}  // namespace

namespace {

// One pass over the dancers in order; true when it paired and removed somebody from W.
// W and M are sets of dancers as bits.
bool PivotPass(uint8_t& W, uint8_t& M, PivotTable& T, const Formation& F, const PivotGeometry& G) {
  bool removed = false;
  auto has = [](uint8_t set, int d) { return PivotGeometry::Has(set, d); };
  auto pairAndRemove = [&](int r, int l) {
    Pair(T, F, r, l);
    W = static_cast<uint8_t>(W & ~Bit(r) & ~Bit(l));
    removed = true;
  };
  for (int r = 1; r <= 8; ++r) {
    // On to the next dancer still unpaired (the set shrinks as the pass pairs).
    const unsigned ahead = static_cast<unsigned>(W) >> (r - 1);
    if (ahead == 0) break;
    r += std::countr_zero(ahead);
    const size_t i = static_cast<size_t>(r);
    switch (Members(static_cast<uint8_t>(G.Abreast[i] & W))) {
      case 2:
        // r and the one other unpaired dancer of its row.
        pairAndRemove(r, std::countr_zero(static_cast<unsigned>(G.Abreast[i] & W & ~Bit(r))) + 1);
        break;
      case 3:
        // The partner need not be active or still unpaired: whoever stands abreast on its axis.
        for (int l = 1; l <= 8 && has(W, r); ++l) {
          if (l == r || !SameAxis(F[r].Facing, F[l].Facing) || !G.InRow(r, l)) continue;
          pairAndRemove(r, l);
        }
        break;
      case 4:
        if (!IsLineEnd(r, W, F, G)) break;
        for (unsigned mates = W & G.TwoAlong(r); mates != 0; mates &= mates - 1) {
          const int l = std::countr_zero(mates) + 1;
          if (has(W, l)) pairAndRemove(r, l);
        }
        break;
      case 6:
        // Only the still unpaired ends of the line take a partner: an end that has just paired
        // would otherwise hand its neighbour on to the next dancer along.
        for (int l = 1; l <= 8; ++l) {
          if (!has(W, l) || !IsLineEnd(l, W, F, G)) continue;
          for (int m = 1; m <= 8; ++m) {
            if (m == l || !has(W, m) || !has(G.TwoAlong(m), l)) continue;
            pairAndRemove(m, l);
            M = static_cast<uint8_t>(M | Bit(m) | Bit(l));
          }
        }
        for (int l = 1; l <= 8; ++l) {
          if (l == r || has(M, l) || has(M, r) || !has(W, r) || !has(W, l)) continue;
          if (has(G.TwoAlong(r), l)) Pair(T, F, r, l);
        }
        break;
      case 8:
        if (IsLineEnd(r, W, F, G)) {
          for (unsigned mates = W & G.TwoAlong(r); mates != 0; mates &= mates - 1)
            Pair(T, F, r, std::countr_zero(mates) + 1);
        }
        if (IsNearCentre(r, F)) {
          for (unsigned mates = W & G.TwoAlong(r); mates != 0; mates &= mates - 1) {
            const int l = std::countr_zero(mates) + 1;
            if (!IsNearCentre(l, F)) Pair(T, F, r, l);
          }
        }
        break;
      default:
        break;
    }
  }
  return removed;
}

}  // namespace

namespace {

struct SetOnSquare {
  SquareKey Square;
  uint8_t Members = 0;
  friend bool operator==(const SetOnSquare&, const SetOnSquare&) = default;
};

PivotTable PivotsOf(DancerSet S, const Formation& F) {
  PivotTable T;
  const PivotGeometry G(F);
  uint8_t W = MemberBits(S);
  uint8_t M = 0;
  // A dancer's line can hold dancers of the other axis who pair later in the pass (after HEADS
  // PASS THRU the sides stand in the heads' rows); once they have paired, the dancers passed over
  // see their own pair, so the pass repeats until it pairs nobody new.
  while (W != 0 && PivotPass(W, M, T, F, G)) {
  }
  return T;
}

}  // namespace

namespace {

// Writes the pivots of S into T; returns the dancers written.
uint8_t WritePivots(DancerSet S, PointTable& T, const Formation& F) {
  PivotTable found;
  if (SquareMemoryOn()) {
    thread_local SmallMemo<SetOnSquare, PivotTable> memory;
    const SetOnSquare key{SquareKey::Of(F), MemberBits(S)};
    const PivotTable* kept = memory.Find(key);
    found = kept ? *kept : memory.Keep(key, PivotsOf(S, F));
  } else {
    found = PivotsOf(S, F);
  }
  for (int d = 1; d <= 8; ++d)
    if (found.Written & (1u << (d - 1))) T[d] = found.Points[d];
  return found.Written;
}

}  // namespace

void ComputePivotPoints(DancerSet S, PointTable& T, const Formation& F) { WritePivots(S, T, F); }

namespace {

// The sums of a set's coordinates divided by divisor; the origin when divisor is 0.
Point Centroid(DancerSet S, const Formation& F, int divisor) {
  if (divisor == 0) return {};
  int sx = 0, sy = 0;
  for (int d = 1; d <= 8; ++d) {
    if (!S.Has(d)) continue;
    sx += F[d].X;
    sy += F[d].Y;
  }
  return {static_cast<int16_t>(sx / divisor), static_cast<int16_t>(sy / divisor)};
}

// Returns whether the two blocks are of equal size.
bool BlockCentres(const Formation& current, PointTable& T, const Formation& F) {
  const BlockSplit blocks = SplitByDancerOne(current);
  for (const DancerSet& block : {blocks.BlockA, blocks.BlockB}) {
    const int n = SetSize(block);
    if (n == 0) continue;
    const Point c = Centroid(block, F, n);
    for (int d = 1; d <= 8; ++d)
      if (block.Has(d)) T[d] = c;
  }
  return SetSize(blocks.BlockA) == SetSize(blocks.BlockB);
}

void TripleBoxCentres(PointTable& T, const Formation& F) {
  for (int d = 1; d <= 8; ++d) {
    const bool onX = std::abs(F[d].X) > std::abs(F[d].Y);
    const int c = onX ? F[d].X : F[d].Y;
    if (std::abs(c) <= 2) continue;
    const int16_t v = Scaled(c, std::abs(c) <= 5 ? 4 : 8);
    T[d] = onX ? Point{v, 0} : Point{0, v};
  }
}

// Each dancer pairs with the same-axis dancers of its file; the last match wins.
void FileMidpoints(DancerSet S, PointTable& T, const Formation& F) {
  DancerSet W = S;
  for (int r = 1; r <= 8; ++r) {
    if (!W.Has(r)) continue;
    const DancerRec& dr = F[r];
    for (int l = 1; l <= 8; ++l) {
      const DancerRec& dl = F[l];
      if (l == r || !SameAxis(dr.Facing, dl.Facing)) continue;
      if (FacesEastWest(dr.Facing) ? dl.Y != dr.Y : dl.X != dr.X) continue;
      const Point p = FacesEastWest(dr.Facing)
                          ? Point{static_cast<int16_t>((dr.X + dl.X) / 2), dr.Y}
                          : Point{dr.X, static_cast<int16_t>((dr.Y + dl.Y) / 2)};
      T[r] = p;
      T[l] = p;
      W.Remove(r);
      W.Remove(l);
    }
  }
}

// Every dancer on the positive or negative side of one axis gets that half's centre, always
// divided by four; dancers on the axis keep their entry.
void HalfCentres(PointTable& T, const Formation& F, bool byX) {
  // [0] sums the positive side, [1] the negative one, in one pass.
  int sumX[2] = {}, sumY[2] = {};
  std::array<int8_t, 9> side{};
  for (int d = 1; d <= 8; ++d) {
    const int v = byX ? F[d].X : F[d].Y;
    if (v == 0) {
      side[static_cast<size_t>(d)] = -1;
      continue;
    }
    const int h = v > 0 ? 0 : 1;
    side[static_cast<size_t>(d)] = static_cast<int8_t>(h);
    sumX[h] += F[d].X;
    sumY[h] += F[d].Y;
  }
  const Point centre[2] = {{static_cast<int16_t>(sumX[0] / 4), static_cast<int16_t>(sumY[0] / 4)},
                           {static_cast<int16_t>(sumX[1] / 4), static_cast<int16_t>(sumY[1] / 4)}};
  for (int d = 1; d <= 8; ++d)
    if (const int h = side[static_cast<size_t>(d)]; h >= 0) T[d] = centre[h];
}

}  // namespace

namespace {

// The concept switches the group centres and the shape tests read, as bits.
enum CentreSwitch : uint8_t {
  BlockOn = 1,
  TripleBoxOn = 2,
  SplitOn = 4,
  ShapeConceptOn = 8,  // Diamond, Hourglass or Triangle
};

uint8_t CentreSwitches(const ConceptFlags& c) {
  return static_cast<uint8_t>((c.Block ? BlockOn : 0) | (c.TripleBox ? TripleBoxOn : 0) |
                              (c.Split ? SplitOn : 0) | (c.ShapeConcept() ? ShapeConceptOn : 0));
}

void GroupCentresOf(uint8_t switches, const Formation& current, DancerSet S, PointTable& T,
                    const Formation& F) {
  T = OriginPoints;
  const int n = SetSize(S);
  if ((switches & BlockOn) && BlockCentres(current, T, F)) return;
  if (switches & TripleBoxOn) {
    TripleBoxCentres(T, F);
    return;
  }
  if (IsFacingPairSquare(F) || IsThar(F) || IsMiniWaveSquare(F) || LooksLikeSquaredSet(F)) return;
  if (!(switches & ShapeConceptOn) && MixedAxesSquareShape(current)) {
    FileMidpoints(S, T, F);
    return;
  }
  if (n == 2 || (n == 4 && !(switches & SplitOn))) {
    const Point c = Centroid(S, F, n);
    for (int d = 1; d <= 8; ++d)
      if (S.Has(d)) T[d] = c;
  } else if (n == 8) {
    int east = 0, south = 0;
    for (int d = 1; d <= 8; ++d) {
      if (F[d].X > 0) ++east;
      if (F[d].Y > 0) ++south;
    }
    if (east == 4 && (south != 4 || MaxAbsX(F) > MaxAbsY(F))) {
      HalfCentres(T, F, true);
    } else if (south == 4) {
      HalfCentres(T, F, AllFacingsIn(FacingSet::EW, F) && MaxAbsX(F) == MaxAbsY(F));
    }
  }
}

// Everything the group centres depend on: the set, its square, the square of the context and
// the concept switches that the centres and the shape tests read.
struct CentresKey {
  SquareKey Square;
  SquareKey Current;
  uint8_t Members = 0;
  uint8_t Switches = 0;
  friend bool operator==(const CentresKey&, const CentresKey&) = default;
};

void GroupCentresFrom(uint8_t switches, const Formation& current, DancerSet S, PointTable& T,
                      const Formation& F) {
  if (!SquareMemoryOn()) return GroupCentresOf(switches, current, S, T, F);
  thread_local SmallMemo<CentresKey, PointTable> memory;
  const CentresKey key{SquareKey::Of(F), SquareKey::Of(current), MemberBits(S), switches};
  if (const PointTable* kept = memory.Find(key)) {
    T = *kept;
    return;
  }
  GroupCentresOf(switches, current, S, T, F);
  memory.Keep(key, T);
}

void LineCentresOf(DancerSet S, PointTable& T, const Formation& F);

}  // namespace

void ComputeGroupCentres(const Context& cx, DancerSet S, PointTable& T, const Formation& F) {
  GroupCentresFrom(CentreSwitches(cx.Concepts), cx.CurrentFormation, S, T, F);
}

void ComputeLineCentres(DancerSet S, PointTable& T, const Formation& F) {
  if (!SquareMemoryOn()) return LineCentresOf(S, T, F);
  thread_local SmallMemo<SetOnSquare, PointTable> memory;
  const SetOnSquare key{SquareKey::Of(F), MemberBits(S)};
  if (const PointTable* kept = memory.Find(key)) {
    T = *kept;
    return;
  }
  LineCentresOf(S, T, F);
  memory.Keep(key, T);
}

namespace {

DancerSet SetOf(uint8_t members) {
  DancerSet s;
  for (int d = 1; d <= 8; ++d)
    if (members & (1u << (d - 1))) s.Add(d);
  return s;
}

uint8_t PivotsRecipe(const PointsRequest& r, PointTable& T) {
  return WritePivots(SetOf(r.Members), T, r.Square);
}

uint8_t GroupCentresRecipe(const PointsRequest& r, PointTable& T) {
  GroupCentresFrom(r.Switches, r.Square, SetOf(r.Members), T, r.Square);
  return 0xFF;
}

uint8_t LineCentresRecipe(const PointsRequest& r, PointTable& T) {
  ComputeLineCentres(SetOf(r.Members), T, r.Square);
  return 0xFF;
}

}  // namespace

void ComputeGroupCentres(const Context& cx, DancerSet S, DeferredPoints& T, const Formation& F) {
  ComputeGroupCentres(cx, S, T.Overwrite(), F);
}

void ComputeLineCentres(DancerSet S, DeferredPoints& T, const Formation& F) {
  ComputeLineCentres(S, T.Overwrite(), F);
}

void DeferPivotPoints(Context& cx, DancerSet S, const Formation& F) {
  cx.PivotPoints.Request(PivotsRecipe, F, MemberBits(S), 0, false);
  if (!SquareMemoryOn()) (void)cx.PivotPoints.Get();
}

void DeferReferenceTables(Context& cx) {
  const Formation& f = cx.CurrentFormation;
  const uint8_t members = MemberBits(cx.ActiveDancers), switches = CentreSwitches(cx.Concepts);
  cx.GroupCentres.Request(GroupCentresRecipe, f, members, switches, true);
  cx.PivotPoints.Request(PivotsRecipe, f, members, switches, false);
  cx.LineCentres.Request(LineCentresRecipe, f, members, switches, true);
  // The plain path works every table out at once, so that the tests can hold the deferred
  // tables against it.
  if (!SquareMemoryOn()) {
    (void)cx.GroupCentres.Get();
    (void)cx.PivotPoints.Get();
    (void)cx.LineCentres.Get();
  }
}

namespace {

void LineCentresOf(DancerSet S, PointTable& T, const Formation& F) {
  for (int d = 1; d <= 8; ++d) T[d] = {F[d].X, F[d].Y};
  auto divide = [](Point& p, int by) {
    p = {static_cast<int16_t>(p.X / by), static_cast<int16_t>(p.Y / by)};
  };
  auto add = [](Point& p, const DancerRec& d) {
    p = {static_cast<int16_t>(p.X + d.X), static_cast<int16_t>(p.Y + d.Y)};
  };
  if (SetSize(S) == 4) {
    for (int r = 1; r <= 8; ++r)
      for (int l = 1; l <= 8; ++l)
        if (r != l && S.Has(r) && S.Has(l)) add(T[r], F[l]);
    for (int d = 1; d <= 8; ++d) divide(T[d], 4);
    return;
  }
  if (ActiveLineCount(1, S, F) != 8) {
    // Each dancer's active line mates are summed onto its own place and divided by their
    // number; a dancer in a line of fewer than three takes the point on the centre line.
    for (int r = 1; r <= 8; ++r) {
      int sumX = F[r].X, sumY = F[r].Y, active = 0, line = 0;
      for (int l = 1; l <= 8; ++l) {
        if (!Abreast(F, r, l)) continue;
        ++line;
        if (!S.Has(l)) continue;
        ++active;
        if (l != r && S.Has(r)) {
          sumX += F[l].X;
          sumY += F[l].Y;
        }
      }
      if (line < 3) {
        T[r] = FacesEastWest(F[r].Facing) ? Point{F[r].X, 0} : Point{0, F[r].Y};
        continue;
      }
      T[r] = {static_cast<int16_t>(sumX), static_cast<int16_t>(sumY)};
      if (active > 0) divide(T[r], active);
    }
    return;
  }
  // A tidal line: each half gets its own centre.
  const int mx = MaxAbsX(F), my = MaxAbsY(F);
  T = OriginPoints;
  for (int r = 1; r <= 8; ++r) {
    for (int l = 1; l <= 8; ++l) {
      const bool sameHalf = (my < mx && Sign(F[r].X) != 0 && Sign(F[r].X) == Sign(F[l].X)) ||
                            (mx < my && Sign(F[r].Y) != 0 && Sign(F[r].Y) == Sign(F[l].Y));
      if (sameHalf) add(T[r], F[l]);
    }
  }
  for (int d = 1; d <= 8; ++d) divide(T[d], 4);
}

}  // namespace

BlockSplit SplitByDancerOne(const Context& cx) { return SplitByDancerOne(cx.CurrentFormation); }

BlockSplit SplitByDancerOne(const Formation& F) {
  BlockSplit out;
  auto joinLinesOf = [&](int a) {
    for (int d = 1; d <= 8; ++d)
      if (F[d].X == F[a].X || F[d].Y == F[a].Y) out.BlockA.Add(d);
  };
  out.BlockA.Add(1);
  joinLinesOf(1);
  int a = 8;
  for (int d = 2; d <= 7; ++d) {
    if (out.BlockA.Has(d)) {
      a = d;
      break;
    }
  }
  if (out.BlockA.Has(a)) joinLinesOf(a);
  for (int d = 1; d <= 8; ++d)
    if (!out.BlockA.Has(d)) out.BlockB.Add(d);
  return out;
}

bool PointOnLeftHand(const DancerRec& d, Point p) { return DistanceToRight(d, p) < 0; }
bool PointOnRightHand(const DancerRec& d, Point p) { return DistanceToRight(d, p) > 0; }

namespace {

bool FacesTowardPoint(const DancerRec& d, Point g) { return DistanceAhead(d, g) > 0; }
bool FacesAwayFromPoint(const DancerRec& d, Point g) { return DistanceAhead(d, g) < 0; }

bool Between(int lo, int v, int hi) { return (lo < v && v < hi) || (hi < v && v < lo); }

// Every dancer of `who` passes the facing test against the group centres of S.
bool EveryoneAgainstCentres(const Context& cx, DancerSet who, DancerSet S, const Formation& F,
                            bool inward) {
  PointTable T;
  ComputeGroupCentres(cx, S, T, F);
  for (int d = 1; d <= 8; ++d) {
    if (!who.Has(d)) continue;
    if (!(inward ? FacesTowardPoint(F[d], T[d]) : FacesAwayFromPoint(F[d], T[d]))) return false;
  }
  return true;
}

bool EveryoneAgainstGlobalCentres(const Context& cx, const Formation& F, bool inward) {
  for (int d = 1; d <= 8; ++d) {
    const bool ok = inward ? FacingIntoCentre(cx, d, F) : FacingOutOfCentre(cx, d, F);
    if (!ok) return false;
  }
  return true;
}

}  // namespace

bool IsFacingIn(const Context& cx, int a, DancerSet S, const Formation& F) {
  PointTable T;
  ComputeGroupCentres(cx, S, T, F);
  return FacesTowardPoint(F[a], T[a]);
}

bool IsFacingOut(const Context& cx, int a, DancerSet S, const Formation& F) {
  PointTable T;
  ComputeGroupCentres(cx, S, T, F);
  return FacesAwayFromPoint(F[a], T[a]);
}
DancerSet FacingInMembers(const Context& cx, DancerSet S, const Formation& F) {
  PointTable T;
  ComputeGroupCentres(cx, S, T, F);
  return Members(S, [&](int d) { return FacesTowardPoint(F[d], T[d]); });
}
DancerSet FacingOutMembers(const Context& cx, DancerSet S, const Formation& F) {
  PointTable T;
  ComputeGroupCentres(cx, S, T, F);
  return Members(S, [&](int d) { return FacesAwayFromPoint(F[d], T[d]); });
}

bool FacingIntoCentre(const Context& cx, int a, const Formation& F) {
  return FacesTowardPoint(F[a], cx.GroupCentres[a]);
}

bool FacingOutOfCentre(const Context& cx, int a, const Formation& F) {
  return FacesAwayFromPoint(F[a], cx.GroupCentres[a]);
}

bool PivotOnLeft(const Context& cx, int a, const Formation& F) {
  const PointTable& T = cx.Concepts.Couples ? cx.LineCentres : cx.PivotPoints;
  return PointOnLeftHand(F[a], T[a]);
}

bool PivotOnRight(const Context& cx, int a, const Formation& F) {
  const PointTable& T = cx.Concepts.Couples ? cx.LineCentres : cx.PivotPoints;
  return PointOnRightHand(F[a], T[a]);
}

bool BetweenPivotAndLineCentre(int a, DancerSet S, const Formation& F) {
  PointTable lines, pivots;
  ComputeLineCentres(S, lines, F);
  ComputePivotPoints(S, pivots, F);
  if (FacesNorthSouth(F[a].Facing)) return Between(lines[a].X, F[a].X, pivots[a].X);
  if (FacesEastWest(F[a].Facing)) return Between(lines[a].Y, F[a].Y, pivots[a].Y);
  return false;
}

bool AllFacingIn(const Context& cx, const Formation& F) {
  return EveryoneAgainstCentres(cx, AllDancers, cx.ActiveDancers, F, true);
}

bool AllFacingOut(const Context& cx, const Formation& F) {
  return EveryoneAgainstCentres(cx, AllDancers, cx.ActiveDancers, F, false);
}

bool AllFacingIntoCentre(const Context& cx, const Formation& F) {
  return EveryoneAgainstGlobalCentres(cx, F, true);
}

bool AllFacingOutOfCentre(const Context& cx, const Formation& F) {
  return EveryoneAgainstGlobalCentres(cx, F, false);
}

bool ActiveAllFacingIn(const Context& cx, DancerSet S, const Formation& F) {
  return EveryoneAgainstCentres(cx, S, S, F, true);
}

bool ActiveAllFacingOut(const Context& cx, DancerSet S, const Formation& F) {
  return EveryoneAgainstCentres(cx, S, S, F, false);
}

}  // namespace velmora
