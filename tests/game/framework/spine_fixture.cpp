#include "tests/game/framework/spine_fixture.h"

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "game/level/level_builder.h"
#include "game/level/scene_player.h"

namespace framework_test {
namespace {

template <class W>
W* AddWindow(const std::string& name, QUELM::UI::WindowData::Type type, engine::Transform* holder) {
  auto* window = engine::GameObject::Create(name, holder)->AddComponent<W>();
  // The type is filled in after the component exists but before the UI controller initialises.
  // Windows are looked up by this value, so one left at its default would not be found under its
  // intended type.
  window->data.type = type;
  return window;
}

// The barbershop scene's manager reports its start and its end.
class MetaProbe : public engine::Behaviour {
 public:
  void Start() override { SceneController::InvokeSceneLoaded(); }
  void OnDestroy() override { SceneController::InvokeSceneLoaded(); }
};

}  // namespace

Spine BuildSpine() {
  engine::BuildScope scope;
  Spine s;
  // Made first so it starts first, as in the game's scene: the first level finds sceneManager.
  auto* controllerObject = engine::GameObject::Create("SceneController");
  s.scenes = controllerObject->AddComponent<SceneController>();
  s.rig = engine::GameObject::Create("TransitionRig", controllerObject->transform());
  s.poof = engine::GameObject::Create("Poof", s.rig->transform())->AddComponent<engine::ParticleSystem>();
  s.scenes->_cameraHolder = s.rig;
  s.scenes->_poof = {s.poof};
  auto* managerObject = engine::GameObject::Create("GameManager");
  s.manager = managerObject->AddComponent<GameManager>();
  managerObject->AddComponent<SceneLevel>();
  managerObject->AddComponent<ScenePlayer>();
  s.level = engine::GameObject::Create("Level")->AddComponent<Level>();
  s.manager->level = s.level;

  auto* holder = engine::GameObject::Create("Windows");
  s.menu = AddWindow<MenuUI>("MenuUI", QUELM::UI::WindowData::Type::MainMenu, holder->transform());
  s.gameplay = AddWindow<GameplayUI>("GameplayUI", QUELM::UI::WindowData::Type::Ingame, holder->transform());
  s.result = AddWindow<ResultUI>("ResultUI", QUELM::UI::WindowData::Type::Result, holder->transform());
  auto* modules = engine::GameObject::Create("Modules");
  s.ui = modules->AddComponent<QUELM::UI::UIController>();
  // The UI controller searches for windows below this transform. Left unset, it would log an error
  // and have no windows.
  s.ui->holderWindows = holder->transform();
  modules->AddComponent<LevelBuilder>();

  s.gameplayCamera = engine::GameObject::Create("Main Camera");
  auto* camera = s.gameplayCamera->AddComponent<engine::Camera>();
  auto* cameras = engine::GameObject::Create("Cameras")->AddComponent<CamerasManagment>();
  cameras->Cameras = {camera};

  return s;
}

void RegisterTestMetaScene() {
  // The scene is registered under both a name and a build index: tests load and look it up by
  // name, while the controller unloads a leftover second scene by index. Each load runs the
  // lambda, which creates a fresh probe.
  engine::SceneManager::Register(
      SceneController::kMetaSceneName,
      [](engine::Scene&) { engine::GameObject::Create("MetaRoot")->AddComponent<MetaProbe>(); },
      SceneController::kMetaBuildIndex);
}

bool IsSceneLoaded(const std::string& name) { return engine::SceneManager::GetSceneByName(name) != nullptr; }

}  // namespace framework_test
