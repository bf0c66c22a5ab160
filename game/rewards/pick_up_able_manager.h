#pragma once
// PickUpAbleManager: spawns the keys of a level when play starts and sends the player's touches
// to them.
//
// On a level start (level number n) it plans 2 keys when n is 1 (the second level played) and 1
// otherwise, and starts the touch routine; when the menu hides, every spawner spawns that many
// (spawners do nothing on bonus levels). While a level is played, every frame the finger is held
// a ray from _camera through it (its origin moved by _offset) and, on the frame it goes down, one
// without the offset, meets the pick-ups on layer 17 whose tag is their spawner's tag.
//
// Lifetime: subscribes to Level::LvlStart, Level::LvlEnd and MenuUI::MenuHided when created and
// removes them when destroyed; the touch routine is this component's own.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/rewards/pick_up_able_item.h"

namespace engine {
class Camera;
}

class PickUpAbleManager : public engine::Behaviour {
 public:
  static constexpr float kRayLength = 1000.0f;
  static constexpr int kSecondLevel = 1;  // the level number on which two keys appear
  static constexpr int kKeysOnSecondLevel = 2;
  static constexpr int kKeysPerLevel = 1;

  // --- scene content
  std::vector<engine::Ref<IPickUpAbleItem>> _pickUpAbleItems;  // one spawner per kind
  engine::Ref<engine::Camera> _camera;                         // touches are cast through it
  glm::vec3 _offset{0.0f};                                     // added to the ray's origin while held

  int spawnAmoungt = kKeysPerLevel;  // keys to spawn in the current level

  // --- lifecycle
  void Awake() override;
  void OnDestroy() override;

  // --- handlers
  void OnLevelStart(int level);
  void OnLevelEnd();
  void OnMenuHided();

 private:
  engine::Routine TouchRoutine();
  void CastAt(glm::vec2 screen, glm::vec3 offset);

  engine::RoutineHandle _touchRoutine;
};
