#pragma once
// The test world: a headless engine with a fixed frame time, a fixed clock, scripted input, a log
// that tests can read, a fresh memory store behind Prefs and the repository's assets folder as the
// resources root. Every static registered with the static registry is reset when a test world is
// made and when it goes, so no test sees another's leftovers.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/store/store.h"

namespace testing_support {

class TestWorld {
 public:
  explicit TestWorld(engine::WorldOptions options = {});
  ~TestWorld();

  engine::World& world() { return *world_; }
  engine::ScriptedInput& input() { return *input_; }
  engine::MemorySink& log() { return *log_; }
  // Every error line written so far, markup stripped: the engine's error level and the game
  // framework's "[Error]" lines (which it writes at information level).
  std::vector<std::string> Errors() const;
  // Succeeds when no error-level line was written; otherwise lists them:
  //   EXPECT_TRUE(world.NoErrors());
  ::testing::AssertionResult NoErrors() const;
  // The store Prefs reads and writes (a memory store unless the test installs another).
  engine::KeyValueStore& store() { return engine::Prefs::Current(); }

  // Runs n frames.
  void Step(int frames = 1);
  // Runs frames until `seconds` of scaled time have passed.
  void StepSeconds(float seconds);
  // Presses at `from`, drags in `steps` frames to `to`, releases; one frame per step.
  void Drag(glm::vec2 from, glm::vec2 to, int steps);

  // 2026-01-01 00:00:00 UTC: where the fixed clock starts.
  static engine::Clock::TimePoint StartTime();

 private:
  std::shared_ptr<engine::ScriptedInput> input_;
  std::shared_ptr<engine::MemorySink> log_;
  std::unique_ptr<engine::World> world_;
};

}  // namespace testing_support
