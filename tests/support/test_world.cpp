/*
 * Builds the headless engine that tests run against and drives it frame by frame. The constructor
 * sets the process-wide state first (statics, clock, preferences, resource root, log sinks) and
 * only then creates the world and hands it the scripted input. Stepping and dragging run whole
 * frames, and the error queries go through the lines the memory sink has gathered.
 */
#include "tests/support/test_world.h"

#include "engine/base/static_registry.h"
#include "engine/resources/resources.h"

namespace testing_support {

engine::Clock::TimePoint TestWorld::StartTime() {
  return engine::Clock::FromUnixMillis(1767225600000LL);  // 2026-01-01T00:00:00Z
}

TestWorld::TestWorld(engine::WorldOptions options) {
  engine::StaticRegistry::ResetAll();
  engine::Clock::Fix(StartTime());
  engine::Prefs::Use(engine::MakeMemoryStore());
  engine::Resources::SetRoot(BARBER_ASSETS_DIR);
  log_ = std::make_shared<engine::MemorySink>();
  engine::Log::ResetSinks(false);
  engine::Log::AddSink(log_);
  input_ = std::make_shared<engine::ScriptedInput>();
  world_ = std::make_unique<engine::World>(options);
  world_->SetInputSource(input_);
}

TestWorld::~TestWorld() {
  // The world goes first, so its teardown runs before the statics are reset.
  world_.reset();
  engine::StaticRegistry::ResetAll();
}

std::vector<std::string> TestWorld::Errors() const {
  std::vector<std::string> out;
  // The game framework writes its error lines at information level with an "[Error] " tag.
  for (const auto& line : log_->lines()) {
    std::string text = engine::Log::StripMarkup(line.text);
    if (line.level == engine::LogLevel::Error || text.starts_with("[Error] ")) out.push_back(std::move(text));
  }
  return out;
}

::testing::AssertionResult TestWorld::NoErrors() const {
  std::vector<std::string> errors = Errors();
  if (errors.empty()) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure();
  failure << errors.size() << " error line(s):";
  for (const auto& e : errors) failure << "\n  " << e;
  return failure;
}

void TestWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_->RunFrame();
}

void TestWorld::StepSeconds(float seconds) {
  // The 1e-9 in the loop keeps rounding in the summed frame times from costing an extra frame.
  double until = world_->time() + seconds;
  while (world_->time() + 1e-9 < until) world_->RunFrame();
}

void TestWorld::Drag(glm::vec2 from, glm::vec2 to, int steps) {
  input_->Press(from);
  for (int i = 1; i <= steps; ++i) input_->MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
  input_->Release();
  // One frame for the press, one for each move and one for the release, plus none to spare: 4
  // steps run 6 frames.
  Step(steps + 2);
}

}  // namespace testing_support
