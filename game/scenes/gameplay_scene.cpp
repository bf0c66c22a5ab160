#include "game/scenes/gameplay_scene.h"

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/ui/event_system.h"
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
#include "game/mechanics/evaluate.h"
#include "game/mechanics/flicker_controller.h"
#include "game/mechanics/trimm_events_manager.h"
#include "game/mechanics/trimming_manager.h"
#include "game/scenes/layers.h"
#include "game/scenes/ui_content.h"
#include "game/ui/gameplay_ui.h"
#include "game/ui/menu_ui.h"
#include "game/ui/result_ui.h"

namespace scenes {
namespace {

using QUELM::UI::WindowData;

// --- layout and look
constexpr int kWindowsCanvasOrder = 0;
constexpr int kTitleFontSize = 96;
constexpr int kPromptFontSize = 56;
constexpr float kTitleOffsetY = 840.0f;  // above the customer's hair
constexpr float kPromptOffsetY = -600.0f;
constexpr float kTransitionCameraDepth = 10.0f;
const engine::Color kGameplayBackground{0.93f, 0.87f, 0.80f, 1.0f};
const engine::Color kTransitionBackground{0.98f, 0.96f, 0.92f, 1.0f};
const engine::Color kMenuPanel{0.0f, 0.0f, 0.0f, 0.25f};
const engine::Color kIngamePanel = engine::Color::clear();
const engine::Color kResultPanel{0.10f, 0.10f, 0.20f, 0.85f};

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
  poof->emission.rateOverTime = 0.0f;
  poof->emission.bursts = {{0.0f, kPoofParticles}};
  poof->shape.shapeType = engine::ParticleShapeType::Circle;
  poof->shape.radius = kPoofRadius;
  poofObject->AddComponent<engine::ParticleSystemRenderer>()->renderShape = engine::ParticleRenderShape::Disc;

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

template <class W>
W* AddWindow(const std::string& name, WindowData::Type type, engine::Transform* holder, engine::Color panel,
             const std::string& title) {
  engine::GameObject* object = CreateFullScreenPanel(name, holder, panel);
  auto* window = object->AddComponent<W>();
  window->data.type = type;
  if (!title.empty()) CreateLabel("Title", object->transform(), title, kTitleFontSize, kTitleOffsetY);
  return window;
}

// The holder is the windows' canvas; every window starts hidden (the UIController sees to it).
engine::Transform* BuildWindows() {
  engine::Canvas* canvas = CreateScreenCanvas("Windows", kWindowsCanvasOrder);
  engine::Transform* holder = canvas->transform();
  // The in-level window shows over the customer; the menu's title sits on top of it at first.
  AddWindow<GameplayUI>("GameplayUI", WindowData::Type::Ingame, holder, kIngamePanel, "");
  auto* menu = AddWindow<MenuUI>("MenuUI", WindowData::Type::MainMenu, holder, kMenuPanel, "Barber Shop");
  // The whole menu is the tap-to-start area: taps anywhere not on a control start the level.
  CreateLabel("StartGameButton", menu->transform(), "Tap to start", kPromptFontSize, kPromptOffsetY);
  AddWindow<ResultUI>("ResultUI", WindowData::Type::Result, holder, kResultPanel, "Well done!");
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  return holder;
}

GlobalConfig LoadGlobalConfig() {
  auto loaded = GlobalConfig::Load();
  if (loaded) return loaded.value();
  engine::Log::Warning("GameManager uses the default global config: " + loaded.error());
  return GlobalConfig{};
}

void BuildGameManager(engine::Transform* windows) {
  engine::GameObject* managerObject = engine::GameObject::Create("GameManager");
  auto* manager = managerObject->AddComponent<GameManager>();
  managerObject->AddComponent<SceneLevel>();
  managerObject->AddComponent<ScenePlayer>();
  manager->config = LoadGlobalConfig();
  manager->level = engine::GameObject::Create("Level")->AddComponent<Level>();

  // Each module on a scene object of its own: ModuleDestroy removes the module's object.
  auto module = [](const char* name) { return engine::GameObject::Create(name); };
  module("UIController")->AddComponent<QUELM::UI::UIController>()->holderWindows = windows;
  module("LevelBuilder")->AddComponent<LevelBuilder>();
  module("TrimmingManager")->AddComponent<TrimmingManager>();
  module("TrimmEventsManager")->AddComponent<TrimmEventsManager>();
  module("FlickerController")->AddComponent<FlickerController>();
  module("Evaluate")->AddComponent<Evaluate>();
  module("VFXController")->AddComponent<VFXController>();
  module("InputManager")->AddComponent<QUELM::InputManager>();
}

}  // namespace

void BuildGameplayScene(engine::Scene& /*scene*/) {
  BuildSceneController();
  BuildCameras();
  engine::Transform* windows = BuildWindows();
  BuildGameManager(windows);
}

}  // namespace scenes
