/*
 * Turns level and menu events into key spawning, and finger positions into pick-up checks. A level
 * start fixes the key count and starts the per-frame touch routine, the hiding menu passes that
 * count to the spawners, and a level end stops the routine. The spawner list serves both sides: it
 * receives the Spawn calls, and its tags decide which hit objects are told CheckPicked.
 */
#include "game/rewards/pick_up_able_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "game/config/player_statistics.h"
#include "game/level/level.h"
#include "game/scenes/layers.h"
#include "game/ui/menu_ui.h"

void PickUpAbleManager::Awake() {
  Level::LvlEnd.Add(this, &PickUpAbleManager::OnLevelEnd);
  Level::LvlStart.Add(this, &PickUpAbleManager::OnLevelStart);
  MenuUI::MenuHided.Add(this, &PickUpAbleManager::OnMenuHided);
  for (auto& item : _pickUpAbleItems)
    if (item) item->SetUpCamera(_camera.get());
  // Runs the start handler by hand, so the count and routine are set even if LvlStart was raised
  // before this subscription.
  OnLevelStart(PlayerStatistics::Level());
}

void PickUpAbleManager::OnDestroy() {
  Level::LvlEnd.Remove(this, &PickUpAbleManager::OnLevelEnd);
  Level::LvlStart.Remove(this, &PickUpAbleManager::OnLevelStart);
  MenuUI::MenuHided.Remove(this, &PickUpAbleManager::OnMenuHided);
  StopAllCoroutines();
}

void PickUpAbleManager::OnLevelStart(int level) {
  spawnAmoungt = level == kSecondLevel ? kKeysOnSecondLevel : kKeysPerLevel;
  // Awake and LvlStart both lead here, so the old routine is stopped first to keep a single one
  // casting.
  if (_touchRoutine) StopCoroutine(_touchRoutine);
  _touchRoutine = isActiveAndEnabled() ? StartCoroutine(TouchRoutine()) : engine::RoutineHandle{};
}

void PickUpAbleManager::OnLevelEnd() {
  if (_touchRoutine) StopCoroutine(_touchRoutine);
  _touchRoutine = {};
}

void PickUpAbleManager::OnMenuHided() {
  for (auto& item : _pickUpAbleItems)
    if (item) item->Spawn(spawnAmoungt);
}

engine::Routine PickUpAbleManager::TouchRoutine() {
  while (true) {
    if (engine::Input::GetMouseButton(0)) CastAt(engine::Input::mousePosition(), _offset);
    // Both casts can run in one frame, so CheckPicked may reach the same item twice.
    if (engine::Input::GetMouseButtonDown(0)) CastAt(engine::Input::mousePosition(), glm::vec3(0.0f));
    co_await engine::NextFrame{};
  }
}

void PickUpAbleManager::CastAt(glm::vec2 screen, glm::vec3 offset) {
  if (!_camera) return;
  engine::Ray ray = _camera->ScreenPointToRay(screen);
  ray.origin += offset;
  const auto hits = engine::Physics::RaycastAll(ray, kRayLength, layers::kPickUpsMask);
  for (auto& item : _pickUpAbleItems) {
    if (!item) continue;
    const std::string& tag = item->gameObject()->tag();
    for (const auto& hit : hits) {
      engine::GameObject* object = hit.gameObject();
      if (!object || !object->CompareTag(tag)) continue;
      if (auto* picked = object->GetComponent<IPickUpAbleItem>()) picked->CheckPicked();
    }
  }
}
