#pragma once
// WallsControll: the house's see-through walls. While its routine runs, every frame each wall piece
// nearer than _distance to this component's own position (which the scene puts between the camera
// and the house) is hidden and every other piece shown; only changes are applied. ResetWalls stops
// the routine and shows every piece.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

class WallsControll : public engine::Behaviour {
 public:
  // --- scene content
  std::vector<engine::Ref<engine::Transform>> _walls;
  float _distance = 21.0f;
  engine::Ref<engine::Transform> _transform;  // its own; the scene's object when not set

  void StartWallSet();
  void ResetWalls();
  // One pass of the routine (also its first step).
  void ApplyWalls();

  void Awake() override;

 private:
  engine::Routine WallSet();
  engine::RoutineHandle routine;
};
