/*
 * Builds the chest room window, switched off, and hands back its root, manager and buttons. What
 * the player sees hangs under the room's canvas objects, while a separate rig holds a camera and
 * one box collider per chest. A RectRayTarget on each box is given its chest's canvas slot, the
 * camera and the collider, which ties the two sides together. The ChestManager on the room is
 * wired to the same camera, the default prize, the top prize image and the result window.
 */
#include "game/scenes/chest_room_screen.h"

#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/rewards/chest.h"
#include "game/rewards/chest_manager.h"
#include "game/rewards/prize.h"
#include "game/rewards/rect_ray_target.h"
#include "game/scenes/art_paths.h"
#include "game/scenes/layers.h"
#include "game/scenes/reward_art_paths.h"
#include "game/scenes/reward_screen_parts.h"
#include "game/scenes/ui_content.h"
#include "game/ui/result_ui.h"

namespace scenes {
namespace {

using glm::vec2;

// --- layout (canvas units from the centre, 1080 x 1920)
constexpr float kTitleY = 820.0f;
constexpr int kTitleFontSize = 88;
constexpr vec2 kTopPrizeAt{0.0f, 575.0f};
constexpr float kTopPrizeSize = 210.0f;
constexpr float kTopPrizeGlow = 330.0f;
constexpr float kTopPrizeLabelY = 690.0f;
constexpr int kLabelFontSize = 48;
constexpr vec2 kKeysAt{0.0f, 390.0f};
constexpr float kKeyIcon = 100.0f;
constexpr float kKeySpacing = 120.0f;
constexpr int kColumns = 3;
constexpr float kColumnSpacing = 330.0f;
constexpr float kFirstRowY = 140.0f;
constexpr float kRowSpacing = 300.0f;
// Against the spacings this leaves gaps of 50 between columns and 55 between rows.
constexpr vec2 kChestSize{280.0f, 245.0f};
// The two buttons keep left of the settings gear in the lower right corner (settings_panel_builder:
// its canvas lies over the windows, so a button under it would open the settings).
constexpr float kButtonsY = -790.0f;
// Each button's offset from the middle, not the distance between them: the centres lie 390 apart,
// so buttons 350 wide leave a gap of 40 and the right one ends at x = 370.
constexpr float kButtonsApart = 195.0f;
constexpr vec2 kButtonSize{350.0f, 140.0f};
constexpr int kButtonFontSize = 48;

// Fills rows from the left, downwards from the first. Index 0 gives (-330, 140) and index 4,
// column 1 of row 1, gives (0, -160). A fourth row would lie at y = -760, on top of the buttons.
vec2 ChestPosition(int index) {
  const int column = index % kColumns, row = index / kColumns;
  return {(static_cast<float>(column) - (kColumns - 1) * 0.5f) * kColumnSpacing, kFirstRowY - row * kRowSpacing};
}

// A prize that fails to load is logged and gives null, so the room is still built and the manager
// then holds no default prize.
std::shared_ptr<IPrize> LoadDefaultPrize() {
  auto prize = IPrize::Load(kChestRoomDefaultPrize);
  if (prize) return prize.value();
  engine::Log::Error("the chest room's default prize: " + prize.error());
  return nullptr;
}

}  // namespace

ChestRoomParts BuildChestRoom(engine::Transform* parent, ResultUI* resultUI) {
  ChestRoomParts parts;
  engine::GameObject* room = CreateRewardBackdrop("ChestRoom", parent);
  parts.root = room;
  engine::Transform* at = room->transform();
  CreateLabel("Title", at, "Open the chests!", kTitleFontSize, kTitleY);
  CreateLabel("TopPrizeLabel", at, "Top prize", kLabelFontSize, kTopPrizeLabelY);
  CreateGlow("TopPrizeGlow", at, kTopPrizeGlow, kTopPrizeAt);
  engine::Image* topPrize = CreatePicture("TopPrize", at, nullptr, vec2(kTopPrizeSize), kTopPrizeAt);
  CreateKeyCounter(at, kKeysAt, kKeyIcon, kKeySpacing);

  // The ray camera sees the screen as the gameplay camera does; it never draws.
  engine::GameObject* rig = engine::GameObject::Create("ChestRoomRig");
  // The rig is created without the room as its parent, so switching the room off does not switch
  // off the camera or the boxes.
  auto* camera = engine::GameObject::Create("RayCamera", rig->transform())->AddComponent<engine::Camera>();
  camera->enabled(false);

  auto* manager = room->AddComponent<ChestManager>();
  manager->_renderCamera = camera;
  manager->_defaultPrize = LoadDefaultPrize();
  manager->_topPrize = topPrize;
  manager->_resultUI = resultUI;
  manager->_touchArea = room->GetComponent<engine::Image>();
  parts.manager = manager;

  engine::GameObject* chests = engine::GameObject::CreateUI("Chests", at);
  chests->rectTransform()->Stretch();
  for (int i = 0; i < kChestRoomChests; ++i) {
    const std::string name = "Chest" + std::to_string(i);
    engine::GameObject* slot = engine::GameObject::CreateUI(name, chests->transform());
    slot->rectTransform()->sizeDelta = kChestSize;
    slot->rectTransform()->anchoredPosition = ChestPosition(i);

    engine::GameObject* box = engine::GameObject::Create(name, rig->transform());
    box->layer(layers::kChests);
    auto* collider = box->AddComponent<engine::BoxCollider>();
    auto* chest = box->AddComponent<Chest>();
    auto* follow = box->AddComponent<RectRayTarget>();
    follow->_follow = slot->rectTransform();
    follow->_camera = camera;
    follow->_box = collider;
    // The pictures go under the canvas slot, though the Chest they are built for sits on the rig's
    // box.
    BuildChestPictures(slot->transform(), *chest, ChestLook{kChestSize});
  }

  PictureButton go = RewardButton(ButtonColour::Blue, art_paths::kPlayIcon, "Continue");
  go.size = kButtonSize;
  go.fontSize = kButtonFontSize;
  go.position = {-kButtonsApart, kButtonsY};
  parts.continueButton = CreateButton("ChestContinue", at, go);
  PictureButton keys = RewardButton(ButtonColour::Green, art_paths::kVideoIcon, "+3 keys");
  keys.size = kButtonSize;
  keys.fontSize = kButtonFontSize;
  keys.position = {kButtonsApart, kButtonsY};
  parts.moreKeysButton = CreateButton("MoreKeys", at, keys);
  PictureButton next = RewardButton(ButtonColour::Blue, art_paths::kPlayIcon, "Continue");
  // Takes the middle of the same row, so at any width over 40 it overlaps the other two if shown
  // with them.
  next.position = {0.0f, kButtonsY};
  parts.nextButton = CreateButton("Next", at, next);
  parts.continueButton->gameObject()->SetActive(false);
  parts.moreKeysButton->gameObject()->SetActive(false);
  parts.nextButton->gameObject()->SetActive(false);

  // Switched off last, buttons included: showing the room does not show a button, each has to be
  // activated itself.
  room->SetActive(false);
  return parts;
}

}  // namespace scenes
