#include "engine/hand_checks.h"

#include "engine/formation_analysis.h"
#include "engine/recognisers.h"
#include "engine/reference_points.h"

namespace velmora {
namespace {

enum class PartnerTest { SameFacing, DifferentFacing, SameAxisDifferentFacing };

// Some pivot partner of a (a dancer sharing a's pivot point, both in S) passes the test.
bool SomePivotPartner(const Context& cx, int a, DancerSet S, const Formation& F, PartnerTest test) {
  if (!S.Has(a)) return false;
  for (int l = 1; l <= 8; ++l) {
    if (l == a || !S.Has(l) || !(cx.PivotPoints[l] == cx.PivotPoints[a])) continue;
    const bool same = F[l].Facing == F[a].Facing;
    switch (test) {
      case PartnerTest::SameFacing:
        if (same) return true;
        break;
      case PartnerTest::DifferentFacing:
        if (!same) return true;
        break;
      case PartnerTest::SameAxisDifferentFacing:
        if (!same && SameAxis(F[l].Facing, F[a].Facing)) return true;
        break;
    }
  }
  return false;
}

}  // namespace

bool PivotPartnerFacesAlike(const Context& cx, int a, DancerSet S, const Formation& F) {
  if (LineCount(1, F) == 8) return false;
  const bool concentric = cx.Concepts.Concentric;
  if (concentric && (ColumnsAroundCentreLine(F) || CentreLineFarRows(F))) {
    if (!IsEnd(cx, a, F)) return false;
    return !SomePivotPartner(cx, a, S, F, PartnerTest::SameAxisDifferentFacing);
  }
  const bool columns = AllInColumnsOfFour(F);
  const bool diagonalNotLines = DiagonalQuadrants(F) && !AllInLinesOfFour(F);
  if (LooksLikeSquaredSet(F) || columns || LinesFacingIn(cx, F) ||
      (diagonalNotLines && SetSize(S) == 8)) {
    if (concentric || columns || diagonalNotLines)
      return !SomePivotPartner(cx, a, S, F, PartnerTest::SameAxisDifferentFacing);
    return true;
  }
  return SomePivotPartner(cx, a, S, F, PartnerTest::SameFacing);
}

bool PivotPartnerFacesOpposite(const Context& cx, int a, DancerSet S, const Formation& F) {
  if (LineCount(1, F) == 8 || PivotPartnerFacesAlike(cx, a, S, F)) return false;
  const bool concentric = cx.Concepts.Concentric;
  if (!concentric && AllInLinesOfFour(F)) return false;
  if ((CentreLineFarRows(F) || ColumnsAroundCentreLine(F)) && !(concentric && LineCount(a, F) < 3))
    return false;
  return SomePivotPartner(cx, a, S, F, PartnerTest::DifferentFacing);
}

void ChooseHandedness(Context& cx, const PointTable& LC, const PointTable& PP, const Formation& F) {
  cx.Concepts.Mirror = false;
  if (FacingColumnsOfFour(F)) return;
  const DancerSet active = cx.ActiveDancers;
  cx.Concepts.Mirror = true;
  if (cx.Concepts.Couples) {
    const bool wholeLine = ActiveLineCount(1, active, F) == 8;
    for (int i = 1; i <= 8; ++i) {
      if (!active.Has(i) || (!wholeLine && ActiveLineCount(i, active, F) != 4)) continue;
      if (PointOnRightHand(F[i], LC[i])) cx.Concepts.Mirror = false;
    }
    return;
  }
  for (int i = 1; i <= 8; ++i)
    if (active.Has(i) && PointOnRightHand(F[i], PP[i])) cx.Concepts.Mirror = false;
}

}  // namespace velmora
