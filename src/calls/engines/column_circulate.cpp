// The circulate of columns of four: the plain and split forms, four active dancers in columns,
// and the columns whose dancers all face the centre line.
#include <cstdlib>

#include "calls/ends_and_centres.h"
#include "calls/engines/circulate.h"
#include "calls/engines/circulate_support.h"
#include "calls/engines/pass_thru.h"
#include "calls/engines/touch_hinge.h"
#include "engine/formation_analysis.h"
#include "engine/movement.h"
#include "engine/recognisers.h"
#include "engine/reference_points.h"
#include "engine/spacing.h"

namespace velmora {
namespace {

void TurnIn(Context& cx, DancerSet T) { TurnTowardPoints(cx, T, cx.GroupCentres); }

DancerSet Everyone(auto&& keep) { return Members(AllDancers, keep); }

DancerSet FacingSomeoneAhead(const Context& cx, DancerSet S) {
  return Members(S, [&](int d) { return FacingDancerAhead(d, cx.CurrentFormation); });
}

bool OffBothAxes(const DancerRec& d) { return d.X != 0 && d.Y != 0; }

// Each file a column of four dancers facing one way, the two files facing opposite ways.
bool PlainColumns(const Formation& F) {
  if (!AllInColumnsOfFour(F)) return false;
  for (int a = 1; a <= 8; ++a)
    for (int b = 1; b <= 8; ++b) {
      if (!SameAxis(F[a].Facing, F[b].Facing)) return false;
      if (SharesFile(F[a], F[b]) != (F[a].Facing == F[b].Facing)) return false;
    }
  return true;
}

// The spot beside d in the other column, at its own row.
Point AcrossTheColumns(const Formation& F, int d) {
  for (int e = 1; e <= 8; ++e)
    if (!SharesFile(F[d], F[e]) && IsAbreast(F[d], F[e])) return {F[e].X, F[e].Y};
  return {F[d].X, F[d].Y};
}

// Four active dancers: all facing out turn in, pass and turn in again; all facing in pass; any
// other four move on spot by spot.
void FourInColumns(Context& cx, DancerSet S, int16_t n) {
  const Formation& F = cx.CurrentFormation;
  if (!ActiveAllFacingOut(cx, S, F) && !ActiveAllFacingIn(cx, S, F)) {
    // A box of four takes only its own spots; the general spot form would send the box's
    // leaders onto the spots of the columns' outside dancers.
    if (ActiveBox(S, F))
      BoxSpotCirculate(cx, S, n);
    else if (!DesignatedColumnCirculate(cx, S, n))
      SpotCirculate(cx, S, n);
    return;
  }
  do {
    DancerSet turned{};
    if (ActiveAllFacingOut(cx, S, F)) {
      turned = S;
      TurnIn(cx, S);
    }
    if (n <= 3) {
      PassThru(cx, S, 2);
      return;
    }
    PassThru(cx, S, 4);
    ComputeCentresFor(cx, S);
    TurnIn(cx, turned);
    n = static_cast<int16_t>(n - 4);
  } while (n >= 2);
}

// Everybody not at the centre moves one unit farther out along the square's longer axis; those
// then on its outer edge one unit more.
void OpenOutAlongLongerAxis(Context& cx) {
  FrameGuard frame(cx);
  Formation& F = cx.CurrentFormation;
  const bool alongX = MaxAbsX(F) > MaxAbsY(F);
  auto outward = [&](int d) {
    int16_t& c = alongX ? F[d].X : F[d].Y;
    c = static_cast<int16_t>(c > 0 ? c + 1 : c - 1);
  };
  for (int d = 1; d <= 8; ++d)
    if (!IsNearCentre(d, F)) outward(d);
  const Formation moved = F;
  for (int d = 1; d <= 8; ++d)
    if (AtOuterEdge(d, moved)) outward(d);
}

void SplitColumnCirculate(Context& cx, DancerSet S, int16_t n) {
  const Formation& F = cx.CurrentFormation;
  bool passed = false;
  while (true) {
    const DancerSet T = OutFacers(cx, S);
    TurnIn(cx, T);
    if (SetSize(T) == 0 || AllInLinesOfFour(F)) {
      passed = true;
      PassThru(cx, S, n > 3 ? 4 : 2);
    } else {
      StepForward(cx, S, 1);
    }
    ComputeCentresFor(cx, S);
    if (n < 3) {
      if (passed && cx.Concepts.Magic)
        NegateFileCoords(cx, Members(S, [&](int d) { return OffBothAxes(F[d]); }));
      if (!passed) OpenOutAlongLongerAxis(cx);
      return;
    }
    if (LineCount(1, F) == 8)
      PassThru(cx, S, 1);
    else if (!passed)
      StepForward(cx, S, 1);
    ComputeCentresFor(cx, S);
    TurnIn(cx, T);
    if (cx.Concepts.Magic) NegateFileCoords(cx, OutFacers(cx, S));
    n = static_cast<int16_t>(n - 4);
    if (n <= 0) return;
  }
}

void PlainColumnCirculate(Context& cx, DancerSet S, int16_t n, TidySuppressed& tidy) {
  const Formation& F = cx.CurrentFormation;
  bool passed = false;
  while (true) {
    if (ActiveAllFacingIn(cx, S, F)) {
      if (cx.Concepts.Magic) NegateFileCoords(cx, S);
      if (n < 3) {
        PassThru(cx, S, 2);
        return;
      }
      PassThru(cx, S, 4);
      passed = true;
    } else if (ActiveAllFacingOut(cx, S, F)) {
      tidy.Restore();
      const DancerSet L = FacingSomeoneAhead(cx, S);
      const DancerSet R = Minus(S, L);
      if (n < 3) {
        PassThru(cx, L, 2);
        cx.Concepts.Mirror = false;
        StepForward(cx, R, 1);
        Hinge(cx, R, cx.PivotPoints, 1);
        return;
      }
      PassThru(cx, L, 4);
      ComputePivotPoints(S, cx.PivotPoints, F);
      Hinge(cx, R, cx.PivotPoints, 1);
      StepForward(cx, R, 1);
      TurnIn(cx, R);
      {
        FrameGuard frame(cx);
        for (int d = 1; d <= 8; ++d) {
          if (!R.Has(d)) continue;
          DancerRec& m = cx.CurrentFormation[d];
          const Point p = cx.PivotPoints[d];
          SetRowCoord(m, FacesEastWest(m.Facing) ? p.X : p.Y);
        }
      }
      passed = true;
    } else {
      StepForward(cx, S, 1);
    }
    // The column leaders have stepped out of their lines: they turn in and cross over.
    DancerSet T{};
    if (!passed) {
      T = Everyone([&](int d) { return LineCount(d, F) == 1; });
      TurnIn(cx, T);
      StepForward(cx, T, 1);
    }
    if (n < 3) {
      if (cx.Concepts.Magic) {
        cx.GroupCentres = OriginPoints;
        NegateFileCoords(cx, Members(S, [&](int d) {
                           return OffBothAxes(F[d]) && FacingOutOfCentre(cx, d, F);
                         }));
      }
      return;
    }
    if (!passed) {
      StepForward(cx, T, 1);
      TurnIn(cx, T);
      StepForward(cx, S, 1);
    }
    n = static_cast<int16_t>(n - 4);
    if (cx.Concepts.Magic) {
      NegateFileCoords(cx, OutFacers(cx, S));
      cx.SuppressTidy = false;
    }
    passed = false;
    if (n <= 0) return;
  }
}

// The facing-in form reads the active dancers after its passes; a pass empties the global set,
// so the circulating dancers are given back to it after each one.
void PassKeepingActive(Context& cx, DancerSet set, int16_t q) {
  const DancerSet active = cx.ActiveDancers;
  PassThru(cx, set, q);
  cx.ActiveDancers = active;
}

DancerSet LacksNeighbourOnOneSide(const Formation& F, DancerSet S) {
  return Members(S, [&](int d) { return !(HasRightNeighbour(d, F) && HasLeftNeighbour(d, F)); });
}

void SplitFacingInRest(Context& cx, DancerSet S, int16_t n) {
  const Formation& F = cx.CurrentFormation;
  if (HalvesFaceOppositeWays(cx, cx.LineCentres, F)) {
    const DancerSet T = OutFacers(cx, S);
    StepForward(cx, S, 3);
    ComputePivotPoints(S, cx.GroupCentres, F);
    TurnIn(cx, T);
    StepForward(cx, T, 2);
    cx.GroupCentres = OriginPoints;
    TurnIn(cx, T);
    PassKeepingActive(cx, S, 2);
    FrameGuard frame(cx);
    for (int d = 1; d <= 8; ++d) {
      DancerRec& m = cx.CurrentFormation[d];
      if (S.Has(d)) SetRowCoord(m, Scaled(RowCoord(m), 2));
    }
    return;
  }
  bool passed = false;
  while (true) {
    const DancerSet T = OutFacers(cx, S);
    TurnIn(cx, T);
    if (AllFacingIn(cx, F) && (AllInLinesOfFour(F) || AllInColumnsOfFour(F))) {
      passed = true;
      PassKeepingActive(cx, S, n > 3 ? 4 : 2);
    } else {
      StepForward(cx, S, 1);
    }
    if (n < 3) return;
    if (LineCount(1, F) == 8)
      PassKeepingActive(cx, S, 1);
    else if (!passed)
      StepForward(cx, S, 1);
    TurnIn(cx, T);
    n = static_cast<int16_t>(n - 4);
    if (n <= 0) return;
  }
}

// The ends step out, everybody turns in toward the centre and closes up.
void EndsOutAndTurnIn(Context& cx, DancerSet S, DancerSet E, DancerSet turners) {
  StepForward(cx, E, 2);
  cx.GroupCentres = OriginPoints;
  TurnIn(cx, turners);
  CloseToOne(cx, S);
}

void PlainFacingInRest(Context& cx, DancerSet S, int16_t n) {
  const Formation& F = cx.CurrentFormation;
  while (true) {
    if (AllFacingIn(cx, F)) {
      if (n < 3) {
        PassKeepingActive(cx, S, 2);
        return;
      }
      PassKeepingActive(cx, S, 4);
    } else if (AllFacingOut(cx, F)) {
      EndsOutAndTurnIn(cx, S, LacksNeighbourOnOneSide(F, AllDancers), S);
      if (n < 3) {
        PassKeepingActive(cx, S, 2);
        return;
      }
      PassKeepingActive(cx, S, 4);
      EndsOutAndTurnIn(cx, S, LacksNeighbourOnOneSide(F, AllDancers), S);
    } else {
      const DancerSet O = OutFacers(cx, S);
      const DancerSet E = LacksNeighbourOnOneSide(F, O);
      EndsOutAndTurnIn(cx, S, E, O);
      if (AllFacingDancerAhead(F)) {
        if (n < 3) {
          PassKeepingActive(cx, S, 2);
          ResolveOverlaps(cx);
          return;
        }
        PassKeepingActive(cx, S, 4);
        ResolveOverlaps(cx);
      } else {
        if (n < 3) {
          const DancerSet facing = FacingSomeoneAhead(cx, S);
          if (SetSize(facing) > 0) PassKeepingActive(cx, facing, 2);
          StepForward(cx, Minus(S, facing), 1);
          ResolveOverlaps(cx);
          return;
        }
        StepForward(cx, S, 2);
        ResolveOverlaps(cx);
      }
      StepForward(cx, E, 2);
      TurnIn(cx, O);
      CloseToOne(cx, S);
    }
    n = static_cast<int16_t>(n - 4);
    if (n <= 0) return;
  }
}

void FacingInColumnCirculate(Context& cx, DancerSet S, int16_t n) {
  const DancerSet active = cx.ActiveDancers;
  cx.ActiveDancers = S;
  if (cx.Concepts.Magic) NegateFileCoords(cx, EndsOf(cx, S));
  // The first circulate always runs whole.
  n = static_cast<int16_t>(n - 2);
  if (cx.Concepts.Split) {
    const DancerSet T = OutFacers(cx, S);
    TurnIn(cx, T);
    StepForward(cx, T, 2);
    TurnIn(cx, T);
    PassKeepingActive(cx, S, 2);
  } else {
    PassKeepingActive(cx, S, 4);
    PassKeepingActive(cx, S, 2);
  }
  n = static_cast<int16_t>(n - 2);
  if (n > 0) {
    CloseToOne(cx, S);
    ComputeCentresFor(cx, S);
    if (cx.Concepts.Split)
      SplitFacingInRest(cx, S, n);
    else
      PlainFacingInRest(cx, S, n);
  }
  cx.ActiveDancers = active;
}

}  // namespace

bool DesignatedColumnCirculate(Context& cx, DancerSet S, int16_t n) {
  if (n < 4 || !PlainColumns(cx.CurrentFormation)) return false;
  for (; n >= 4; n = static_cast<int16_t>(n - 4)) {
    const Formation before = cx.CurrentFormation;
    auto occupant = [&](Point p) {
      for (int e = 1; e <= 8; ++e)
        if (before[e].X == p.X && before[e].Y == p.Y) return e;
      return 0;
    };
    FrameGuard frame(cx);
    for (int q = 1; q <= 8; ++q) {
      if (!S.Has(q)) continue;
      // Walk the path spot by spot; eight steps always come back round.
      int at = q;
      DancerRec walker = before[q];
      for (int step = 0; step < 8; ++step) {
        const Point v = FacingVector(walker.Facing);
        int next = occupant(
            {static_cast<int16_t>(walker.X + 2 * v.X), static_cast<int16_t>(walker.Y + 2 * v.Y)});
        if (next != 0 && !SharesFile(before[next], walker)) next = 0;
        if (next == 0) {
          const Point across = AcrossTheColumns(before, at);
          walker.TurnMark = DistanceToRight(walker, across) > 0 ? 'R' : 'L';
          next = occupant(across);
          walker.Facing = Opposite(walker.Facing);
        }
        at = next;
        walker.X = before[at].X;
        walker.Y = before[at].Y;
        if (S.Has(at)) break;
      }
      cx.CurrentFormation[q] = walker;
    }
  }
  return true;
}

void ColumnCirculate(Context& cx, DancerSet S, int16_t n) {
  NormaliseFormation(cx);
  ComputeCentresFor(cx, S);
  TidySuppressed tidy(cx);
  const Formation& F = cx.CurrentFormation;
  if (SetSize(S) == 4) {
    FourInColumns(cx, S, n);
  } else if (ColumnsFacingIn(F)) {
    FacingInColumnCirculate(cx, S, n);
  } else if (cx.Concepts.Split) {
    SplitColumnCirculate(cx, S, n);
  } else {
    PlainColumnCirculate(cx, S, n, tidy);
  }
}

}  // namespace velmora
