#pragma once
// The barbershop's models as scene objects: a shop model (assets/Models/Shop/<name>.obj, made by
// tools/shop_models) drawn lit on the barbershop's layer, and the furnishing templates
// "Upgrade_<model>" the upgrade assets name (an UpgradeInstance on the root, the model under it
// with its appearing pulse, and a puff).
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace meta_scene {

inline const std::string kShopModelFolder = "Models/Shop";
inline const std::string kUpgradeTemplatePrefix = "Upgrade_";

// The model at `at` under `parent`, turned by `yawDegrees` about the upright axis (0: its front
// towards -z); logs an error and draws nothing when the model cannot be loaded.
engine::GameObject* CreateShopModel(const std::string& model, engine::Transform* parent, glm::vec3 at = glm::vec3(0.0f),
                                    float yawDegrees = 0.0f);
// Every model that is a furnishing: the options and what stands at a place before anything is built.
const std::vector<std::string>& FurnishingModels();
void RegisterUpgradeTemplates();

}  // namespace meta_scene
