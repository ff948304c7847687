#include "calls/wave_arm_turn.h"

#include <cstdlib>

#include "calls/ends_and_centres.h"
#include "calls/engines/pass_thru.h"
#include "calls/engines/touch_hinge.h"
#include "calls/registration.h"
#include "engine/formation_analysis.h"
#include "engine/movement.h"
#include "engine/recognisers.h"
#include "engine/reference_points.h"
#include "engine/spacing.h"

namespace velmora {
namespace {

int LowestMember(DancerSet s) {
  for (int d = 1; d <= 8; ++d)
    if (s.Has(d)) return d;
  return 8;
}

bool InOneLine(const Formation& f) { return LineCount(1, f) == 8; }

bool NobodyInLongLines(const Formation& f) {
  for (int d = 1; d <= 8; ++d)
    if (LineCount(d, f) > 2) return false;
  return true;
}

Point Offset(Point p, Point by, int k = 1) {
  return {static_cast<int16_t>(p.X + k * by.X), static_cast<int16_t>(p.Y + k * by.Y)};
}
Point Where(const DancerRec& d) { return {d.X, d.Y}; }
Point Hand(const DancerRec& d, bool right) {
  return right ? RightHand(d.Facing) : LeftHand(d.Facing);
}

bool NeighbourOnHand(int d, bool right, const Formation& f) {
  return right ? HasRightNeighbour(d, f) : HasLeftNeighbour(d, f);
}

// The file coordinate of p as seen by a dancer facing like d.
int16_t FileOf(const DancerRec& d, Point p) { return FacesEastWest(d.Facing) ? p.Y : p.X; }

// The pass engine empties the statement's active set; the rest of the call still reads it.
void PassKeepingActive(Context& cx, DancerSet s, int16_t quarters) {
  const DancerSet active = cx.ActiveDancers;
  PassThru(cx, s, quarters);
  cx.ActiveDancers = active;
}

// Facing dancers step forward into mini-waves, those in the longest lines staying put.
void StepToMiniWaves(Context& cx, DancerSet s) {
  const Formation& f = cx.CurrentFormation;
  if (NobodyInLongLines(f)) {
    PassKeepingActive(cx, Members(s, [&](int d) { return LineCount(d, f) < 3; }), 2);
    if (IsThar(f)) AdjustToThar(cx);
  }
  if (!cx.Session.PhantomOn && SetSize(s) == 4 && ActiveLineCount(LowestMember(s), s, f) != 4)
    PassKeepingActive(cx, s, 2);
  if (!IsThar(f) && !ColumnsAroundCentreLine(f) && !AllInLinesOfFour(f))
    PassKeepingActive(cx, Members(s, [&](int d) { return LineCount(d, f) == 2; }), 2);
}

// With phantoms in the empty places every dancer whose hand falls inside the square turns.
void PhantomSwingThru(Context& cx, PointTable& P, int16_t n) {
  const Formation& f = cx.CurrentFormation;
  if (MaxAbsX(f) >= 4 || MaxAbsY(f) >= 4) return;
  for (; n > 0; n = static_cast<int16_t>(n - 2)) {
    MarkPhantomMode(cx);
    const bool right = !cx.Concepts.Mirror;
    DancerSet turning;
    for (int d = 1; d <= 8; ++d) {
      const Point h = Hand(f[d], right);
      const int along = f[d].X * h.X + f[d].Y * h.Y;
      if (along != -3 && along != -1 && along != 1) continue;
      P[d] = Offset(Where(f[d]), h);
      turning.Add(d);
    }
    RevolveAboutPoints(cx, turning, P, n == 1 ? 1 : 2);
    cx.Concepts.Mirror = !cx.Concepts.Mirror;
  }
  MarkPhantomMode(cx);
}

// In an alamo ring a dancer holds one hand with the dancer two units beside it and the other
// with the dancer across the corner. A swing with the corner first moves everybody one spot
// round the ring, so that the corners stand side by side, and moves them back after the turn.
void RingSwing(Context& cx, DancerSet s, PointTable& P, bool right, int16_t quarters) {
  const Formation& f = cx.CurrentFormation;
  const bool acrossCorner = !NeighbourOnHand(LowestMember(s), right, f);
  if (acrossCorner) RingStepCounterclockwise(cx);
  ComputePivotPoints(s, P, f);
  RevolveAboutPoints(cx, s, P, quarters);
  if (acrossCorner) RingStepClockwise(cx);
}

void MiniWaveSquareSwingThru(Context& cx, DancerSet s, PointTable& P, int16_t n) {
  // The ring steps move dancers on the eight spots next to the centre.
  SpreadToTwo(cx, AllDancers);
  for (; n > 0; n = static_cast<int16_t>(n - 2)) {
    RingSwing(cx, s, P, !cx.Concepts.Mirror, n == 1 ? 1 : 2);
    cx.Concepts.Mirror = !cx.Concepts.Mirror;
  }
  cx.Concepts.Mirror = false;
}

// The member of s standing on `spot` and facing `facing`; 0 when there is none.
int DancerAt(const Formation& f, DancerSet s, Point spot, char facing) {
  for (int d = 1; d <= 8; ++d)
    if (s.Has(d) && f[d].X == spot.X && f[d].Y == spot.Y && f[d].Facing == facing) return d;
  return 0;
}

// Each couple works as one dancer: a couple turns with the couple beside it on the swinging
// side about the middle of the four.
void CouplesSwingThru(Context& cx, DancerSet s, int16_t n) {
  for (; n > 0; n = static_cast<int16_t>(n - 2)) {
    const Formation f = cx.CurrentFormation;
    const bool right = !cx.Concepts.Mirror;
    PointTable centres{};
    DancerSet turning;
    for (int a = 1; a <= 8; ++a) {
      if (!s.Has(a)) continue;
      const Point h = Hand(f[a], right);
      // The dancer of a's couple nearer the swinging side, and the couple facing it there.
      int near = a;
      int partner = DancerAt(f, s, Offset(Where(f[a]), h, 2), f[a].Facing);
      if (partner != 0) {
        near = partner;
      } else {
        partner = DancerAt(f, s, Offset(Where(f[a]), h, -2), f[a].Facing);
      }
      if (partner == 0) continue;
      const char other = Opposite(f[a].Facing);
      const int facing = DancerAt(f, s, Offset(Where(f[near]), h, 2), other);
      if (facing == 0 || DancerAt(f, s, Offset(Where(f[facing]), h, 2), other) == 0) continue;
      centres[a] = Offset(Where(f[near]), h);
      turning.Add(a);
    }
    RevolveAboutPoints(cx, turning, centres, n == 1 ? 1 : 2);
    cx.Concepts.Mirror = !cx.Concepts.Mirror;
  }
  cx.Concepts.Mirror = false;
}

// Spin the top and fan the top first bring the dancers into waves and keep those in them.
DancerSet StepToWaves(Context& cx, DancerSet s) {
  const Formation& f = cx.CurrentFormation;
  const DancerSet given = s;
  StepToMiniWaves(cx, s);
  if (LooksLikeSquaredSet(f) || AllInColumnsOfFour(f) || LinesFacingIn(cx, f))
    PassKeepingActive(cx, s, 2);
  if (InOneLine(f)) return s;
  const DancerSet inWaves = Members(s, [&](int d) { return ActiveLineCount(d, s, f) >= 3; });
  if (SetSize(inWaves) > 0) return inWaves;
  PassKeepingActive(cx, given, 2);
  return given;
}

// Lines that turned onto the same spots move apart along their new axis, each away from the
// centre of the square, so that the two waves end as one wave of eight.
void MoveApartAlongAxis(Context& cx, DancerSet s, const PointTable& LC) {
  const Formation& f = cx.CurrentFormation;
  bool met = false;
  for (int a = 1; a <= 8; ++a)
    for (int b = a + 1; b <= 8; ++b)
      met = met || (s.Has(a) && f[a].X == f[b].X && f[a].Y == f[b].Y);
  if (!met) return;
  FrameGuard frame(cx);
  for (int d = 1; d <= 8; ++d) {
    if (!s.Has(d)) continue;
    DancerRec& r = cx.CurrentFormation[d];
    const int16_t centre = FileOf(r, LC[d]);
    SetFileCoord(r, static_cast<int16_t>(FileCoord(r) + Scaled(centre, 4) - centre));
  }
}

// Each line of four turns a quarter about its middle: the ends move up a quarter round it, the
// centres turn three quarters (one for LOCK IT) by the hands they hold.
void FanEachLine(Context& cx, DancerSet s, PointTable& LC) {
  const Formation& f = cx.CurrentFormation;
  SpreadToTwo(cx, s);
  ComputeLineCentres(s, LC, f);
  DancerSet ends, centres;
  for (int d = 1; d <= 8; ++d) {
    if (!s.Has(d)) continue;
    int inLine = 0;
    for (int e = 1; e <= 8; ++e)
      if (s.Has(e) && LC[e] == LC[d] && IsAbreast(f[d], f[e])) ++inLine;
    // The ends of the line itself: in a quarter tag the square's ends are the outsides.
    const int offset = std::abs(FileCoord(f[d]) - FileOf(f[d], LC[d]));
    if (inLine != 4) continue;
    if (offset == 3) ends.Add(d);
    if (offset == 1) centres.Add(d);
  }
  const DancerSet turning = Members(s, [&](int d) { return ends.Has(d) || centres.Has(d); });
  RevolveAboutPoints(cx, ends, LC, 1);
  RevolveAboutPoints(cx, centres, LC, cx.Concepts.Lockit ? 1 : 3);
  MoveApartAlongAxis(cx, turning, LC);
  SpreadToTwo(cx, s);
}

void TurnQuartersInPlace(Context& cx, const StepArray& kinds, const StepArray& counts) {
  StepArray k = kinds, c = counts;
  AnimateTurns(cx, k, c);
}

// The dancers of an allemande on the ring of home spots, each facing out along the ring.
bool OnRingFacingOut(const Context& cx, const Formation& f) {
  for (int d = 1; d <= 8; ++d) {
    const DancerRec& r = f[d];
    if (std::abs(r.X * r.Y) != 3) return false;
    if (std::abs(r.X) == 3 && !FacesNorthSouth(r.Facing)) return false;
    if (std::abs(r.X) == 1 && !FacesEastWest(r.Facing)) return false;
  }
  return AllFacingOut(cx, f);
}

void StepRoundRing(Context& cx) {
  struct Move {
    Point From, To;
    char Facing;  // 0 keeps the facing
  };
  static constexpr Move ring[8] = {
      {{3, 1}, {1, 3}, West},    {{1, 3}, {-1, 3}, 0},       {{-1, 3}, {-3, 1}, North},
      {{-3, 1}, {-3, -1}, 0},    {{-3, -1}, {-1, -3}, East}, {{-1, -3}, {1, -3}, 0},
      {{1, -3}, {3, -1}, South}, {{3, -1}, {3, 1}, 0},
  };
  FrameGuard frame(cx);
  const Formation before = cx.CurrentFormation;
  for (int d = 1; d <= 8; ++d)
    for (const Move& m : ring) {
      if (before[d].X != m.From.X || before[d].Y != m.From.Y) continue;
      DancerRec& r = cx.CurrentFormation[d];
      r.X = m.To.X;
      r.Y = m.To.Y;
      if (m.Facing != 0) r.Facing = m.Facing;
      break;
    }
}

// How many quarters a dancer of a squared set turns to face the dancer it allemandes.
int16_t SquaredSetQuarters(const DancerRec& r, int quadrant) {
  switch (quadrant) {
    case 1:
      return r.Facing == West ? 3 : 1;
    case 2:
      return r.Facing == East ? 1 : 3;
    case 3:
      return r.Facing == East ? 3 : 1;
    case 4:
      return r.Facing == West ? 1 : 3;
    default:
      return 0;
  }
}

// The facing that carries a dancer round a star about c, clockwise on the screen for a right
// hand star: from a corner of a box toward the next corner, from elsewhere along the tangent.
char StarFacing(const DancerRec& r, Point c, bool right) {
  const int dx = r.X - c.X, dy = r.Y - c.Y;
  int mx = right ? -dy : dy, my = right ? dx : -dx;
  if (std::abs(dx) == std::abs(dy)) {
    mx -= dx;
    my -= dy;
  }
  if (std::abs(mx) >= std::abs(my)) {
    if (mx != 0) return mx > 0 ? East : West;
  }
  if (my != 0) return my > 0 ? South : North;
  return r.Facing;
}

}  // namespace

void SwingThru(Context& cx, DancerSet S, PointTable& P, PointTable& G, int16_t n) {
  ConceptFlags& c = cx.Concepts;
  const Formation& f = cx.CurrentFormation;
  if (n == 0) n = 4;
  if (c.Concentric && ColumnsFacingIn(f)) ConcentricPassThru(cx, S, 2);
  if (cx.Session.PhantomOn && !c.Couples) {
    PhantomSwingThru(cx, P, n);
    return;
  }
  if (IsThar(f)) AdjustToThar(cx);
  if (IsMiniWaveSquare(f)) {
    MiniWaveSquareSwingThru(cx, S, P, n);
    return;
  }
  StepToMiniWaves(cx, S);
  if (AllInLinesOfFour(f)) CloseToOne(cx, S);
  if (LinesFacingIn(cx, f)) Touch(cx, S, P, G, 0);
  SpreadToTwo(cx, S);
  if (c.Couples) {
    CouplesSwingThru(cx, S, n);
    return;
  }
  if (n > 1) S = Members(S, [&](int d) { return ActiveLineCount(d, S, f) >= 3; });
  const bool oneLine = InOneLine(f);
  for (int reps = (n + 1) / 2; reps > 0; --reps, n = static_cast<int16_t>(n - 2)) {
    const bool right = !c.Mirror;
    DancerSet turning;
    for (int d = 1; d <= 8; ++d) {
      if (!S.Has(d)) continue;
      if (!(right ? HasActiveRight(d, S, f) : HasActiveLeft(d, S, f))) continue;
      P[d] = Offset(Where(f[d]), Hand(f[d], right));
      // A wave of eight swings as two waves of four: the very centres do not turn together.
      if (oneLine && P[d] == Point{}) continue;
      turning.Add(d);
    }
    Hinge(cx, turning, P, n == 1 ? 1 : 2);
    c.Mirror = !c.Mirror;
  }
  c.Mirror = false;
}

void SpinChainThru(Context& cx, DancerSet, PointTable& P, PointTable& G, int16_t n) {
  ConceptFlags& c = cx.Concepts;
  const Formation& f = cx.CurrentFormation;
  if (n == 0) n = 4;
  const DancerSet S = AllDancers;
  const DancerSet active = cx.ActiveDancers;
  const bool ring = IsMiniWaveSquare(f);
  if (!ring && !AllInLinesOfFour(f)) PassKeepingActive(cx, S, 2);
  if (AllInLinesOfFour(f)) {
    CloseToOne(cx, active);
    SpreadToTwo(cx, active);
  }
  ComputePivotPoints(S, P, f);
  const bool firstRight = !c.Mirror;

  if (ring) {
    cx.Session.AutoAdjust = true;
    const bool mirror = c.Mirror;
    SwingThru(cx, S, P, G, 2);
    c.Mirror = mirror;
  } else {
    RevolveAboutPoints(cx, S, P, 2);
  }
  if (n == 1) return;

  // The second and fourth stages pair the dancers anew: after a half turn the old pivots join
  // each centre to the end it has just left.
  if (ring) {
    if (!NeighbourOnHand(1, !firstRight, f)) RingStepCounterclockwise(cx);
    ComputePivotPoints(S, P, f);
    Hinge(cx, S, P, 3);
  } else {
    const DancerSet centres =
        Members(S, [&](int d) { return HasLeftNeighbour(d, f) && HasRightNeighbour(d, f); });
    ComputePivotPoints(centres, P, f);
    RevolveAboutPoints(cx, centres, P, 3);
  }
  if (n == 2) return;

  RevolveAboutPoints(cx, Members(S, [&](int d) { return IsNearCentre(d, f); }), OriginPoints, 2);
  if (n == 3) return;

  const DancerSet wave = Members(S, [&](int d) { return LineCount(d, f) == 4; });
  ComputePivotPoints(wave, P, f);
  RevolveAboutPoints(cx, wave, P, 3);
}

void SpinTheTop(Context& cx, DancerSet S, PointTable& P, PointTable& LC) {
  ConceptFlags& c = cx.Concepts;
  const Formation& f = cx.CurrentFormation;
  const bool ring = IsMiniWaveSquare(f);
  if (c.Concentric && ColumnsFacingIn(f)) ConcentricPassThru(cx, S, 2);
  if (!ring) S = StepToWaves(cx, S);
  if (IsThar(f)) AdjustToThar(cx);
  SpreadToTwo(cx, S);
  const bool oneLine = InOneLine(f);
  if (ring && HasLeftNeighbour(1, f)) RingStepClockwise(cx);
  ComputePivotPoints(S, P, f);
  ComputeLineCentres(S, LC, f);
  ComputeGroupCentres(cx, S, cx.GroupCentres, f);
  RevolveAboutPoints(cx, S, c.Couples ? LC : P, 2);
  if (ring) RingStepClockwise(cx);
  ComputePivotPoints(S, P, f);
  ComputeLineCentres(S, LC, f);
  if (ring)
    RevolveAboutPoints(cx, S, P, 3);
  else
    FanTheTop(cx, S, P, LC);
  if (oneLine) SpreadToTwo(cx, S);
}

void FanTheTop(Context& cx, DancerSet S, PointTable& P, PointTable& LC) {
  const Formation& f = cx.CurrentFormation;
  if (NeedsOutsideSpread(f)) {
    const DancerSet ends = EndsOf(cx, S);
    const DancerSet centres = Members(S, [&](int d) { return !ends.Has(d); });
    PointTable groups{};
    ComputeGroupCentres(cx, centres, groups, f);
    RevolveAboutPoints(cx, centres, groups, 1);
    if (!cx.Concepts.Lockit) RevolveAboutPoints(cx, ends, P, 2);
    SlideTowardPivot(cx, ends, 2);
    SpreadToTwo(cx, cx.ActiveDancers);
    return;
  }
  S = StepToWaves(cx, S);
  FanEachLine(cx, S, LC);
  if (cx.Session.PhantomOn) {
    SpreadToTwo(cx, AllDancers);
    MarkPhantomMode(cx);
  }
}

void TurnThru(Context& cx, DancerSet S) {
  const Formation& f = cx.CurrentFormation;
  PointTable& P = cx.PivotPoints;
  if (AllInColumnsOfFour(f)) NormaliseFormation(cx);
  if (IsMiniWaveSquare(f)) {
    SpreadToTwo(cx, AllDancers);
    if (HasRightNeighbour(1, f) == cx.Concepts.Mirror) RingStepCounterclockwise(cx);
    ComputePivotPoints(S, P, f);
  }
  if (IsThar(f)) {
    RevolveAboutPoints(cx, S, P, 2);
    StepForward(cx, S, 1);
    {
      FrameGuard frame(cx);
      for (int d = 1; d <= 8; ++d)
        if (S.Has(d)) SetFileCoord(cx.CurrentFormation[d], FileOf(cx.CurrentFormation[d], P[d]));
    }
    SidestepOutward(cx, S, 1);
    return;
  }

  // Couples facing other dancers first step to mini-waves; each pair then turns half by the
  // right and steps on, ending back to back in the file where the two met.
  auto pairs = [&](bool alike) {
    return Members(S, [&](int a) {
      for (int b = 1; b <= 8; ++b)
        if (b != a && S.Has(b) && P[a] == P[b] && SameAxis(f[a].Facing, f[b].Facing) &&
            (f[a].Facing == f[b].Facing) == alike)
          return true;
      return false;
    });
  };
  const DancerSet couples = pairs(true);
  PerDancer<int16_t> meetingFile{};
  for (int d = 1; d <= 8; ++d) meetingFile[d] = FileCoord(f[d]);
  const bool centreLineOfEight = SetSize(S) == 8 && ColumnsAroundCentreLine(f);
  if (!centreLineOfEight && SetSize(couples) > 0) {
    Touch(cx, couples, P, cx.GroupCentres, 0);
    ComputePivotPoints(S, P, f);
  }
  const DancerSet waves = pairs(false);
  for (int d = 1; d <= 8; ++d)
    if (waves.Has(d) && !couples.Has(d)) meetingFile[d] = FileOf(f[d], P[d]);
  RevolveAboutPoints(cx, waves, P, 2);
  StepForward(cx, waves, 1);
  {
    FrameGuard frame(cx);
    for (int d = 1; d <= 8; ++d)
      if (waves.Has(d)) SetFileCoord(cx.CurrentFormation[d], meetingFile[d]);
  }
  if (AllInColumnsOfFour(f))
    NormaliseFormation(cx);
  else if (MixedLinesAndColumns(f))
    TidyMixedFormation(cx);
}

void AllemandeLeft(Context& cx, DancerSet S) {
  ConceptFlags& c = cx.Concepts;
  const Formation& f = cx.CurrentFormation;

  if (OnRingFacingOut(cx, f)) StepRoundRing(cx);

  if (AllInColumnsOfFour(f)) {
    NormaliseFormation(cx);
    if (!ColumnsFacingIn(f) && FacingColumnsOfFour(f)) {
      Touch(cx, S, cx.PivotPoints, cx.GroupCentres, 0);
      RevolveAboutPoints(cx, S, cx.PivotPoints, 2);
      StepForward(cx, S, 1);
      NormaliseFormation(cx);
      const DancerSet ends = EndsOf(cx, S);
      ComputeGroupCentres(cx, S, cx.GroupCentres, f);
      ComputePivotPoints(S, cx.PivotPoints, f);
      MarkAndTurnTowardPivots(cx, ends);
      FrameGuard frame(cx);
      for (int d = 1; d <= 8; ++d) {
        if (!S.Has(d) || ends.Has(d)) continue;
        DancerRec& r = cx.CurrentFormation[d];
        SetFileCoord(r, Scaled(FileCoord(r), 3));
      }
      return;
    }
    MarkAndTurnTowardPivots(cx, EndsOf(cx, S));
    Touch(cx, S, cx.PivotPoints, cx.GroupCentres, 0);
  }

  if (LinesFacingIn(cx, f)) {
    const DancerSet ends = EndsOf(cx, S);
    const DancerSet centres = Members(S, [&](int d) { return !ends.Has(d); });
    Touch(cx, ends, cx.PivotPoints, cx.GroupCentres, 0);
    Hinge(cx, centres, cx.PivotPoints, 1);
    AdjustToThar(cx);
  }

  if (IsMiniWaveSquare(f)) {
    // The ring steps move dancers on the eight spots next to the centre.
    SpreadToTwo(cx, AllDancers);
    if (HasRightNeighbour(1, f) == c.Mirror) RingStepCounterclockwise(cx);
    ComputePivotPoints(S, cx.PivotPoints, f);
    RevolveAboutPoints(cx, S, cx.PivotPoints, 1);
  }

  if (AllInLinesOfFour(f) && AllFacingOut(cx, f) && SetSize(S) == 8) {
    const DancerSet ends = EndsOf(cx, S);
    const DancerSet centres = Members(S, [&](int d) { return !ends.Has(d); });
    TurnTowardPoints(cx, centres, OriginPoints);
    MarkAndTurnTowardPivots(cx, ends);
    SidestepOutward(cx, centres, 2);
    RollQuarter(cx, ends, 1);
    return;
  }

  if (LooksLikeSquaredSet(f)) {
    if ((cx.Session.CircledLeft || cx.Session.CircledRight) && HasLeftNeighbour(1, f))
      RingStepCounterclockwise(cx);
    StepArray kinds{}, counts{};
    for (int d = 1; d <= 8; ++d) {
      kinds[d] = c.Mirror ? TurnToLeft : TurnToRight;
      counts[d] = SquaredSetQuarters(f[d], Quadrant(d, f));
    }
    TurnQuartersInPlace(cx, kinds, counts);
  } else if (!IsThar(f)) {
    if (c.Mirror)
      StepRight(cx, S, 1);
    else
      StepLeft(cx, S, 1);
    {
      FrameGuard frame(cx);
      for (int d = 1; d <= 8; ++d) {
        if (!S.Has(d)) continue;
        DancerRec& r = cx.CurrentFormation[d];
        (FacesNorthSouth(r.Facing) ? r.Y : r.X) = 0;
      }
    }
    AdjustToThar(cx);
    ComputePivotPoints(S, cx.PivotPoints, f);
    ComputeGroupCentres(cx, S, cx.GroupCentres, f);
    ComputeLineCentres(S, cx.LineCentres, f);
  }

  if (!IsThar(f)) return;
  ComputePivotPoints(S, cx.PivotPoints, f);
  RevolveAboutPoints(cx, S, cx.PivotPoints, 2);
  StepForward(cx, S, 1);
  {
    FrameGuard frame(cx);
    for (int d = 1; d <= 8; ++d) {
      DancerRec& r = cx.CurrentFormation[d];
      SetFileCoord(r, FileOf(r, cx.PivotPoints[d]));
    }
  }
  if (SetSize(S) != 8) return;
  const DancerSet onLeft = Members(S, [&](int d) { return DistanceToRight(f[d], {0, 0}) > 0; });
  const DancerSet others = Members(S, [&](int d) { return !onLeft.Has(d); });
  StepForward(cx, others, 1);
  StepBack(cx, onLeft, 2);
  TurnTowardPoints(cx, others, cx.GroupCentres);
  StepForward(cx, others, 1);
  SidestepOutward(cx, S, 1);
}

void Star(Context& cx, DancerSet S, PointTable& P, int16_t n) {
  const Formation& f = cx.CurrentFormation;
  const bool right = !cx.Concepts.Mirror;
  int16_t quarters = n;
  if (quarters == 0)
    quarters = 4;
  else if (cx.Interp.WholeNumber)
    quarters = static_cast<int16_t>(quarters * 4);

  // Four dancers facing one another across the set walk in to meet first; all eight make
  // their star where they stand.
  bool facing = false;
  for (int a = 1; a <= 8; ++a)
    for (int b = 1; b <= 8; ++b)
      facing = facing || (S.Has(a) && S.Has(b) && FacesEachOther(a, b, f));
  if (facing && SetSize(S) <= 4) PassKeepingActive(cx, S, 1);

  ComputeGroupCentres(cx, S, P, f);
  StepArray kinds{}, counts{};
  for (int d = 1; d <= 8; ++d) {
    if (!S.Has(d)) continue;
    const char want = StarFacing(f[d], P[d], right);
    if (want == f[d].Facing) continue;
    if (want == TurnRight(f[d].Facing)) {
      kinds[d] = TurnToRight;
      counts[d] = 1;
    } else if (want == TurnLeft(f[d].Facing)) {
      kinds[d] = TurnToLeft;
      counts[d] = 1;
    } else {
      kinds[d] = right ? TurnToRight : TurnToLeft;
      counts[d] = 2;
    }
  }
  TurnQuartersInPlace(cx, kinds, counts);
  RevolveAboutPoints(cx, S, P, quarters);
}

void DoPaso(Context& cx, DancerSet S) {
  const Formation& f = cx.CurrentFormation;
  if (LooksLikeSquaredSet(f)) TurnTowardPoints(cx, S, cx.PivotPoints);
  // Partner left, corner right, partner left. Round the ring each arm turn ends with both
  // dancers back on their own spots, facing on to the next dancer: a half turn in place by the
  // hand of the turn.
  for (const int16_t hand : {TurnToLeft, TurnToRight, TurnToLeft}) {
    StepArray kinds{}, counts{};
    for (int d = 1; d <= 8; ++d)
      if (S.Has(d)) {
        kinds[d] = hand;
        counts[d] = 2;
      }
    TurnQuartersInPlace(cx, kinds, counts);
  }
  ComputeGroupCentres(cx, S, cx.GroupCentres, f);
  TurnTowardPoints(cx, S, cx.GroupCentres);
  {
    FrameGuard frame(cx);
    for (int d = 1; d <= 8; ++d)
      if (S.Has(d)) cx.CurrentFormation[d].TurnMark = 'R';
  }
  cx.Interp.PendingHinge = true;
}

void RegisterWaveAndArmTurn(DispatchTable& t) {
  Register(t, Call::SwingThru, [](Context& cx) {
    SwingThru(cx, cx.ActiveDancers, cx.PivotPoints, cx.GroupCentres, cx.Interp.CallNumber);
  });
  Register(t, Call::SpinChainThru, [](Context& cx) {
    SpinChainThru(cx, cx.ActiveDancers, cx.PivotPoints, cx.GroupCentres, cx.Interp.CallNumber);
  });
  Register(t, Call::SpinTheTop,
           [](Context& cx) { SpinTheTop(cx, cx.ActiveDancers, cx.PivotPoints, cx.LineCentres); });
  Register(t, Call::FanTheTop,
           [](Context& cx) { FanTheTop(cx, cx.ActiveDancers, cx.PivotPoints, cx.LineCentres); });
  Register(t, Call::TurnThru, [](Context& cx) { TurnThru(cx, cx.ActiveDancers); });
  Register(t, Call::AllemandeLeft, [](Context& cx) { AllemandeLeft(cx, cx.ActiveDancers); });
  Register(t, Call::Star,
           [](Context& cx) { Star(cx, cx.ActiveDancers, cx.PivotPoints, cx.Interp.CallNumber); });
  Register(t, Call::DoPaso, [](Context& cx) { DoPaso(cx, cx.ActiveDancers); });
}

}  // namespace velmora
