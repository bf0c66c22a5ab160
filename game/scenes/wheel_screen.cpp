/*
 * Builds the lucky wheel's objects and stores them in the fields of one WheelController, together
 * with the spin's settings. BuildWheelScreen makes the backdrop and the controller first, since
 * the later steps fill that controller, and hands the screen back switched off. Prize pictures and
 * values start empty. The barbershop's template runs the same builder, then adjusts the result: it
 * drops the close button, lowers the title, renames the root and switches it on.
 */
#include "game/scenes/wheel_screen.h"

#include "engine/core/scene.h"
#include "engine/graphics/color.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/effects/reward_sounds.h"
#include "game/rewards/reward_motion.h"
#include "game/rewards/wheel_controller.h"
#include "game/rewards/wheel_segments_layout.h"
#include "game/rewards/wheels_segment.h"
#include "game/scenes/art_paths.h"
#include "game/scenes/reward_art_paths.h"
#include "game/scenes/reward_screen_parts.h"
#include "game/scenes/ui_content.h"
#include "game/ui/t_immer.h"

namespace scenes {
namespace {

using glm::vec2;

// --- layout (canvas units from the centre, 1080 x 1920)
constexpr float kTitleY = 830.0f;
constexpr int kTitleFontSize = 96;
// In the barbershop its money pill stands at the top, where the title would meet it.
constexpr float kMetaTitleY = 760.0f;
// The stand, tilt holder, hub and pointer are all placed from this point, so changing it moves the
// wheel as a whole; the buttons have their own positions. The pointer's centre is at 130 + 440 =
// 570 and its lower end at 495, which is 85 inside the disc's top edge at 580.
constexpr vec2 kWheelAt{0.0f, 130.0f};
constexpr float kDiscSize = 900.0f;
// A segment's box stays on the disc at any angle: 290 plus half the box's diagonal, about 131,
// gives 421, less than the disc's radius of 450.
constexpr float kSegmentRadius = 290.0f;  // a segment's picture from the disc's centre
constexpr vec2 kSegmentSize{170.0f, 200.0f};
constexpr float kSegmentIcon = 130.0f;
constexpr float kSegmentIconUp = 22.0f;
constexpr float kSegmentGlow = 210.0f;  // behind an item: the prizes worth aiming for
constexpr float kSegmentValueDown = -62.0f;
constexpr int kSegmentValueFont = 46;
constexpr vec2 kStandSize{520.0f, 330.0f};
constexpr float kStandBelow = -460.0f;
constexpr vec2 kPointerSize{120.0f, 150.0f};
constexpr float kPointerAbove = 440.0f;
constexpr float kHubSize = 170.0f;
constexpr float kSpinY = -640.0f;
constexpr vec2 kSpinSize{620.0f, 180.0f};
// Over the paid spin, which shows only while the free spin is counting down.
constexpr float kCountdownAbove = 125.0f;
// Measured, like the countdown's offset, from the paid button's centre. The button's top edge is
// at 90, so both lines of text stand above it.
constexpr float kCountdownLabelAbove = 180.0f;
constexpr int kCountdownFont = 52;
constexpr int kCountdownLabelFont = 40;
constexpr float kCloseY = -835.0f;
constexpr vec2 kCloseSize{440.0f, 135.0f};
constexpr float kTopPrizeLabelY = 620.0f;
constexpr float kTopItemY = 200.0f;
constexpr float kTopItemSize = 380.0f;
// Centred on the item at 200, so it reaches from -150 to 550: under the "Top prize!" line at 620,
// and behind the value at -80.
constexpr float kTopGlow = 700.0f;
constexpr float kTopValueY = -80.0f;
constexpr float kCloseScreenY = -560.0f;
const engine::Color kTopScreenShade{0.05f, 0.02f, 0.12f, 0.8f};
const engine::Color kValueColour{0.20f, 0.13f, 0.05f, 1.0f};
const engine::Color kCountdownColour{1.0f, 0.93f, 0.70f, 1.0f};

// --- the spin
constexpr float kSpinSeconds = 4.0f;
constexpr int kWholeTurns = 4;
constexpr glm::vec3 kTippedBack{18.0f, 0.0f, 0.0f};  // the wheel leans back while it spins

engine::Button* Button(const std::string& name, engine::Transform* parent, PictureButton look) {
  return CreateButton(name, parent, look);
}

// The segments' holder hangs beside the disc, not inside it. It leans with the tilt holder but
// does not inherit the disc's turning, so the layout needs its own reference to the disc.
void BuildSegments(engine::Transform* tilt, engine::Transform* disc, WheelController& controller) {
  engine::GameObject* holder = engine::GameObject::CreateUI("Segments", tilt);
  holder->rectTransform()->Stretch();
  auto* layout = holder->AddComponent<WheelSegmentsLayout>();
  layout->_disc = disc;
  layout->_radius = kSegmentRadius;
  controller._segmentHolder = holder->transform();
  for (int i = 0; i < kWheelSegments; ++i) {
    engine::GameObject* object = engine::GameObject::CreateUI("Segment" + std::to_string(i), holder->transform());
    object->rectTransform()->sizeDelta = kSegmentSize;
    auto* segment = object->AddComponent<WheelsSegment>();
    // The glow shares the icon's centre and is 80 units larger, so it shows 40 units beyond the
    // icon's box on each side.
    engine::Image* glow = CreateGlow("ItemGlow", object->transform(), kSegmentGlow, {0.0f, kSegmentIconUp});
    segment->_itemGlow = glow->gameObject();
    segment->_spriteHolder =
        CreatePicture("Icon", object->transform(), nullptr, vec2(kSegmentIcon), {0.0f, kSegmentIconUp});
    engine::Text* value = CreateLabel("Value", object->transform(), "", kSegmentValueFont, kSegmentValueDown);
    // Narrows the label from its default width of 1000 to the segment's 170, with a height of 46 *
    // 1.4 = 64.4. Centred at -62, it ends at about -94, just inside the segment's lower edge at
    // -100.
    value->rectTransform()->sizeDelta = {kSegmentSize.x, kSegmentValueFont * 1.4f};
    value->color = kValueColour;
    segment->_valueHolder = value;
  }
}

void BuildTopPrizeScreen(engine::Transform* at, WheelController& controller) {
  engine::GameObject* screen = CreateFullScreenPanel("TopPrizeScreen", at, kTopScreenShade);
  // CreateFullScreenPanel lets the pointer through. Here the panel must catch it, or presses
  // beside the close button could reach the wheel's buttons underneath.
  screen->GetComponent<engine::Image>()->raycastTarget = true;
  CreateLabel("TopPrize", screen->transform(), "Top prize!", kTitleFontSize, kTopPrizeLabelY);
  CreateGlow("Glow", screen->transform(), kTopGlow, {0.0f, kTopItemY});
  controller._itemImageHolder =
      CreatePicture("Item", screen->transform(), nullptr, vec2(kTopItemSize), {0.0f, kTopItemY});
  controller._valueHolder = CreateLabel("Value", screen->transform(), "", kTitleFontSize, kTopValueY);
  PictureButton great = RewardButton(ButtonColour::Blue, art_paths::kPlayIcon, "Great!");
  great.position = {0.0f, kCloseScreenY};
  controller._closeScreen = Button("CloseScreen", screen->transform(), great);
  screen->AddComponent<PopIn>();
  screen->SetActive(false);
  controller._screenHolder = screen;
}

}  // namespace

// The controller's fields are filled after it is added, so it must not rely on them at that
// moment. The returned root is inactive, and whoever uses it has to switch it on.
WheelScreenParts BuildWheelScreen(engine::Transform* parent) {
  WheelScreenParts parts;
  engine::GameObject* screen = CreateRewardBackdrop("Wheel", parent);
  parts.root = screen;
  engine::Transform* at = screen->transform();
  auto* controller = screen->AddComponent<WheelController>();
  parts.controller = controller;
  screen->AddComponent<WheelSound>()->wheel = controller;
  // RegisterMetaWheelTemplate finds this object by its name. If the name changes only here, the
  // barbershop's title silently stays at kTitleY.
  CreateLabel("Title", at, "Lucky Wheel", kTitleFontSize, kTitleY);
  CreatePicture("Stand", at, LoadArt(reward_art::kWheelStand), kStandSize, kWheelAt + vec2(0.0f, kStandBelow));

  // The tilt holder leans the disc back while it spins; the disc turns inside it.
  engine::GameObject* tilt = engine::GameObject::CreateUI("Tilt", at);
  tilt->rectTransform()->sizeDelta = vec2(kDiscSize);
  tilt->rectTransform()->anchoredPosition = kWheelAt;
  engine::GameObject* disc = engine::GameObject::CreateUI("Disc", tilt->transform());
  disc->rectTransform()->Stretch();
  auto* discPicture = disc->AddComponent<engine::Image>();
  discPicture->sprite = LoadArt(reward_art::kWheelDisc);
  // LoadArt can return null, and then there is no texture to set. Bilinear filtering keeps the
  // picture smooth while it is drawn at an angle.
  if (discPicture->sprite) discPicture->sprite->texture()->filterMode(engine::FilterMode::Bilinear);
  discPicture->raycastTarget = false;
  BuildSegments(tilt->transform(), disc->transform(), *controller);
  // The hub and the pointer are children of the screen, not of the tilt holder, so they neither
  // lean nor turn with the disc.
  CreatePicture("Hub", at, LoadArt(reward_art::kWheelHub), vec2(kHubSize), kWheelAt);
  CreatePicture("Pointer", at, LoadArt(reward_art::kWheelPointer), kPointerSize, kWheelAt + vec2(0.0f, kPointerAbove));

  // Holding the buttons under one object lets the controller show or hide them together. It is
  // stretched, so their positions still count from the screen's centre.
  engine::GameObject* ui = engine::GameObject::CreateUI("WheelUI", at);
  ui->rectTransform()->Stretch();
  PictureButton free = RewardButton(ButtonColour::Green, reward_art::kSpinIcon, "Free spin!");
  free.size = kSpinSize;
  free.position = {0.0f, kSpinY};
  controller->_spin = Button("FreeSpin", ui->transform(), free);
  PictureButton paid = RewardButton(ButtonColour::Orange, art_paths::kVideoIcon, "Spin");
  paid.size = kSpinSize;
  // The same place and size as the free spin, so the two must not be shown at once.
  paid.position = {0.0f, kSpinY};
  controller->_adSpin = Button("AdSpin", ui->transform(), paid);
  // The countdown's labels and its timer are children of the paid button, so they are hidden and
  // shown with it.
  engine::Transform* adSpin = controller->_adSpin->transform();
  CreateLabel("NextFreeSpin", adSpin, "Next free spin in", kCountdownLabelFont, kCountdownLabelAbove)->color =
      kCountdownColour;
  engine::Text* countdown = CreateLabel("Countdown", adSpin, "", kCountdownFont, kCountdownAbove);
  countdown->color = kCountdownColour;
  auto* timer = countdown->gameObject()->AddComponent<TImmer>();
  timer->_text = countdown;
  controller->_timmer = timer;
  PictureButton close = RewardButton(ButtonColour::Blue, reward_art::kCloseIcon, "Close");
  close.size = kCloseSize;
  close.position = {0.0f, kCloseY};
  controller->_close = Button("Close", ui->transform(), close);
  controller->_wheelUIHolder = ui;
  BuildTopPrizeScreen(at, *controller);

  // Turning and leaning use separate transforms. With both on one object, the direction of the
  // lean could get mixed up with the disc's turn.
  controller->_rotationPoint = disc->transform();
  controller->_rotationHolderPoint = tilt->transform();
  controller->_spinTime = kSpinSeconds;
  controller->_numOfSpinsBeforeResult = kWholeTurns;
  controller->_middleRot = kTippedBack;

  screen->SetActive(false);
  return parts;
}

void RegisterMetaWheelTemplate() {
  engine::Templates::Register(kMetaWheelTemplate, [](engine::Transform* parent) {
    WheelScreenParts parts = BuildWheelScreen(parent);
    // The object has to be taken from the reference before the reset, which leaves nothing to
    // destroy it by. Destroying the whole object also removes the button's icon and caption. From
    // here on the controller has no close button.
    if (engine::Button* close = parts.controller->_close.get()) engine::Destroy(close->gameObject());
    parts.controller->_close.reset();
    if (engine::Transform* title = parts.root->transform()->Find("Title"))
      title->gameObject()->rectTransform()->anchoredPosition.y = kMetaTitleY;
    parts.root->name(kMetaWheelTemplate);
    // BuildWheelScreen leaves the root switched off, so without this a copy would appear hidden.
    parts.root->SetActive(true);
    return parts.root;
  });
}

}  // namespace scenes
