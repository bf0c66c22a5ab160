#include "game/scenes/gameplay_scenery.h"

#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "game/level/level.h"
#include "game/scenes/art_paths.h"
#include "game/scenes/layers.h"
#include "game/scenes/ui_content.h"
#include "game/ui/change_bg.h"

namespace scenes {
namespace {

using glm::vec3;

// Depths from the gameplay camera (at the origin, looking along +z): the customer sits at 10.
constexpr float kBackgroundDepth = 40.0f;
constexpr float kScenery = 30.0f;    // in front of the background, behind the customer
constexpr float kFloorFront = 5.0f;  // on the floor in front of the chair
// The camera sees 2 x orthographic size vertically; the backgrounds are painted to cover that.
constexpr float kViewHeight = 2.0f * engine::Camera::kDefaultOrthographicSize;
// The bonus scenery: hair heaps on the floor in the lower corners, bunting across the top.
constexpr vec3 kLeftHeap{-2.1f, -4.45f, kFloorFront};
constexpr vec3 kRightHeap{2.2f, -4.5f, kFloorFront};
constexpr float kHeapScale = 0.45f;
constexpr vec3 kBunting{0.0f, 4.15f, kScenery};
constexpr float kBuntingScale = 0.85f;
// The bounds' floor lies along the bottom of the screen.
constexpr float kFloorY = -engine::Camera::kDefaultOrthographicSize;

engine::SpriteRenderer* Sprite(const char* name, engine::Transform* parent, const std::string& picture, vec3 at,
                               float scale) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->layer(layers::kDefault);
  object->transform()->localPosition(at);
  object->transform()->localScale(vec3(scale, scale, 1.0f));
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->sprite(LoadArt(picture));
  return renderer;
}

}  // namespace

void BuildBackground() {
  engine::GameObject* object = engine::GameObject::Create("Background");
  auto* changer = object->AddComponent<ChangeBG>();
  changer->_defaultBG = LoadArt(art_paths::kRegularBackground);
  changer->_withIconBG = LoadArt(art_paths::kBetweenLevelsBackground);
  changer->_bonusLvlHairCutBG = LoadArt(art_paths::kHaircutBonusBackground);
  changer->_bonusLvlHairExtensionBG = LoadArt(art_paths::kHairExtensionBonusBackground);
  const float pictureHeight = changer->_defaultBG ? changer->_defaultBG->size().y : kViewHeight;
  engine::SpriteRenderer* holder = Sprite("Picture", object->transform(), art_paths::kRegularBackground,
                                          {0.0f, 0.0f, kBackgroundDepth}, kViewHeight / pictureHeight);
  holder->sprite(changer->_withIconBG);
  changer->_bgHolder = holder;
}

void BuildLevelScenery(Level& level) {
  engine::GameObject* scenery = engine::GameObject::Create("BonusScenery", level.transform());
  Sprite("HeapLeft", scenery->transform(), art_paths::kHairHeap, kLeftHeap, kHeapScale);
  Sprite("HeapRight", scenery->transform(), art_paths::kHairHeap, kRightHeap, kHeapScale)->flipX(true);
  Sprite("Bunting", scenery->transform(), art_paths::kBunting, kBunting, kBuntingScale);
  scenery->SetActive(false);
  level._bonusLvlHeapControll = scenery;

  engine::GameObject* bounds = engine::GameObject::Create("Bounds", level.transform());
  bounds->transform()->localPosition({0.0f, kFloorY, 0.0f});
  level.boundsCollider = bounds->AddComponent<engine::EdgeCollider2D>();
}

}  // namespace scenes
