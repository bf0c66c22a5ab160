#pragma once
// ToolController: the component on the root of every tool (one tool template per stage kind).
// Stand-in: the tool shows under the finger while the primary pointer is held, on the main
// camera's near plane, and is pushed out of sight towards the viewer when the finger lifts; the
// spawners it drags along its path (trail, scraps, effects) are still to be built, so resetTrail
// has no trail to clear.
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"

class ToolController : public engine::Behaviour {
 public:
  // How far towards the viewer a lifted tool is pushed (out of the camera's sight).
  static constexpr float kLiftedDistance = 300.0f;
  // In front of the near plane, so the camera does not clip the tool.
  static constexpr float kNearPlaneMargin = 0.05f;

  // --- scene content
  glm::vec3 defaultPos{0.0f};  // where the tool is made

  // --- state
  glm::vec3 TargetPos{0.0f};  // the last world point computed under the finger

  // --- level calls
  // Clears the trail of the previous customer (called when a customer is seated).
  void resetTrail() { ++trailResets; }
  int trailResets = 0;  // how often resetTrail ran (the trail does not exist yet)

  // --- lifecycle
  void Awake() override;
  void Update() override;
};
