#include "game/scenes/meta_scene.h"

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "game/framework/scene_controller.h"
#include "game/scenes/art_paths.h"
#include "game/scenes/ui_content.h"

namespace scenes {
namespace {

constexpr int kMetaCanvasOrder = 10;  // over the gameplay windows
constexpr int kTitleFontSize = 96;
constexpr float kTitleOffsetY = 250.0f;  // under the shop's sign
constexpr float kPlayButtonOffsetY = -500.0f;
constexpr glm::vec2 kBackdropSize{1440.0f, 1920.0f};  // the 3:4 picture at full height
const engine::Color kMetaBackground{0.55f, 0.75f, 0.85f, 1.0f};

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
  // The backdrop covers the level waiting underneath and takes every touch that misses a control,
  // so nothing of the level can be pressed from the barbershop.
  engine::GameObject* panel = CreateFullScreenPanel("MetaPanel", canvas->transform(), kMetaBackground);
  panel->GetComponent<engine::Image>()->raycastTarget = true;
  CreatePicture("Backdrop", panel->transform(), LoadArt(art_paths::kBetweenLevelsBackground), kBackdropSize, {});
  CreateLabel("Title", panel->transform(), "Barbershop", kTitleFontSize, kTitleOffsetY);
  PictureButton look{art_paths::kGreenButton, art_paths::kPlayIcon, "Play"};
  look.position = {0.0f, kPlayButtonOffsetY};
  engine::Button* play = CreateButton("PlayButton", panel->transform(), look);
  play->onClick.Add(play, "play", GoBackToPlay);
}

}  // namespace scenes
