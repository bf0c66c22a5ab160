/*
 * Builds the settings canvas and wires its widgets into one SettingsLogic, whose fields are filled
 * as each widget is made. The gear hangs directly under the canvas, while the card, the switches
 * and the close button hang under the panel. Switching that one object off therefore hides them
 * all and leaves the gear on screen.
 */
#include "game/scenes/settings_panel_builder.h"

#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/effects/settings_logic.h"
#include "game/scenes/art_paths.h"
#include "game/scenes/ui_content.h"
#include "game/ui/button_sound.h"

namespace scenes {
namespace {

using glm::vec2;

constexpr vec2 kGearSize{130.0f, 130.0f};
constexpr vec2 kGearAt{440.0f, -780.0f};  // the lower right corner: clear of the hair, the picker and the photo button
const engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr vec2 kCardSize{760.0f, 620.0f};
constexpr float kTitleY = 200.0f;
constexpr int kTitleFontSize = 72;
const engine::Color kTitleColour{0.36f, 0.22f, 0.13f, 1.0f};  // the wood of the menu's plaque
constexpr vec2 kSwitchSize{200.0f, 200.0f};
constexpr float kSwitchY = -30.0f;
// One switch sits this far left of the card's middle, the other as far right. At 200 units wide
// they cover 60 to 260 on each side, which leaves 120 between them and 120 to the card's edges at
// 380.
constexpr float kSwitchX = 160.0f;
constexpr float kIconShare = 0.6f;  // of the switch's size
constexpr vec2 kCloseSize{120.0f, 120.0f};
// The button reaches 390 across and 320 up, the card 380 and 310, so it sticks out 10 units past
// both edges.
constexpr vec2 kCloseAt{330.0f, 260.0f};  // the card's top-right corner

engine::Toggle* Switch(const std::string& name, engine::Transform* parent, const std::string& icon, float x) {
  engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
  object->rectTransform()->sizeDelta = kSwitchSize;
  object->rectTransform()->anchoredPosition = {x, kSwitchY};
  auto* face = object->AddComponent<engine::Image>();
  face->sprite = LoadArt(art_paths::kRoundButton);
  face->preserveAspect = true;
  auto* toggle = object->AddComponent<engine::Toggle>();
  object->AddComponent<ButtonSound>();  // a switch clicks like a button
  // The toggle has two pictures with different jobs: the face is the target graphic, there in
  // either state, and the off mark below is the graphic that follows the toggle's value.
  toggle->targetGraphic = face;
  CreatePicture(name + "Icon", object->transform(), LoadArt(icon), kSwitchSize * kIconShare, {});
  // Made after the icon so that the bar lies across it, and at the full switch size, where the
  // icon takes only 120 of the 200 units.
  toggle->graphic = CreatePicture(name + "Off", object->transform(), LoadArt(art_paths::kOffMark), kSwitchSize, {});
  return toggle;
}

}  // namespace

void BuildSettingsPanel(int sortingOrder) {
  engine::GameObject* root = CreateScreenCanvas("Settings", sortingOrder)->gameObject();
  auto* settings = root->AddComponent<SettingsLogic>();

  PictureButton gear{art_paths::kRoundButton, art_paths::kSettingsIcon, ""};
  gear.size = kGearSize;
  gear.position = kGearAt;
  gear.pressedFace = art_paths::kRoundButtonPressed;
  settings->_Show = CreateButton("SettingsButton", root->transform(), gear);

  engine::GameObject* panel = CreateFullScreenPanel("Panel", root->transform(), kDim);
  panel->GetComponent<engine::Image>()->raycastTarget = true;  // the game underneath waits
  CreatePicture("Card", panel->transform(), LoadArt(art_paths::kCard), kCardSize, {});
  CreateLabel("Title", panel->transform(), "SETTINGS", kTitleFontSize, kTitleY)->color = kTitleColour;
  settings->_Sound = Switch("Sound", panel->transform(), art_paths::kSoundIcon, -kSwitchX);
  settings->_Vibration = Switch("Vibration", panel->transform(), art_paths::kVibrationIcon, kSwitchX);
  PictureButton close{art_paths::kRoundButton, art_paths::kCloseIcon, ""};
  close.size = kCloseSize;
  close.position = kCloseAt;
  close.pressedFace = art_paths::kRoundButtonPressed;
  settings->_exit = CreateButton("Close", panel->transform(), close);
  settings->_holder = panel;
  // Hidden from the start. The gear is not a child of the panel, so it can still be pressed to
  // open it.
  panel->SetActive(false);
}

}  // namespace scenes
