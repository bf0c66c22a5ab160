#pragma once
// Small enumerations shared by tweens, sequences and the transform shortcuts.
namespace engine {

// How a looping tween starts its next loop.
enum class LoopType {
  Restart,      // jump back to the start value
  Yoyo,         // play backwards, then forwards again
  Incremental,  // continue from where the loop ended by the same change (sequences treat it as Restart)
};

// How a rotation tween reads its end angles.
enum class RotateMode {
  Fast,           // the shortest way: every axis turns by at most 180 degrees
  FastBeyond360,  // the angles as given: {0, 0, 720} spins twice
};

}  // namespace engine
