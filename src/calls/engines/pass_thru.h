// The pass thru engine: dancers who face each other walk up, pass right shoulders and step on,
// with its left-handed, couples and concentric forms and the small routines built from it.
#pragma once

#include <cstdint>

#include "engine/context.h"
#include "engine/types.h"

namespace velmora {

// Quarters: 1 walks up, 2 ends in right-hand mini-waves, 0, 3 or 4 passes all the way.
// Reads the Stagger, Block, Mirror and Couples switches and PhantomOn.
void PassThru(Context& cx, DancerSet S, int16_t Quarters);
// The same passing left shoulders.
void PassThruLeft(Context& cx, DancerSet S, int16_t Quarters);
// Couples pass as units.
void CouplesPassThru(Context& cx, DancerSet S, int16_t Quarters);
void CouplesPassThruLeft(Context& cx, DancerSet S, int16_t Quarters);
// With Concentric on, the outside ends make room while the others pass.
void ConcentricPassThru(Context& cx, DancerSet S, int16_t Quarters);

// The call DIVIDE.
void Divide(Context& cx, DancerSet S);
// Out-facers turn in, everybody walks, out-facers turn in again; n counts quarters and is
// taken as whole circulates while WholeNumber is set.
void BlockCirculate(Context& cx, DancerSet S, int16_t n);
// Dancers left face to face on one spot end side by side, right hand to right hand.
void ResolveOverlaps(Context& cx);

}  // namespace velmora
