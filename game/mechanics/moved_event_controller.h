#pragma once
// MovedEventController: notes, once a frame from the tool's start, how far its object moved since
// the frame before (movedVector) and whether it started moving (moved). `moved` turns true in the
// frame a move begins and false again in any other frame (so it flags the starts of moves).
// A `prev` of exactly zero is taken as not yet known: that frame only records the position.
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

class MovedEventController : public engine::Behaviour {
 public:
  glm::vec3 prev{0.0f}, next{0.0f}, movedVector{0.0f};
  bool moved = false;

  // One frame's check (the routine runs it; public for tests).
  void Check();

  void Start() override { StartCoroutine(EveryFrame()); }

 private:
  engine::Routine EveryFrame();
};
