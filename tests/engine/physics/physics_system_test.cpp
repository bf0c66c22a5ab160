// The physics frame system: installed with the first physics component of a world, owned by the
// world until it goes, and never shared between worlds.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "tests/support/test_world.h"

namespace {

using engine::FrameSlot;
using engine::GameObject;
using engine::Physics2D;

// Pins down when a world gets its physics system and what may carry over from one world to the
// next. The tests act through static calls such as GameObject::Create and Physics2D::Raycast,
// which take no world argument, so a TestWorld has to be constructed first. 2D and 3D colliders
// share one system slot, while gravity and the ignored layer pairs are global and must be back at
// their defaults in a new world.
TEST(PhysicsSystem, InstallsWithTheFirstComponentAndStaysWithItsWorld) {
  testing_support::TestWorld world;
  world.Step(3);  // stepping without a system is fine
  auto* a = GameObject::Create("A");
  // A bare object does not fill the slot; the first collider does.
  EXPECT_EQ(world.world().GetSystem(FrameSlot::Physics), nullptr);
  a->AddComponent<engine::CircleCollider2D>();
  auto* b = GameObject::Create("B");
  b->AddComponent<engine::SphereCollider>();
  engine::FrameSystem* system = world.world().GetSystem(FrameSlot::Physics);
  ASSERT_NE(system, nullptr);
  engine::Destroy(a);
  engine::Destroy(b);
  world.Step();
  // Both colliders have been destroyed by now, yet the slot must still hold the same pointer.
  EXPECT_EQ(world.world().GetSystem(FrameSlot::Physics), system);
  GameObject::Create("C")->AddComponent<engine::BoxCollider2D>();
  EXPECT_EQ(world.world().GetSystem(FrameSlot::Physics), system) << "the same system serves later components";
  world.Step();
}

TEST(PhysicsSystem, EachWorldHasItsOwnAndAFreshWorldStartsClean) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    testing_support::TestWorld world;
    // Runs before this round adds a collider, so a hit here would have to come from an earlier
    // round.
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 5.0f}, {0.0f, -1.0f}));
    auto* ground = GameObject::Create("Ground");
    ground->AddComponent<engine::BoxCollider2D>()->size({10.0f, 1.0f});
    auto* ball = GameObject::Create("Ball");
    ball->transform()->position({0.0f, 2.0f, 0.0f});
    ball->AddComponent<engine::CircleCollider2D>();
    ball->AddComponent<engine::Rigidbody2D>();
    world.StepSeconds(1.0f);
    // The ground's top is at 0.5 and the ball's radius is 0.5, so it comes to rest at 1.
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.05f);
    EXPECT_EQ(Physics2D::Raycast({0.0f, 5.0f}, {0.0f, -1.0f}).transform(), ball->transform());
  }
}

TEST(PhysicsSystem, SettingsAreResetBetweenTests) {
  {
    testing_support::TestWorld world;
    Physics2D::gravity = {0.0f, 5.0f};
    Physics2D::IgnoreLayerCollision(1, 2);
    engine::Physics::IgnoreLayerCollision(3, 4);
  }
  testing_support::TestWorld world;
  EXPECT_EQ(Physics2D::gravity, glm::vec2(0.0f, -9.81f));
  // Asked with the layers swapped, since an ignored pair has no order.
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(2, 1));
  EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(4, 3));
}

TEST(PhysicsSystem, BadLayersAreRefusedWithAMessage) {
  testing_support::TestWorld world;
  Physics2D::IgnoreLayerCollision(1, 32);
  EXPECT_TRUE(world.log().Contains("0..31"));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(1, 32));
}

TEST(LayerMask, HoldsOneBitPerLayer) {
  // 40 and -1 are dropped, which leaves bits 0, 5 and 31.
  engine::LayerMask mask = engine::LayerMask::Of({0, 5, 31, 40, -1});
  EXPECT_EQ(mask.value, 1u | 1u << 5 | 1u << 31);
  EXPECT_TRUE(mask.Contains(5));
  EXPECT_FALSE(mask.Contains(6));
  EXPECT_FALSE(mask.Contains(40));
  // Needs a range check before the bit test, as shifting by a negative count is undefined in C++.
  EXPECT_FALSE(engine::LayerMask::Everything().Contains(-1));
  EXPECT_EQ(mask.Without(5).With(6), engine::LayerMask::Of({0, 6, 31}));
}

}  // namespace
