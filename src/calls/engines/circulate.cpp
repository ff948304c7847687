#include "calls/engines/circulate.h"

#include <cstdlib>

#include "calls/ends_and_centres.h"
#include "calls/engines/circulate_support.h"
#include "calls/engines/couple_moves.h"
#include "calls/engines/pass_thru.h"
#include "engine/formation_analysis.h"
#include "engine/movement.h"
#include "engine/recognisers.h"
#include "engine/reference_points.h"
#include "engine/spacing.h"
#include "engine/square_state.h"

namespace velmora {
namespace {

// At most four dancers, as many ends as centres: each takes a spot of another member.
void EndsBalancedLineCirculate(Context& cx, DancerSet S, int16_t n) {
  while (n >= 1) {
    const Formation& F = cx.CurrentFormation;
    const DancerSet out = OutFacers(cx, S);
    const DancerSet in = InFacers(cx, S);
    Targets target{};
    bool single = true;
    for (int q = 1; q <= 8; ++q) {
      if (!out.Has(q) && !in.Has(q)) continue;
      int count = 0;
      for (int r = 1; r <= 8; ++r) {
        if (r == q || !S.Has(r)) continue;
        const bool abreast = FacesEastWest(F[q].Facing) ? F[r].X == F[q].X : F[r].Y == F[q].Y;
        if (abreast == out.Has(q)) {
          target[q] = r;
          ++count;
        }
      }
      single = single && count <= 1;
    }
    if (single) {
      JumpToTargets(cx, S, target);
      MarkAndTurnTowardPivots(cx, out);
      for (int d = 1; d <= 8; ++d) {
        if (!S.Has(d)) continue;
        char& mark = cx.CurrentFormation[d].TurnMark;
        mark = mark == 'L' ? 'R' : (mark == 'R' ? 'L' : mark);
      }
      RollQuarter(cx, out, 3);
    }
    n = static_cast<int16_t>(n - 4);
  }
}

// Each box of four circulates on its own: leaders turn in and cross to the other file while
// trailers walk up, and dancers brought face to face pass.
void SplitLineCirculate(Context& cx, DancerSet S, int16_t n) {
  while (n >= 1) {
    CloseToOne(cx, AllDancers);
    ComputeCentresFor(cx, S);
    const PointTable boxCentres = cx.GroupCentres;  // the pass below leaves its own behind
    const DancerSet out = OutFacers(cx, S);
    TurnTowardPoints(cx, out, boxCentres);
    const DancerSet facing =
        Members(S, [&](int d) { return FacingDancerAhead(d, cx.CurrentFormation); });
    const DancerSet walkers = Minus(S, facing);
    if (n < 3) {
      PassThru(cx, facing, 2);
      StepForward(cx, walkers, 1);
      ResolveOverlaps(cx);
      return;
    }
    PassThru(cx, facing, 4);
    StepForward(cx, walkers, 2);
    TurnTowardPoints(cx, out, boxCentres);
    ResolveOverlaps(cx);
    n = static_cast<int16_t>(n - 4);
    SpreadToTwo(cx, AllDancers);
  }
}

// Suspends the Couples switch for one scope.
class CouplesOff {
 public:
  explicit CouplesOff(Context& cx) : cx_(cx), saved_(cx.Concepts.Couples) {
    cx.Concepts.Couples = false;
  }
  ~CouplesOff() { cx_.Concepts.Couples = saved_; }
  CouplesOff(const CouplesOff&) = delete;
  CouplesOff& operator=(const CouplesOff&) = delete;

 private:
  Context& cx_;
  bool saved_;
};

// One circulate of lines whose dancers all face out of their group centres. False when the
// form ended on a half circulate.
bool BackToBackLinesCirculate(Context& cx, DancerSet S, int16_t n) {
  CouplesOff suspended(cx);
  const DancerSet ends = EndsOf(cx, S);
  StepForward(cx, ends, 2);
  cx.GroupCentres = OriginPoints;
  TurnTowardPoints(cx, S, cx.GroupCentres);
  CloseToOne(cx, S);
  if (n < 3) {
    PassThru(cx, S, 2);
    return false;
  }
  PassThru(cx, S, 4);
  CloseToOne(cx, S);
  StepForward(cx, ends, 2);
  // The pass left its own group centres behind; the dancers turn in toward the centre.
  cx.GroupCentres = OriginPoints;
  TurnTowardPoints(cx, S, cx.GroupCentres);
  return true;
}

// One circulate of waves and two-faced lines: the ends travel round the outside to the next
// end spot and the centres cross the middle to the next centre spot, which also carries each
// couple of a two-faced line round as a unit. False when the form ended on a half circulate.
bool MixedLinesCirculate(Context& cx, DancerSet S, int16_t n) {
  CouplesOff suspended(cx);
  const DancerSet out = OutFacers(cx, S);
  const DancerSet in = InFacers(cx, S);
  const DancerSet endOut = EndsOf(cx, out);
  // The lines' own axis, read before the out-facers turn in: the first member may be one of them.
  const int first = LowestMember(S);
  const char lineAxis = first == 0 ? North : cx.CurrentFormation[first].Facing;
  cx.GroupCentres = OriginPoints;
  StepForward(cx, endOut, 2);
  TurnTowardPoints(cx, out, cx.GroupCentres);
  CloseToOne(cx, out);
  if (AllFacingDancerAhead(cx.CurrentFormation)) {
    if (n < 3) {
      PassThru(cx, S, 2);
      ResolveOverlaps(cx);
      return false;
    }
    PassThru(cx, S, 4);
    ResolveOverlaps(cx);
    StepForward(cx, endOut, 2);
    cx.GroupCentres = OriginPoints;
    TurnTowardPoints(cx, endOut, cx.GroupCentres);
    return true;
  }
  if (n < 3) {
    const DancerSet facing =
        Members(S, [&](int d) { return FacingDancerAhead(d, cx.CurrentFormation); });
    if (SetSize(facing) > 0) PassThru(cx, facing, 2);
    StepForward(cx, Minus(S, facing), 1);
    ResolveOverlaps(cx);
    // The out-facers that turned across the lines slide out to become the points.
    SidestepOutward(
        cx, Members(S, [&](int d) { return !SameAxis(cx.CurrentFormation[d].Facing, lineAxis); }),
        2);
    return false;
  }
  StepForward(cx, out, 2);
  ResolveOverlaps(cx);
  // The end out-facers have only reached the far centre file; they walk on to the far end.
  DancerSet walkers = in;
  for (int d = 1; d <= 8; ++d)
    if (endOut.Has(d)) walkers.Add(d);
  StepForward(cx, walkers, 2);
  cx.GroupCentres = OriginPoints;
  TurnTowardPoints(cx, out, cx.GroupCentres);
  return true;
}

void LineCirculate(Context& cx, DancerSet S, int16_t n) {
  n = WholeCirculates(cx, n);
  CloseToOne(cx, AllDancers);
  ComputeCentresFor(cx, S);
  if (ActiveEndsBalanced(cx, S, cx.CurrentFormation)) {
    EndsBalancedLineCirculate(cx, S, n);
    return;
  }
  if (cx.Concepts.Split) {
    SplitLineCirculate(cx, S, n);
    return;
  }
  cx.PivotPoints = OriginPoints;
  for (bool first = true; n >= 1; first = false) {
    // Every circulate walks distances measured from lines one unit from their centre.
    if (!first) CloseToOne(cx, AllDancers);
    if (AllFacingIntoCentre(cx, cx.CurrentFormation)) {
      if (n < 3) {
        PassThru(cx, S, 2);
        return;
      }
      PassThru(cx, S, 4);
    } else if (AllFacingOutOfCentre(cx, cx.CurrentFormation)) {
      if (!BackToBackLinesCirculate(cx, S, n)) return;
    } else if (!MixedLinesCirculate(cx, S, n)) {
      return;
    }
    n = static_cast<int16_t>(n - 4);
    SpreadToTwo(cx, AllDancers);
  }
}

// The half of the square a thar dancer faces.
bool InFacedHalf(const DancerRec& q, const DancerRec& r) {
  switch (q.Facing) {
    case North:
      return r.Y < 0;
    case South:
      return r.Y > 0;
    case East:
      return r.X > 0;
    case West:
      return r.X < 0;
    default:
      return false;
  }
}

void TharCirculate(Context& cx, DancerSet S, int16_t n) {
  n = WholeCirculates(cx, n);
  for (int16_t i = 0; i < n / 4; ++i) {
    if (SetSize(S) >= 5) {
      RevolveAboutPoints(cx, S, cx.PivotPoints, 1);
      continue;
    }
    const Formation before = cx.CurrentFormation;
    Targets target{};
    bool single = true;
    for (int q = 1; q <= 8; ++q) {
      if (!S.Has(q)) continue;
      int count = 0;
      for (int r = 1; r <= 8; ++r)
        if (r != q && S.Has(r) && InFacedHalf(before[q], before[r])) {
          target[q] = r;
          ++count;
        }
      single = single && count <= 1;
    }
    if (!single) return;
    {
      FrameGuard frame(cx);
      for (int q = 1; q <= 8; ++q) {
        if (!S.Has(q) || target[q] == 0) continue;
        DancerRec& d = cx.CurrentFormation[q];
        const DancerRec& old = before[q];
        d.X = before[target[q]].X;
        d.Y = before[target[q]].Y;
        if (FacesNorthSouth(old.Facing)) {
          if (old.X != 0) d.Facing = old.X > 0 ? West : East;
        } else if (old.Y != 0) {
          d.Facing = old.Y < 0 ? South : North;
        }
      }
    }
    FrameGuard frame(cx);
    for (int q = 1; q <= 8; ++q) {
      if (!S.Has(q) || target[q] == 0) continue;
      DancerRec& d = cx.CurrentFormation[q];
      if (before[target[q]].Facing != Opposite(d.Facing)) continue;
      const Point v = FacingVector(d.Facing);
      d.X = static_cast<int16_t>(d.X + 2 * v.X);
      d.Y = static_cast<int16_t>(d.Y + 2 * v.Y);
    }
  }
}

// r lies on q's own side of the axis q stands beside (c is the coordinate across that axis).
bool StrictlyOnSide(int16_t qc, int16_t rc) { return (qc < 0 && rc <= 0) || (qc > 0 && rc >= 0); }
bool InSameHalf(int16_t qc, int16_t rc) { return qc <= 0 ? rc <= 0 : rc >= 0; }
bool InOtherHalf(int16_t qc, int16_t rc) { return qc <= 0 ? rc >= 0 : rc <= 0; }

bool AheadCandidate(const DancerRec& q, const DancerRec& r) {
  switch (q.Facing) {
    case North:
      return q.Y == 0 ? r.Y < 0 && StrictlyOnSide(q.X, r.X) : r.Y < q.Y && InSameHalf(q.X, r.X);
    case South:
      return q.Y == 0 ? r.Y > 0 && StrictlyOnSide(q.X, r.X) : r.Y > q.Y && InSameHalf(q.X, r.X);
    case East:
      return q.X == 0 ? r.X > 0 && StrictlyOnSide(q.Y, r.Y) : r.X > q.X && InSameHalf(q.Y, r.Y);
    case West:
      return q.X == 0 ? r.X < 0 && StrictlyOnSide(q.Y, r.Y) : r.X < q.X && InSameHalf(q.Y, r.Y);
    default:
      return false;
  }
}

bool CornerCandidate(const DancerRec& q, const DancerRec& r) {
  switch (q.Facing) {
    case North:
      return InOtherHalf(q.X, r.X) && r.Y >= q.Y;
    case South:
      return InOtherHalf(q.X, r.X) && r.Y <= q.Y;
    case East:
      return InOtherHalf(q.Y, r.Y) && r.X <= q.X;
    case West:
      return InOtherHalf(q.Y, r.Y) && r.X >= q.X;
    default:
      return false;
  }
}

// The nearest candidate, the highest-numbered among equally near ones; 0 when none.
int NearestCandidate(const Formation& F, int q, DancerSet pool, bool corner) {
  int best = 0;
  double bestDistance = 0;
  for (int r = 1; r <= 8; ++r) {
    if (r == q || !pool.Has(r)) continue;
    if (!(corner ? CornerCandidate(F[q], F[r]) : AheadCandidate(F[q], F[r]))) continue;
    const double d = Distance(q, r, F);
    if (best == 0 || d <= bestDistance) {
      best = r;
      bestDistance = d;
    }
  }
  return best;
}

struct Turn {
  char Facing;
  char Mark;
};

// The facing a spot-circulating dancer takes on its new spot, when it turns at all.
bool LandingTurn(const DancerRec& old, const DancerRec& now, const DancerRec& target, bool axisRule,
                 Turn& turn) {
  switch (old.Facing) {
    case North:
    case South: {
      const bool west = old.X <= 0;
      const bool north = old.Facing == North;
      const Turn acrossTop = north ? (west ? Turn{East, 'R'} : Turn{West, 'L'})
                                   : (west ? Turn{East, 'L'} : Turn{West, 'R'});
      if ((axisRule && old.Y == 0 && FacesEastWest(target.Facing)) || now.X == 0) {
        turn = acrossTop;
        return true;
      }
      const bool crossed = west ? now.X > 0 : now.X < 0;
      const bool behind = north ? now.Y >= old.Y : now.Y <= old.Y;
      if (crossed && behind) {
        turn = {Opposite(old.Facing), north == west ? 'R' : 'L'};
        return true;
      }
      return false;
    }
    case East:
    case West: {
      const bool northHalf = old.Y <= 0;
      const bool east = old.Facing == East;
      const Turn acrossSide = east ? (northHalf ? Turn{South, 'R'} : Turn{North, 'L'})
                                   : (northHalf ? Turn{South, 'L'} : Turn{North, 'R'});
      if ((axisRule && old.X == 0 && FacesNorthSouth(target.Facing)) || now.Y == 0) {
        turn = acrossSide;
        return true;
      }
      const bool crossed = northHalf ? now.Y > 0 : now.Y < 0;
      const bool behind = east ? now.X <= old.X : now.X >= old.X;
      if (crossed && behind) {
        turn = {Opposite(old.Facing), east == northHalf ? 'R' : 'L'};
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

// The movers take the spots of their nearest candidates in the pool, all at once.
void SpotMoves(Context& cx, DancerSet movers, DancerSet pool, int16_t n, bool axisRule) {
  if (n == 0) n = 4;
  while (n > 3) {
    const Formation before = cx.CurrentFormation;
    {
      FrameGuard frame(cx);
      for (int q = 1; q <= 8; ++q) {
        if (!movers.Has(q)) continue;
        int r = NearestCandidate(before, q, pool, false);
        if (r == 0) r = NearestCandidate(before, q, pool, true);
        if (r == 0) continue;
        DancerRec& d = cx.CurrentFormation[q];
        d.X = before[r].X;
        d.Y = before[r].Y;
        Turn turn{};
        if (LandingTurn(before[q], d, before[r], axisRule, turn)) {
          d.Facing = turn.Facing;
          d.TurnMark = turn.Mark;
        }
      }
    }
    ResolveOverlaps(cx);
    n = static_cast<int16_t>(n - 4);
  }
}

}  // namespace

void Circulate(Context& cx, DancerSet S, int16_t n) {
  ClearTurnMarks(cx);
  if (n == 0) {
    cx.Interp.WholeNumber = false;
    n = 4;
  }
  // Every form below counts in quarters: CIRCULATE 2 is two whole circulates from columns as
  // from lines.
  if (cx.Interp.WholeNumber) {
    n = static_cast<int16_t>(n * 4);
    cx.Interp.WholeNumber = false;
  }
  const Formation& F = cx.CurrentFormation;
  if (cx.Concepts.Diamond) return DiamondCirculate(cx, S);
  if (cx.Concepts.Hourglass) return HourglassCirculate(cx, S);
  if (ActiveSixNotInColumns(S, F)) return OutsideSixCirculate(cx, S, n, 0);
  if (ActiveSixInColumns(S, F)) return SixInColumnsCirculate(cx, S, n);
  if (AllInColumnsOfFour(F)) return ColumnCirculate(cx, S, n);
  if (ActiveOnePerFile(S, F)) return FourInFilesCirculate(cx, S, n);
  if (cx.Concepts.Block) return BlockCirculate(cx, S, n);

  if (cx.Concepts.TripleBox) cx.Concepts.Split = true;
  if (AllOnAxes(F)) return TharCirculate(cx, S, n);
  if (AllInLinesOfFour(F)) return LineCirculate(cx, S, n);
  if (cx.Concepts.Split) {
    if (MixedAxesShape(cx, F)) return MixedAxesSplitCirculate(cx, S, n);
    return BoxSplitCirculate(cx, S, n);
  }
  if (MixedLinesAndColumns(F)) return RowsOfFourCirculate(cx, S, n);
  if (ActiveBox(S, F)) return BoxSpotCirculate(cx, S, n);
  if (SetSize(S) == 4 &&
      (ActiveFacingsIn(S, FacingSet::NS, F) || ActiveFacingsIn(S, FacingSet::EW, F)))
    return FourOnOneAxisCirculate(cx, S, n);
  if (MixedAxesShape(cx, F)) return MixedAxesSplitCirculate(cx, S, n);
  SpotCirculate(cx, S, n);
}

void CrossCirculate(Context& cx, DancerSet S, int16_t n) {
  Circulate(cx, S, n);
  HalfSashay(cx, S);
}

void SpotCirculate(Context& cx, DancerSet S, int16_t n) { SpotMoves(cx, S, AllDancers, n, true); }

void OutsideSixCirculate(Context& cx, DancerSet /*S*/, int16_t n, int16_t facingFix) {
  DancerSet outside;
  for (int d = 1; d <= 8; ++d)
    if (!IsNearCentre(d, cx.CurrentFormation)) outside.Add(d);
  SpotMoves(cx, outside, outside, n, facingFix == 0);
}

}  // namespace velmora
