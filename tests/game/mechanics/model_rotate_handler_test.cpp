// A tool's model hovering on the head and turning towards it: the depth probes against the head's
// collider, the damped moves, the upright cone, and a lifted tool leaving its model alone.
#include "game/mechanics/model_rotate_handler.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/mesh.h"
#include "engine/physics/mesh_collider.h"
#include "game/mechanics/tool_controller.h"
#include "game/scenes/layers.h"
#include "tests/support/test_world.h"

namespace {

// Tests how a tool's model finds its depth and its rotation relative to the head. The fixture lays
// flat collider pieces as the head and builds a handler whose model is a child of the tool. Most
// tests call UpdateDepth or UpdateRotation directly with one fixed frame time, so each result can
// be worked out by hand. The test of hidden models and lifted tools steps the world instead,
// because there the handler itself must decide to do nothing.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSnap = 1000.0f;  // damping that gets there in one frame
const glm::vec3 kHead{0.0f, 0.0f, 10.0f};

class ModelRotateHandlerTest : public ::testing::Test {
 protected:
  // A flat piece of head: a 2 x 2 quad facing the viewer at depth z, centred at (x, 0).
  void HeadSurface(float x, float z) {
    // The quad reaches 1 to each side of x, so pieces at x 0 and x 2 meet at x 1 without
    // overlapping.
    auto* piece = engine::GameObject::Create("HeadPiece");
    piece->layer(layers::kHead);
    piece->transform()->position({x, 0.0f, z});
    piece->AddComponent<engine::MeshCollider>()->sharedMesh(engine::Mesh::Quad(2.0f, 2.0f));
  }
  ModelRotateHandler* Handler(glm::vec3 at) {
    engine::BuildScope scope;
    auto* root = engine::GameObject::Create("Tool");
    auto* handler = root->AddComponent<ModelRotateHandler>();
    engine::GameObject* model = engine::GameObject::Create("Model", root->transform());
    model->transform()->position(at);
    handler->model = model->transform();
    handler->headLayer = layers::kHeadMask;
    handler->head = kHead;
    handler->pointsToCheck = {glm::vec3(0.0f)};
    handler->depthCheckOffset = 3.0f;
    handler->overHeadDepthOffset = -1.0f;
    handler->defaultDepthOffset = -4.0f;
    // 1000 / 60 is about 16.7, more than the whole way, so a single update is expected to land on
    // the target; the two damping tests put smaller values here.
    handler->depthMoveDamping = kSnap;
    handler->rotationDamping = kSnap;
    handler->defaultRotationThreshold = 0.99f;
    handler->defaultRotation = {10.0f, 0.0f, 0.0f};
    return handler;
  }
  static glm::vec3 Forward(const ModelRotateHandler& h) { return h.model->forward(); }

  testing_support::TestWorld world;
};

TEST_F(ModelRotateHandlerTest, OverTheHeadTheModelSettlesInFrontOfTheNearestHitOfItsProbes) {
  HeadSurface(0.0f, 9.0f);
  HeadSurface(2.0f, 8.5f);  // nearer, under the second probe only
  ModelRotateHandler* h = Handler({0.5f, 0.0f, 5.0f});
  // From the model's x of 0.5 the probes go down at 0.5 and 1.5. The first meets the piece at 9
  // and the second the one at 8.5, so the smaller depth wins and the offset of -1 gives 7.5.
  h->pointsToCheck = {glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f)};
  h->UpdateDepth(kFrame);
  EXPECT_TRUE(h->overHead);
  EXPECT_FLOAT_EQ(h->model->position().z, 8.5f - 1.0f);
  EXPECT_FLOAT_EQ(h->model->position().x, 0.5f) << "x and y are left alone";
}

TEST_F(ModelRotateHandlerTest, BesideTheHeadOrWithoutItsColliderTheModelSettlesBeforeTheHeadPoint) {
  HeadSurface(0.0f, 9.0f);
  // At x 5 the probe passes the piece, which ends at x 1, so the depth falls back to 10 - 4 = 6.
  ModelRotateHandler* beside = Handler({5.0f, 0.0f, 5.0f});
  beside->UpdateDepth(kFrame);
  EXPECT_FALSE(beside->overHead);
  EXPECT_FLOAT_EQ(beside->model->position().z, kHead.z - 4.0f);

  ModelRotateHandler* over = Handler({0.0f, 0.0f, 5.0f});
  // The flag changes only which depth is used: the hit is still reported in overHead, but the
  // target is 6 and not 9 - 1 = 8.
  over->useHeadCollider = false;
  over->UpdateDepth(kFrame);
  EXPECT_TRUE(over->overHead) << "the probe still hits";
  EXPECT_FLOAT_EQ(over->model->position().z, kHead.z - 4.0f);
}

TEST_F(ModelRotateHandlerTest, DepthMovesByTheDampingTimesTheFrameTime) {
  ModelRotateHandler* h = Handler({5.0f, 0.0f, 2.0f});  // target: 6
  h->depthMoveDamping = 15.0f;                          // a quarter of the way in a 60th of a second
  h->UpdateDepth(kFrame);
  // 15 / 60 = 0.25 of the 4 units to go, so the model ends at z 3.
  EXPECT_NEAR(h->model->position().z, 2.0f + (6.0f - 2.0f) * 0.25f, 1e-4f);
}

TEST_F(ModelRotateHandlerTest, TheModelStandsAtItsDefaultRotationInsideTheConeAndTurnsToTheHeadOutsideIt) {
  struct Case {
    glm::vec3 at;
    bool upright;
  };
  // cos to +z of the direction to the head (z 10) from z 5: 1, 0.995, 0.98, 0.86.
  const Case cases[] = {{{0.0f, 0.0f, 5.0f}, true},
                        {{0.5f, 0.0f, 5.0f}, true},
                        {{0.0f, -1.0f, 5.0f}, false},
                        {{3.0f, 0.0f, 5.0f}, false}};
  for (const Case& c : cases) {
    ModelRotateHandler* h = Handler(c.at);
    h->UpdateRotation(kFrame);
    const glm::vec3 forward = Forward(*h);
    const glm::vec3 expected =
        c.upright ? glm::quat(glm::radians(h->defaultRotation)) * glm::vec3(0, 0, 1) : glm::normalize(kHead - c.at);
    // The default rotation pitches the model by 10 degrees, and cos 10 is about 0.985, so this
    // tolerance also tells the default rotation from no rotation at all.
    EXPECT_NEAR(glm::dot(forward, expected), 1.0f, 1e-4f) << c.at.x << ", " << c.at.y;
    if (!c.upright) {
      EXPECT_NEAR(h->model->up().x, 0.0f, 1e-4f) << "world up stays up";
    }
  }
}

TEST_F(ModelRotateHandlerTest, TurningIsDampedTowardsTheAim) {
  ModelRotateHandler* h = Handler({3.0f, 0.0f, 5.0f});
  h->rotationDamping = 6.0f;  // a tenth of the way per frame
  h->UpdateRotation(kFrame);
  const glm::quat aim = LookRotation(kHead - glm::vec3(3.0f, 0.0f, 5.0f));
  // The model starts unrotated, so the angle of its rotation is the angle turned: about 3.1 of the
  // 31 degrees to the head.
  const float turned = glm::angle(h->model->rotation());
  EXPECT_NEAR(turned, glm::angle(aim) * 0.1f, 1e-3f);
}

TEST_F(ModelRotateHandlerTest, AHiddenModelOrALiftedToolLeavesTheModelAlone) {
  HeadSurface(0.0f, 9.0f);
  // At x 3 the model is beside the head piece with a depth target of 6, so one update would
  // already move it off z 5.
  ModelRotateHandler* h = Handler({3.0f, 0.0f, 5.0f});
  h->SetModelActive(false);
  EXPECT_FALSE(h->model->gameObject()->activeSelf());
  world.Step(2);
  EXPECT_FLOAT_EQ(h->model->position().z, 5.0f);
  h->SetModelActive(true);
  EXPECT_TRUE(h->model->gameObject()->activeSelf());

  auto* tool = h->gameObject()->AddComponent<ToolController>();  // controllable, no finger on it
  // The tool already stands at its default position, so going back there cannot carry the child
  // model along and blur the check.
  tool->defaultPos = h->transform()->position();
  world.Step(2);
  EXPECT_FLOAT_EQ(h->model->position().z, 5.0f) << "it goes out of sight with the tool";
}

TEST(LookRotationTest, LooksAlongTheDirectionWithUpKeptUp) {
  const glm::quat q = LookRotation({1.0f, 0.0f, 1.0f});
  EXPECT_NEAR(glm::dot(q * glm::vec3(0, 0, 1), glm::normalize(glm::vec3(1, 0, 1))), 1.0f, 1e-5f);
  EXPECT_NEAR(glm::dot(q * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)), 1.0f, 1e-5f);
  // Looking straight up is the special case where the direction is parallel to world up, so up
  // alone cannot fix the sideways axis; the result must still look along the direction.
  const glm::quat straightUp = LookRotation({0.0f, 1.0f, 0.0f});
  EXPECT_NEAR(glm::dot(straightUp * glm::vec3(0, 0, 1), glm::vec3(0, 1, 0)), 1.0f, 1e-5f);
  // A zero vector has no direction to normalise, so the identity is expected; glm's constructor
  // takes w first.
  EXPECT_EQ(LookRotation(glm::vec3(0.0f)), glm::quat(1, 0, 0, 0));
}

}  // namespace
