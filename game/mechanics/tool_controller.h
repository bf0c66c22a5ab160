#pragma once
// ToolController: the component on the root of every tool (one tool template per stage kind).
// The tool follows the primary pointer and, as it moves, runs its spawners at fixed spacing
// along the path it travelled (the trail that cuts or paints; hair scraps and effects later).
//
// Finger steps, every frame while `controlable` (otherwise the tool is held at defaultPos):
//   1. input gate: while _untapped is false, everything waits for a release;
//   2. released (once per release): TrimmEventsManager::SetIdle(), the tool put kLiftedDistance
//      in front of the near plane (x and y kept: it is behind the main camera, not drawn);
//   3. pressed: TargetPos = the pointer on the main camera's near plane; the tool goes
//      kLiftedDistance behind it for this one frame (what it drags from where it was lies beyond
//      the core camera's far plane, so no line is drawn across to the new touch);
//   4. held: the tool sits at TargetPos, on the near plane under the finger.
// The spawn sweep (a routine from Start, once a frame after the updates): while a level is being
// played and the spawners are on, a move in x or y of length L gives floor(L / spawnCheckStep) + 1
// points, the first at the tool, the others spaced back along the path; each spawner is called for
// each point (ISpawnOnMove), then the customer's core camera draws the trail into the cut mask.
// The core camera renders only then, when the tool is enabled, and when trail or customer set up.
//
// Lifetime: the spawners, the trail, the model handler, the model renderer and the cameras are
// held by weak reference (a destroyed one is skipped). The sweep is a routine of this component:
// it stops when the tool is hidden and is not started again (each tool serves one stage). The
// statics are reset between tests (static registry).
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/graphics/color.h"

namespace engine {
class Camera;
class Component;
class Renderer;
class Transform;
}  // namespace engine
class GameManager;
class ModelRotateHandler;
class TrailControll;

class ToolController : public engine::Behaviour {
 public:
  // How far the tool goes along the depth axis when the finger lifts (towards the viewer) and in
  // the frame it lands (away from the viewer).
  static constexpr float kLiftedDistance = 300.0f;

  // --- shared switches
  static bool useTrimmerModel;  // whether tools show their model (handed to the model handler)
  static bool canTrimm;         // the last value given to SetUseSpawners (the tool sound reads it)

  // --- scene content (the tool template)
  engine::Ref<engine::Renderer> modelRenderer;           // takes SetModelColor; may be empty
  std::vector<engine::Ref<engine::Component>> spawners;  // those implementing ISpawnOnMove run
  float spawnCheckStep = 0.0f;                           // world units between spawn points; must be greater than 0
  bool controlable = true;                               // false: held at defaultPos whatever the finger does
  glm::vec3 defaultPos{0.0f};                            // where the tool is made, and held while not controlable

  // --- state
  bool _useSpawners = true;
  glm::vec3 TargetPos{0.0f};  // the last world point computed under the finger
  bool once = false;          // a release has been handled; cleared by the next press
  bool _untapped = true;      // input gate: while false, input waits for a release
  glm::vec3 _prevPos{0.0f}, _curPos{0.0f};
  engine::Ref<engine::Transform> toolTransform;
  engine::Ref<TrailControll> trailControll;
  engine::Ref<ModelRotateHandler> modelHandler;
  engine::Ref<GameManager> gameManager;
  // True while the finger holds the tool on the near plane (its model settles on the head then).
  bool UnderFinger() const { return underFinger; }

  // --- calls from other parts
  // Spawners on or off (the ring indicator holds cutting back); sets canTrimm too.
  void SetUseSpawners(bool value);
  // The colour picker tints the tool's model.
  void SetModelColor(const engine::Color& color);
  // Clears the trail of the previous customer (called when a customer is seated).
  void resetTrail();

  // --- lifecycle
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void ControllWithTp();
  engine::Routine SpawnUpdate();
  void SpawnAlongPath(glm::vec3 move);
  // The seated customer's core camera, looked up again when the stored one is gone.
  engine::Camera* CoreCamera();

  engine::Ref<engine::Camera> coreCamera;
  bool underFinger = false;
  bool reportedStep = false;  // a spawnCheckStep of 0 or less is reported once
  static const bool resetRegistered;
};
