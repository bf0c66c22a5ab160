#pragma once
// HouseRotation: the barbershop turns slowly about its upright axis, a whole turn every _duration
// seconds, for as long as the main window shows; it stands still (back at its base pose, all walls
// shown) while the camera looks at a build place.
//
// Lifetime: its tweens target its own transform, so they die with the house.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/meta/walls_controll.h"

class HouseRotation : public engine::Behaviour {
 public:
  // --- scene content
  engine::Ref<WallsControll> _wallsControll;
  float _duration = 40.0f;                    // seconds per turn
  engine::Ref<engine::Transform> _transform;  // the house; this object's when not set

  // --- state
  glm::vec3 _stdPos{0.0f};
  glm::quat _stdRot{1.0f, 0.0f, 0.0f, 0.0f};

  // The house's present pose becomes its base.
  void SetBaseValue();
  void StartRotating();
  // Stops turning, back to the base pose, every wall shown.
  void ResetRot();
  bool IsRotating() const;

  void Awake() override;
  void Start() override;
};
