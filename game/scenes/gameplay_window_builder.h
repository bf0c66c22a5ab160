#pragma once
// The in-level window (GameplayUI) and what it works with: its layout on the 1080 x 1920
// canvas, the two cameras of the photo step (the polaroid's, and the matching camera that draws
// the finished head for the result window) and their pictures.
//
//   GameplayUI (full screen, clear)
//     LevelPill/LevelText, RestartButton, KeyCounter, StageHolder (the tool panel's place)
//     OrderRoot (the thought bubble) / Order, OrderedColor / Swatch
//     NextButton, PolaroidButton (the same place at the bottom)
//     BonusRoot: Reminder, Timer (countdown), ProgressBar (slider and its stars)
//     BonusTutor, HairColorTutor (dim the screen until the next press)
//     Polaroid (dim, the tilted polaroid with the photo), Announcer
//   PhotoCameras: PolaroidCamera, MatchingCamera (render only when the photo is taken)
#include <memory>

#include "engine/core/transform.h"
#include "engine/graphics/render_texture.h"
#include "game/scenes/interface_effects_builder.h"

class GameplayUI;

namespace scenes {

// The stage buttons' height on the canvas (from its centre); the end-to-end tests press there.
inline constexpr float kStageButtonY = -780.0f;

struct IngameWindow {
  GameplayUI* window = nullptr;
  std::shared_ptr<engine::RenderTexture> matchingPicture;  // what the result window shows of the head
};

IngameWindow BuildIngameWindow(engine::Transform* holder, const InterfaceEffects& effects);

}  // namespace scenes
