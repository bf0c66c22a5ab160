/*
 * Registers one template builder for each mask and accessory name; a builder makes an empty root
 * at the face's centre with a child sprite, shifted and scaled to cover the hair rectangle. The
 * two name lists drive the registration, and a name is also the last part of its picture's path,
 * so a new name needs a picture called the same.
 */
#include "game/scenes/cosmetic_templates.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/config/asset_refs.h"
#include "game/scenes/character_template.h"
#include "game/scenes/meta_art_paths.h"

namespace cosmetic_templates {

namespace {

using Layout = character_template::CharacterLayout;

// The roots sit at the face's centre; the picture covers the hair rectangle around it.
engine::GameObject* BuildWorn(const std::string& templateName, const std::string& picture, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create(templateName, parent);
  // Goes from the face's centre to the middle of the hair rectangle: a face centre at 0.4 of the
  // height would lift the picture by 0.1 of the hair size.
  const glm::vec2 offset = (glm::vec2(0.5f) - Layout::kFaceCentreInHair) * Layout::kHairSize;
  engine::GameObject* shown = engine::GameObject::Create("Picture", root->transform());
  shown->transform()->localPosition({offset.x, offset.y, 0.0f});
  // At scale 1 the picture measures its pixels divided by the pixels per unit; this factor brings
  // that to kHairSize.
  const float scale = Layout::kHairSize * engine::Sprite::kDefaultPixelsPerUnit / Layout::kHairPicturePixels;
  shown->transform()->localScale({scale, scale, 1.0f});
  shown->AddComponent<engine::SpriteRenderer>()->sprite(LoadSpriteOrNull(picture));
  return root;
}

}  // namespace

const std::vector<std::string>& MaskNames() {
  static const std::vector<std::string> names{"Cucumbers", "Clay", "Hero", "Sleep", "Clown", "Moustache"};
  return names;
}

const std::vector<std::string>& AccessoryNames() {
  static const std::vector<std::string> names{"Cap", "Glasses", "Headphones", "Bow", "Crown", "Flower"};
  return names;
}

void RegisterCosmeticTemplates() {
  for (const std::string& name : MaskNames())
    engine::Templates::Register(kMaskPrefix + name, [name](engine::Transform* parent) {
      return BuildWorn(kMaskPrefix + name, meta_art_paths::kWornMasks + name, parent);
    });
  for (const std::string& name : AccessoryNames())
    engine::Templates::Register(kAccessoryPrefix + name, [name](engine::Transform* parent) {
      return BuildWorn(kAccessoryPrefix + name, meta_art_paths::kWornAccessories + name, parent);
    });
}

}  // namespace cosmetic_templates
