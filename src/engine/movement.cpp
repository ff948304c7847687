#include "engine/movement.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "engine/formation_analysis.h"
#include "engine/recognisers.h"
#include "engine/reference_points.h"
#include "engine/spacing.h"
#include "engine/square_state.h"

namespace velmora {
namespace {

// How far p lies across d's facing: positive on its right, negative on its left, 0 level.
int Across(const DancerRec& d, Point p) {
  const Point r = RightHand(d.Facing);
  return (p.X - d.X) * r.X + (p.Y - d.Y) * r.Y;
}

// A point level with a dancer (straight ahead or behind) counts as on the right for N and E
// facers and on the left for S and W facers.
bool TowardRight(const DancerRec& d, Point p) {
  const int a = Across(d, p);
  return a > 0 || (a == 0 && (d.Facing == North || d.Facing == East));
}

struct Sides {
  DancerSet PointOnLeft;
  DancerSet Others;  // point on the right or level
};

Sides SplitBySideOfPoint(const Formation& F, DancerSet S, const PointTable& Pts) {
  Sides sides{};
  for (int d = 1; d <= 8; ++d) {
    if (!S.Has(d)) continue;
    if (Across(F[d], Pts[d]) < 0)
      sides.PointOnLeft.Add(d);
    else
      sides.Others.Add(d);
  }
  return sides;
}

int16_t TurnAway(const DancerRec& d, Point p) {
  return TowardRight(d, p) ? TurnToLeft : TurnToRight;
}

int16_t MaxCount(const StepArray& counts) {
  int16_t m = 0;
  for (int d = 1; d <= 8; ++d) m = std::max(m, counts[d]);
  return m;
}

struct Tick {
  int16_t Ahead = 0;
  int16_t Right = 0;
};

// The tick of each step kind, indexed by kind; kinds without a tick are not steps.
struct KindTick {
  bool IsStep;
  Tick Move;
};

constexpr KindTick StepTicks[] = {
    {true, {1, 0}}, {true, {-1, 0}}, {true, {0, -1}}, {true, {0, 1}},  {true, {1, -2}},
    {true, {1, 2}}, {false, {}},     {false, {}},     {true, {1, -4}}, {true, {1, 4}},
    {false, {}},    {false, {}},     {true, {1, -1}}, {true, {1, 1}},
};
static_assert(StepAhead == 0 && StepAback == 1 && StepToLeft == 2 && StepToRight == 3 &&
              AheadTwoLeft == 4 && AheadTwoRight == 5 && AheadFourLeft == 8 &&
              AheadFourRight == 9 && AheadOneLeft == 12 && AheadOneRight == 13 &&
              std::size(StepTicks) == 14);

bool StepTick(int16_t kind, Tick& t) {
  if (kind < 0 || kind >= static_cast<int16_t>(std::size(StepTicks))) return false;
  const KindTick& k = StepTicks[kind];
  if (k.IsStep) t = k.Move;
  return k.IsStep;
}

// The move of one tick for a dancer facing f: Move's sum, worked out for each facing.
Point TickDelta(char f, Tick t) {
  switch (f) {
    case North:
      return {t.Right, static_cast<int16_t>(-t.Ahead)};
    case East:
      return {t.Ahead, t.Right};
    case South:
      return {static_cast<int16_t>(-t.Right), t.Ahead};
    case West:
      return {static_cast<int16_t>(-t.Ahead), static_cast<int16_t>(-t.Right)};
    default:
      return {};
  }
}

void Move(DancerRec& d, Tick t) {
  const Point ahead = FacingVector(d.Facing), right = RightHand(d.Facing);
  d.X = static_cast<int16_t>(d.X + t.Ahead * ahead.X + t.Right * right.X);
  d.Y = static_cast<int16_t>(d.Y + t.Ahead * ahead.Y + t.Right * right.Y);
}

void RunGlobalSteps(Context& cx) { AnimateSteps(cx, cx.Steps.StepKind, cx.Steps.StepCount); }
void RunGlobalTurns(Context& cx) { AnimateTurns(cx, cx.Steps.StepKind, cx.Steps.StepCount); }

void StepMembers(Context& cx, DancerSet S, int16_t n, int16_t kind) {
  for (int d = 1; d <= 8; ++d) {
    if (!S.Has(d)) continue;
    cx.Steps.StepKind[d] = kind;
    cx.Steps.StepCount[d] = n == 0 ? int16_t{2} : n;
    cx.CurrentFormation[d].TurnMark = 'N';
  }
  RunGlobalSteps(cx);
}

void QuarterInPlace(Context& cx, DancerSet S, int16_t turn) {
  for (int d = 1; d <= 8; ++d) {
    cx.Steps.StepKind[d] = turn;
    if (S.Has(d)) cx.Steps.StepCount[d] = 1;
  }
  RunGlobalTurns(cx);
}

// Members slide across their facing away from (or toward) the centre line; a member standing
// on it has nowhere to slide and keeps its place.
void Sidestep(Context& cx, DancerSet S, int16_t n, bool outward) {
  StepArray kinds{}, counts{};
  for (int d = 1; d <= 8; ++d) {
    if (!S.Has(d)) continue;
    const DancerRec& m = cx.CurrentFormation[d];
    if (FileCoord(m) != 0) counts[d] = n == 0 ? int16_t{2} : n;
    const int centre = Across(m, Point{});
    if (outward)
      kinds[d] = centre >= 0 ? StepToLeft : StepToRight;
    else
      kinds[d] = centre > 0 ? StepToRight : StepToLeft;
  }
  AnimateSteps(cx, kinds, counts);
}

enum class Turn { Right, Left };

void Rotate(Context& cx, DancerSet S, const PointTable& Pts, Turn turn, bool aboutPoints) {
  FrameGuard frame(cx);
  for (int d = 1; d <= 8; ++d) {
    if (!S.Has(d)) continue;
    DancerRec& m = cx.CurrentFormation[d];
    const Point p = aboutPoints ? Pts[d] : Point{};
    const int dx = m.X - p.X, dy = m.Y - p.Y;
    if (turn == Turn::Right) {
      m.X = static_cast<int16_t>(p.X - dy);
      m.Y = static_cast<int16_t>(p.Y + dx);
      m.Facing = TurnRight(m.Facing);
      m.TurnMark = 'R';
    } else {
      m.X = static_cast<int16_t>(p.X + dy);
      m.Y = static_cast<int16_t>(p.Y - dx);
      m.Facing = TurnLeft(m.Facing);
      m.TurnMark = 'L';
    }
  }
}

void TurnMembers(Context& cx, DancerSet S, const PointTable& Pts, bool toward) {
  for (int d = 1; d <= 8; ++d) {
    if (!S.Has(d)) continue;
    const DancerRec& m = cx.CurrentFormation[d];
    cx.Steps.StepKind[d] = toward ? TurnKindToward(m, Pts[d]) : TurnAway(m, Pts[d]);
    cx.Steps.StepCount[d] = 1;
  }
  RunGlobalTurns(cx);
}

// The origin's projection on the dancer's own line.
Point OnOwnLine(const DancerRec& d) {
  return FacesEastWest(d.Facing) ? Point{d.X, 0} : Point{0, d.Y};
}

void ProjectShortLines(Context& cx) {
  for (int d = 1; d <= 8; ++d)
    if (LineCount(d, cx.CurrentFormation) < 4)
      cx.LineCentres[d] = OnOwnLine(cx.CurrentFormation[d]);
}

void RowsToFour(Context& cx) {
  FrameGuard frame(cx);
  for (int d = 1; d <= 8; ++d) {
    DancerRec& m = cx.CurrentFormation[d];
    SetRowCoord(m, Scaled(RowCoord(m), 4));
  }
}

int16_t FileDistance(const DancerRec& d, Point c, char facing) {
  return static_cast<int16_t>(std::abs(FacesEastWest(facing) ? d.Y - c.Y : d.X - c.X));
}

// The first step of a couple wheel: in each couple (same pivot point and line centre) the
// dancer nearer the line centre takes nearKind and the farther one farKind, one tick each.
void CoupleSteps(Context& cx, DancerSet S, int16_t nearKind, int16_t farKind) {
  const Formation& F = cx.CurrentFormation;
  for (int a = 1; a <= 8; ++a) {
    for (int c = 1; c <= 8; ++c) {
      if (a == c || !S.Has(a) || !S.Has(c)) continue;
      if (!(cx.PivotPoints[a] == cx.PivotPoints[c]) || !(cx.LineCentres[a] == cx.LineCentres[c]))
        continue;
      const Point lc = cx.LineCentres[a];
      const int16_t da = FileDistance(F[a], lc, F[a].Facing);
      const int16_t dc = FileDistance(F[c], lc, F[a].Facing);
      if (da == dc) continue;
      cx.Steps.StepKind[a] = da < dc ? nearKind : farKind;
      cx.Steps.StepKind[c] = da < dc ? farKind : nearKind;
      cx.Steps.StepCount[a] = 1;
      cx.Steps.StepCount[c] = 1;
    }
  }
}

// The second half of a wheel repeats the first step program in the new facings.
void SecondWheelStep(Context& cx, StepProgram kept) {
  const Formation before = cx.CurrentFormation;
  AnimateSteps(cx, kept.StepKind, kept.StepCount);
  for (int d = 1; d <= 8; ++d) cx.CurrentFormation[d].TurnMark = before[d].TurnMark;
}

void NormaliseColumns(Context& cx) {
  if (AllInColumnsOfFour(cx.CurrentFormation)) NormaliseFormation(cx);
}

void ClearWheelState(Context& cx) {
  cx.Steps.StepCount = {};
  cx.FaceMarks = {};
}

void AdjustThar(Context& cx) {
  if (IsThar(cx.CurrentFormation)) AdjustToThar(cx);
}

void CouplesWheel(Context& cx, DancerSet S, bool in) {
  AdjustThar(cx);
  ClearWheelState(cx);
  if (!in) AdjustThar(cx);
  ComputePivotPoints(S, cx.PivotPoints, cx.CurrentFormation);
  ComputeLineCentres(in ? S : AllDancers, cx.LineCentres, cx.CurrentFormation);
  if (CentreLineOnAxis(cx.CurrentFormation)) RowsToFour(cx);
  if (!in) ProjectShortLines(cx);
  if (in)
    CoupleSteps(cx, S, StepAback, StepAhead);
  else
    CoupleSteps(cx, S, StepAhead, StepAback);
  const StepProgram kept = cx.Steps;
  RunGlobalSteps(cx);
  TurnMembers(cx, S, cx.LineCentres, in);
  SecondWheelStep(cx, kept);
  NormaliseColumns(cx);
}

struct RingMove {
  Point From;
  Point To;
  char WhenFacing;  // 0: the facing does not change
  char Then;
  char Otherwise;
};

constexpr RingMove ClockwiseRing[8] = {
    {{-2, 1}, {-2, -1}, 0, 0, 0}, {{-2, -1}, {-1, -2}, East, South, North},
    {{-1, -2}, {1, -2}, 0, 0, 0}, {{1, -2}, {2, -1}, North, East, West},
    {{2, -1}, {2, 1}, 0, 0, 0},   {{2, 1}, {1, 2}, East, South, North},
    {{1, 2}, {-1, 2}, 0, 0, 0},   {{-1, 2}, {-2, 1}, South, West, East},
};

constexpr RingMove CounterclockwiseRing[8] = {
    {{-2, 1}, {-1, 2}, East, North, South},  {{-2, -1}, {-2, 1}, 0, 0, 0},
    {{-1, -2}, {-2, -1}, North, West, East}, {{1, -2}, {-1, -2}, 0, 0, 0},
    {{2, -1}, {1, -2}, West, South, North},  {{2, 1}, {2, -1}, 0, 0, 0},
    {{1, 2}, {2, 1}, North, West, East},     {{-1, 2}, {1, 2}, 0, 0, 0},
};

void RingStep(Context& cx, const RingMove (&ring)[8]) {
  FrameGuard frame(cx);
  for (int d = 1; d <= 8; ++d) {
    DancerRec& m = cx.CurrentFormation[d];
    for (const RingMove& r : ring) {
      if (m.X != r.From.X || m.Y != r.From.Y) continue;
      m.X = r.To.X;
      m.Y = r.To.Y;
      if (r.WhenFacing != 0) m.Facing = m.Facing == r.WhenFacing ? r.Then : r.Otherwise;
      break;
    }
  }
}

// How far ahead of the centre line across its facing a dancer stands.
int AheadOfCentre(const DancerRec& m) {
  const Point ahead = FacingVector(m.Facing);
  return m.X * ahead.X + m.Y * ahead.Y;
}

// A leader past the end of its column turns back into the other column.
void PhantomTwoUnitTick(DancerRec& m) {
  if (AheadOfCentre(m) <= 2) {
    Move(m, {2, 0});
    return;
  }
  m.Facing = Opposite(m.Facing);
  SetFileCoord(m, static_cast<int16_t>(-FileCoord(m)));
}

// A leader past the end of its column turns toward the other column and waits on the spot
// in the middle of its own end.
void PhantomOneUnitTick(DancerRec& m) {
  if (AheadOfCentre(m) <= 2) {
    Move(m, {1, 0});
    return;
  }
  const Point end = FacingVector(m.Facing);
  m.Facing = FacesNorthSouth(m.Facing) ? (m.X > 0 ? West : East) : (m.Y > 0 ? North : South);
  m.X = static_cast<int16_t>(5 * end.X);
  m.Y = static_cast<int16_t>(5 * end.Y);
}

void TurnAboutPoints(Context& cx, DancerSet S, const PointTable& Pts, bool toward) {
  if (cx.Concepts.Couples) {
    if (toward)
      CouplesWheelIn(cx, S);
    else
      CouplesWheelOut(cx, S);
    return;
  }
  const PointTable points = Pts;
  const bool allFour = cx.Concepts.AllFourCouples;
  if (allFour) CloseToOne(cx, S);
  TurnMembers(cx, S, points, toward);
  if (allFour && toward) StepBack(cx, S, 2);
  if (allFour && !toward) StepForward(cx, S, 2);
  // Only a turn toward the points leaves its tidy-up to callers that ask for that.
  if (!(toward && cx.SuppressTidy) && MixedLinesAndColumns(cx.CurrentFormation))
    TidyMixedFormation(cx);
}

}  // namespace

int16_t TurnKindToward(const DancerRec& d, Point p) {
  return TowardRight(d, p) ? TurnToRight : TurnToLeft;
}

// A dancer whose next step would leave the floor stops where it is, and the statement is told.
void AnimateSteps(Context& cx, StepArray& kinds, StepArray& counts) {
  // With no frames to show, each dancer takes all its ticks in turn: the dancers' steps do not
  // depend on each other.
  if (!cx.Session.ShowMoves) {
    for (int d = 1; d <= 8; ++d) {
      Tick tick;
      if (counts[d] <= 0 || !StepTick(kinds[d], tick)) continue;
      DancerRec& dancer = cx.CurrentFormation[d];
      // A step never turns the dancer, so every tick moves it by the same amount.
      const Point delta = TickDelta(dancer.Facing, tick);
      for (int n = std::exchange(counts[d], int16_t{0}); n > 0; --n) {
        const int x = dancer.X + delta.X, y = dancer.Y + delta.Y;
        if (x < -FloorLimit || x > FloorLimit || y < -FloorLimit || y > FloorLimit) {
          cx.StoppedAtEdge.Add(d);
          break;
        }
        dancer.X = static_cast<int16_t>(x);
        dancer.Y = static_cast<int16_t>(y);
      }
    }
    return;
  }
  const int16_t ticks = MaxCount(counts);
  for (int t = 0; t < ticks && MaxCount(counts) > 0; ++t) {
    EraseSquare(cx);
    for (int d = 1; d <= 8; ++d) {
      Tick tick;
      if (counts[d] <= 0 || !StepTick(kinds[d], tick)) continue;
      --counts[d];
      DancerRec next = cx.CurrentFormation[d];
      Move(next, tick);
      if (OnTheFloor(next)) {
        cx.CurrentFormation[d] = next;
      } else {
        counts[d] = 0;
        cx.StoppedAtEdge.Add(d);
      }
    }
    DrawSquare(cx);
  }
}

void AnimateTurns(Context& cx, StepArray& kinds, StepArray& counts) {
  if (!cx.Session.ShowMoves) {
    for (int d = 1; d <= 8; ++d) {
      if (counts[d] <= 0 || (kinds[d] != TurnToLeft && kinds[d] != TurnToRight)) continue;
      const bool left = kinds[d] == TurnToLeft;
      DancerRec& m = cx.CurrentFormation[d];
      for (int quarter = std::exchange(counts[d], int16_t{0}) % 4; quarter > 0; --quarter)
        m.Facing = left ? TurnLeft(m.Facing) : TurnRight(m.Facing);
      m.TurnMark = left ? 'L' : 'R';
    }
    return;
  }
  const int16_t ticks = MaxCount(counts);
  for (int t = 0; t < ticks; ++t) {
    EraseSquare(cx);
    for (int d = 1; d <= 8; ++d) {
      if (counts[d] <= 0 || (kinds[d] != TurnToLeft && kinds[d] != TurnToRight)) continue;
      --counts[d];
      DancerRec& m = cx.CurrentFormation[d];
      const bool left = kinds[d] == TurnToLeft;
      m.Facing = left ? TurnLeft(m.Facing) : TurnRight(m.Facing);
      m.TurnMark = left ? 'L' : 'R';
    }
    DrawSquare(cx);
  }
}

void StepForward(Context& cx, DancerSet S, int16_t n) { StepMembers(cx, S, n, StepAhead); }
void StepBack(Context& cx, DancerSet S, int16_t n) { StepMembers(cx, S, n, StepAback); }
void StepLeft(Context& cx, DancerSet S, int16_t n) { StepMembers(cx, S, n, StepToLeft); }
void StepRight(Context& cx, DancerSet S, int16_t n) { StepMembers(cx, S, n, StepToRight); }

void RollTurn(Context& cx, DancerSet S, int16_t n) {
  for (int d = 1; d <= 8; ++d) {
    const char mark = cx.CurrentFormation[d].TurnMark;
    if (!S.Has(d) || (mark != 'L' && mark != 'R')) continue;
    cx.Steps.StepKind[d] = mark == 'L' ? TurnToLeft : TurnToRight;
    cx.Steps.StepCount[d] = n;
  }
  for (int d = 1; d <= 8; ++d) cx.CurrentFormation[d].TurnMark = 'N';
  RunGlobalTurns(cx);
}

void RollQuarter(Context& cx, DancerSet S, int16_t n) {
  RollTurn(cx, S, n);
  const Formation& F = cx.CurrentFormation;
  if (MaxAbsX(F) != MaxAbsY(F) && AllInColumnsOfFour(F)) NormaliseFormation(cx);
}

void QuarterLeftInPlace(Context& cx, DancerSet S) {
  if (cx.Concepts.Couples)
    RotateLeftAbout(cx, S, cx.PivotPoints);
  else
    QuarterInPlace(cx, S, TurnToLeft);
}

void QuarterRightInPlace(Context& cx, DancerSet S) {
  if (cx.Concepts.Couples)
    RotateRightAbout(cx, S, cx.PivotPoints);
  else
    QuarterInPlace(cx, S, TurnToRight);
}

void SidestepOutward(Context& cx, DancerSet S, int16_t n) { Sidestep(cx, S, n, true); }
void SidestepInward(Context& cx, DancerSet S, int16_t n) { Sidestep(cx, S, n, false); }

void SlideTowardPivot(Context& cx, DancerSet S, int16_t n) {
  ComputePivotPoints(S, cx.PivotPoints, cx.CurrentFormation);
  for (int d = 1; d <= 8; ++d) {
    cx.Steps.StepCount[d] = S.Has(d) ? n : int16_t{0};
    if (!S.Has(d)) continue;
    cx.Steps.StepKind[d] =
        Across(cx.CurrentFormation[d], cx.PivotPoints[d]) > 0 ? StepToRight : StepToLeft;
  }
  RunGlobalSteps(cx);
}

void CloseUpPairs(Context& cx, DancerSet S) {
  cx.Steps = StepProgram{};
  const Formation& F = cx.CurrentFormation;
  ComputePivotPoints(S, cx.PivotPoints, F);
  for (int i = 1; i <= 8; ++i) {
    if (!S.Has(i)) continue;
    int16_t count = 2;
    if (!cx.Session.PhantomOn && ActiveLineCount(i, S, F) == 2) {
      for (int j = 1; j <= 8; ++j) {
        if (j == i || !S.Has(j) || !SameAxis(F[i].Facing, F[j].Facing)) continue;
        if (RowCoord(F[i]) == (FacesEastWest(F[i].Facing) ? F[j].X : F[j].Y))
          count = static_cast<int16_t>(Distance(i, j, F));
      }
    }
    cx.Steps.StepCount[i] = count;
    cx.Steps.StepKind[i] = TowardRight(F[i], cx.PivotPoints[i]) ? StepToRight : StepToLeft;
  }
  RunGlobalSteps(cx);
  ClearTurnMarks(cx);
}

void RotateRightAbout(Context& cx, DancerSet S, const PointTable& Pts) {
  if (cx.Concepts.TripleBox) cx.Concepts.Split = true;
  Rotate(cx, S, Pts, Turn::Right, cx.Concepts.Split);
}

void RotateLeftAbout(Context& cx, DancerSet S, const PointTable& Pts) {
  Rotate(cx, S, Pts, Turn::Left, cx.Concepts.Split);
}

void RotateLeftAboutPoints(Context& cx, DancerSet S, const PointTable& Pts) {
  Rotate(cx, S, Pts, Turn::Left, true);
}

void RotateRightAboutPivots(Context& cx, DancerSet S) {
  cx.Concepts.Split = true;
  RotateRightAbout(cx, S, cx.PivotPoints);
}

void RevolveAboutPoints(Context& cx, DancerSet S, const PointTable& Pts, int16_t n) {
  const PointTable points = Pts;
  const auto [left, right] = SplitBySideOfPoint(cx.CurrentFormation, S, points);
  const bool split = cx.Concepts.Split;
  for (int i = 0; i < n; ++i) {
    cx.Concepts.Split = true;
    RotateLeftAbout(cx, left, points);
    RotateRightAbout(cx, right, points);
  }
  cx.Concepts.Split = split;
}

void TurnTowardPoints(Context& cx, DancerSet S, const PointTable& Pts) {
  TurnAboutPoints(cx, S, Pts, true);
}

void TurnAwayFromPoints(Context& cx, DancerSet S, const PointTable& Pts) {
  TurnAboutPoints(cx, S, Pts, false);
}

void MarkAndTurnTowardPivots(Context& cx, DancerSet S) {
  for (int d = 1; d <= 8; ++d) cx.FaceMarks[d] = S.Has(d) ? 1 : 0;
  TurnTowardPoints(cx, S, cx.PivotPoints);
}

void CouplesWheelIn(Context& cx, DancerSet S) { CouplesWheel(cx, S, true); }
void CouplesWheelOut(Context& cx, DancerSet S) { CouplesWheel(cx, S, false); }

void CouplesWheelToLines(Context& cx, DancerSet S) {
  AdjustThar(cx);
  ClearWheelState(cx);
  AdjustThar(cx);
  if (AllInLinesOfFour(cx.CurrentFormation) && !IsThar(cx.CurrentFormation)) CloseToOne(cx, S);
  if (CentreLineOnAxis(cx.CurrentFormation))
    RowsToFour(cx);
  else
    SpreadToTwo(cx, S);
  ComputeLineCentres(S, cx.LineCentres, cx.CurrentFormation);
  ComputePivotPoints(S, cx.PivotPoints, cx.CurrentFormation);
  if (cx.Concepts.Concentric) cx.LineCentres = OriginPoints;
  ProjectShortLines(cx);
  CoupleSteps(cx, S, StepAback, StepAhead);
  const StepProgram kept = cx.Steps;
  RunGlobalSteps(cx);
  TurnTowardPoints(cx, S, cx.LineCentres);
  SecondWheelStep(cx, kept);
  NormaliseColumns(cx);
}

void RingStepClockwise(Context& cx) { RingStep(cx, ClockwiseRing); }
void RingStepCounterclockwise(Context& cx) { RingStep(cx, CounterclockwiseRing); }

void RingOrPivotRevolve(Context& cx, DancerSet S, PointTable& Pts, int16_t n) {
  SpreadToTwo(cx, cx.ActiveDancers);
  AdjustThar(cx);
  if (IsMiniWaveSquare(cx.CurrentFormation)) {
    int m = 1;
    while (m < 8 && !S.Has(m)) ++m;
    const bool step = cx.Concepts.Mirror ? HasRightNeighbour(m, cx.CurrentFormation)
                                         : HasLeftNeighbour(m, cx.CurrentFormation);
    if (step) RingStepCounterclockwise(cx);
  }
  const Formation& F = cx.CurrentFormation;
  ComputePivotPoints(S, Pts, F);
  DancerSet left = S, right{};
  for (int r = 1; r <= 8; ++r) {
    if (!S.Has(r) || !HasLeftNeighbour(r, F) || !HasRightNeighbour(r, F)) continue;
    if (Across(F[r], Pts[r]) <= 0) continue;
    for (int s = 1; s <= 8; ++s) {
      if (s == r || !S.Has(s) || !SameAxis(F[r].Facing, F[s].Facing) || !(Pts[r] == Pts[s]))
        continue;
      left.Remove(r);
      left.Remove(s);
      right.Add(r);
      right.Add(s);
    }
  }
  cx.Concepts.Split = true;
  for (int i = 0; i < n; ++i) {
    RotateRightAbout(cx, right, Pts);
    RotateLeftAbout(cx, left, Pts);
  }
  if (LooksLikeSquaredSet(cx.CurrentFormation)) SquareUp(cx);
}

void CouplesRollQuarter(Context& cx, DancerSet S, int16_t n) {
  const Formation& F = cx.CurrentFormation;
  ComputePivotPoints(S, cx.PivotPoints, F);
  PointTable snapped;
  ComputeLineCentres(S, snapped, F);
  for (int d = 1; d <= 8; ++d)
    if (S.Has(d)) snapped[d] = {Scaled(snapped[d].X, 2), Scaled(snapped[d].Y, 2)};

  cx.Steps.StepCount = {};
  const Formation marks = F;
  for (int d = 1; d <= 8; ++d) {
    if (!S.Has(d)) continue;
    const DancerRec& m = F[d];
    const int a = Across(m, cx.PivotPoints[d]);
    const bool leftOfPivot = a > 0 || (a == 0 && (m.Facing == South || m.Facing == West));
    cx.Steps.StepKind[d] = leftOfPivot == (m.TurnMark != 'R') ? StepAback : StepAhead;
    cx.Steps.StepCount[d] = 1;
  }
  const StepArray kinds = cx.Steps.StepKind;
  RunGlobalSteps(cx);
  auto restoreMarks = [&] {
    for (int d = 1; d <= 8; ++d) cx.CurrentFormation[d].TurnMark = marks[d].TurnMark;
  };
  restoreMarks();

  cx.Concepts.Couples = false;
  RollTurn(cx, S, n);
  cx.Steps.StepKind = kinds;
  for (int d = 1; d <= 8; ++d)
    if (S.Has(d)) cx.Steps.StepCount[d] = 1;
  RunGlobalSteps(cx);

  PointTable groups;
  ComputeGroupCentres(cx, S, groups, cx.CurrentFormation);
  if (SetSize(S) > 3) {
    FrameGuard frame(cx);
    for (int d = 1; d <= 8; ++d) {
      if (!S.Has(d)) continue;
      DancerRec& m = cx.CurrentFormation[d];
      if (m.X != groups[d].X) m.X = static_cast<int16_t>(Sign(m.X - groups[d].X) + snapped[d].X);
      if (m.Y != groups[d].Y) m.Y = static_cast<int16_t>(Sign(m.Y - groups[d].Y) + snapped[d].Y);
    }
  }
  restoreMarks();
  cx.Concepts.Couples = true;
}

void PassByPivots(Context& cx, DancerSet S, const PointTable& Pts) {
  const Formation start = cx.CurrentFormation;
  if (LooksLikeSquaredSet(start)) {
    StepForward(cx, S, 1);
  } else if (!DiagonalQuadrants(start) && AllInLinesOfFour(start)) {
    CloseToOne(cx, cx.ActiveDancers);
    SpreadToTwo(cx, cx.ActiveDancers);
  } else if (AllInColumnsOfFour(start)) {
    FrameGuard frame(cx);
    for (int d = 1; d <= 8; ++d) {
      DancerRec& m = cx.CurrentFormation[d];
      SetRowCoord(m, static_cast<int16_t>(2 * RowCoord(m)));
    }
  }
  PointTable points = Pts;
  ComputePivotPoints(S, points, cx.CurrentFormation);
  const auto [pivotLeft, pivotRight] = SplitBySideOfPoint(cx.CurrentFormation, S, points);
  if (cx.Concepts.Mirror) {
    StepBack(cx, pivotLeft, 1);
    StepForward(cx, pivotRight, 1);
  } else {
    StepForward(cx, pivotLeft, 1);
    StepBack(cx, pivotRight, 1);
  }
  FrameGuard frame(cx);
  for (int d = 1; d <= 8; ++d) {
    if (!S.Has(d)) continue;
    DancerRec& m = cx.CurrentFormation[d];
    SetFileCoord(m, FacesEastWest(m.Facing) ? points[d].Y : points[d].X);
  }
}

void PeelAroundPoints(Context& cx, DancerSet S, const PointTable& Pts) {
  DancerSet peelers{};
  for (int d = 1; d <= 8; ++d) {
    if (!S.Has(d)) continue;
    const int a = Across(cx.CurrentFormation[d], Pts[d]);
    if (cx.Concepts.Mirror ? a < 0 : a > 0) peelers.Add(d);
  }
  StepForward(cx, peelers, 2);
  if (cx.Concepts.Mirror)
    QuarterLeftInPlace(cx, S);
  else
    QuarterRightInPlace(cx, S);
  const Formation turned = cx.CurrentFormation;
  StepForward(cx, peelers, 2);
  FrameGuard frame(cx);
  for (int d = 1; d <= 8; ++d)
    if (peelers.Has(d)) cx.CurrentFormation[d].TurnMark = turned[d].TurnMark;
}

void PhantomColumnCirculate(Context& cx, DancerSet S, int16_t n) {
  if (n == 0)
    n = 4;
  else if (n >= 1 && n <= 3 && cx.Interp.WholeNumber)
    n = static_cast<int16_t>(n * 4);
  do {
    EraseSquare(cx);
    for (int d = 1; d <= 8; ++d) {
      if (!S.Has(d)) continue;
      if (n <= 3)
        PhantomOneUnitTick(cx.CurrentFormation[d]);
      else
        PhantomTwoUnitTick(cx.CurrentFormation[d]);
    }
    DrawSquare(cx);
    n = static_cast<int16_t>(n - 4);
  } while (n > 0);
  MarkPhantomMode(cx);
}

void MarkPhantomMode(Context& cx) { cx.Session.PhantomOn = true; }

}  // namespace velmora
