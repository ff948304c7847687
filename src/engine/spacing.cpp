#include "engine/spacing.h"

#include <cstdlib>

#include "engine/formation_analysis.h"
#include "engine/recognisers.h"
#include "engine/reference_points.h"

namespace velmora {
namespace {

int16_t Halved(int v) { return static_cast<int16_t>(v / 2); }
bool IsEven(int v) { return v % 2 == 0; }
// One unit farther from 0; 0 stays.
int16_t AwayFromZero(int v) { return static_cast<int16_t>(v + Sign(v)); }

// Every query of an operation looks at the square as it was before the operation began.
struct Reshape {
  explicit Reshape(Context& cx)
      : frame(cx), Before(cx.CurrentFormation), After(cx.CurrentFormation) {}
  FrameGuard frame;
  const Formation Before;
  Formation& After;
};

void SetRowsTo(Context& cx, DancerSet S, int k) {
  FrameGuard frame(cx);
  // A dancer's new row depends on its own old row alone, so the square needs no copy.
  for (int d = 1; d <= 8; ++d) {
    if (!S.Has(d)) continue;
    DancerRec& m = cx.CurrentFormation[d];
    SetRowCoord(m, Scaled(RowCoord(m), k));
  }
}

bool FacingsOnOneAxis(const Formation& F) {
  return AllFacingsIn(FacingSet::NS, F) || AllFacingsIn(FacingSet::EW, F);
}

}  // namespace

void CloseToOne(Context& cx, DancerSet S) { SetRowsTo(cx, S, 1); }

void SpreadToTwo(Context& cx, DancerSet S) { SetRowsTo(cx, S, 2); }

void PullToCentreBox(Context& cx, DancerSet S) {
  Reshape r(cx);
  for (int d = 1; d <= 8; ++d) {
    if (!S.Has(d)) continue;
    DancerRec& m = r.After[d];
    if (m.X * m.Y != 0) {
      m.X = Sign(m.X);
      m.Y = Sign(m.Y);
    } else {
      m.X = Scaled(m.X, 3);
      m.Y = Scaled(m.Y, 3);
    }
  }
}

void AdjustToThar(Context& cx) {
  Reshape r(cx);
  const DancerSet ends = SquareEnds(cx, r.Before);
  for (int d = 1; d <= 8; ++d) {
    const int k = ends.Has(d) ? 3 : 1;
    r.After[d].X = Scaled(r.Before[d].X, k);
    r.After[d].Y = Scaled(r.Before[d].Y, k);
  }
}

void MakeLinesAdjust(Context& cx) {
  ComputePivotPoints(AllDancers, cx.PivotPoints, cx.CurrentFormation);
  SpreadToTwo(cx, AllDancers);
}

void SquareUp(Context& cx) {
  Reshape r(cx);
  for (int d = 1; d <= 8; ++d) {
    DancerRec& m = r.After[d];
    const int16_t side = FileCoord(m) > 0 ? 1 : -1;
    switch (m.Facing) {
      case North:
        m.X = side, m.Y = 3;
        break;
      case South:
        m.X = side, m.Y = -3;
        break;
      case East:
        m.X = -3, m.Y = side;
        break;
      case West:
        m.X = 3, m.Y = side;
        break;
      default:
        break;
    }
  }
}

void SnapLineSpacing(Context& cx) {
  Reshape r(cx);
  const DancerSet ends = SquareEnds(cx, r.Before);
  for (int d = 1; d <= 8; ++d) {
    const int k = ends.Has(d) ? 3 : 1;
    SetFileCoord(r.After[d], Scaled(FileCoord(r.Before[d]), k));
  }
}

void ShapeLinesOnOneAxis(Context& cx) {
  if (!FacingsOnOneAxis(cx.CurrentFormation)) return;
  Reshape r(cx);
  for (int d = 1; d <= 8; ++d) {
    if (LineCount(d, r.Before) == 4) continue;
    SetRowCoord(r.After[d], Scaled(RowCoord(r.Before[d]), 3));
    SetFileCoord(r.After[d], Sign(FileCoord(r.Before[d])));
  }
}

void FlattenShortLines(Context& cx) {
  Reshape r(cx);
  for (int d = 1; d <= 8; ++d) {
    const DancerRec& m = r.Before[d];
    if (LineCount(d, r.Before) < 3 && m.X != 0 && m.Y != 0)
      SetRowCoord(r.After[d], Scaled(RowCoord(m), 2));
  }
}

void SpreadOutsides(Context& cx) {
  Reshape r(cx);
  for (int d = 1; d <= 8; ++d) {
    if (IsNearCentre(d, r.Before)) continue;
    if (LineCount(d, r.Before) == 4)
      SetFileCoord(r.After[d], Scaled(FileCoord(r.Before[d]), 7));
    else
      SetRowCoord(r.After[d], Scaled(RowCoord(r.Before[d]), 4));
  }
}

void PushActiveLinesToFour(Context& cx) {
  if (LineCount(1, cx.CurrentFormation) == 8) return;
  Reshape r(cx);
  for (int d = 1; d <= 8; ++d)
    if (ActiveLineCount(d, cx.ActiveDancers, r.Before) > 0)
      SetRowCoord(r.After[d], Scaled(RowCoord(r.Before[d]), 4));
}

void PushOutFromGroupCentres(Context& cx, DancerSet S) {
  Reshape r(cx);
  for (int d = 1; d <= 8; ++d) {
    if (!S.Has(d)) continue;
    const Point g = cx.GroupCentres[d];
    DancerRec& m = r.After[d];
    if (std::abs(m.X - g.X) <= 1 && std::abs(m.Y - g.Y) <= 1) continue;
    if (FacesNorthSouth(m.Facing))
      m.X = static_cast<int16_t>(g.X + Scaled(m.X - g.X, 3));
    else if (FacesEastWest(m.Facing))
      m.Y = static_cast<int16_t>(g.Y + Scaled(m.Y - g.Y, 3));
  }
}

void NormaliseFormation(Context& cx) {
  FrameGuard frame(cx);
  Formation& F = cx.CurrentFormation;
  if (DiagonalQuadrants(F)) {
    for (int d = 1; d <= 8; ++d)
      if (std::abs(RowCoord(F[d])) >= 4) SetRowCoord(F[d], Scaled(RowCoord(F[d]), 8));
  }
  // Dancer by dancer: whether a row still needs nudging depends on the dancers already moved.
  for (int d = 1; d <= 8; ++d) {
    DancerRec& m = F[d];
    SetFileCoord(m, Sign(FileCoord(m)));
    int16_t v = RowCoord(m);
    if (IsEven(v) || std::abs(v) > 4) v = Halved(v);
    SetRowCoord(m, v);
    if (IsEven(v) && !DiagonalQuadrants(F)) SetRowCoord(m, AwayFromZero(v));
  }
  if (!DiagonalQuadrants(F)) return;
  bool someoneNearCentre = false;
  for (int d = 1; d <= 8; ++d) someoneNearCentre = someoneNearCentre || IsNearCentre(d, F);
  if (!someoneNearCentre) return;
  for (int d = 1; d <= 8; ++d)
    if (!IsEven(RowCoord(F[d]))) SetRowCoord(F[d], AwayFromZero(RowCoord(F[d])));
}

void TidyMixedFormation(Context& cx) {
  Reshape r(cx);
  const int mx = MaxAbsX(r.Before), my = MaxAbsY(r.Before);
  const DancerSet ends = SquareEnds(cx, r.Before);
  for (int d = 1; d <= 8; ++d) {
    if (!ends.Has(d)) continue;
    int16_t& c = mx > my ? r.After[d].X : r.After[d].Y;
    if (IsEven(c) && c != 0) c = Scaled(c, 3);
  }
  if (mx == my) return;
  for (int d = 1; d <= 8; ++d) {
    int16_t& across = mx > my ? r.After[d].Y : r.After[d].X;
    int16_t& along = mx > my ? r.After[d].X : r.After[d].Y;
    across = Sign(across);
    if (IsEven(along)) along = Halved(along);
    if (IsEven(along)) along = along == 0 ? int16_t{-1} : AwayFromZero(along);
  }
}

void CompactGroups(Context& cx) {
  const Formation F = cx.CurrentFormation;
  ComputeGroupCentres(cx, AllDancers, cx.GroupCentres, F);
  if (AllInLinesOfFour(F)) {
    ComputeLineCentres(AllDancers, cx.LineCentres, F);
    const PointTable old = cx.LineCentres;
    Reshape r(cx);
    for (int d = 1; d <= 8; ++d) {
      Point& c = cx.LineCentres[d];
      c = {Scaled(c.X, 2), Scaled(c.Y, 2)};
      DancerRec& m = r.After[d];
      if (FacesNorthSouth(m.Facing))
        m.X = static_cast<int16_t>(m.X + c.X - old[d].X);
      else if (FacesEastWest(m.Facing))
        m.Y = static_cast<int16_t>(m.Y + c.Y - old[d].Y);
    }
    return;
  }
  const PointTable old = cx.GroupCentres;
  Reshape r(cx);
  for (int d = 1; d <= 8; ++d) {
    Point& c = cx.GroupCentres[d];
    if (std::abs(c.X) > 2) c.X = Scaled(c.X, 2);
    if (std::abs(c.Y) > 2) c.Y = Scaled(c.Y, 2);
    DancerRec& m = r.After[d];
    if (m.X != old[d].X) m.X = static_cast<int16_t>(Sign(m.X - old[d].X) + c.X);
    if (m.Y != old[d].Y) m.Y = static_cast<int16_t>(Sign(m.Y - old[d].Y) + c.Y);
  }
}

}  // namespace velmora
