/*
 * Turns each row of the mask list into a registered template, whose builder makes one object with
 * the mask's picture as a sprite, scaled and centred to match the hair.
 */
#include "game/scenes/mask_templates.h"

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/graphics/pictures.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/scenes/character_template.h"

namespace mask_templates {
namespace {

using Layout = character_template::CharacterLayout;

engine::GameObject* BuildMask(const MaskLook& look, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create(look.templateName, parent);
  auto picture = engine::Pictures::Load(look.picture);
  if (!picture) {
    engine::Log::Error(look.templateName + ": " + picture.error());
    // Without its picture the mask is still an object, only with no renderer, so the caller does
    // not get null.
    return root;
  }
  // The picture covers the hair rectangle; its head centre lands on the mask root.
  const auto& texture = picture.value();
  // The width alone sets the scale: 512 or 1024 pixels both come out kHairSize units wide. The
  // height follows, so a picture needs the hair rectangle's proportions.
  const float pixelsPerUnit = static_cast<float>(texture->width()) / Layout::kHairSize;
  auto sprite = engine::Sprite::Create(
      texture, engine::Rect{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
      Layout::kFaceCentreInHair, pixelsPerUnit);
  root->AddComponent<engine::SpriteRenderer>()->sprite(sprite);
  return root;
}

}  // namespace

const std::vector<MaskLook>& Masks() {
  static const std::vector<MaskLook> masks{
      {"Mask_Cucumber", "Masks/Cucumber"},
      {"Mask_Clay", "Masks/Clay"},
      {"Mask_Sheet", "Masks/Sheet"},
      {"Mask_Hero", "Masks/Hero"},
  };
  return masks;
}

void RegisterMaskTemplates() {
  // Each builder captures its own copy of the look, so it does not refer back to the list when it
  // runs.
  for (const MaskLook& look : Masks())
    engine::Templates::Register(look.templateName,
                                [look](engine::Transform* parent) { return BuildMask(look, parent); });
}

}  // namespace mask_templates
