/*
 * Turns tool movement into scraps, at most one per call. Awake looks up the pool, which Spawn
 * later uses as parent and depth reference. Spawn accumulates distance, picks a template, places
 * the copy and then tints it from a gradient shared by all spawners. An empty template list or a
 * missing pool is logged once per spawner, as the flags are never cleared here.
 */
#include "game/mechanics/hair_scrap_spawner.h"

#include "engine/base/static_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/framework/log_messager.h"
#include "game/level/level_result.h"

namespace {
using QUELM::Logger::LogMessager;
}  // namespace

engine::Gradient HairScrapSpawner::_curColor;
const bool HairScrapSpawner::resetRegistered =
    engine::StaticRegistry::Register("HairScrapSpawner", [] { _curColor = engine::Gradient{}; });

void HairScrapSpawner::Awake() {
  (void)resetRegistered;
  t = transform();
  if (engine::GameObject* holder = engine::GameObject::FindWithTag(poolParentTag)) pool = holder->transform();
}

void HairScrapSpawner::Spawn(glm::vec3 /*direction*/, float delta) {
  if (!LevelResultData::isBonusLvl) return;
  movedDistance += delta;
  // With spawnDelta 0.5 and steps of 0.2, the third call passes the limit at 0.6; the reset below
  // drops the surplus 0.1.
  if (!(movedDistance > spawnDelta)) return;
  movedDistance = 0.0f;
  if (_hairScrapSprites.empty()) {
    if (!reportedNoTemplates)
      LogMessager::Push(gameObject()->name() + ": HairScrapSpawner._hairScrapSprites is empty; no scrap falls",
                        LogMessager::MessageType::Error);
    reportedNoTemplates = true;
    return;
  }
  const std::string& name =
      _hairScrapSprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_hairScrapSprites.size())))];
  engine::Transform* parent = pool.get();
  // A missing pool does not stop the spawn: the copy gets a null parent and keeps the spawner's
  // own z.
  if (!parent) {
    if (!reportedNoPool)
      LogMessager::Push(gameObject()->name() + ": HairScrapSpawner finds no scrap pool tagged \"" + poolParentTag +
                            "\"; the scraps lie loose and the vacuum does not count them",
                        LogMessager::MessageType::Error);
    reportedNoPool = true;
  }
  engine::GameObject* scrap = engine::Templates::Instantiate(name, parent);
  if (!scrap) return;
  glm::vec3 at = transform()->position();
  if (parent) at.z = parent->position().z;
  scrap->transform()->position(at);
  scrap->transform()->rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (_curColor.colorKeys.empty()) return;
  // Drawn once per scrap, so all its sprites share one colour.
  const engine::Color colour = _curColor.Evaluate(engine::Random::value());
  for (auto* picture : scrap->GetComponentsInChildren<engine::SpriteRenderer>()) picture->color(colour);
}
