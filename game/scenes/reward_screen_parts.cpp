/*
 * Builds the pieces that the reward screens have in common: button looks, a backdrop, a key
 * counter, a glow and a chest. Most functions create elements and return them for the caller to
 * place or wire. BuildChestPictures instead writes its results into an existing Chest, which then
 * switches between the closed and opened pictures built here.
 */
#include "game/scenes/reward_screen_parts.h"

#include "engine/graphics/color.h"
#include "engine/ui/text.h"
#include "game/effects/reward_sounds.h"
#include "game/rewards/chest.h"
#include "game/rewards/chest_animator.h"
#include "game/rewards/key_counter.h"
#include "game/rewards/reward_motion.h"
#include "game/scenes/art_paths.h"
#include "game/scenes/reward_art_paths.h"
#include "game/scenes/ui_content.h"

namespace scenes {
namespace {

// Wider than the 1080 canvas by 180 on each side, so a wider screen still shows picture before the
// plain colour behind it appears.
constexpr glm::vec2 kBackdropSize{1440.0f, 1920.0f};  // the 3:4 picture at full height
const engine::Color kBehindBackdrop{0.14f, 0.07f, 0.25f, 1.0f};
constexpr int kKeySlots = 3;
// The chest's pictures, as shares of the chest's size.
constexpr float kOpenHeightShare = 300.0f / 280.0f;  // the open chest's picture is taller (its lid)
constexpr float kOpenRise = 0.04f;
constexpr float kPrizeAbove = 0.55f;   // the prize's centre above the chest's centre
constexpr float kValueBelow = -0.08f;  // the value's centre, on the chest's front
constexpr float kGlowShare = 1.25f;
const engine::Color kValueColour{1.0f, 0.96f, 0.80f, 1.0f};

}  // namespace

// Sets only faces, icon and caption; size and position keep their defaults until the caller
// changes them. A new colour needs its own case here, or its faces stay unset.
PictureButton RewardButton(ButtonColour colour, const std::string& icon, const std::string& caption) {
  PictureButton look;
  switch (colour) {
    case ButtonColour::Green:
      look.face = art_paths::kGreenButton;
      look.pressedFace = art_paths::kGreenButtonPressed;
      break;
    case ButtonColour::Orange:
      look.face = art_paths::kOrangeButton;
      look.pressedFace = art_paths::kOrangeButtonPressed;
      break;
    case ButtonColour::Blue:
      look.face = art_paths::kBlueButton;
      look.pressedFace = art_paths::kBlueButtonPressed;
      break;
  }
  look.icon = icon;
  look.caption = caption;
  return look;
}

engine::GameObject* CreateRewardBackdrop(const std::string& name, engine::Transform* parent) {
  engine::GameObject* panel = CreateFullScreenPanel(name, parent, kBehindBackdrop);
  // The result is used without a test, so CreateFullScreenPanel must go on giving its panel an
  // Image.
  panel->GetComponent<engine::Image>()->raycastTarget = true;
  CreatePicture("Backdrop", panel->transform(), LoadArt(reward_art::kTreasureBackdrop), kBackdropSize, {});
  return panel;
}

KeyCounter* CreateKeyCounter(engine::Transform* parent, glm::vec2 position, float iconSize, float spacing) {
  engine::GameObject* root = engine::GameObject::CreateUI("KeyCounter", parent);
  root->rectTransform()->anchoredPosition = position;
  // Spans the outer edges of the row: with icons of 100 and a spacing of 120 it is 120 * 2 + 100 =
  // 340 wide, and the keys stand at -120, 0 and 120.
  root->rectTransform()->sizeDelta = {spacing * (kKeySlots - 1) + iconSize, iconSize};
  auto* counter = root->AddComponent<KeyCounter>();
  for (int i = 0; i < kKeySlots; ++i) {
    const glm::vec2 at((static_cast<float>(i) - (kKeySlots - 1) * 0.5f) * spacing, 0.0f);
    engine::Image* slot = CreatePicture("Slot" + std::to_string(i), root->transform(), LoadArt(reward_art::kKeySlot),
                                        glm::vec2(iconSize), at);
    // Hung under its slot, so hiding a key uncovers the empty place.
    engine::Image* key =
        CreatePicture("Key", slot->transform(), LoadArt(reward_art::kKey), glm::vec2(iconSize), {0.0f, 0.0f});
    counter->_enabledKeys.emplace_back(key->gameObject());
  }
  return counter;
}

engine::Image* CreateGlow(const std::string& name, engine::Transform* parent, float size, glm::vec2 position) {
  return CreatePicture(name, parent, LoadArt(reward_art::kGlow), glm::vec2(size), position);
}

void BuildChestPictures(engine::Transform* slot, Chest& chest, const ChestLook& look) {
  // Opened: the open chest with the prize over it, popping into place when shown.
  engine::GameObject* opened = engine::GameObject::CreateUI("Opened", slot);
  opened->rectTransform()->Stretch();
  opened->AddComponent<PopIn>();
  // For the default chest, 245 * 300 / 280 = 262.5 high. Raised by 9.8, its base is at about -121,
  // nearly level with the closed chest's -122.5, so the chest doesn't seem to jump as it opens.
  const glm::vec2 openSize(look.size.x, look.size.y * kOpenHeightShare);
  CreatePicture("OpenChest", opened->transform(), LoadArt(reward_art::kChestOpen), openSize,
                {0.0f, look.size.y * kOpenRise});
  CreateGlow("Glow", opened->transform(), look.prizeIcon * kGlowShare, {0.0f, look.size.y * kPrizeAbove});
  engine::Image* icon = CreatePicture("Prize", opened->transform(), nullptr, glm::vec2(look.prizeIcon),
                                      {0.0f, look.size.y * kPrizeAbove});
  engine::Text* value = CreateLabel("Value", opened->transform(), "", look.valueFontSize, look.size.y * kValueBelow);
  value->color = kValueColour;
  opened->SetActive(false);

  // Closed: the chest as it waits, rocked by its animator when it opens.
  engine::Image* closed = CreatePicture("Closed", slot, LoadArt(reward_art::kChestClosed), look.size, {});
  auto* animator = slot->gameObject()->AddComponent<ChestAnimator>();
  // Only the closed picture is rocked; the opened chest and the prize are not its children and
  // stay still.
  animator->_body = closed->transform();
  slot->gameObject()->AddComponent<ChestSound>()->chest = &chest;

  // The sparkles burst from the chest's mouth.
  engine::GameObject* burstObject = engine::GameObject::CreateUI("Burst", slot);
  burstObject->rectTransform()->anchoredPosition = {0.0f, look.size.y * kPrizeAbove * 0.5f};
  auto* burst = burstObject->AddComponent<UiBurst>();
  burst->_sparkSprite = LoadArt(reward_art::kSpark);

  chest._chestObject = closed->gameObject();
  chest._animator = animator;
  chest._prizeHolder = opened;
  // The prize's picture and value are still empty here; these references are how the chest can
  // fill them in.
  chest._prizeImageHolder = icon;
  chest._valueHolder = value;
  chest.VFXs = {burst};
  // Copied once from the animator, so the two durations agree. If the animator's time is changed
  // later, this one has to be set again.
  chest._openAnimDuration = animator->_openSeconds;
}

}  // namespace scenes
