// The statement's concept switches, set from its words and read by the driver and the calls.
#pragma once

namespace velmora {

struct ConceptFlags {
  bool ButActive = false;
  bool ButSeen = false;
  bool Box = false;
  bool PhantomConcept = false;
  bool OConcept = false;
  bool Butterfly = false;
  bool Block = false;
  bool Stretch = false;
  bool Magic = false;
  bool Twist = false;
  bool Stagger = false;
  bool Split = false;
  bool TripleBox = false;
  bool Diamond = false;
  bool Concentric = false;
  bool Hourglass = false;
  bool Triangle = false;
  bool Arky = false;
  bool Mirror = false;
  bool RightWord = false;
  bool Centers = false;
  bool Vertical = false;
  bool Couples = false;
  bool AllFourCouples = false;
  bool Funny = false;
  bool Ferris = false;
  bool Tandem = false;
  bool Siamese = false;
  bool Interlocked = false;
  bool Cross = false;
  bool Clover = false;
  bool YourNeighbor = false;
  bool Explode = false;
  bool Spread = false;
  bool NoWord = false;
  bool Lockit = false;
  bool Axle = false;
  bool Windmill = false;
  bool ToAWave = false;
  bool AndWheel = false;
  bool TheK = false;
  bool RimsTrade = false;
  bool Dodge = false;
  bool AndTransfer = false;
  bool Rotary = false;
  bool PromenadeFull = true;  // the one switch that starts each statement on
  // Further switches the recogniser or the calls set for the rest of a statement go below.

  // A concept that reshapes the square (DIAMOND, HOURGLASS, TRIANGLE) is on: the whole-square
  // shape tests then do not apply.
  bool ShapeConcept() const { return Diamond || Hourglass || Triangle; }
};

}  // namespace velmora
