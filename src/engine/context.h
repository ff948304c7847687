// One program's whole state, passed by reference instead of process globals.
#pragma once

#include <memory>

#include "engine/concept_flags.h"
#include "engine/deferred_points.h"
#include "engine/display.h"
#include "engine/interp_state.h"
#include "engine/pass_state.h"
#include "engine/switches.h"
#include "engine/types.h"

namespace velmora {

struct StepProgram {
  StepArray StepKind{};
  StepArray StepCount{};
};

// What a context keeps for itself from one run to the next (execution control keeps its replay
// snapshots here). A copy of a context starts without any, and assigning one context to another
// leaves the target its own, so that a snapshot of a context never holds snapshots itself.
class RunMemory {
 public:
  RunMemory() = default;
  RunMemory(const RunMemory&) {}
  RunMemory& operator=(const RunMemory&) { return *this; }
  std::shared_ptr<void> Replays;
};

struct Context {
  Formation CurrentFormation = HomeFormation();
  DancerSet ActiveDancers{};
  DeferredPoints PivotPoints{}, GroupCentres{}, LineCentres{};
  StepProgram Steps;
  PassState Pass;
  ByteFlags FaceMarks{};      // written by MarkAndTurnTowardPivots, read by GRAND SQUARE
  bool SuppressTidy = false;  // set by calls that tidy a TurnTowardPoints result themselves
  DancerSet StoppedAtEdge{};  // whose step in this statement would have left the floor
  ConceptFlags Concepts;
  Switches Session;
  Interpreter Interp;
  Display* Screen = &SilentDisplay();
  RunMemory Memory;

  Display& Out() { return *Screen; }
};

// Nothing is drawn while moves are not shown (Fast Execute, replays).
inline void EraseSquare(Context& cx) {
  if (cx.Session.ShowMoves) cx.Out().EraseDancers(cx.CurrentFormation);
}
inline void DrawSquare(Context& cx) {
  if (cx.Session.ShowMoves) cx.Out().DrawDancers(cx.CurrentFormation);
}

// Brackets a visible change of the square: erase before, draw after.
class FrameGuard {
 public:
  explicit FrameGuard(Context& cx) : cx_(cx) { EraseSquare(cx_); }
  ~FrameGuard() { DrawSquare(cx_); }
  FrameGuard(const FrameGuard&) = delete;
  FrameGuard& operator=(const FrameGuard&) = delete;

 private:
  Context& cx_;
};

// Gives a switch a value for the life of the guard, then its old value back.
class ScopedSwitch {
 public:
  ScopedSwitch(bool& flag, bool value) : flag_(flag), saved_(flag) { flag_ = value; }
  ~ScopedSwitch() { flag_ = saved_; }
  ScopedSwitch(const ScopedSwitch&) = delete;
  ScopedSwitch& operator=(const ScopedSwitch&) = delete;

 private:
  bool& flag_;
  bool saved_;
};

}  // namespace velmora
