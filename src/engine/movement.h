// The moves every call is built from: steps, quarter turns, rotations and revolutions about
// points, couple wheels, ring steps and the composite moves made of them. Each changes
// cx.CurrentFormation; animated movers draw once per tick, jump moves once per move.
#pragma once

#include <cstdint>

#include "engine/context.h"
#include "engine/types.h"

namespace velmora {

// Step kinds of AnimateSteps (turn kinds of AnimateTurns reuse 2 and 3).
enum StepKindCode : int16_t {
  StepAhead = 0,
  StepAback = 1,
  StepToLeft = 2,
  StepToRight = 3,
  AheadTwoLeft = 4,
  AheadTwoRight = 5,
  AheadFourLeft = 8,
  AheadFourRight = 9,
  AheadOneLeft = 12,
  AheadOneRight = 13,
};
inline constexpr int16_t TurnToLeft = 2;
inline constexpr int16_t TurnToRight = 3;

// Animated movers: one tick per frame until every count is used up.
void AnimateSteps(Context& cx, StepArray& kinds, StepArray& counts);
void AnimateTurns(Context& cx, StepArray& kinds, StepArray& counts);

// Step and turn wrappers over the global step program; a count of 0 steps two units.
void StepForward(Context& cx, DancerSet S, int16_t n);
void StepBack(Context& cx, DancerSet S, int16_t n);
void StepLeft(Context& cx, DancerSet S, int16_t n);
void StepRight(Context& cx, DancerSet S, int16_t n);
// Body flow: members keep turning the way their turn mark says.
void RollTurn(Context& cx, DancerSet S, int16_t n);
void RollQuarter(Context& cx, DancerSet S, int16_t n);
void QuarterLeftInPlace(Context& cx, DancerSet S);
void QuarterRightInPlace(Context& cx, DancerSet S);
void SidestepOutward(Context& cx, DancerSet S, int16_t n);
void SidestepInward(Context& cx, DancerSet S, int16_t n);
void SlideTowardPivot(Context& cx, DancerSet S, int16_t n);
void CloseUpPairs(Context& cx, DancerSet S);

// Quarter rotations, jump moves. About Pts while Split is set, otherwise about the origin.
void RotateRightAbout(Context& cx, DancerSet S, const PointTable& Pts);
void RotateLeftAbout(Context& cx, DancerSet S, const PointTable& Pts);
void RotateLeftAboutPoints(Context& cx, DancerSet S, const PointTable& Pts);
void RotateRightAboutPivots(Context& cx, DancerSet S);
// Each member revolves n quarters about its point, turning toward the side the point is on.
void RevolveAboutPoints(Context& cx, DancerSet S, const PointTable& Pts, int16_t n);

// The turn kind (TurnToLeft or TurnToRight) of a quarter toward p; a point straight ahead or
// behind turns N and E facers right and S and W facers left.
int16_t TurnKindToward(const DancerRec& d, Point p);
void TurnTowardPoints(Context& cx, DancerSet S, const PointTable& Pts);
void TurnAwayFromPoints(Context& cx, DancerSet S, const PointTable& Pts);
// Records the members in cx.FaceMarks, then turns them toward cx.PivotPoints.
void MarkAndTurnTowardPivots(Context& cx, DancerSet S);

// Couples (two members sharing pivot point and line centre) wheel as a unit.
void CouplesWheelIn(Context& cx, DancerSet S);
void CouplesWheelOut(Context& cx, DancerSet S);
void CouplesWheelToLines(Context& cx, DancerSet S);

// One spot round the ring (+-1, +-2), (+-2, +-1); dancers off the ring stay.
void RingStepClockwise(Context& cx);
void RingStepCounterclockwise(Context& cx);

// Pts receives the pivot points of S.
void RingOrPivotRevolve(Context& cx, DancerSet S, PointTable& Pts, int16_t n);
// n is the body-flow count of the roll in the middle of the wheel (callers pass 1).
void CouplesRollQuarter(Context& cx, DancerSet S, int16_t n = 1);
void PassByPivots(Context& cx, DancerSet S, const PointTable& Pts);
void PeelAroundPoints(Context& cx, DancerSet S, const PointTable& Pts);

void PhantomColumnCirculate(Context& cx, DancerSet S, int16_t n);
void MarkPhantomMode(Context& cx);

}  // namespace velmora
