#include "game/scenes/meta_scene.h"

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "game/framework/scene_controller.h"
#include "game/scenes/ui_content.h"

namespace scenes {
namespace {

constexpr int kMetaCanvasOrder = 10;  // over the gameplay windows
constexpr int kTitleFontSize = 96;
constexpr float kTitleOffsetY = 600.0f;
constexpr float kPlayButtonOffsetY = -500.0f;
const engine::Color kMetaBackground{0.55f, 0.75f, 0.85f, 1.0f};
const engine::Color kMetaPanel = engine::Color::clear();
const engine::Color kPlayButtonColour{0.20f, 0.70f, 0.35f, 1.0f};

// Stand-in for the barbershop scene's manager: it reports the scene's start and end, which
// hides the transition rig.
class MetaSceneLifecycle : public engine::Behaviour {
 public:
  void Start() override { SceneController::InvokeSceneLoaded(); }
  void OnDestroy() override { SceneController::InvokeSceneLoaded(); }
};

void GoBackToPlay() {
  if (SceneController* controller = SceneController::sceneManager.get()) controller->LoadGameplay();
}

}  // namespace

void BuildMetaScene(engine::Scene& /*scene*/) {
  engine::GameObject* cameraObject = engine::GameObject::Create("MetaCamera");
  cameraObject->AddComponent<engine::Camera>()->backgroundColor(kMetaBackground);
  cameraObject->AddComponent<MetaSceneLifecycle>();

  engine::Canvas* canvas = CreateScreenCanvas("MetaCanvas", kMetaCanvasOrder);
  engine::GameObject* panel = CreateFullScreenPanel("MetaPanel", canvas->transform(), kMetaPanel);
  CreateLabel("Title", panel->transform(), "Barbershop", kTitleFontSize, kTitleOffsetY);
  engine::Button* play = CreateButton("PlayButton", panel->transform(), "Play", kPlayButtonColour, kPlayButtonOffsetY);
  play->onClick.Add(play, "play", GoBackToPlay);
}

}  // namespace scenes
