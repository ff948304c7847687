// Putting dancers back on the standard spots after a move: each operation jumps the dancers
// to their new coordinates between one erase and one draw of the square.
#pragma once

#include "engine/context.h"
#include "engine/types.h"

namespace velmora {

// Each member's row coordinate becomes 1 (respectively 2) times its sign.
void CloseToOne(Context& cx, DancerSet S);
void SpreadToTwo(Context& cx, DancerSet S);
// Members off the axes go to (sign X, sign Y); members on an axis to 3 along it.
void PullToCentreBox(Context& cx, DancerSet S);
// Ends to 3 and everybody else to 1 on both axes, so the arms of a thar hold 1 and 3.
void AdjustToThar(Context& cx);
void MakeLinesAdjust(Context& cx);
// Every dancer to the squared-set spot of the side it faces from.
void SquareUp(Context& cx);
// File coordinates to 3 for the ends and 1 for the centres.
void SnapLineSpacing(Context& cx);
void ShapeLinesOnOneAxis(Context& cx);
void FlattenShortLines(Context& cx);
void SpreadOutsides(Context& cx);
void PushActiveLinesToFour(Context& cx);
// Reads cx.GroupCentres as last computed.
void PushOutFromGroupCentres(Context& cx, DancerSet S);

// The column and box tidy-up.
void NormaliseFormation(Context& cx);
// The tidy-up for mixed lines and columns.
void TidyMixedFormation(Context& cx);
// Snaps the group (or line) centres to 2 and keeps each dancer one unit from its centre.
void CompactGroups(Context& cx);

}  // namespace velmora
