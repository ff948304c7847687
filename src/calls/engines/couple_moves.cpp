#include "calls/engines/couple_moves.h"

#include <cstdlib>
#include <limits>

#include "engine/formation_analysis.h"
#include "engine/movement.h"
#include "engine/reference_points.h"
#include "engine/spacing.h"

namespace velmora {
namespace {

// The kind and count that carry d in a straight line to p; false when p is off its axes.
bool StraightTo(const DancerRec& d, Point p, int16_t& kind, int16_t& count) {
  const Point ahead = FacingVector(d.Facing);
  const int along = (p.X - d.X) * ahead.X + (p.Y - d.Y) * ahead.Y;
  const int across = DistanceToRight(d, p);
  if ((along != 0) == (across != 0)) return false;
  if (along != 0) {
    kind = along > 0 ? StepAhead : StepAback;
    count = static_cast<int16_t>(std::abs(along));
  } else {
    kind = across > 0 ? StepToRight : StepToLeft;
    count = static_cast<int16_t>(std::abs(across));
  }
  return true;
}

}  // namespace

void HalfSashay(Context& cx, DancerSet S) {
  const Formation& F = cx.CurrentFormation;
  // Partners are told apart from dancers left unpaired by a point no pairing can give.
  constexpr int16_t unpaired = std::numeric_limits<int16_t>::min();
  PointTable pivots;
  pivots.Items.fill(Point{unpaired, unpaired});
  ComputePivotPoints(S, pivots, F);
  // The square keeps the points found, as if they had been worked out straight into it.
  for (int d = 1; d <= 8; ++d)
    if (pivots[d].X != unpaired) cx.PivotPoints[d] = pivots[d];

  StepArray kinds{}, counts{};
  DancerSet moving{};
  for (int i = 1; i <= 8; ++i) {
    if (!S.Has(i) || moving.Has(i) || pivots[i].X == unpaired) continue;
    for (int j = i + 1; j <= 8; ++j) {
      if (!S.Has(j) || moving.Has(j) || !(pivots[i] == pivots[j])) continue;
      const Point to{F[j].X, F[j].Y}, from{F[i].X, F[i].Y};
      if (!StraightTo(F[i], to, kinds[i], counts[i]) ||
          !StraightTo(F[j], from, kinds[j], counts[j])) {
        counts[i] = counts[j] = 0;
        continue;
      }
      moving.Add(i);
      moving.Add(j);
      break;
    }
  }
  for (int d = 1; d <= 8; ++d)
    if (moving.Has(d)) cx.CurrentFormation[d].TurnMark = 'N';
  AnimateSteps(cx, kinds, counts);
}

void BendTheLine(Context& cx, DancerSet S) {
  // Lines two units apart would meet while their halves wheel; standing them four apart lets
  // every half land on the odd spots of its new line.
  if (AllInLinesOfFour(cx.CurrentFormation)) SpreadToTwo(cx, S);
  const Formation& F = cx.CurrentFormation;

  StepArray kinds{}, counts{}, turns{}, turnCounts{};
  for (int i = 1; i <= 8; ++i) {
    if (!S.Has(i)) continue;
    int lineSize = 0, lineSum = 0;
    for (int j = 1; j <= 8; ++j) {
      if (!S.Has(j) || !SameAxis(F[i].Facing, F[j].Facing)) continue;
      if (RowCoord(F[j]) != RowCoord(F[i])) continue;
      ++lineSize;
      lineSum += FileCoord(F[j]);
    }
    if (lineSize < 2) continue;
    const int centre = lineSum / lineSize;
    const int side = Sign(FileCoord(F[i]) - centre);
    if (side == 0) continue;
    int halfSize = 0, halfSum = 0;
    for (int j = 1; j <= 8; ++j) {
      if (!S.Has(j) || !SameAxis(F[i].Facing, F[j].Facing)) continue;
      if (RowCoord(F[j]) != RowCoord(F[i]) || Sign(FileCoord(F[j]) - centre) != side) continue;
      ++halfSize;
      halfSum += FileCoord(F[j]);
    }
    const int halfCentre = halfSum / halfSize;
    const int fromHalfCentre = std::abs(FileCoord(F[i]) - halfCentre);
    kinds[i] =
        std::abs(FileCoord(F[i]) - centre) > std::abs(halfCentre - centre) ? StepAhead : StepAback;
    counts[i] = static_cast<int16_t>(fromHalfCentre);
    DancerRec onLine = F[i];
    SetFileCoord(onLine, static_cast<int16_t>(centre));
    turns[i] = TurnKindToward(F[i], Point{onLine.X, onLine.Y});
    turnCounts[i] = 1;
  }
  StepArray secondKinds = kinds, secondCounts = counts;
  AnimateSteps(cx, kinds, counts);
  AnimateTurns(cx, turns, turnCounts);
  AnimateSteps(cx, secondKinds, secondCounts);
}

}  // namespace velmora
