#include "game/scenes/color_picker_builder.h"

#include <string>

#include "game/mechanics/color_picker.h"
#include "game/scenes/gameplay_window_builder.h"
#include "game/scenes/tool_art.h"
#include "game/scenes/ui_content.h"

namespace scenes {
namespace {

using glm::vec2;

// --- layout (canvas units from the window's centre, 1080 x 1920)
constexpr int kSwatches = 5;                // as many as the most colours a level offers
constexpr float kRowAboveButtons = 220.0f;  // the row's centre above the stage buttons' centre
constexpr float kSwatchSpacing = 170.0f;
constexpr vec2 kSwatchSize{140.0f, 140.0f};
constexpr vec2 kMarkSize{170.0f, 170.0f};
constexpr vec2 kRowSize{kSwatchSpacing * kSwatches, kMarkSize.y};

}  // namespace

ColorPicker* BuildColorPicker(engine::Transform* ingameWindow) {
  engine::GameObject* root =
      CreateGroup("ColorPicker", ingameWindow, kRowSize, {0.0f, kStageButtonY + kRowAboveButtons});
  auto* picker = root->AddComponent<ColorPicker>();
  const auto face = LoadArt(tool_art::kSwatch);
  const auto mark = LoadArt(tool_art::kSwatchMark);
  for (int i = 0; i < kSwatches; ++i) {
    const float x = (static_cast<float>(i) - static_cast<float>(kSwatches - 1) * 0.5f) * kSwatchSpacing;
    engine::Image* swatch =
        CreatePicture("Swatch" + std::to_string(i), root->transform(), face, kSwatchSize, {x, 0.0f});
    swatch->raycastTarget = true;  // the swatch takes the press
    auto* button = AddButton(*swatch->gameObject());
    engine::Image* selected = CreatePicture("Mark", swatch->transform(), mark, kMarkSize, {});
    selected->gameObject()->SetActive(false);
    picker->Colors.emplace_back(swatch);
    picker->ActiveButtons.emplace_back(selected->gameObject());
    picker->buttons.emplace_back(button);
  }
  root->SetActive(false);
  return picker;
}

}  // namespace scenes
