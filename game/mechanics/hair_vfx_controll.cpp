/*
 * Filters sweep points by their distance from the tool and passes the spawner's position to the
 * game manager as an effect request.
 */
#include "game/mechanics/hair_vfx_controll.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/framework/game_manager.h"
#include "game/level/level_result.h"

void HairVFXControll::Awake() {
  _transform = transform();
  gameManager = engine::FindObjectOfType<GameManager>();
}

void HairVFXControll::Spawn(glm::vec3 direction, float /*delta*/) {
  if (!gameManager) gameManager = engine::FindObjectOfType<GameManager>();
  const GameManager* manager = gameManager.get();
  if (!manager || !(timeBeforeNextVFX > 0.0f)) return;
  // With an interval of 0.5, lengths 0, 0.5 and 1.0 pass while 0.7 returns.
  if (std::fmod(glm::length(direction), timeBeforeNextVFX) != 0.0f) return;
  const glm::vec3 at = transform()->position();
  manager->setVFX(at, VFXtype);
  if (LevelResultData::isBonusLvl) manager->setVFX(at, VFXtypes::VFXTypes::coinShower);
}
