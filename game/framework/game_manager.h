#pragma once
// GameManager: the one module controller of the gameplay scene.
//   created (Awake): sets up the tweening library, stamps the play session's start and reads the
//                    sound and vibration switches from the store;
//   started (Start): ModuleInit - every module is collected and initialised, the level set up,
//                    and the endless loop of levels begins (ShowScenePlayer);
//   every frame (Update): ModuleUpdate - every module's ModuleUpdate, then OnUpdate(deltaTime);
//   application quit: the play session's end.
// Others reach it through GameManager::Instance() and find the main modules through its accessors.
//
// Lifetime: OnUpdate does not own its subscribers (see engine/core/event.h); OnUpdate and playing
// are reset between tests. The level loop's callback holds this manager by weak reference.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/config/global_config.h"
#include "game/effects/vfx_types.h"
#include "game/framework/base_controller.h"

class FlickerController;
class Level;
class LevelBuilder;
class SceneLevel;
class ScenePlayer;
class VFXController;
namespace QUELM::UI {
class UIController;
}

class GameManager : public QUELM::BaseControllers::BaseController<GameManager> {
 public:
  static constexpr const char* kFullTypeName = "GameManager";

  GameManager() : BaseController("GameManager") {}

  // --- shared state
  // Raised once per frame after every module's update, with the frame's delta time in seconds.
  static engine::Event<float> OnUpdate;
  // True while the player is working on a customer.
  static bool playing;

  // --- scene content
  GlobalConfig config;         // holds the resource path of the level configurations
  engine::Ref<::Level> level;  // the scene's one level object
  // On this manager's own object, looked up when it starts.
  engine::Ref<SceneLevel> sceneLevel;
  engine::Ref<ScenePlayer> scenePlayer;

  // --- accessors (null when the module is missing or of another class)
  ::Level* GetLevel() const { return level.get(); }
  ::LevelBuilder* LevelBuilder() const;            // module "LevelBuilder"
  QUELM::UI::UIController* UIController() const;   // module "UIController"
  ::VFXController* VFXController() const;          // module "VFXController"
  ::FlickerController* FlickerController() const;  // module "FlickerController"

  // --- effects
  // Plays a pooled effect at a world position (through the VFXController module, if any).
  void setVFX(glm::vec3 position, VFXtypes::VFXTypes type) const;

  // --- level loop
  // Plays the level; when it is done, plays the next one (and so on).
  void ShowScenePlayer();
  void StartGame() { ShowScenePlayer(); }

  // --- module operations
  void ModuleInit() override;
  void ModuleUpdate() override;

  // --- lifecycle
  void Awake() override;
  void Start() override { ModuleInit(); }
  void Update() override { ModuleUpdate(); }
  void OnApplicationQuit() override;

 private:
  static const bool resetRegistered;
};
