#pragma once
// ToolLevelController: the tool of one stage. Initialize makes the stage kind's tool from its
// template (GameData templates) and keeps it hidden; StartWork shows it and, for a tool with a
// SafeResult, points the customer's render-texture camera at the tool's own picture; EndWork
// hides it; Deinitialize destroys it, after which StartWork and EndWork do nothing.
//
// Lifetime: the tool is a scene object held by weak reference (a tool destroyed by anything else
// reads as gone). The two events are its own and only it subscribes to them.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/config/work_type.h"
#include "game/level/level_controller.h"

namespace engine {
class Camera;
}
class ToolController;

class ToolLevelController : public LevelController {
 public:
  explicit ToolLevelController(WorkType type) : _type(type) {}

  // --- events
  engine::Event<> OnShouldStartWork;
  engine::Event<> OnShouldEndWork;

  // --- stage
  WorkType GetType() const { return _type; }
  void StartWork();
  void EndWork();

  // --- LevelController
  void Initialize() override;
  void Deinitialize() override;

  engine::Ref<ToolController> _toolController;       // the tool made for this stage
  engine::Ref<engine::Camera> _renderTextureCamera;  // the customer's, once a SafeResult tool started

 private:
  void OnStartWork();
  void OnEndWork();

  WorkType _type;
  bool subscribed = false;
};
