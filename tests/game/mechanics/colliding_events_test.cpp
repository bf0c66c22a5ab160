// CollidingEvents: the 2D contacts of its object as static events, once per contact.
#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/mechanics/colliding_events.h"
#include "tests/support/test_world.h"

namespace {

// Drops a ball onto a box that carries CollidingEvents and counts the static enter and exit events
// through two handlers. The two objects sit on different layers so that collision between them can
// be switched off midway, which ends the contact without moving or destroying either one.
constexpr int kGroundLayer = 2, kBallLayer = 3;

TEST(CollidingEventsTest, AContactThatBeginsAndEndsIsReportedOnceEach) {
  testing_support::TestWorld world;
  int enters = 0, exits = 0;
  CollidingEvents::ColliderEnter.Add(engine::EventKey{&world, "enter"}, [&] { ++enters; });
  CollidingEvents::ColliderExit.Add(engine::EventKey{&world, "exit"}, [&] { ++exits; });

  auto* ground = engine::GameObject::Create("Ground");
  ground->layer(kGroundLayer);
  ground->transform()->position({0.0f, -0.5f, 0.0f});
  // The top of the box is at -0.5 + 1.0 / 2 = 0 and the ball's bottom starts at 1.0 - 0.5 = 0.5,
  // so the contact begins during the simulated fall.
  ground->AddComponent<engine::BoxCollider2D>()->size({20.0f, 1.0f});
  ground->AddComponent<CollidingEvents>();
  auto* ball = engine::GameObject::Create("Ball");
  ball->layer(kBallLayer);
  ball->transform()->position({0.0f, 1.0f, 0.0f});
  ball->AddComponent<engine::CircleCollider2D>()->radius(0.5f);
  ball->AddComponent<engine::Rigidbody2D>();

  world.StepSeconds(1.5f);  // the ball falls and comes to rest
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 0);
  engine::Physics2D::IgnoreLayerCollision(kGroundLayer, kBallLayer);
  world.StepSeconds(0.5f);  // and falls through
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 1);
  // The events are static and the handlers capture this test's locals by reference, so both must
  // go before the test returns.
  CollidingEvents::ColliderEnter.Remove(engine::EventKey{&world, "enter"});
  CollidingEvents::ColliderExit.Remove(engine::EventKey{&world, "exit"});
}

}  // namespace
