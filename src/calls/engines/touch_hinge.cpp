#include "calls/engines/touch_hinge.h"

#include <cstdlib>

#include "calls/engines/pass_thru.h"
#include "engine/formation_analysis.h"
#include "engine/movement.h"
#include "engine/recognisers.h"
#include "engine/reference_points.h"
#include "engine/spacing.h"

namespace velmora {
namespace {

bool OnAxis(const DancerRec& d) { return d.X == 0 || d.Y == 0; }

// Sets the row coordinate of every dancer picked by pick(before, d) to value(row), as one jump.
void ReshapeRows(Context& cx, auto&& pick, auto&& value) {
  FrameGuard frame(cx);
  const Formation before = cx.CurrentFormation;
  for (int d = 1; d <= 8; ++d) {
    if (!pick(before, d)) continue;
    DancerRec& r = cx.CurrentFormation[d];
    SetRowCoord(r, static_cast<int16_t>(value(RowCoord(r))));
  }
}

// Columns are opened out so that each pair of the column has room to turn.
int16_t OpenColumnRow(int16_t v) {
  if (v == 2 || v == -2) return Sign(v);
  if (std::abs(v) >= 3 && std::abs(v) <= 5) return Scaled(v, 6);
  return v;
}

void ComputePivotsInto(Context& cx, DancerSet S, PointTable& P) {
  ComputePivotPoints(S, P, cx.CurrentFormation);
}

void ComputeCentresInto(Context& cx, DancerSet S, PointTable& G) {
  PointTable centres{};
  ComputeGroupCentres(cx, S, centres, cx.CurrentFormation);
  G = centres;
}

void PrepareForHinge(Context& cx, DancerSet S, PointTable& P) {
  const Formation& F = cx.CurrentFormation;
  if (LongAndShortColumns(F) || AllInColumnsOfFour(F)) {
    ReshapeRows(
        cx, [](const Formation&, int) { return true; }, OpenColumnRow);
    ComputePivotsInto(cx, S, P);
  }
  bool allSingleColumns = true;
  for (int d = 1; d <= 8; ++d) allSingleColumns = allSingleColumns && ColumnCount(d, F) == 1;
  if (AllInLinesOfFour(F) && !allSingleColumns) {
    ReshapeRows(
        cx,
        [&](const Formation& f, int d) {
          const int16_t v = RowCoord(f[d]);
          return S.Has(d) && v % 2 != 0 && std::abs(v) >= 3;
        },
        [](int16_t v) { return v - Sign(v); });
  }
  if (CentreLineFarFiles(F) || AllInColumnsOfFour(F) || AllInLinesOfFour(F) || SetSize(S) > 6 ||
      !MixedLinesAndColumns(F)) {
    if (CentreLineFarRows(F)) {
      ReshapeRows(
          cx, [](const Formation& f, int d) { return LineCount(d, f) == 2; },
          [](int16_t v) { return Scaled(v, 6); });
    } else if (MixedLinesAndColumns(F) || !cx.Concepts.Siamese) {
      if (MixedAxesShape(cx, F) || LooksLikeSquaredSet(F) || ColumnsWithFourSingles(F))
        SpreadToTwo(cx, S);
    } else {
      SidestepOutward(cx, S, 2);
    }
  } else {
    ReshapeRows(
        cx, [](const Formation& f, int d) { return std::abs(RowCoord(f[d])) > 1; },
        [](int16_t v) { return Scaled(v, 4); });
  }
  const DancerSet corners =
      Members(S, [&](int d) { return std::abs(F[d].X * F[d].Y) == 1 && P[d].X * P[d].Y == 0; });
  if (SetSize(corners) > 0) SpreadToTwo(cx, corners);
  ComputePivotsInto(cx, S, P);
}

// Whether d and the three other members of S round its line centre all face d's way.
bool InLineFacingOneWay(const Formation& F, DancerSet S, const PointTable& centres, int d) {
  int members = 0;
  for (int e = 1; e <= 8; ++e) {
    if (!S.Has(e) || !(centres[e] == centres[d])) continue;
    if (F[e].Facing != F[d].Facing || !IsAbreast(F[d], F[e])) return false;
    ++members;
  }
  return members == 4;
}

// A couple of a line facing one way hinges as one dancer of a couple does: it wheels a quarter
// toward the line centre about its own middle and steps two units forward and two to the left
// (to the right with Mirror on).
void HingeCouplesOfOneWayLine(Context& cx, DancerSet S, const PointTable& centres) {
  FrameGuard frame(cx);
  const Formation before = cx.CurrentFormation;
  for (int d = 1; d <= 8; ++d) {
    if (!S.Has(d)) continue;
    const DancerRec& old = before[d];
    const int toCentre = DistanceToRight(old, centres[d]);
    const Point right = RightHand(old.Facing);
    const int side = -Sign(toCentre);
    const Point middle{static_cast<int16_t>(centres[d].X + 2 * side * right.X),
                       static_cast<int16_t>(centres[d].Y + 2 * side * right.Y)};
    const int offset = -DistanceToRight(old, middle);
    DancerRec& r = cx.CurrentFormation[d];
    r.Facing = toCentre > 0 ? TurnRight(old.Facing) : TurnLeft(old.Facing);
    const Point across = RightHand(r.Facing), ahead = FacingVector(r.Facing);
    const Point step = cx.Concepts.Mirror ? across : LeftHand(r.Facing);
    r.X = static_cast<int16_t>(middle.X + offset * across.X + 2 * (ahead.X + step.X));
    r.Y = static_cast<int16_t>(middle.Y + offset * across.Y + 2 * (ahead.Y + step.Y));
  }
}

// Lines that turned onto one another slide apart, each along its new axis away from the
// centre of the square, the way a box of mini-waves hinges into one wave.
void SlideApartWhereLinesMet(Context& cx, DancerSet S, const PointTable& centres) {
  const Formation& F = cx.CurrentFormation;
  bool met = false;
  for (int a = 1; a <= 8; ++a)
    for (int b = 1; b <= 8; ++b)
      met = met || (a != b && S.Has(a) && F[a].X == F[b].X && F[a].Y == F[b].Y);
  if (!met) return;
  FrameGuard frame(cx);
  for (int d = 1; d <= 8; ++d) {
    if (!S.Has(d)) continue;
    DancerRec& r = cx.CurrentFormation[d];
    const int16_t away = FacesEastWest(r.Facing) ? centres[d].Y : centres[d].X;
    SetFileCoord(r, static_cast<int16_t>(FileCoord(r) + Scaled(away, 2)));
  }
}

// Each couple turns a quarter about the point beside it, its line centre, as one unit.
void CouplesHinge(Context& cx, DancerSet S, int16_t q) {
  if (cx.Concepts.Tandem) {
    cx.Concepts.Split = true;
    for (int16_t i = 0; i < q; ++i) RotateRightAbout(cx, S, cx.LineCentres);
    return;
  }
  for (int16_t i = 0; i < q; ++i) {
    const Formation start = cx.CurrentFormation;
    if (!cx.Concepts.Concentric) ComputeLineCentres(S, cx.LineCentres, cx.CurrentFormation);
    const PointTable centres = cx.LineCentres;
    const DancerSet oneWay =
        Members(S, [&](int d) { return InLineFacingOneWay(cx.CurrentFormation, S, centres, d); });
    DancerSet twoFaced = S;
    for (int d = 1; d <= 8; ++d)
      if (oneWay.Has(d)) twoFaced.Remove(d);
    if (SetSize(twoFaced) > 0) RevolveAboutPoints(cx, twoFaced, centres, 1);
    if (SetSize(oneWay) > 0) HingeCouplesOfOneWayLine(cx, oneWay, centres);
    SlideApartWhereLinesMet(cx, S, centres);
    ComputeCentresInto(cx, S, cx.GroupCentres);
    ComputePivotPoints(S, cx.PivotPoints, cx.CurrentFormation);
    if (cx.Concepts.Concentric) {
      const DancerSet outer = Members(S, [&](int d) {
        const Point p = cx.PivotPoints[d];
        return p.X * p.X + p.Y * p.Y > 16;
      });
      SidestepOutward(cx, outer, 6);
      FrameGuard frame(cx);
      for (int d = 1; d <= 8; ++d)
        if (outer.Has(d)) SetRowCoord(cx.CurrentFormation[d], 0);
    }
    FrameGuard frame(cx);
    for (int d = 1; d <= 8; ++d) cx.CurrentFormation[d].TurnMark = start[d].TurnMark;
  }
  SpreadToTwo(cx, S);
}

void PlainHinge(Context& cx, DancerSet S, PointTable& P, int16_t q, bool centreLine) {
  const Formation& F = cx.CurrentFormation;
  if (SetSize(S) == 6 && MostlyColumns(F)) {
    {
      FrameGuard frame(cx);
      const Formation before = cx.CurrentFormation;
      for (int d = 1; d <= 8; ++d) {
        DancerRec& r = cx.CurrentFormation[d];
        if (ColumnCount(d, before) != 1) {
          SetRowCoord(r, static_cast<int16_t>(RowCoord(r) * 2));
        } else if (!centreLine) {
          if (FileCoord(r) != 0) {
            SetFileCoord(r, Scaled(FileCoord(r), 7));
          } else {
            SetRowCoord(r, Scaled(RowCoord(r), 7));
          }
        }
      }
    }
    ComputePivotsInto(cx, S, P);
  }
  if (NeedsOutsideSpread(F)) {
    SpreadOutsides(cx);
    ComputePivotsInto(cx, S, P);
  }
  for (int16_t i = 0; i < q; ++i) {
    DancerSet couples, waves;
    for (int a = 1; a <= 8; ++a)
      for (int b = 1; b <= 8; ++b) {
        if (a == b || !S.Has(a) || !S.Has(b) || !(P[a] == P[b])) continue;
        if (!SameAxis(F[a].Facing, F[b].Facing)) continue;
        if (F[a].Facing == F[b].Facing) {
          couples.Add(a);
        } else {
          waves.Add(a);
        }
      }
    if (SetSize(couples) > 0) {
      const bool tidy = cx.SuppressTidy;
      cx.SuppressTidy = true;
      TurnTowardPoints(cx, couples, P);
      cx.SuppressTidy = tidy;
      FrameGuard frame(cx);
      for (int d = 1; d <= 8; ++d) {
        if (!couples.Has(d)) continue;
        DancerRec& r = cx.CurrentFormation[d];
        const Point ahead = FacingVector(r.Facing);
        const Point side = cx.Concepts.Mirror ? RightHand(r.Facing) : LeftHand(r.Facing);
        r.X = static_cast<int16_t>(r.X + ahead.X + side.X);
        r.Y = static_cast<int16_t>(r.Y + ahead.Y + side.Y);
      }
    }
    if (SetSize(waves) > 0) RevolveAboutPoints(cx, waves, P, 1);
  }
}

void TidyAfterPlainHinge(Context& cx, DancerSet S, bool centreLine) {
  const Formation& F = cx.CurrentFormation;
  if (NeedsOutsideSpread(F) || CentreLineFarRows(F)) return;
  if (SetSize(S) == 4 && centreLine && !CentreLineOnAxis(F) && !IsThar(F)) {
    CloseToOne(cx, S);
    if (MixedLinesAndColumns(F)) TidyMixedFormation(cx);
    return;
  }
  if (!DiagonalQuadrants(F) && !AllInColumnsOfFour(F)) SpreadToTwo(cx, S);
  if (AllInLinesOfFour(F)) SpreadToTwo(cx, AllDancers);
  if (AllInColumnsOfFour(F)) NormaliseFormation(cx);
  if (ColumnsAroundCentreLine(F)) ShapeLinesOnOneAxis(cx);
  if ((CentreLineOnAxis(F) || DiagonalQuadrants(F)) && SetSize(S) < 5) SpreadToTwo(cx, S);
}

void FinishHinge(Context& cx) {
  const Formation& F = cx.CurrentFormation;
  if (IsThar(F)) AdjustToThar(cx);
  if (!MostlyColumns(F)) return;
  int k = 8;
  for (int d = 1; d <= 8; ++d)
    if (LineCount(d, F) >= 3) {
      k = d;
      break;
    }
  if (!OnAxis(F[k]) && k != 8) return;
  ReshapeRows(
      cx, [](const Formation& f, int d) { return !OnAxis(f[d]); },
      [](int16_t v) { return Scaled(v, 2); });
}

}  // namespace

void Hinge(Context& cx, DancerSet S, PointTable& P, int16_t Quarters) {
  const int16_t q = Quarters == 0 ? 1 : Quarters;
  const bool centreLine = ColumnsAroundCentreLine(cx.CurrentFormation);
  PrepareForHinge(cx, S, P);

  if (cx.Concepts.Tandem || cx.Concepts.Siamese) {
    const bool farFiles = CentreLineFarFiles(cx.CurrentFormation);
    ComputeCentresInto(cx, S, cx.GroupCentres);
    cx.Concepts.Split = true;
    RevolveAboutPoints(cx, S, cx.GroupCentres, q);
    if (farFiles) SidestepInward(cx, S, 2);
  } else if (cx.Concepts.Couples) {
    CouplesHinge(cx, S, q);
    // Only S closes up: active dancers outside S were not moved by the hinge.
    if (AllInLinesOfFour(cx.CurrentFormation)) CloseToOne(cx, S);
    SpreadToTwo(cx, S);
  } else {
    PlainHinge(cx, S, P, q, centreLine);
    TidyAfterPlainHinge(cx, S, centreLine);
  }
  FinishHinge(cx);
}

void Touch(Context& cx, DancerSet S, PointTable& P, PointTable& G, int16_t Quarters) {
  const int16_t q = Quarters;
  if (cx.Concepts.Block) {
    if (q % 2 == 0) return;
    PassThru(cx, S, 4);
    if (cx.Concepts.Mirror) {
      QuarterLeftInPlace(cx, S);
    } else {
      QuarterRightInPlace(cx, S);
    }
    ComputePivotsInto(cx, S, P);
    if (q > 1) RevolveAboutPoints(cx, S, P, static_cast<int16_t>(q - 1));
    return;
  }

  const bool givesBackActive = cx.ActiveDancers == S;
  const DancerSet saved = S;
  const Formation& F = cx.CurrentFormation;
  bool centreLine = false;
  if (AllInColumnsOfFour(F)) {
    NormaliseFormation(cx);
  } else if (MixedLinesAndColumns(F)) {
    TidyMixedFormation(cx);
  } else if (AllInLinesOfFour(F)) {
    CloseToOne(cx, S);
  } else if (ColumnsAroundCentreLine(F)) {
    centreLine = true;
    ReshapeRows(
        cx, [](const Formation& f, int d) { return LineCount(d, f) < 3; },
        [](int16_t v) { return Scaled(v, 2); });
  } else {
    PassThru(cx, S, 1);
  }

  DancerSet passers = saved;
  if (!cx.Concepts.Concentric && !LooksLikeSquaredSet(F))
    passers = Members(passers, [&](int d) { return FacingDancerAhead(d, F); });
  if (cx.Concepts.Concentric) {
    ConcentricPassThru(cx, passers, 2);
  } else {
    PassThru(cx, passers, 2);
  }
  if (q % 2 == 0 && DiagonalQuadrants(F)) CompactGroups(cx);

  ComputePivotsInto(cx, passers, P);
  ComputeCentresInto(cx, passers, G);
  if (q != 0) Hinge(cx, passers, P, q);

  if (ColumnsAroundCentreLine(F)) ShapeLinesOnOneAxis(cx);
  if (DiagonalQuadrants(F)) {
    ComputeCentresInto(cx, AllDancers, G);
    CompactGroups(cx);
  }
  if (centreLine && q % 2 == 0) SpreadToTwo(cx, saved);
  if (givesBackActive) cx.ActiveDancers = saved;
}

void Extend(Context& cx, DancerSet S) {
  const Formation& F = cx.CurrentFormation;
  if (!ColumnsFacingIn(F)) {
    int first = 8;
    for (int d = 1; d <= 8; ++d)
      if (LineCount(d, F) == 4 && !(HasRightNeighbour(d, F) && HasLeftNeighbour(d, F))) {
        first = d;
        break;
      }
    if (HasLeftNeighbour(first, F)) cx.Concepts.Mirror = true;
    if (ColumnsAroundCentreLine(F)) {
      ReshapeRows(
          cx, [](const Formation& f, int d) { return !OnAxis(f[d]); },
          [](int16_t v) { return Scaled(v, 3); });
    }
    const DancerSet lines = Members(S, [&](int d) { return LineCount(d, F) == 4; });
    ComputeCentresInto(cx, lines, cx.GroupCentres);
    PassThru(cx, lines, 4);
    NormaliseFormation(cx);
    ComputeCentresInto(cx, S, cx.GroupCentres);
    ComputePivotPoints(S, cx.PivotPoints, F);
    if (ColumnsFacingOut(F)) return;
  }
  PassThru(cx, S, 2);
  if (!ColumnsFacingIn(F) && !ColumnsFacingOut(F)) SpreadToTwo(cx, AllDancers);
}

}  // namespace velmora
