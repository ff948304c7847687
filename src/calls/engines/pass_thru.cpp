#include "calls/engines/pass_thru.h"

#include <bit>
#include <cstdlib>

#include "calls/ends_and_centres.h"
#include "calls/engines/stagger_circulate.h"
#include "engine/formation_analysis.h"
#include "engine/movement.h"
#include "engine/recognisers.h"
#include "engine/reference_points.h"
#include "engine/spacing.h"
#include "engine/square_state.h"

namespace velmora {
namespace {

enum class Hand { Right, Left, Couples, CouplesLeft };

// Whether p stands somewhere ahead of r.
bool InFront(const DancerRec& r, const DancerRec& p) {
  switch (r.Facing) {
    case North:
      return p.Y < r.Y;
    case South:
      return p.Y > r.Y;
    case East:
      return p.X > r.X;
    case West:
      return p.X < r.X;
    default:
      return false;
  }
}

int Dot(Point a, Point b) { return a.X * b.X + a.Y * b.Y; }

// How far the dancer stands to its own right of the centre of the square.
int RightwardOffset(const DancerRec& d) { return Dot({d.X, d.Y}, RightHand(d.Facing)); }

// +1 when the dancer stands on its own right of its group centre, -1 on its left, 0 level.
int SideOfCentre(const DancerRec& d, Point g) {
  return Sign(
      Dot({static_cast<int16_t>(d.X - g.X), static_cast<int16_t>(d.Y - g.Y)}, RightHand(d.Facing)));
}

bool VeersLeft(int16_t kind) { return kind == AheadTwoLeft || kind == AheadFourLeft; }
bool VeersRight(int16_t kind) { return kind == AheadTwoRight || kind == AheadFourRight; }

int16_t PlainFirstHalf(const DancerRec& d, Point g, bool leftHanded) {
  const int side = SideOfCentre(d, g);
  if (!leftHanded) {
    if (side > 0) return StepAhead;
    if (side < 0) return AheadTwoLeft;
    return RightwardOffset(d) == 1 ? StepAhead : AheadTwoLeft;
  }
  if (side < 0) return StepAhead;
  if (side > 0) return AheadTwoRight;
  return RightwardOffset(d) == -1 ? StepAhead : AheadTwoRight;
}

bool FacesTowardCentre(const DancerRec& d) {
  switch (d.Facing) {
    case North:
      return d.Y > 0;
    case South:
      return d.Y < 0;
    case East:
      return d.X < 0;
    case West:
      return d.X > 0;
    default:
      return false;
  }
}

int LowestMember(DancerSet s) {
  for (int d = 1; d <= 8; ++d)
    if (s.Has(d)) return d;
  return 8;
}

// The couples forms decide once for the whole set whether a four-dancer pass swings wide.
struct CouplesPlan {
  bool FourDancers = false;
  bool Wide = false;
};

CouplesPlan PlanCouples(const Context& cx, DancerSet s0, bool leftHanded) {
  const Formation& F = cx.CurrentFormation;
  CouplesPlan plan;
  plan.FourDancers = SetSize(s0) == 4;
  if (!plan.FourDancers) return plan;
  int far = 0;
  for (int d = 1; d <= 8; ++d)
    if (s0.Has(d) && (far == 0 || RadialMeasure(d, F) > RadialMeasure(far, F))) far = d;
  const bool columns = (!leftHanded && AllColumnsThreeOrFour(F)) || AllInColumnsOfFour(F);
  plan.Wide =
      FacesTowardCentre(F[far]) && !columns && !(cx.GroupCentres[LowestMember(s0)] == Point{});
  return plan;
}

int16_t CouplesFirstHalf(const Context& cx, int d, const CouplesPlan& plan, bool leftHanded) {
  const Formation& F = cx.CurrentFormation;
  const bool clear = leftHanded ? (RightSideClear(d, F) || InnerCentreNotOnRight(d, F))
                                : (LeftSideClear(d, F) || InnerCentreOnRight(d, F));
  const int16_t veer2 = leftHanded ? AheadTwoRight : AheadTwoLeft;
  const int16_t veer4 = leftHanded ? AheadFourRight : AheadFourLeft;
  if (plan.FourDancers) {
    if (!plan.Wide) return veer2;
    return clear ? veer4 : int16_t{StepAhead};
  }
  if (ParallelLineCount(d, F) == 2) return veer2;
  if (LineCount(d, F) == 4 && clear) return veer4;
  return StepAhead;
}

void MarkVeer(Context& cx, int d, int16_t kind) {
  switch (kind) {
    case AheadTwoLeft:
      cx.Pass.VeeredLeft2[d] = 1;
      break;
    case AheadTwoRight:
      cx.Pass.VeeredRight2[d] = 1;
      break;
    case AheadFourLeft:
      cx.Pass.VeeredLeft4[d] = 1;
      break;
    case AheadFourRight:
      cx.Pass.Extra[d] = 1;  // the right-hand four-unit veer of the left couples form
      break;
    default:
      break;
  }
}

int16_t UndoVeer(Context& cx, int d) {
  int16_t kind = StepAhead;
  if (cx.Pass.VeeredLeft2[d]) kind = AheadTwoRight;
  if (cx.Pass.VeeredLeft4[d]) kind = AheadFourRight;
  if (cx.Pass.VeeredRight2[d]) kind = AheadTwoLeft;
  if (cx.Pass.Extra[d]) kind = AheadFourLeft;
  cx.Pass.VeeredLeft2[d] = cx.Pass.VeeredLeft4[d] = cx.Pass.VeeredRight2[d] = cx.Pass.Extra[d] = 0;
  return kind;
}

// Step that carries a room-making dancer away from the centre along its facing axis.
int16_t OutwardStep(const DancerRec& d) { return FacesTowardCentre(d) ? StepAback : StepAhead; }

bool AllOnOneSide(const Context& cx) {
  const Formation& F = cx.CurrentFormation;
  bool east = true, west = true, south = true, north = true;
  for (int d = 1; d <= 8; ++d) {
    if (!cx.Pass.MakesRoom[d]) continue;
    east = east && F[d].X > 0;
    west = west && F[d].X < 0;
    south = south && F[d].Y > 0;
    north = north && F[d].Y < 0;
  }
  return east || west || south || north;
}

// A lone dancer's slide toward its pivot point; a point level with it sends N and E facers
// left and S and W facers right.
bool SlidesRightToPivot(const DancerRec& d, Point p) {
  switch (d.Facing) {
    case North:
      return d.X < p.X;
    case South:
      return !(d.X < p.X);
    case East:
      return d.Y < p.Y;
    case West:
      return !(d.Y < p.Y);
    default:
      return false;
  }
}

// Walks facing partners up to two units apart; false when nobody of S0 found a partner.
bool Approach(Context& cx, DancerSet s0) {
  cx.Steps = StepProgram{};
  cx.Pass.Paired = ByteFlags{};
  const Formation F = cx.CurrentFormation;
  // The members facing each way (bit d - 1 for dancer d), so that each dancer looks only at
  // those facing it.
  uint8_t facingNS[2] = {0, 0}, facingEW[2] = {0, 0};
  for (int d = 1; d <= 8; ++d) {
    if (!s0.Has(d)) continue;
    const auto bit = static_cast<uint8_t>(1u << (d - 1));
    const char f = F[d].Facing;
    if (f == North || f == South) facingNS[f == South] |= bit;
    if (f == East || f == West) facingEW[f == West] |= bit;
  }
  bool any = false, walks = false;
  for (int r = 1; r <= 8; ++r) {
    if (!s0.Has(r) || !IsFacingLetter(F[r].Facing)) continue;
    const char f = F[r].Facing;
    // Opposite facers: a north facer looks for south facers and so on. Only those numbered
    // above r: a pair is found from either end alike, so its lower-numbered dancer finds it.
    unsigned candidates = FacesNorthSouth(f) ? facingNS[f == North] : facingEW[f == East];
    candidates &= ~((1u << r) - 1);
    const int file = FileCoord(F[r]), row = RowCoord(F[r]);
    for (; candidates != 0; candidates &= candidates - 1) {
      const int p = std::countr_zero(candidates) + 1;
      if (file != FileCoord(F[p]) || !InFront(F[r], F[p])) continue;
      // Same file, so the distance between them is the gap between their rows.
      const int apart = std::abs(row - RowCoord(F[p]));
      if (apart > 6 || !NobodyBetween(r, p, F)) continue;
      cx.Pass.Paired[r] = cx.Pass.Paired[p] = 1;
      any = true;
      if (apart > 2) {
        const auto walk = static_cast<int16_t>(apart / 2 - 1);
        cx.Steps.StepKind[r] = cx.Steps.StepKind[p] = StepAhead;
        cx.Steps.StepCount[r] = cx.Steps.StepCount[p] = walk;
        walks = true;
      }
    }
  }
  // Partners already close enough take no steps at all.
  if (walks) AnimateSteps(cx, cx.Steps.StepKind, cx.Steps.StepCount);
  return any;
}

// Nobody faces anybody: everybody backs away and closes in beside a partner.
void ShapeUnpaired(Context& cx, DancerSet s0, bool& linesNote) {
  if (LineCount(1, cx.CurrentFormation) == 8) {
    StepBack(cx, s0, 1);
    {
      FrameGuard frame(cx);
      for (int d = 1; d <= 8; ++d) {
        if (!s0.Has(d)) continue;
        DancerRec& r = cx.CurrentFormation[d];
        const Point c = cx.LineCentres[d];
        r.X = static_cast<int16_t>(c.X + Sign(r.X - c.X));
        r.Y = static_cast<int16_t>(c.Y + Sign(r.Y - c.Y));
        cx.Pass.Paired[d] = 1;
      }
    }
    linesNote = false;
    if (SetSize(s0) == 8) SidestepInward(cx, s0, 2);
    return;
  }
  ComputePivotPoints(s0, cx.PivotPoints, cx.CurrentFormation);
  for (int d = 1; d <= 8; ++d)
    if (s0.Has(d)) cx.Pass.Paired[d] = 1;
  // Who slides is judged in the wave as it stood: its ends slide into the files of the centres
  // beside them. Once everybody has backed away nobody has a neighbour left.
  const Formation wave = cx.CurrentFormation;
  const DancerSet sliders = Members(
      s0, [&](int d) { return !(HasRightNeighbour(d, wave) && HasLeftNeighbour(d, wave)); });
  StepBack(cx, s0, 1);
  StepArray kinds{}, counts{};
  const Formation& F = cx.CurrentFormation;
  for (int d = 1; d <= 8; ++d) {
    if (!sliders.Has(d)) continue;
    kinds[d] = SlidesRightToPivot(F[d], cx.PivotPoints[d]) ? StepToRight : StepToLeft;
    // Both dancers of a lone mini-wave would slide past each other; each goes halfway instead.
    bool partnerSlides = false;
    for (int e = 1; e <= 8; ++e)
      partnerSlides =
          partnerSlides || (e != d && sliders.Has(e) && cx.PivotPoints[e] == cx.PivotPoints[d] &&
                            wave[e].Facing == Opposite(wave[d].Facing));
    counts[d] = partnerSlides ? 1 : 2;
  }
  AnimateSteps(cx, kinds, counts);
  linesNote = false;
}

// Steps 11 to 20 of the pass: approach, first half, making room, second half.
void PassStages(Context& cx, DancerSet s0, DancerSet centreSet, int16_t q, bool& linesNote,
                Hand hand) {
  if (q == 0) q = 4;
  if (!Approach(cx, s0)) ShapeUnpaired(cx, s0, linesNote);

  PointTable centres{};
  ComputeGroupCentres(cx, s0, centres, cx.CurrentFormation);
  cx.GroupCentres = centres;
  ComputePivotPoints(s0, cx.PivotPoints, cx.CurrentFormation);
  if (q == 1) return;

  const bool leftHanded = hand == Hand::Left || hand == Hand::CouplesLeft;
  const bool couples = hand == Hand::Couples || hand == Hand::CouplesLeft;
  cx.Steps = StepProgram{};
  {
    const Formation& F = cx.CurrentFormation;
    const CouplesPlan plan = couples ? PlanCouples(cx, s0, leftHanded) : CouplesPlan{};
    // Dancers make room only for somebody who passes.
    bool anyPaired = false;
    for (int d = 1; d <= 8; ++d) anyPaired = anyPaired || cx.Pass.Paired[d];
    const bool mixed = anyPaired && MixedLinesAndColumns(F);
    for (int d = 1; d <= 8; ++d) {
      if (!cx.Pass.Paired[d]) {
        cx.Pass.MakesRoom[d] = mixed ? 1 : 0;
        continue;
      }
      const int16_t kind = couples ? CouplesFirstHalf(cx, d, plan, leftHanded)
                                   : PlainFirstHalf(F[d], cx.GroupCentres[d], leftHanded);
      cx.Steps.StepKind[d] = kind;
      cx.Steps.StepCount[d] = 1;
      MarkVeer(cx, d, kind);
    }
  }

  DancerSet crowdSet = AllDancers;
  const int first = LowestMember(s0);
  if (SetSize(s0) == 4 && !(cx.GroupCentres[first] == Point{})) {
    for (int d = 1; d <= 8; ++d)
      if (!(cx.GroupCentres[d] == cx.GroupCentres[first])) crowdSet.Remove(d);
  }
  bool crowded = false;
  // Couples veer as units: sidestepping them outward first would part each couple.
  for (int d = 1; d <= 8 && !couples; ++d) {
    if (!s0.Has(d) || cx.Steps.StepCount[d] == 0) continue;
    const int16_t kind = cx.Steps.StepKind[d];
    const int offset = RightwardOffset(cx.CurrentFormation[d]);
    if ((VeersLeft(kind) && offset == 1) || (VeersRight(kind) && offset == -1)) crowded = true;
  }
  if (crowded) SidestepOutward(cx, crowdSet, 2);
  AnimateSteps(cx, cx.Steps.StepKind, cx.Steps.StepCount);

  if (AllOnOneSide(cx)) cx.Pass.MakesRoom = ByteFlags{};
  StepArray roomKinds{}, roomCounts{};
  bool anyRoom = false;
  for (int d = 1; d <= 8; ++d) {
    const DancerRec& r = cx.CurrentFormation[d];
    if (!cx.Pass.MakesRoom[d] || RowCoord(r) == 0) continue;
    roomKinds[d] = OutwardStep(r);
    roomCounts[d] = 3;
    anyRoom = true;
  }
  if (anyRoom) AnimateSteps(cx, roomKinds, roomCounts);

  if (q <= 2) {
    SidestepInward(cx, centreSet, 1);
    if (IsThar(cx.CurrentFormation)) AdjustToThar(cx);
    return;
  }

  cx.Steps = StepProgram{};
  for (int d = 1; d <= 8; ++d) {
    if (s0.Has(d) && cx.Pass.Paired[d]) {
      cx.Steps.StepKind[d] = UndoVeer(cx, d);
      cx.Steps.StepCount[d] = 1;
    }
    if (cx.Pass.MakesRoom[d]) {
      const DancerRec& r = cx.CurrentFormation[d];
      if (RowCoord(r) != 0) {
        cx.Steps.StepKind[d] = OutwardStep(r) == StepAback ? StepAhead : StepAback;
        cx.Steps.StepCount[d] = 3;
      }
      cx.Pass.MakesRoom[d] = 0;
    }
  }
  AnimateSteps(cx, cx.Steps.StepKind, cx.Steps.StepCount);

  if (crowded) SidestepInward(cx, crowdSet, 2);
  if (linesNote) CloseToOne(cx, AllDancers);
  ClearTurnMarks(cx);
}

DancerSet CentreSetOf(DancerSet s, const Formation& F) {
  DancerSet centre;
  for (int d = 1; d <= 8; ++d)
    if (s.Has(d) && FileCoord(F[d]) == 0) centre.Add(d);
  return centre;
}

void PassThruLeftStages(Context& cx, DancerSet s, int16_t q, bool& linesNote) {
  if ((q == 0 || q == 4) && cx.Session.PhantomOn) {
    StepForward(cx, s, 2);
    return;
  }
  if (cx.Concepts.Couples) {
    CouplesPassThruLeft(cx, s, q);
    return;
  }
  PassStages(cx, s, CentreSetOf(s, cx.CurrentFormation), q, linesNote, Hand::Left);
  if (AllInColumnsOfFour(cx.CurrentFormation)) NormaliseFormation(cx);
}

DancerSet WithoutOutFacers(const Context& cx, DancerSet s) {
  DancerSet kept = s;
  for (int d = 1; d <= 8; ++d)
    if (s.Has(d) && IsFacingOut(cx, d, s, cx.CurrentFormation)) kept.Remove(d);
  return kept;
}

void CouplesStages(Context& cx, DancerSet s, DancerSet centreSet, int16_t q, bool& linesNote,
                   Hand hand) {
  ResetPassState(cx);
  PassStages(cx, s, centreSet, q, linesNote, hand);
}

// A form run on its own notes for itself whether the square stands in lines of four.
void RunStandalone(Context& cx, DancerSet s, int16_t q, Hand hand) {
  bool linesNote = AllInLinesOfFour(cx.CurrentFormation);
  if (hand == Hand::Left) {
    PassThruLeftStages(cx, s, q, linesNote);
  } else {
    CouplesStages(cx, s, CentreSetOf(s, cx.CurrentFormation), q, linesNote, hand);
  }
}

}  // namespace

void PassThru(Context& cx, DancerSet S, int16_t Quarters) {
  DancerSet s0 = S;
  const int16_t q = Quarters;
  if ((q == 0 || q == 4) && cx.Session.PhantomOn) {
    StepForward(cx, s0, 2);
    return;
  }
  if (cx.Concepts.Stagger) {
    DancerSet s1 = WithoutOutFacers(cx, s0);
    if (SetSize(s1) == 0) {
      for (int d = 1; d <= 8; ++d)
        if (s0.Has(d) && std::abs(RowCoord(cx.CurrentFormation[d])) <= 1) s1.Add(d);
    }
    StaggerCirculate(cx, s1, q);
    return;
  }
  if (cx.Concepts.Block) {
    BlockCirculate(cx, WithoutOutFacers(cx, s0), q);
    return;
  }

  ResetPassState(cx);
  bool linesNote = AllInLinesOfFour(cx.CurrentFormation);

  if (ColumnsAroundCentreLine(cx.CurrentFormation)) {
    if ((q == 0 || q == 4) && SetSize(s0) == 8) {
      for (int d = 1; d <= 8; ++d)
        if (LineCount(d, cx.CurrentFormation) != 4) s0.Remove(d);
    } else if (SetSize(s0) > 4) {
      ShapeLinesOnOneAxis(cx);
    }
    if (SetSize(s0) < 5) {
      const int m = LowestMember(s0);
      if (ActiveLineCount(m, s0, cx.CurrentFormation) == 4) {
        ShapeLinesOnOneAxis(cx);
      } else {
        FrameGuard frame(cx);
        const Formation before = cx.CurrentFormation;
        for (int d = 1; d <= 8; ++d)
          if (LineCount(d, before) < 4) {
            DancerRec& r = cx.CurrentFormation[d];
            SetRowCoord(r, Scaled(RowCoord(r), 2));
          }
      }
    }
  }

  const bool oneAxis = ActiveFacingsIn(s0, FacingSet::NS, cx.CurrentFormation) ||
                       ActiveFacingsIn(s0, FacingSet::EW, cx.CurrentFormation);
  if (!oneAxis && SetSize(s0) == 4 && LooksLikeSquaredSet(cx.CurrentFormation)) {
    SpreadToTwo(cx, AllDancers);
    RingStepClockwise(cx);
    SquareUp(cx);
  }

  DancerSet evenSet;
  const DancerSet centreSet = CentreSetOf(s0, cx.CurrentFormation);
  for (int d = 1; d <= 8; ++d) {
    const int16_t file = FileCoord(cx.CurrentFormation[d]);
    if (s0.Has(d) && file != 0 && file % 2 == 0) evenSet.Add(d);
  }
  if (q == 2) SidestepOutward(cx, evenSet, 1);

  if (cx.Concepts.Mirror) {
    PassThruLeftStages(cx, s0, q, linesNote);
    if (AllInColumnsOfFour(cx.CurrentFormation)) NormaliseFormation(cx);
    if (linesNote) SpreadToTwo(cx, AllDancers);
    return;
  }
  if (cx.Concepts.Couples) {
    CouplesStages(cx, s0, centreSet, q, linesNote, Hand::Couples);
    if (AllInColumnsOfFour(cx.CurrentFormation)) NormaliseFormation(cx);
    if (linesNote) SpreadToTwo(cx, s0);
    return;
  }
  PassStages(cx, s0, centreSet, q, linesNote, Hand::Right);
}

void PassThruLeft(Context& cx, DancerSet S, int16_t Quarters) {
  RunStandalone(cx, S, Quarters, Hand::Left);
}

void CouplesPassThru(Context& cx, DancerSet S, int16_t Quarters) {
  if (cx.Concepts.Mirror) {
    CouplesPassThruLeft(cx, S, Quarters);
    return;
  }
  RunStandalone(cx, S, Quarters, Hand::Couples);
}

void CouplesPassThruLeft(Context& cx, DancerSet S, int16_t Quarters) {
  RunStandalone(cx, S, Quarters, Hand::CouplesLeft);
}

void ConcentricPassThru(Context& cx, DancerSet S, int16_t Quarters) {
  const int16_t q = Quarters;
  DancerSet room;
  if (cx.Concepts.Concentric) {
    const Formation& F = cx.CurrentFormation;
    const DancerSet ends = SquareEnds(cx, F, S);
    for (int d = 1; d <= 8; ++d) {
      if (!S.Has(d) || !ends.Has(d) || IsFacingOut(cx, d, S, F)) continue;
      if (std::abs(RowCoord(F[d])) >= 3) room.Add(d);
    }
    if (!cx.Concepts.Couples) {
      Divide(cx, room);
    } else if (cx.Concepts.Mirror) {
      StepRight(cx, room, 6);
    } else {
      StepLeft(cx, room, 6);
    }
  }
  PassThru(cx, S, q);
  if (!cx.Concepts.Couples) {
    if (q == 0 || q > 2) {
      const DancerSet ends = EndsOf(cx, room);
      StepForward(cx, ends, 2);
      FrameGuard frame(cx);
      for (int d = 1; d <= 8; ++d) {
        if (!ends.Has(d)) continue;
        DancerRec& r = cx.CurrentFormation[d];
        SetFileCoord(r, Sign(FileCoord(r)));
      }
    }
    return;
  }
  if (q == 2) {
    FrameGuard frame(cx);
    for (int d = 1; d <= 8; ++d)
      if (room.Has(d)) SetRowCoord(cx.CurrentFormation[d], 0);
    return;
  }
  StepForward(cx, room, 3);
  if (cx.Concepts.Mirror) {
    StepLeft(cx, room, 6);
  } else {
    StepRight(cx, room, 6);
  }
}

void Divide(Context& cx, DancerSet S) {
  if (LooksLikeSquaredSet(cx.CurrentFormation)) {
    DancerSet others;
    for (int d = 1; d <= 8; ++d)
      if (!S.Has(d)) others.Add(d);
    PassThru(cx, others, 1);
  }
  {
    FrameGuard frame(cx);
    for (int d = 1; d <= 8; ++d) {
      if (!S.Has(d)) continue;
      DancerRec& r = cx.CurrentFormation[d];
      if (FacesNorthSouth(r.Facing)) {
        if (r.Y > 0) r.Facing = North;
        if (r.Y < 0) r.Facing = South;
      } else if (FacesEastWest(r.Facing)) {
        if (r.X > 0) r.Facing = West;
        if (r.X < 0) r.Facing = East;
      }
    }
  }
  StepArray kinds{}, counts{};
  for (int d = 1; d <= 8; ++d) {
    if (!S.Has(d)) continue;
    const DancerRec& r = cx.CurrentFormation[d];
    kinds[d] = RightwardOffset(r) > 0 ? StepToRight : StepToLeft;
    counts[d] = 2;
  }
  AnimateSteps(cx, kinds, counts);
  CloseToOne(cx, S);
}

void BlockCirculate(Context& cx, DancerSet S, int16_t n) {
  if (cx.Interp.WholeNumber) n = static_cast<int16_t>(n * 4);
  if (n == 0) n = 4;
  while (n > 0) {
    DancerSet outFacers;
    for (int d = 1; d <= 8; ++d)
      if (S.Has(d) && IsFacingOut(cx, d, S, cx.CurrentFormation)) outFacers.Add(d);
    TurnTowardPoints(cx, outFacers, cx.GroupCentres);
    if (n < 4) {
      StepForward(cx, S, 2);
    } else {
      StepForward(cx, S, 4);
      TurnTowardPoints(cx, outFacers, cx.GroupCentres);
    }
    n = static_cast<int16_t>(n - 4);
  }
}

void ResolveOverlaps(Context& cx) {
  if (AllInLinesOfFour(cx.CurrentFormation)) SpreadToTwo(cx, AllDancers);
  if (!MaySharePlaces(cx.CurrentFormation)) return;
  DancerSet overlapping;
  const Formation& F = cx.CurrentFormation;
  auto facesAgainst = [&](int a, int b) {
    return IsFacingLetter(F[a].Facing) && F[b].Facing == Opposite(F[a].Facing);
  };
  for (int a = 1; a <= 8; ++a)
    for (int b = a + 1; b <= 8; ++b) {
      if (F[a].X != F[b].X || F[a].Y != F[b].Y) continue;
      if (facesAgainst(a, b)) overlapping.Add(a);
      if (facesAgainst(b, a)) overlapping.Add(b);
    }
  if (SetSize(overlapping) == 0) return;

  // The statement's own concepts would make the pair circulate or pass left.
  const ConceptFlags saved = cx.Concepts;
  cx.Concepts.Stagger = cx.Concepts.Block = cx.Concepts.Mirror = cx.Concepts.Couples = false;
  StepBack(cx, overlapping, 2);
  PassThru(cx, overlapping, 2);
  cx.Concepts.Stagger = saved.Stagger;
  cx.Concepts.Block = saved.Block;
  cx.Concepts.Mirror = saved.Mirror;
  cx.Concepts.Couples = saved.Couples;

  DancerSet even;
  for (int d = 1; d <= 8; ++d)
    if (overlapping.Has(d) && FileCoord(cx.CurrentFormation[d]) % 2 == 0) even.Add(d);
  SidestepOutward(cx, even, 1);
}

}  // namespace velmora
