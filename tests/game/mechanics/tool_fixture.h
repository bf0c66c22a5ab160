#pragma once
// A customer seated in front of the gameplay camera with the trail's emitters, as the gameplay
// scene has them, for tests of the tools; play is on (GameManager::playing) and the ring's delay
// switch off (ABTestingTriggers::UseDelay). The finger is the
// test world's scripted pointer, placed by world points through the gameplay camera.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/graphics/camera.h"
#include "engine/particles/particle_system.h"
#include "game/mechanics/character.h"
#include "game/mechanics/i_spawn_on_move.h"
#include "game/mechanics/tool_controller.h"
#include "tests/support/test_world.h"

namespace tool_test {

// A spawner that writes down what it was called with.
class RecordingSpawner : public engine::Behaviour, public ISpawnOnMove {
 public:
  bool onTrim = false;
  std::vector<glm::vec3> offsets;
  std::vector<float> deltas;
  bool SpawnOnTrim() const override { return onTrim; }
  float SpawnDelta() const override { return 0.0f; }
  void Spawn(glm::vec3 direction, float delta) override {
    offsets.push_back(direction);
    deltas.push_back(delta);
  }
};

class ToolTest : public ::testing::Test {
 protected:
  ToolTest();

  // The made tool of a stage kind (its template), shown and started.
  ToolController* MakeTool(const std::string& templateName);
  // A bare controllable tool dragging the given spawners `step` apart; shown and started.
  ToolController* MakeBareTool(float step, std::vector<engine::Component*> spawners);
  // The screen pixel of a world point (x, y) as the gameplay camera sees it.
  glm::vec2 Screen(glm::vec2 world) const;
  engine::ParticleSystem& TrailEmitter() const;
  engine::ParticleSystem& OrderEmitter() const;
  int CoreRenders() const { return customer->CoreCamera()->renderCount(); }

  testing_support::TestWorld world;
  engine::Camera* camera = nullptr;  // the gameplay camera
  Character* customer = nullptr;
  engine::GameObject* emitters = nullptr;
};

}  // namespace tool_test
