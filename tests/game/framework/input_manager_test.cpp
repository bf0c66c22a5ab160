// The pointer sampler: a sample every second frame, (0, 0) meaning "no previous sample".
#include "game/framework/input_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/framework/probes.h"
#include "tests/support/test_world.h"

using QUELM::InputManager;

namespace {

class InputManagerTest : public ::testing::Test {
 protected:
  InputManagerTest() {
    // The input module is updated by a controller, so one has to exist. It collects the module
    // when it starts on the first frame and already updates it in that frame.
    engine::GameObject::Create("Controller")->AddComponent<framework_test::ProbeController>();
    input = framework_test::AddModuleObject<InputManager>("Input");
  }
  // One frame with the pointer at `at`.
  void Frame(glm::vec2 at) {
    // The pointer moves before the frame runs, so the sampler reads this position in the same
    // frame.
    world.input().MoveTo(at);
    world.Step();
  }
  testing_support::TestWorld world;
  InputManager* input = nullptr;
};

TEST_F(InputManagerTest, DeltaAndDirectionSpanTwoFramesAndRefreshEverySecondFrame) {
  // Traced: the first frame stores (100, 100). The second finds a move of (300, 400) with length
  // 500, giving delta 0.5 and direction (0.6, 0.8), and resets the sample to (0, 0). The third
  // stores again and the fourth measures.
  Frame({100, 100});
  EXPECT_EQ(InputManager::delta(), 0.0f) << "first frame only stores the sample";
  EXPECT_EQ(input->lateInputPosition, glm::vec2(100, 100));
  Frame({400, 500});
  EXPECT_FLOAT_EQ(InputManager::delta(), 0.5f) << "|(300, 400)| / 1000";
  EXPECT_FLOAT_EQ(InputManager::inputDirection().x, 0.6f);
  EXPECT_FLOAT_EQ(InputManager::inputDirection().y, 0.8f);
  EXPECT_EQ(InputManager::inputPosition(), glm::vec2(400, 500));
  EXPECT_EQ(input->lateInputPosition, glm::vec2(0, 0));
  Frame({1000, 500});
  EXPECT_FLOAT_EQ(InputManager::delta(), 0.5f) << "unchanged on the storing frame";
  Frame({1000, 500});
  EXPECT_EQ(InputManager::delta(), 0.0f);
  EXPECT_EQ(InputManager::inputDirection(), glm::vec2(0, 0)) << "no move, no direction (and no NaN)";
}

TEST_F(InputManagerTest, APointerExactlyAtTheOriginIsNoPreviousSample) {
  Frame({0, 0});
  Frame({30, 40});  // (0, 0) was not a sample: this one is stored instead
  EXPECT_EQ(InputManager::delta(), 0.0f);
  EXPECT_EQ(input->lateInputPosition, glm::vec2(30, 40));
  // The move from (30, 40) to (60, 80) has length 50, and 50 / 1000 gives 0.05.
  Frame({60, 80});
  EXPECT_FLOAT_EQ(InputManager::delta(), 0.05f);
}

}  // namespace
