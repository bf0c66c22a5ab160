/*
 * Assembles the barbershop: the manager's object first, then the house, and the windows last
 * because they need the house's camera.
 */
#include "game/scenes/meta_scene.h"

#include "engine/core/game_object.h"
#include "game/meta/meta_manager.h"
#include "game/scenes/meta_scene_house.h"
#include "game/scenes/meta_scene_windows.h"

namespace scenes {

void BuildMetaScene(engine::Scene& /*scene*/) {
  engine::GameObject::Create("MetaManager")->AddComponent<MetaManager>();
  const meta_scene::House house = meta_scene::BuildHouse();
  meta_scene::BuildWindows(house.camera);
}

}  // namespace scenes
