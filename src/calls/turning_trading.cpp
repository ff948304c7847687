#include "calls/turning_trading.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "calls/engines/circulate.h"
#include "calls/engines/couple_moves.h"
#include "calls/engines/pass_thru.h"
#include "calls/engines/touch_hinge.h"
#include "calls/registration.h"
#include "calls/thru_chain_pass.h"
#include "engine/formation_analysis.h"
#include "engine/movement.h"
#include "engine/problems.h"
#include "engine/recognisers.h"
#include "engine/reference_points.h"
#include "engine/spacing.h"

namespace velmora {
namespace {

Point At(const DancerRec& d) { return {d.X, d.Y}; }

// Which way a dancer turns or slides toward a point: a point straight ahead or behind counts as
// on the right for N and E facers and on the left for S and W facers, as in the turns toward
// points.
bool PointToRight(const DancerRec& d, Point p) {
  const int across = DistanceToRight(d, p);
  return across > 0 || (across == 0 && (d.Facing == North || d.Facing == East));
}

// The pass engine empties the active set with its reset; a call that passes "with S kept"
// gives it back afterwards, so the driver's steps after the call still see who danced.
void PassKeepingActive(Context& cx, DancerSet s, int16_t quarters, bool concentric) {
  const DancerSet active = cx.ActiveDancers;
  if (concentric)
    ConcentricPassThru(cx, s, quarters);
  else
    PassThru(cx, s, quarters);
  cx.ActiveDancers = active;
}

void StepsToPoint(const DancerRec& d, Point p, bool away, int16_t& kind) {
  const bool right = PointToRight(d, p) != away;
  kind = right ? StepToRight : StepToLeft;
}

// The two-dancer trade along a line of eight: each member trades with a member standing two
// units beside it, pairs taken from one end of the line, so the line keeps its spacing.
void TidalLineTrade(Context& cx, DancerSet s) {
  const Formation& F = cx.CurrentFormation;
  std::array<int, 8> order{};
  int n = 0;
  for (int d = 1; d <= 8; ++d)
    if (s.Has(d)) order[static_cast<size_t>(n++)] = d;
  std::sort(order.begin(), order.begin() + n,
            [&](int a, int b) { return FileCoord(F[a]) < FileCoord(F[b]); });
  DancerSet pairs{};
  std::array<int, 8> mate{};
  for (int i = 0; i + 1 < n; ++i) {
    const int a = order[static_cast<size_t>(i)], b = order[static_cast<size_t>(i + 1)];
    if (std::abs(FileCoord(F[a]) - FileCoord(F[b])) != 2) continue;
    const Point mid{static_cast<int16_t>((F[a].X + F[b].X) / 2),
                    static_cast<int16_t>((F[a].Y + F[b].Y) / 2)};
    cx.PivotPoints[a] = cx.PivotPoints[b] = mid;
    pairs.Add(a);
    pairs.Add(b);
    mate[static_cast<size_t>(a - 1)] = b;
    mate[static_cast<size_t>(b - 1)] = a;
    ++i;
  }
  if (SetSize(pairs) == 0) return;
  MarkAndTurnTowardPivots(cx, pairs);
  RollTurn(cx, pairs, 1);
  FrameGuard frame(cx);
  const Formation turned = cx.CurrentFormation;
  for (int d = 1; d <= 8; ++d) {
    if (!pairs.Has(d)) continue;
    const DancerRec& other = turned[mate[static_cast<size_t>(d - 1)]];
    cx.CurrentFormation[d].X = other.X;
    cx.CurrentFormation[d].Y = other.Y;
  }
}

void WholeTrade(Context& cx, DancerSet s) {
  if (cx.Concepts.Couples) {
    RevolveAboutPoints(cx, s, cx.LineCentres, 2);
  } else if (cx.Concepts.Tandem) {
    RevolveAboutPoints(cx, s, cx.GroupCentres, 2);
  } else if (LineCount(1, cx.CurrentFormation) == 8 && SetSize(s) == 4) {
    TidalLineTrade(cx, s);
  } else {
    MarkAndTurnTowardPivots(cx, s);
    RollTurn(cx, s, 1);
    const Formation turned = cx.CurrentFormation;
    HalfSashay(cx, s);
    FrameGuard frame(cx);
    for (int d = 1; d <= 8; ++d) cx.CurrentFormation[d].TurnMark = turned[d].TurnMark;
  }
}

// Of the members of s that share their group centre with a dancer standing two units straight
// ahead of them, that dancer (when it is not a member itself) slides two units away from the
// centre, so that the member steps in beside it on the inside.
void MakeRoomAhead(Context& cx, DancerSet s) {
  const Formation& F = cx.CurrentFormation;
  StepArray kinds{}, counts{};
  for (int m = 1; m <= 8; ++m) {
    if (!s.Has(m)) continue;
    for (int p = 1; p <= 8; ++p) {
      if (p == m || s.Has(p) || !(cx.GroupCentres[p] == cx.GroupCentres[m])) continue;
      if (!SharesFile(F[m], F[p]) || DistanceAhead(F[m], At(F[p])) != 2) continue;
      const Point centre =
          DistanceToRight(F[p], cx.GroupCentres[p]) != 0 ? cx.GroupCentres[p] : Point{};
      StepsToPoint(F[p], centre, true, kinds[p]);
      counts[p] = 2;
    }
  }
  AnimateSteps(cx, kinds, counts);
}

void SpreadLinesUnlessDiagonal(Context& cx) {
  const Formation& F = cx.CurrentFormation;
  if (!DiagonalQuadrants(F) && AllInLinesOfFour(F)) SpreadToTwo(cx, AllDancers);
}

// In a couple that casts off, the dancer farther from the middle of its line walks forward
// round the point while the other backs: true when that is a. A couple alone in its row judges
// by the centre line of the square, and one level with it too casts off to the right.
bool LeadsCouple(const Formation& F, int a, int b) {
  int sum = 0, count = 0;
  for (int d = 1; d <= 8; ++d) {
    if (!SameAxis(F[d].Facing, F[a].Facing) || RowCoord(F[d]) != RowCoord(F[a])) continue;
    sum += FileCoord(F[d]);
    ++count;
  }
  const int fa = FileCoord(F[a]), fb = FileCoord(F[b]);
  // Distances from the line's middle times the line's size, so that they stay whole.
  int da = std::abs(count * fa - sum), db = std::abs(count * fb - sum);
  if (da == db) {
    da = std::abs(fa);
    db = std::abs(fb);
  }
  if (da == db) return DistanceToRight(F[a], At(F[b])) > 0;
  return da > db;
}

void Rotate(Context& cx, DancerSet s, const PointTable& points, bool right) {
  ScopedSwitch split(cx.Concepts.Split, true);
  if (right)
    RotateRightAbout(cx, s, points);
  else
    RotateLeftAbout(cx, s, points);
}

}  // namespace

void Trade(Context& cx, DancerSet s, int16_t quarters) {
  int n = quarters == 0 ? 4 : quarters;
  ScopedSwitch suppress(cx.SuppressTidy, true);
  while (n > 2) {
    n -= 4;
    WholeTrade(cx, s);
  }
  if (n == 2) Hinge(cx, s, cx.PivotPoints, 1);
}

void UTurnBack(Context& cx, DancerSet s) {
  {
    ScopedSwitch suppress(cx.SuppressTidy, true);
    MarkAndTurnTowardPivots(cx, s);
  }
  RollQuarter(cx, s, 1);
}

void BoxTheGnat(Context& cx, DancerSet s) {
  PassKeepingActive(cx, s, 4, cx.Concepts.Concentric);
  StepArray kinds{}, counts{};
  for (int d = 1; d <= 8; ++d) {
    if (!s.Has(d)) continue;
    kinds[d] = d % 2 ? TurnToRight : TurnToLeft;
    counts[d] = 2;
  }
  AnimateTurns(cx, kinds, counts);
}

void Rollaway(Context& cx, DancerSet s) {
  if (SetSize(s) == 0) s = Union(cx.Interp.FirstGroup, cx.Interp.SecondGroup);
  const Formation& F = cx.CurrentFormation;
  const bool circled = cx.Session.CircledLeft || cx.Session.CircledRight;
  if (circled && SetSize(s) == 4 && LooksLikeSquaredSet(F)) {
    int first = 1;
    while (!s.Has(first)) ++first;
    if (HasRightNeighbour(first, F)) {
      if (cx.Session.CircledLeft)
        RingStepClockwise(cx);
      else
        RingStepCounterclockwise(cx);
      s = AllDancers;
    }
  }
  ComputePivotPoints(s, cx.PivotPoints, F);
  StepArray kinds{}, counts{};
  for (int d = 1; d <= 8; ++d) {
    if (!s.Has(d)) continue;
    StepsToPoint(F[d], cx.PivotPoints[d], false, kinds[d]);
    counts[d] = 2;
  }
  const StepArray slid = kinds;
  AnimateSteps(cx, kinds, counts);
  StepArray turns{}, turnCounts{};
  for (int d = 1; d <= 8; ++d) {
    if (s.Has(d) && slid[d] == StepToLeft) {
      turns[d] = TurnToLeft;
      turnCounts[d] = 4;
    } else {
      cx.CurrentFormation[d].TurnMark = 'N';
    }
  }
  AnimateTurns(cx, turns, turnCounts);
}

void WheelAround(Context& cx, DancerSet s, PointTable& p) {
  const Formation& F = cx.CurrentFormation;
  const bool thar = IsThar(F);
  if (!AllInColumnsOfFour(F) && !LooksLikeSquaredSet(F)) SpreadToTwo(cx, cx.ActiveDancers);
  ComputePivotPoints(s, p, F);
  Rotate(cx, s, p, false);
  Rotate(cx, s, p, false);
  if (SetSize(s) == 4 && thar) {
    StepForward(cx, s, 2);
    StepBack(cx, Minus(AllDancers, s), 1);
    BendTheLine(cx, s);
    CloseToOne(cx, AllDancers);
    SpreadToTwo(cx, AllDancers);
  }
  FrameGuard frame(cx);
  for (int d = 1; d <= 8; ++d)
    if (s.Has(d)) cx.CurrentFormation[d].TurnMark = 'L';
}

void Veer(Context& cx, DancerSet s) {
  const Formation& F = cx.CurrentFormation;
  if (AllInColumnsOfFour(F)) s = Members(s, [&](int d) { return FacingDancerAhead(d, F); });
  // Spread only lines: in columns of four the spread would put rows 1 and 3 on one spot.
  const bool lines = AllInLinesOfFour(F);
  if (lines) SpreadToTwo(cx, cx.ActiveDancers);
  if (AllInColumnsOfFour(F)) NormaliseFormation(cx);
  bool centreLine = false;
  if (ColumnsAroundCentreLine(F)) {
    s = Members(s, [&](int d) { return LineCount(d, F) == 4; });
    centreLine = true;
  }
  StepForward(cx, s, 1);
  if (cx.Concepts.Mirror)
    StepLeft(cx, s, 2);
  else
    StepRight(cx, s, 2);
  if (SetSize(s) == 8 && !cx.SuppressTidy && (lines || centreLine)) NormaliseFormation(cx);
}

void AnyoneOut(Context& cx, DancerSet s) {
  const Formation& F = cx.CurrentFormation;
  StepArray kinds{}, counts{};
  for (int d = 1; d <= 8; ++d) {
    if (!s.Has(d)) continue;
    const DancerRec& m = F[d];
    bool left = false;
    switch (m.Facing) {
      case North:
        left = m.X < 1;
        break;
      case South:
        left = m.X >= 0;
        break;
      case East:
        left = m.Y < 1;
        break;
      case West:
        left = m.Y >= 0;
        break;
      default:
        continue;
    }
    kinds[d] = left ? StepToLeft : StepToRight;
    counts[d] = 2;
  }
  AnimateSteps(cx, kinds, counts);
  StepForward(cx, s, 2);
  SpreadLinesUnlessDiagonal(cx);
}

void AnyoneIn(Context& cx, DancerSet s) {
  ComputeGroupCentres(cx, AllDancers, cx.GroupCentres, cx.CurrentFormation);
  MakeRoomAhead(cx, s);
  StepForward(cx, s, 2);
  SpreadLinesUnlessDiagonal(cx);
}

void SashayIn(Context& cx, DancerSet a, DancerSet b) {
  cx.ActiveDancers = AllDancers;
  const bool squared = LooksLikeSquaredSet(cx.CurrentFormation);
  SpreadToTwo(cx, cx.ActiveDancers);
  if (!squared) {
    cx.ActiveDancers = Union(a, b);
    return;
  }
  StepForward(cx, a, 1);
  const ConceptFlags& c = cx.Concepts;
  if (c.RightWord || (!c.Mirror && !cx.Session.CircledLeft))
    RotateLeftAbout(cx, b, cx.GroupCentres);
  else
    RotateRightAbout(cx, b, cx.GroupCentres);
  StepBack(cx, a, 1);
}

void SlipTheClutch(Context& cx, DancerSet s) {
  const Formation& F = cx.CurrentFormation;
  if (IsThar(F)) {
    // A thar whose arms stand at 3 and 5 (as a half circulate of waves leaves one) has only two
    // of its star dancers near the centre until the arms are evened.
    AdjustToThar(cx);
    s = Members(AllDancers, [&](int d) { return IsNearCentre(d, F); });
    cx.GroupCentres = OriginPoints;
    StepForward(cx, s, 1);
    TurnTowardPoints(cx, s, cx.GroupCentres);
    StepForward(cx, s, 1);
  } else if (AllInLinesOfFour(F)) {
    // Two quarters, not two whole circulates: a half circulate of everybody.
    ScopedSwitch quarters(cx.Interp.WholeNumber, false);
    Circulate(cx, AllDancers, 2);
  }
}

void ShootTheStar(Context& cx, DancerSet s) {
  if (!IsThar(cx.CurrentFormation)) {
    AskProblem(cx, 2);
    return;
  }
  const PointTable pivots = cx.PivotPoints;
  RevolveAboutPoints(cx, s, pivots, 2);
  StepForward(cx, s, 1);
  FrameGuard frame(cx);
  for (int d = 1; d <= 8; ++d) {
    if (!s.Has(d)) continue;
    DancerRec& m = cx.CurrentFormation[d];
    SetFileCoord(m, FacesEastWest(m.Facing) ? pivots[d].Y : pivots[d].X);
  }
}

void StarThru(Context& cx, DancerSet s) {
  const bool concentric = cx.Concepts.Concentric;
  DancerSet waiting{};
  if (concentric) {
    const Formation& F = cx.CurrentFormation;
    const DancerSet squareEnds = SquareEnds(cx, F, s);
    const DancerSet ends =
        Members(s, [&](int d) { return squareEnds.Has(d) && !IsFacingOut(cx, d, s, F); });
    waiting = Members(ends, [&](int d) { return std::abs(RowCoord(F[d])) <= 2; });
    Divide(cx, Minus(ends, waiting));
  }
  if (cx.Concepts.Arky) {
    PassKeepingActive(cx, s, 4, false);
    ComputeGroupCentres(cx, s, cx.GroupCentres, cx.CurrentFormation);
    TurnTowardPoints(cx, s, cx.GroupCentres);
    return;
  }
  PassKeepingActive(cx, s, 1, false);
  const Formation& F = cx.CurrentFormation;
  if (!cx.Session.PhantomOn) s = Members(s, [&](int d) { return FacingDancerAhead(d, F); });
  DancerSet sameSex{};
  for (int i = 1; i <= 8; ++i) {
    for (int j = i + 1; j <= 8; ++j) {
      if (!s.Has(i) || !s.Has(j) || F[i].Sex != F[j].Sex) continue;
      if (Distance(i, j, F) == 2.0 && FacesEachOther(i, j, F)) {
        sameSex.Add(i);
        sameSex.Add(j);
      }
    }
  }
  s = Minus(s, sameSex);
  if (SetSize(s) == 0 && !concentric) {
    AskProblem(cx, 1);
    return;
  }
  SlideThru(cx, s);
  if (concentric) Divide(cx, waiting);
}

void ArkyStarThru(Context& cx, DancerSet s) {
  const bool concentric = cx.Concepts.Concentric;
  PassKeepingActive(cx, s, concentric ? int16_t{4} : cx.Interp.CallNumber, concentric);
  ComputeGroupCentres(cx, s, cx.GroupCentres, cx.CurrentFormation);
  TurnTowardPoints(cx, s, cx.GroupCentres);
}

void Face(Context& cx, DancerSet s) { MarkAndTurnTowardPivots(cx, s); }

void QuarterIn(Context& cx, DancerSet s) {
  ComputeGroupCentres(cx, AllDancers, cx.GroupCentres, cx.CurrentFormation);
  TurnTowardPoints(cx, s, cx.GroupCentres);
}

void QuarterOut(Context& cx, DancerSet s) {
  ComputeGroupCentres(cx, AllDancers, cx.GroupCentres, cx.CurrentFormation);
  TurnAwayFromPoints(cx, s, cx.GroupCentres);
}

void FaceIn(Context& cx, DancerSet s) {
  cx.GroupCentres = OriginPoints;
  TurnTowardPoints(cx, s, cx.GroupCentres);
}

void FaceOut(Context& cx, DancerSet s) {
  cx.GroupCentres = OriginPoints;
  TurnAwayFromPoints(cx, s, cx.GroupCentres);
}

// A caller's PRESS counts positions, two units each, and no amount is one position; TRUCK
// presses its two units directly.
int16_t PressUnits(int16_t positions) {
  return static_cast<int16_t>(2 * (positions == 0 ? 1 : positions));
}

void PressAhead(Context& cx, DancerSet s, int16_t units) {
  StepForward(cx, s, units == 0 ? int16_t{1} : units);
}
void PressRight(Context& cx, DancerSet s, int16_t units) {
  StepRight(cx, s, units == 0 ? int16_t{1} : units);
}
void PressLeft(Context& cx, DancerSet s, int16_t units) {
  StepLeft(cx, s, units == 0 ? int16_t{1} : units);
}
void PressBack(Context& cx, DancerSet s, int16_t units) {
  StepBack(cx, s, units == 0 ? int16_t{1} : units);
}

void CastOff(Context& cx, DancerSet s, PointTable& p, int16_t quarters) {
  const int n = quarters == 0 ? 2 : quarters;
  // Lines two units apart would meet as their pairs turn; four apart they turn clear.
  if (AllInLinesOfFour(cx.CurrentFormation)) SpreadToTwo(cx, AllDancers);
  const Formation& F = cx.CurrentFormation;
  ComputePivotPoints(s, p, F);
  DancerSet waves{}, right{}, left{};
  for (int a = 1; a <= 8; ++a) {
    for (int b = a + 1; b <= 8; ++b) {
      if (!s.Has(a) || !s.Has(b) || !(p[a] == p[b]) || !SameAxis(F[a].Facing, F[b].Facing))
        continue;
      if (F[a].Facing != F[b].Facing) {
        waves.Add(a);
        waves.Add(b);
        continue;
      }
      const int lead = LeadsCouple(F, a, b) ? a : b;
      DancerSet& way = PointToRight(F[lead], p[lead]) ? right : left;
      way.Add(a);
      way.Add(b);
    }
  }
  RevolveAboutPoints(cx, waves, p, static_cast<int16_t>(n));
  for (int i = 0; i < n; ++i) {
    Rotate(cx, right, p, true);
    Rotate(cx, left, p, false);
  }
}

void SingleShuffle(Context& cx, DancerSet s, const PointTable& p, int16_t amount) {
  const Formation& F = cx.CurrentFormation;
  StepArray sideKinds{}, sideCounts{}, rowKinds{}, rowCounts{};
  DancerSet moving{};
  for (int d = 1; d <= 8; ++d) {
    if (!s.Has(d)) continue;
    const int across = DistanceToRight(F[d], p[d]);
    if (across == 0) continue;
    moving.Add(d);
    sideKinds[d] = across > 0 ? StepToRight : StepToLeft;
    sideCounts[d] = static_cast<int16_t>(std::abs(across));
    rowKinds[d] = across < 0 ? StepAhead : StepAback;
    rowCounts[d] = amount;
  }
  for (int d = 1; d <= 8; ++d)
    if (moving.Has(d)) cx.CurrentFormation[d].TurnMark = 'N';
  AnimateSteps(cx, sideKinds, sideCounts);
  AnimateSteps(cx, rowKinds, rowCounts);
}

void Anchor(Context& cx, DancerSet s, const PointTable& p) {
  const Formation& F = cx.CurrentFormation;
  const bool toLeft = cx.Concepts.Mirror;
  PointTable anchors{};
  DancerSet couples{};
  for (int a = 1; a <= 8; ++a) {
    for (int b = a + 1; b <= 8; ++b) {
      if (!s.Has(a) || !s.Has(b) || couples.Has(a) || couples.Has(b)) continue;
      if (!(p[a] == p[b]) || F[a].Facing != F[b].Facing || RowCoord(F[a]) != RowCoord(F[b]))
        continue;
      const bool bOnRight = DistanceToRight(F[a], At(F[b])) > 0;
      const int pivot = bOnRight != toLeft ? b : a;
      anchors[a] = anchors[b] = At(F[pivot]);
      couples.Add(a);
      couples.Add(b);
    }
  }
  Rotate(cx, couples, anchors, !toLeft);
}

void RegisterTurningAndTrading(DispatchTable& t) {
  Register(t, Call::PartnerTrade,
           [](Context& cx) { Trade(cx, cx.ActiveDancers, cx.Interp.CallNumber); });
  Register(t, Call::UTurnBack, [](Context& cx) { UTurnBack(cx, cx.ActiveDancers); });
  Register(t, Call::BoxTheGnat, [](Context& cx) { BoxTheGnat(cx, cx.ActiveDancers); });
  Register(t, Call::Rollaway, [](Context& cx) { Rollaway(cx, cx.ActiveDancers); });
  Register(t, Call::WheelAround,
           [](Context& cx) { WheelAround(cx, cx.ActiveDancers, cx.PivotPoints); });
  Register(t, Call::Veer, [](Context& cx) { Veer(cx, cx.ActiveDancers); });
  Register(t, Call::Out, [](Context& cx) { AnyoneOut(cx, cx.ActiveDancers); });
  Register(t, Call::In, [](Context& cx) { AnyoneIn(cx, cx.ActiveDancers); });
  Register(t, Call::LadiesInMenSashay,
           [](Context& cx) { SashayIn(cx, cx.Interp.FirstGroup, cx.Interp.SecondGroup); });
  Register(t, Call::SlipTheClutch, [](Context& cx) { SlipTheClutch(cx, cx.ActiveDancers); });
  Register(t, Call::ShootTheStar, [](Context& cx) { ShootTheStar(cx, cx.ActiveDancers); });
  Register(t, Call::StarThru, [](Context& cx) {
    if (cx.Concepts.Arky)
      ArkyStarThru(cx, cx.ActiveDancers);
    else
      StarThru(cx, cx.ActiveDancers);
  });

  Register(t, Call::QuarterLeft, [](Context& cx) { QuarterLeftInPlace(cx, cx.ActiveDancers); });
  Register(t, Call::QuarterRight, [](Context& cx) { QuarterRightInPlace(cx, cx.ActiveDancers); });
  Register(t, Call::Face, [](Context& cx) { Face(cx, cx.ActiveDancers); });
  Register(t, Call::QuarterIn, [](Context& cx) { QuarterIn(cx, cx.ActiveDancers); });
  Register(t, Call::QuarterOut, [](Context& cx) { QuarterOut(cx, cx.ActiveDancers); });
  Register(t, Call::FaceIn, [](Context& cx) { FaceIn(cx, cx.ActiveDancers); });
  Register(t, Call::FaceOut, [](Context& cx) { FaceOut(cx, cx.ActiveDancers); });
  Register(t, Call::Press,
           [](Context& cx) { PressAhead(cx, cx.ActiveDancers, PressUnits(cx.Interp.CallNumber)); });
  Register(t, Call::PressRight,
           [](Context& cx) { PressRight(cx, cx.ActiveDancers, PressUnits(cx.Interp.CallNumber)); });
  Register(t, Call::PressLeft,
           [](Context& cx) { PressLeft(cx, cx.ActiveDancers, PressUnits(cx.Interp.CallNumber)); });
  Register(t, Call::PressBack,
           [](Context& cx) { PressBack(cx, cx.ActiveDancers, PressUnits(cx.Interp.CallNumber)); });
  Register(t, Call::CastOff, [](Context& cx) {
    CastOff(cx, cx.ActiveDancers, cx.PivotPoints, cx.Interp.CallNumber);
  });
  // SINGLE SHUFFLE is half of a half sashay: LADIES CHAIN and CHAIN RIGHT/LEFT send the chaining
  // dancers across in front of their partners with it, and VERTICAL turns couples facing in into
  // tandems, so a couple must end one behind the other on its own point.
  Register(t, Call::SingleShuffle,
           [](Context& cx) { SingleShuffle(cx, cx.ActiveDancers, cx.PivotPoints, 1); });
  // ANCHOR is handed no amount, so it is the quarter: the couple casts off about the dancer on
  // the named side (right unless LEFT), who stays on its spot.
  Register(t, Call::Anchor, [](Context& cx) { Anchor(cx, cx.ActiveDancers, cx.PivotPoints); });
}

}  // namespace velmora
