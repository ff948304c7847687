#include "calls/thru_chain_pass.h"

#include "calls/ends_and_centres.h"
#include "calls/engines/pass_thru.h"
#include "calls/registration.h"
#include "engine/formation_analysis.h"
#include "engine/movement.h"
#include "engine/recognisers.h"
#include "engine/reference_points.h"
#include "engine/spacing.h"
#include "engine/square_state.h"

namespace velmora {
namespace {

bool FacingsOnOneAxis(DancerSet s, const Formation& f) {
  return ActiveFacingsIn(s, FacingSet::NS, f) || ActiveFacingsIn(s, FacingSet::EW, f);
}

// The dancers of w who face somebody two units ahead; the group centres follow when some
// dropped out.
DancerSet KeepFacingAhead(Context& cx, DancerSet w) {
  const DancerSet facing =
      Members(w, [&](int d) { return FacingDancerAhead(d, cx.CurrentFormation); });
  if (SetSize(facing) != SetSize(w))
    ComputeGroupCentres(cx, facing, cx.GroupCentres, cx.CurrentFormation);
  return facing;
}

void PassOrConcentric(Context& cx, DancerSet s, int16_t quarters) {
  if (cx.Concepts.Concentric)
    ConcentricPassThru(cx, s, quarters);
  else
    PassThru(cx, s, quarters);
}

// Couples turn left about the points between them (the courtesy turn), quarters times.
void TurnCouplesLeft(Context& cx, DancerSet s, const PointTable& points, int16_t quarters) {
  cx.Concepts.Split = true;
  for (int16_t i = 0; i < quarters; ++i) RotateLeftAbout(cx, s, points);
}

bool Moved(const Formation& before, const Formation& now, int d) {
  return now[d].X != before[d].X || now[d].Y != before[d].Y;
}

// The dancers of s who found somebody to pass, after passing by the amount.
DancerSet PassAndKeepPaired(Context& cx, DancerSet s, int16_t quarters) {
  cx.GroupCentres = OriginPoints;
  PassOrConcentric(cx, s, quarters);
  return Members(s, [&](int d) { return cx.Pass.Paired[d] != 0; });
}

void TurnAboutCentreOfSquare(Context& cx, DancerSet s, bool toward) {
  cx.GroupCentres = OriginPoints;
  if (toward)
    TurnTowardPoints(cx, s, cx.GroupCentres);
  else
    TurnAwayFromPoints(cx, s, cx.GroupCentres);
}

// PASS THE OCEAN, or with `sea` PASS THE SEA: pass, face, step to a wave, by parts.
void PassToAWave(Context& cx, DancerSet s, int16_t parts, bool sea) {
  const int16_t n = parts == 0 ? 3 : parts;
  cx.Pass.Paired = ByteFlags{};
  if (n >= 1) {
    PassOrConcentric(cx, s, 4);
    if (sea) s = Members(s, [&](int d) { return cx.Pass.Paired[d] != 0; });
  }
  if (n >= 2) {
    if (cx.Concepts.Concentric)
      cx.GroupCentres = OriginPoints;
    else
      ComputeGroupCentres(cx, s, cx.GroupCentres, cx.CurrentFormation);
    TurnTowardPoints(cx, s, cx.GroupCentres);
  }
  if (n >= 3) {
    if (sea) cx.Concepts.Mirror = true;
    PassOrConcentric(cx, s, 2);
  }
  ClearTurnMarks(cx);
  if (MostlyColumns(cx.CurrentFormation)) FlattenShortLines(cx);
}

// GRAND SQUARE counted in beats: each side is three beats of walking and one of turning to the
// centre of the square; the beats running out stop the call where they end.
class GrandSquareWalk {
 public:
  GrandSquareWalk(Context& cx, DancerSet s, int16_t beats) : cx_(cx), s_(s), n_(beats) {
    cx_.GroupCentres = OriginPoints;
  }

  // Three sides, each a walk and a turn; false when the beats ran out.
  bool ThreeSides() {
    for (int side = 0; side < 3; ++side) {
      Walk(false);
      if (n_ <= 0) return false;
      TurnTowardPoints(cx_, s_, cx_.GroupCentres);
      if (n_ == 1) return false;
      --n_;
    }
    return true;
  }

  // The fourth side's walk; the reverse that follows takes no beat.
  bool FourthSide() {
    Walk(false);
    return n_ > 1;
  }

  void LastSide() {
    Walk(true);
    if (n_ == 0) return;
    for (int d = 1; d <= 8; ++d) cx_.Steps.StepCount[d] = s_.Has(d) ? 1 : 0;
    AnimateSteps(cx_, cx_.Steps.StepKind, cx_.Steps.StepCount);
    const DancerSet faced = Members(AllDancers, [&](int d) { return cx_.FaceMarks[d] != 0; });
    TurnTowardPoints(cx_, faced, cx_.GroupCentres);
    cx_.FaceMarks = ByteFlags{};
  }

 private:
  // Dancers who have somebody ahead back away, the others walk forward; the last side's
  // beats make half as many units.
  void Walk(bool halved) {
    const Formation& f = cx_.CurrentFormation;
    bool lines = false;
    for (int d = 1; d <= 8; ++d) lines = lines || LineCount(d, f) == 4;
    cx_.Steps = StepProgram{};
    for (int d = 1; d <= 8; ++d) {
      const bool ahead = lines ? FacingDancerAhead(d, f) : HasDancerAhead(d, f);
      cx_.Steps.StepKind[d] = ahead ? StepAback : StepAhead;
    }
    int16_t walked = 0;
    for (; walked < 3 && n_ > 0; ++walked) --n_;
    const int16_t units = halved ? (walked >= 2 ? 1 : 0) : (walked == 3 ? 2 : walked == 2 ? 1 : 0);
    const StepArray kinds = cx_.Steps.StepKind;
    for (int d = 1; d <= 8; ++d)
      if (s_.Has(d)) cx_.Steps.StepCount[d] = units;
    AnimateSteps(cx_, cx_.Steps.StepKind, cx_.Steps.StepCount);
    cx_.Steps.StepKind = kinds;
  }

  Context& cx_;
  DancerSet s_;
  int16_t n_;
};

}  // namespace

void SquareThru(Context& cx, DancerSet s, int16_t hands) {
  ConceptFlags& c = cx.Concepts;
  int16_t n = hands == 0 ? 4 : hands;
  const DancerSet s0 = s;

  // Four dancers of a squared set facing both ways (heads and sides together) first move round
  // the ring so that each faces another.
  if (!FacingsOnOneAxis(s, cx.CurrentFormation) && SetSize(s) == 4 &&
      LooksLikeSquaredSet(cx.CurrentFormation)) {
    const DancerSet active = cx.ActiveDancers;
    cx.ActiveDancers = AllDancers;
    SpreadToTwo(cx, cx.ActiveDancers);
    RingStepClockwise(cx);
    SquareUp(cx);
    cx.ActiveDancers = active;
  }

  // The walk-up is the same for either hand.
  const bool mirror = c.Mirror;
  c.Mirror = false;
  if (!c.Block && !c.Stagger) PassThru(cx, s, 1);
  c.Mirror = mirror;

  const bool filter = !c.Block && !c.Concentric && !c.Stagger;
  DancerSet w = s;
  if (filter && !c.Split) w = KeepFacingAhead(cx, w);

  const bool block = c.Block;
  const bool stagger = c.Stagger;
  if (stagger) {
    c.Block = false;
    w = s;
  }

  for (; n > 1; --n) {
    if (c.Concentric) {
      ConcentricPassThru(cx, w, 4);
      cx.GroupCentres = OriginPoints;
    } else {
      PassThru(cx, w, 4);
      if (!stagger) ComputeGroupCentres(cx, w, cx.GroupCentres, cx.CurrentFormation);
    }
    c.Mirror = !c.Mirror;  // hands alternate
    if (c.Split) {
      // The first pair face out to the dancers beside them, and all eight go on.
      TurnAwayFromPoints(cx, w, cx.GroupCentres);
      w = AllDancers;
      ComputeGroupCentres(cx, w, cx.GroupCentres, cx.CurrentFormation);
      c.Split = false;
    } else {
      TurnTowardPoints(cx, w, cx.GroupCentres);
    }
    if (stagger) {
      c.Stagger = !c.Stagger;
      c.Block = !c.Block;
    }
    if (c.Funny) {
      w = s0;
      if (filter && !c.Split) w = KeepFacingAhead(cx, w);
    }
  }

  PassOrConcentric(cx, w, c.ToAWave ? 2 : 4);
  c.Stagger = stagger;
  c.Block = block;
}

void SlideThru(Context& cx, DancerSet s) {
  Formation& f = cx.CurrentFormation;
  if (AllInColumnsOfFour(f) && !DiagonalQuadrants(f)) NormaliseFormation(cx);
  if (MixedLinesAndColumns(f) && !DiagonalQuadrants(f)) TidyMixedFormation(cx);
  if (LinesFacingIn(cx, f)) CloseToOne(cx, s);
  if (MostlyColumns(f) && !DiagonalQuadrants(f)) {
    FrameGuard frame(cx);
    const Formation before = f;
    for (int d = 1; d <= 8; ++d)
      if (LineCount(d, before) < 3) SetRowCoord(f[d], Scaled(RowCoord(f[d]), 2));
  }
  if (LooksLikeSquaredSet(f)) PassThru(cx, s, 1);

  const auto facingAhead = [&](int d) { return FacingDancerAhead(d, cx.CurrentFormation); };
  DancerSet w = cx.Session.PhantomOn ? s : Members(s, facingAhead);
  if (SetSize(w) == 0) {
    PassThru(cx, s, 1);
    w = Members(s, facingAhead);
  }

  const Formation before = cx.CurrentFormation;
  PassOrConcentric(cx, w, 4);

  // Men turn right and girls left; a dancer who found nobody to pass stays as it was.
  cx.Steps = StepProgram{};
  DancerSet men, girls;
  for (int d = 1; d <= 8; ++d) {
    if (!w.Has(d)) continue;
    const bool man = cx.CurrentFormation[d].Sex == 'M';
    (man ? men : girls).Add(d);
    if (!Moved(before, cx.CurrentFormation, d)) continue;
    cx.Steps.StepCount[d] = 1;
    cx.Steps.StepKind[d] = (man != cx.Concepts.Split) ? TurnToRight : TurnToLeft;
  }
  if (cx.Concepts.Stagger) {
    cx.Steps = StepProgram{};
    if (cx.Concepts.Split) {
      QuarterRightInPlace(cx, men);
      QuarterLeftInPlace(cx, girls);
    } else {
      QuarterLeftInPlace(cx, men);
      QuarterRightInPlace(cx, girls);
    }
    return;
  }
  AnimateTurns(cx, cx.Steps.StepKind, cx.Steps.StepCount);
}

void EightChain(Context& cx, DancerSet, int16_t hands) {
  const int16_t n = hands == 0 ? 8 : hands;
  for (int16_t i = 1; i <= n; ++i) {
    ComputePivotPoints(AllDancers, cx.PivotPoints, cx.CurrentFormation);
    ComputeGroupCentres(cx, AllDancers, cx.GroupCentres, cx.CurrentFormation);
    if (i % 2 == 1) {
      PassThru(cx, AllDancers, (i == n && cx.Concepts.ToAWave) ? 2 : 4);
      continue;
    }
    // The centres pull by with the left hand while the ends turn about the point between them.
    const DancerSet outside =
        Members(AllDancers, [&](int d) { return AtOuterEdge(d, cx.CurrentFormation); });
    const DancerSet inside = Members(AllDancers, [&](int d) { return !outside.Has(d); });
    const PointTable pivots = cx.PivotPoints;
    const bool split = cx.Concepts.Split;
    PassThruLeft(cx, inside, 4);
    TurnCouplesLeft(cx, outside, pivots, 2);
    cx.Concepts.Split = split;
  }
}

void CrossTrailThru(Context& cx, DancerSet s) {
  PassOrConcentric(cx, s, 4);
  CloseUpPairs(cx, s);
}

void RightAndLeftThru(Context& cx, DancerSet s) {
  ConceptFlags& c = cx.Concepts;
  const bool squared = LooksLikeSquaredSet(cx.CurrentFormation);
  c.Mirror = false;
  const Formation before = cx.CurrentFormation;
  PassOrConcentric(cx, s, 4);
  if (SetSize(s) == 8 && squared) StepForward(cx, s, 1);
  s = Members(s, [&](int d) { return Moved(before, cx.CurrentFormation, d); });
  if (c.Concentric && AllInLinesOfFour(cx.CurrentFormation)) {
    const DancerSet ends = EndsOf(cx, s);
    StepForward(cx, ends, 2);
    FrameGuard frame(cx);
    for (int d = 1; d <= 8; ++d)
      if (ends.Has(d))
        SetFileCoord(cx.CurrentFormation[d], Sign(FileCoord(cx.CurrentFormation[d])));
  }
  ComputePivotPoints(s, cx.PivotPoints, cx.CurrentFormation);
  TurnCouplesLeft(cx, s, cx.PivotPoints, 2);
  // From a squared set the couples turn back out to the far side's home spots; they would
  // otherwise stay in the middle, level with the couples who did not take part.
  if (squared || LooksLikeSquaredSet(cx.CurrentFormation)) SquareUp(cx);
}

void CourtesyTurn(Context& cx, DancerSet s, PointTable& p, int16_t count) {
  const bool squared = LooksLikeSquaredSet(cx.CurrentFormation);
  const Formation before = cx.CurrentFormation;
  SpreadToTwo(cx, cx.ActiveDancers);
  ComputePivotPoints(s, p, cx.CurrentFormation);
  TurnCouplesLeft(cx, s, p, count == 0 ? 2 : count);
  if (!squared) return;
  // Those the spread stepped one unit forward and who did not turn step back to their places;
  // the others never moved, and stepping them back would push them off their spots.
  const DancerSet steppedIn = Members(AllDancers, [&](int d) {
    const DancerRec& was = before[d];
    const DancerRec& now = cx.CurrentFormation[d];
    const Point ahead = FacingVector(was.Facing);
    return !s.Has(d) && now.X == was.X + ahead.X && now.Y == was.Y + ahead.Y;
  });
  StepBack(cx, steppedIn, 1);
}

void DoSaDo(Context& cx, DancerSet s, int16_t amount) {
  if (AllInColumnsOfFour(cx.CurrentFormation)) NormaliseFormation(cx);
  switch (amount % 4) {
    case 1:
      PassThru(cx, s, 2);
      break;
    case 2:
      PassThru(cx, s, 4);
      break;
    case 3:
      cx.Concepts.Mirror = true;
      PassThru(cx, s, 2);
      break;
    default:  // the whole call ends where it began
      if (LooksLikeSquaredSet(cx.CurrentFormation)) PassThru(cx, s, 1);
      break;
  }
  if (ColumnsAroundCentreLine(cx.CurrentFormation)) ShapeLinesOnOneAxis(cx);
}

void PassIn(Context& cx, DancerSet s, int16_t quarters) {
  TurnAboutCentreOfSquare(cx, PassAndKeepPaired(cx, s, quarters), true);
}

void PassOut(Context& cx, DancerSet s, int16_t quarters) {
  TurnAboutCentreOfSquare(cx, PassAndKeepPaired(cx, s, quarters), false);
}

void PassTheOcean(Context& cx, DancerSet s, int16_t parts) { PassToAWave(cx, s, parts, false); }

void PassTheSea(Context& cx, DancerSet s, int16_t parts) { PassToAWave(cx, s, parts, true); }

void GrandSquare(Context& cx, DancerSet s, int16_t beats) {
  GrandSquareWalk walk(cx, s, beats == 0 ? int16_t{64} : beats);
  if (walk.ThreeSides() && walk.FourthSide() && walk.ThreeSides()) walk.LastSide();
}

namespace {

// The driver's argument pattern "ActiveDancers, CallNumber".
void RegisterWithNumber(DispatchTable& t, Call call, void (*impl)(Context&, DancerSet, int16_t)) {
  Register(t, call, [impl](Context& cx) { impl(cx, cx.ActiveDancers, cx.Interp.CallNumber); });
}

}  // namespace

void RegisterThruChainAndPass(DispatchTable& t) {
  RegisterWithNumber(t, Call::SquareThru, SquareThru);
  Register(t, Call::SlideThru, [](Context& cx) { SlideThru(cx, cx.ActiveDancers); });
  RegisterWithNumber(t, Call::EightChain, EightChain);
  Register(t, Call::CrossTrailThru, [](Context& cx) { CrossTrailThru(cx, cx.ActiveDancers); });
  Register(t, Call::RightAndLeftThru, [](Context& cx) { RightAndLeftThru(cx, cx.ActiveDancers); });
  Register(t, Call::CourtesyTurn, [](Context& cx) {
    CourtesyTurn(cx, cx.ActiveDancers, cx.PivotPoints, cx.Interp.CallNumber);
  });
  RegisterWithNumber(t, Call::DoSaDo, DoSaDo);
  RegisterWithNumber(t, Call::PassIn, PassIn);
  RegisterWithNumber(t, Call::PassOut, PassOut);
  RegisterWithNumber(t, Call::PassTheOcean, PassTheOcean);
  RegisterWithNumber(t, Call::PassTheSea, PassTheSea);
  RegisterWithNumber(t, Call::GrandSquare, GrandSquare);
}

}  // namespace velmora
