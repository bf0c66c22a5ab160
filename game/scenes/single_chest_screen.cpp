/*
 * Builds the single chest screen and hands its widgets to two users: the OneChestManager on the
 * screen itself and the caller, through the returned SingleChestParts. The prize screen is created
 * last so that it lies over the item, the chest and the offer buttons. Both it and the whole
 * screen are left switched off, so showing the screen through parts.root does not yet show the
 * prize.
 */
#include "game/scenes/single_chest_screen.h"

#include "engine/graphics/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/rewards/chest.h"
#include "game/rewards/one_chest_manager.h"
#include "game/rewards/reward_motion.h"
#include "game/scenes/art_paths.h"
#include "game/scenes/reward_art_paths.h"
#include "game/scenes/reward_screen_parts.h"
#include "game/scenes/ui_content.h"

namespace scenes {
namespace {

using glm::vec2;

// --- layout (canvas units from the centre, 1080 x 1920)
constexpr float kTitleY = 800.0f;
constexpr int kTitleFontSize = 80;
constexpr float kInsideLabelY = 650.0f;
constexpr int kLabelFontSize = 52;
constexpr vec2 kItemAt{0.0f, 440.0f};
constexpr float kItemSize = 260.0f;
// The glow shares the item's centre and shows 80 units beyond it on each side. It spans 230 to 650
// in height, so its top just reaches the middle of the "Inside:" label.
constexpr float kItemGlow = 420.0f;
constexpr vec2 kChestAt{0.0f, -90.0f};
constexpr vec2 kChestSize{520.0f, 455.0f};
constexpr float kChestPrizeIcon = 260.0f;
constexpr int kChestValueFont = 80;
constexpr float kOpenY = -560.0f;
constexpr vec2 kOpenSize{600.0f, 170.0f};
constexpr float kNoThanksY = -770.0f;
// The button's top edge lies at -715 and the bottom of the Open button at -645, a gap of 70 units
// that keeps the two touch areas apart.
constexpr vec2 kNoThanksSize{420.0f, 110.0f};
constexpr int kNoThanksFontSize = 50;
constexpr float kWonY = 560.0f;
// The same height as kOpenY: Continue appears where Open was, on the screen that covers it.
constexpr float kGetItemY = -560.0f;
const engine::Color kPrizeScreenShade{0.05f, 0.02f, 0.12f, 0.45f};
const engine::Color kQuietText{1.0f, 1.0f, 1.0f, 0.75f};

// A plain text button: the way out, less loud than the offer.
engine::Button* CreateTextButton(const std::string& name, engine::Transform* parent, const std::string& caption,
                                 vec2 size, vec2 position) {
  engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
  object->rectTransform()->sizeDelta = size;
  object->rectTransform()->anchoredPosition = position;
  // Fully transparent: it draws nothing, but gives the button a touch area of the whole size, not
  // just the letters.
  object->AddComponent<engine::Image>()->color = engine::Color::clear();
  auto* button = AddButton(*object);
  engine::Text* text = CreateLabel(name + "Caption", object->transform(), caption, kNoThanksFontSize, 0.0f);
  text->rectTransform()->Stretch();
  text->color = kQuietText;
  return button;
}

}  // namespace

SingleChestParts BuildSingleChest(engine::Transform* parent) {
  SingleChestParts parts;
  engine::GameObject* screen = CreateRewardBackdrop("SingleChest", parent);
  parts.root = screen;
  engine::Transform* at = screen->transform();
  CreateLabel("Title", at, "A chest just for you!", kTitleFontSize, kTitleY);

  // A holder stretched over the screen with no picture of its own. Its children can use the same
  // centre-based coordinates as the rest, and switching it off hides the label, glow and item
  // together.
  engine::GameObject* newItem = engine::GameObject::CreateUI("NewItem", at);
  newItem->rectTransform()->Stretch();
  CreateLabel("Inside", newItem->transform(), "Inside:", kLabelFontSize, kInsideLabelY);
  CreateGlow("Glow", newItem->transform(), kItemGlow, kItemAt);
  // Made without a sprite, as no prize is passed to this function. The manager receives the image
  // as _topPrize.
  engine::Image* item = CreatePicture("Item", newItem->transform(), nullptr, vec2(kItemSize), kItemAt);
  parts.newItem = newItem;

  engine::GameObject* chestObject = engine::GameObject::CreateUI("Chest", at);
  chestObject->rectTransform()->sizeDelta = kChestSize;
  chestObject->rectTransform()->anchoredPosition = kChestAt;
  chestObject->AddComponent<engine::Image>()->color = engine::Color::clear();  // the chest's touch area
  parts.chestButton = AddButton(*chestObject);
  auto* chest = chestObject->AddComponent<Chest>();
  BuildChestPictures(chestObject->transform(), *chest, ChestLook{kChestSize, kChestPrizeIcon, kChestValueFont});

  PictureButton open = RewardButton(ButtonColour::Green, art_paths::kVideoIcon, "Open");
  open.size = kOpenSize;
  open.position = {0.0f, kOpenY};
  parts.openButton = CreateButton("Open", at, open);
  parts.noThanks = CreateTextButton("NoThanks", at, "No, thanks", kNoThanksSize, {0.0f, kNoThanksY});

  engine::GameObject* prizeScreen = CreateFullScreenPanel("PrizeScreen", at, kPrizeScreenShade);
  // Catches touches over the full screen, so the chest and the buttons behind can't be pressed
  // while the prize shows.
  prizeScreen->GetComponent<engine::Image>()->raycastTarget = true;
  CreateLabel("Won", prizeScreen->transform(), "It's yours!", kTitleFontSize, kWonY);
  PictureButton getItem = RewardButton(ButtonColour::Blue, art_paths::kPlayIcon, "Continue");
  getItem.position = {0.0f, kGetItemY};
  parts.getItem = CreateButton("GetItem", prizeScreen->transform(), getItem);
  prizeScreen->AddComponent<PopIn>();
  prizeScreen->SetActive(false);

  auto* manager = screen->AddComponent<OneChestManager>();
  // The three buttons go to both the manager and the caller. The Continue button goes only to the
  // caller, and the chest component and the prize screen only to the manager.
  manager->_openButton = parts.openButton;
  manager->_ChestButton = parts.chestButton;
  manager->_noThx = parts.noThanks;
  manager->_chest = chest;
  manager->_prizeScreen = prizeScreen;
  manager->_topPrize = item;
  parts.manager = manager;

  screen->SetActive(false);
  return parts;
}

}  // namespace scenes
