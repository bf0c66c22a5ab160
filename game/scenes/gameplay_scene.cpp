/*
 * Builds the level scene in code: the scene controller with its transition camera and puff, the
 * gameplay camera and light, the windows, and last the game manager's object with its level and
 * modules. The parts reach each other through fields set here, so the order follows who needs
 * whom. The windows come before the tool panel and dye picker placed inside them, and the windows,
 * loading screen and picker come before the game manager, whose modules and level runner take
 * pointers to them.
 */
#include "game/scenes/gameplay_scene.h"

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "game/config/global_config.h"
#include "game/effects/vfx_controller.h"
#include "game/framework/cameras_managment.h"
#include "game/framework/game_manager.h"
#include "game/framework/input_manager.h"
#include "game/framework/scene_controller.h"
#include "game/framework/ui_controller.h"
#include "game/level/level.h"
#include "game/level/level_builder.h"
#include "game/level/scene_level.h"
#include "game/level/scene_player.h"
#include "game/mechanics/color_picker.h"
#include "game/mechanics/evaluate.h"
#include "game/mechanics/flicker_controller.h"
#include "game/mechanics/trimm_events_manager.h"
#include "game/mechanics/trimming_manager.h"
#include "game/meta/light_disable.h"
#include "game/scenes/beard_builder.h"
#include "game/scenes/color_picker_builder.h"
#include "game/scenes/evaluation_cameras.h"
#include "game/scenes/gameplay_scenery.h"
#include "game/scenes/gameplay_windows.h"
#include "game/scenes/hair_scrap_templates.h"
#include "game/scenes/hint_flicker.h"
#include "game/scenes/interface_effects_builder.h"
#include "game/scenes/interface_sounds_builder.h"
#include "game/scenes/layers.h"
#include "game/scenes/reward_screens.h"
#include "game/scenes/services_builder.h"
#include "game/scenes/tool_panel_builder.h"
#include "game/scenes/trail_emitters.h"
#include "game/scenes/vfx_templates.h"
#include "game/ui/gameplay_ui.h"

namespace scenes {
namespace {

// --- look
constexpr float kTransitionCameraDepth = 10.0f;
const engine::Color kGameplayBackground{0.93f, 0.87f, 0.80f, 1.0f};  // behind the background picture
const engine::Color kTransitionBackground{0.98f, 0.96f, 0.92f, 1.0f};
constexpr glm::vec3 kLightEulerDegrees{50.0f, -30.0f, 0.0f};

// --- transition puff
constexpr int kPoofParticles = 24;
constexpr float kPoofDuration = 0.6f;
constexpr float kPoofLifetime = 0.6f;
constexpr float kPoofSpeed = 4.0f;
constexpr float kPoofSize = 0.5f;
constexpr float kPoofRadius = 1.0f;

// The scene controller comes first so it starts before the game manager: the first level asks
// the persistent controller (sceneManager) to open the meta scene.
void BuildSceneController() {
  engine::GameObject* root = engine::GameObject::Create("SceneController");
  auto* controller = root->AddComponent<SceneController>();

  engine::GameObject* rig = engine::GameObject::Create("TransitionCameraRig", root->transform());
  auto* camera = rig->AddComponent<engine::Camera>();
  camera->depth(kTransitionCameraDepth);
  camera->backgroundColor(kTransitionBackground);

  engine::GameObject* poofObject = engine::GameObject::Create("Poof", rig->transform());
  auto* poof = poofObject->AddComponent<engine::ParticleSystem>();
  poof->main.playOnAwake = false;
  poof->main.looping = false;
  poof->main.duration = kPoofDuration;
  poof->main.startLifetime = kPoofLifetime;
  poof->main.startSpeed = kPoofSpeed;
  poof->main.startSize = kPoofSize;
  // No steady stream: all 24 discs leave at time zero and live 0.6 seconds, so the puff is over
  // just as the system's duration ends. At speed 4 a disc gets about 2.4 units away.
  poof->emission.rateOverTime = 0.0f;
  poof->emission.bursts = {{0.0f, kPoofParticles}};
  poof->shape.shapeType = engine::ParticleShapeType::Circle;
  poof->shape.radius = kPoofRadius;
  poofObject->AddComponent<engine::ParticleSystemRenderer>()->renderShape = engine::ParticleRenderShape::Disc;

  // The puff hangs under the rig and the rig under the controller, so switching the rig's object
  // takes camera and puff together, and both stay with the controller when it outlives the scene.
  controller->_cameraHolder = rig;
  controller->_poof = {poof};
}

void BuildCameras() {
  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->tag(engine::Camera::kMainCameraTag);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->backgroundColor(kGameplayBackground);
  camera->cullingMask(layers::kGameplayCameraMask);  // not the trail, matching area or order rig

  auto* cameras = engine::GameObject::Create("Cameras")->AddComponent<CamerasManagment>();
  cameras->Cameras = {camera};
}

// The scene's light, for lit materials; it goes off while the barbershop (with its own) is open.
void BuildLight() {
  engine::GameObject* light = engine::GameObject::Create("Directional Light");
  light->transform()->eulerAngles(kLightEulerDegrees);
  light->AddComponent<engine::Light>();
  // The switch sits on an object of its own: it stays active while the light's object is off, and
  // so can still turn it on again.
  engine::GameObject::Create("LightDisable")->AddComponent<LightDisable>()->_Light = light;
}

GlobalConfig LoadGlobalConfig() {
  // A config that fails to load does not stop the scene: the reason is logged and the game runs on
  // GlobalConfig's built-in defaults.
  auto loaded = GlobalConfig::Load();
  if (loaded) return loaded.value();
  engine::Log::Warning("GameManager uses the default global config: " + loaded.error());
  return GlobalConfig{};
}

void BuildGameManager(engine::Transform* windows, engine::GameObject* preloader, ColorPicker* picker) {
  engine::GameObject* managerObject = engine::GameObject::Create("GameManager");
  auto* manager = managerObject->AddComponent<GameManager>();
  auto* runner = managerObject->AddComponent<SceneLevel>();
  managerObject->AddComponent<ScenePlayer>();
  manager->config = LoadGlobalConfig();
  auto* level = engine::GameObject::Create("Level")->AddComponent<Level>();
  // The scenery and the pool of hair scraps hang under the level's transform, as the evaluation
  // cameras do further down, so the level must exist before any of them.
  BuildLevelScenery(*level);
  BuildHairScrapPool(level->transform());
  manager->level = level;

  // Each module on a scene object of its own: ModuleDestroy removes the module's object.
  auto module = [](const char* name) { return engine::GameObject::Create(name); };
  module("UIController")->AddComponent<QUELM::UI::UIController>()->holderWindows = windows;
  module("LevelBuilder")->AddComponent<LevelBuilder>();
  module("TrimmingManager")->AddComponent<TrimmingManager>();
  // Kept in a variable, like the Evaluate module below, because BuildEvaluationCameras writes the
  // cameras and pictures into both; it can run only once both modules exist.
  auto* events = module("TrimmEventsManager")->AddComponent<TrimmEventsManager>();
  ConfigureFlicker(*module("FlickerController")->AddComponent<FlickerController>());
  auto* evaluate = module("Evaluate")->AddComponent<Evaluate>();
  runner->_eval = evaluate;
  // The search includes inactive objects (true), since a window may be hidden while the scene is
  // built. Without a GameplayUI it yields null, which the evaluation accepts.
  BuildEvaluationCameras(level->transform(), *evaluate, *events, windows->GetComponentInChildren<GameplayUI>(true));
  auto* vfx = module("VFXController")->AddComponent<VFXController>();
  vfx->VFXs = EffectTemplates();
  // The pool's parent is a separate root object, not a child of the module, so removing the
  // VFXController's object leaves the pooled effects in place.
  vfx->VFXPullHolder = engine::GameObject::Create("VFXPool")->transform();
  module("InputManager")->AddComponent<QUELM::InputManager>();
  runner->_preloader = preloader;
  runner->_colorPicker = picker;
  BuildServices();
}

}  // namespace

void BuildGameplayScene(engine::Scene& /*scene*/) {
  BuildSceneController();
  BuildInterfaceSounds();
  BuildCameras();
  BuildLight();
  BuildBackground();
  BuildTrailEmitters();
  BuildBeardHolder();
  KeepToolHeadsApart();
  engine::Transform* windows = BuildWindows();
  BuildRewardScreens(windows);
  // Stays null when the windows hold no GameplayUI; the level runner then gets a null picker and
  // no tool panel is built.
  ColorPicker* picker = nullptr;
  if (GameplayUI* ingame = windows->GetComponentInChildren<GameplayUI>(true)) {
    BuildToolPanel(ingame->transform());
    picker = BuildColorPicker(ingame->transform());
  }
  engine::GameObject* preloader = BuildPreloader();
  BuildGameManager(windows, preloader, picker);
}

}  // namespace scenes
