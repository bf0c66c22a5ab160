#include "game/effects/vfx_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

void VFXController::SetVFX(glm::vec3 position, VFXtypes::VFXTypes type) {
  const auto found = effectTemplates.find(type);
  if (found == effectTemplates.end()) return;
  if (engine::GameObject* effect = engine::Templates::Instantiate(found->second))
    effect->transform()->position(position);
}
