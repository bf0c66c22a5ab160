#include "game/scenes/gameplay_windows.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "game/scenes/art_paths.h"
#include "game/scenes/gameplay_window_builder.h"
#include "game/scenes/interface_effects_builder.h"
#include "game/scenes/result_window_builder.h"
#include "game/scenes/settings_panel_builder.h"
#include "game/scenes/ui_content.h"
#include "game/ui/future_levels_preview.h"
#include "game/ui/gameplay_ui.h"
#include "game/ui/levels_preview_item.h"
#include "game/ui/menu_ui.h"
#include "game/ui/result_ui.h"
#include "game/ui/tween_append_sequence.h"

namespace scenes {
namespace {

using engine::Color;
using glm::vec2;
using QUELM::UI::WindowData;

// --- canvases
constexpr int kWindowsCanvasOrder = 0;
constexpr int kSettingsCanvasOrder = 5;    // over the windows, under the barbershop and the loading screen
constexpr int kPreloaderCanvasOrder = 20;  // over everything while the app starts

// --- text
constexpr int kTitleFontSize = 96;
constexpr int kPromptFontSize = 56;
constexpr int kBannerFontSize = 72;

// --- window panels
const Color kMenuPanel{0.0f, 0.0f, 0.0f, 0.25f};

// --- menu layout (canvas units from the centre, 1080 x 1920)
constexpr float kTitleY = 840.0f;  // above the customer's hair
constexpr vec2 kPlaqueSize{1040.0f, 416.0f};
constexpr float kPlaqueY = 740.0f;  // behind the title and the strip, over the in-level window's top
constexpr float kPromptY = -600.0f;
constexpr float kPromptPulse = 1.1f;
constexpr float kPromptPulseSeconds = 0.35f;
constexpr float kBannerY = 470.0f;
constexpr vec2 kBannerSize{860.0f, 215.0f};

// --- the level strip: ten markers across the top of the menu
constexpr int kStripMarkers = 10;
constexpr int kHaircutBonusPosition = 5;  // 1-based: the fifth level of a block
constexpr float kStripY = 630.0f;
constexpr float kStripSpacing = 96.0f;
constexpr vec2 kSmallMarkerSize{54.0f, 54.0f};
constexpr vec2 kBigMarkerSize{88.0f, 88.0f};
constexpr vec2 kPointerSize{84.0f, 96.0f};
constexpr float kPointerAbove = 92.0f;
constexpr vec2 kPointerIconSize{54.0f, 54.0f};
constexpr float kPointerIconUp = 8.0f;  // the badge's round part sits above its tail
const Color kComingLevel{0.80f, 0.82f, 0.86f, 1.0f};
const Color kCurrentLevel{1.00f, 0.80f, 0.25f, 1.0f};
const Color kPlayedLevel{0.42f, 0.78f, 0.45f, 1.0f};
const Color kHaircutBonusBadge{1.00f, 0.72f, 0.36f, 1.0f};
const Color kHairExtensionBonusBadge{0.86f, 0.62f, 0.94f, 1.0f};

// --- preloader
constexpr vec2 kPreloaderPictureSize{1440.0f, 1920.0f};  // the 3:4 picture at full height
constexpr float kPreloaderTitleY = -200.0f;
constexpr float kPreloaderTextY = -360.0f;

LevelsPreviewItem* AddMarker(engine::Transform* strip, int index) {
  const vec2 at((static_cast<float>(index) - (kStripMarkers - 1) * 0.5f) * kStripSpacing, 0.0f);
  engine::GameObject* object = engine::GameObject::CreateUI("Marker" + std::to_string(index), strip);
  object->rectTransform()->anchoredPosition = at;
  auto* item = object->AddComponent<LevelsPreviewItem>();
  engine::Transform* parent = object->transform();
  item->small = CreatePicture("Small", parent, LoadArt(art_paths::kMarkerSmall), kSmallMarkerSize, {});
  item->big = CreatePicture("Big", parent, LoadArt(art_paths::kMarkerBig), kBigMarkerSize, {});
  item->pointer = CreatePicture("Pointer", parent, LoadArt(art_paths::kPointer), kPointerSize, {0.0f, kPointerAbove});
  item->pointerImage =
      CreatePicture("Icon", item->pointer->transform(), nullptr, kPointerIconSize, {0.0f, kPointerIconUp});
  return item;
}

void BuildLevelStrip(engine::Transform* menu) {
  engine::GameObject* strip = engine::GameObject::CreateUI("FutureLevelsPreview", menu);
  strip->rectTransform()->anchoredPosition = {0.0f, kStripY};
  auto* preview = strip->AddComponent<FutureLevelsPreview>();
  for (int i = 0; i < kStripMarkers; ++i) preview->_items.emplace_back(AddMarker(strip->transform(), i));
  preview->_bonusLevelRepeat = kHaircutBonusPosition;
  preview->_baseColor = kComingLevel;
  preview->_currentLevelColor = kCurrentLevel;
  preview->_previousLevelColor = kPlayedLevel;
  preview->_hairCutBonusLevelColor = kHaircutBonusBadge;
  preview->_hairExtensionBonusLevelColor = kHairExtensionBonusBadge;
  preview->_hairCutBonusLevelImage = LoadArt(art_paths::kScissorsIcon);
  preview->_hairExtensionBonusLevelImage = LoadArt(art_paths::kHairExtensionIcon);
}

void BuildMenu(engine::Transform* holder) {
  auto* menu = AddWindow<MenuUI>("MenuUI", WindowData::Type::MainMenu, holder, kMenuPanel);
  engine::Transform* at = menu->transform();
  CreatePicture("Plaque", at, LoadArt(art_paths::kMenuPlaque), kPlaqueSize, {0.0f, kPlaqueY});
  CreateLabel("Title", at, "Barber Shop", kTitleFontSize, kTitleY);
  BuildLevelStrip(at);
  // The whole menu is the tap-to-start area: taps anywhere not on a control start the level.
  engine::Text* prompt = CreateLabel("StartGameButton", at, "Tap to start", kPromptFontSize, kPromptY);
  auto* pulse = prompt->gameObject()->AddComponent<TweenAppendSequence>();
  TweenAppendSequence::Animations breathe;
  breathe.changeVector = glm::vec3(kPromptPulse, kPromptPulse, 1.0f);
  breathe.duration = kPromptPulseSeconds;
  breathe.Ease = engine::Easing::Preset(engine::Ease::InOutSine);
  breathe.loopType = engine::LoopType::Yoyo;
  breathe.loopsAmoungt = -1;  // for as long as the menu waits
  pulse->_animationsSequence = {{{breathe}}};
  menu->startGameButton = prompt->gameObject();

  engine::Image* banner =
      CreatePicture("BonusAnnouncer", at, LoadArt(art_paths::kBonusBanner), kBannerSize, {0.0f, kBannerY});
  CreateLabel("BonusText", banner->transform(), "BONUS LEVEL", kBannerFontSize, 0.0f);
  banner->gameObject()->SetActive(false);
  menu->_bonusAnouncer = banner->gameObject();
}

}  // namespace

engine::Transform* BuildWindows() {
  engine::Canvas* canvas = CreateScreenCanvas("Windows", kWindowsCanvasOrder);
  engine::Transform* holder = canvas->transform();
  // Confetti, coins and announcements show right over the windows, under the loading screen.
  const InterfaceEffects effects = BuildInterfaceEffects(kWindowsCanvasOrder);
  // The in-level window shows over the customer; the menu sits on top of it at first.
  const IngameWindow ingame = BuildIngameWindow(holder, effects);
  BuildMenu(holder);
  ResultUI* result = BuildResultWindow(holder, effects, ingame.matchingPicture);
  ingame.window->_resultUI = result;
  result->_gameplayUI = ingame.window;
  BuildSettingsPanel(kSettingsCanvasOrder);
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  return holder;
}

engine::GameObject* BuildPreloader() {
  engine::Canvas* canvas = CreateScreenCanvas("Preloader", kPreloaderCanvasOrder);
  engine::GameObject* panel = CreateFullScreenPanel("LoadingScreen", canvas->transform(), Color::clear());
  CreatePicture("Picture", panel->transform(), LoadArt(art_paths::kBetweenLevelsBackground), kPreloaderPictureSize, {});
  CreateLabel("Title", panel->transform(), "Barber Shop", kTitleFontSize, kPreloaderTitleY);
  CreateLabel("Loading", panel->transform(), "Loading", kPromptFontSize, kPreloaderTextY);
  return canvas->gameObject();
}

}  // namespace scenes
