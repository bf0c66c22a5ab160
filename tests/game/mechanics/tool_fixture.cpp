/*
 * Seats a dressed customer before a main camera, puts the trail emitters into the scene and turns
 * play on, so that a tool can be tried without a level. The constructor builds the emitters before
 * any tool exists, because a trail looks them up during its own set-up. MakeTool steps the world
 * once and returns a started tool, while MakeBareTool leaves that first step to the caller.
 */
#include "tests/game/mechanics/tool_fixture.h"

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "game/config/game_data.h"
#include "game/framework/game_manager.h"
#include "game/game_setup.h"
#include "game/scenes/layers.h"
#include "game/scenes/trail_emitters.h"
#include "game/services/ab_testing_triggers.h"

namespace tool_test {

ToolTest::ToolTest() {
  game::RegisterGame();
  auto* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->tag(engine::Camera::kMainCameraTag);
  camera = cameraObject->AddComponent<engine::Camera>();
  camera->cullingMask(layers::kGameplayCameraMask);
  emitters = scenes::BuildTrailEmitters();
  customer = engine::Templates::Instantiate("Character")->GetComponent<Character>();
  // The first level's head data goes in before Initialize.
  customer->SetupInitialData(GameData::GetSettings().levels().GetLevelSettings(0)->HeadData);
  customer->Initialize();
  // A static that a test may clear, so it is set anew here.
  GameManager::playing = true;
  // These tests are of cutting itself: the ring's hold before a touch cuts is off (its own tests
  // switch it on).
  ABTestingTriggers::UseDelay = false;
  world.Step(6);  // past the core camera's renders that follow dressing
}

ToolController* ToolTest::MakeTool(const std::string& templateName) {
  engine::GameObject* made = engine::Templates::Instantiate(templateName);
  world.Step();  // Start: the sweep begins
  return made ? made->GetComponent<ToolController>() : nullptr;
}

ToolController* ToolTest::MakeBareTool(float step, std::vector<engine::Component*> spawners) {
  // Holds Awake back until the function returns, when step and spawners are set.
  engine::BuildScope scope;
  auto* tool = engine::GameObject::Create("BareTool")->AddComponent<ToolController>();
  tool->spawnCheckStep = step;
  for (engine::Component* spawner : spawners) tool->spawners.emplace_back(spawner);
  return tool;
}

glm::vec2 ToolTest::Screen(glm::vec2 at) const { return glm::vec2(camera->WorldToScreenPoint(glm::vec3(at, 0.0f))); }

engine::ParticleSystem& ToolTest::TrailEmitter() const { return *emitters->GetComponent<engine::ParticleSystem>(); }
engine::ParticleSystem& ToolTest::OrderEmitter() const {
  // The order emitter must stay the first child of the trail emitter's object.
  return *emitters->transform()->GetChild(0)->gameObject()->GetComponent<engine::ParticleSystem>();
}

}  // namespace tool_test
