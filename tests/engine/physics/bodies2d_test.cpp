// 2D simulation: bodies, contacts, triggers, layers, and how transforms and bodies stay one.
#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "tests/engine/physics/physics_test_support.h"
#include "tests/support/test_world.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::EdgeCollider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::Rigidbody2D;
using physics_test::EventLog;
using physics_test::Record;

// Allowed gap between a resting body and its exact height, a tenth of the usual ball radius of
// 0.5.
constexpr float kRestTolerance = 0.05f;

// Tests that loop over cases make a TestWorld of their own for each and step that one, so nothing
// from one case is left to touch the bodies of the next.
class Bodies2D : public ::testing::Test {
 protected:
  // A dynamic body that falls unless the test sets its gravity scale to zero. With the default
  // radius its centre rests at y = 0.5 on Ground.
  GameObject* Ball(const std::string& name, glm::vec2 at, float radius = 0.5f) {
    auto* go = GameObject::Create(name);
    go->transform()->position({at.x, at.y, 0.0f});
    go->AddComponent<CircleCollider2D>()->radius(radius);
    go->AddComponent<Rigidbody2D>();
    return go;
  }
  // Has no Rigidbody2D, which makes it static. It reaches from x = -10 to 10.
  GameObject* Ground(const std::string& name = "Ground") {
    auto* go = GameObject::Create(name);
    go->transform()->position({0.0f, -0.5f, 0.0f});
    go->AddComponent<BoxCollider2D>()->size({20.0f, 1.0f});  // top face at y = 0
    return go;
  }

  testing_support::TestWorld world;
  EventLog log;
};

TEST_F(Bodies2D, ABodyFallingOntoAnEdgeChainComesToRestOnIt) {
  struct Case {
    const char* shape;
    float restHeight;  // of the body's centre above the chain's bottom segment
  };
  // Both shapes rest at the same height for different reasons: the circle by its radius, the box
  // by half its side of 1.
  for (Case c : {Case{"circle", 0.5f}, Case{"box", 0.5f}}) {
    SCOPED_TRACE(c.shape);
    testing_support::TestWorld w;
    auto* floor = GameObject::Create("Floor");
    floor->AddComponent<EdgeCollider2D>()->points({{-6, 3}, {-2, 0}, {2, 0}, {6, 3}});  // a valley
    auto* body = GameObject::Create("Body");
    // Above the flat part, which runs from x = -2 to 2. The 3.5 units down to rest take about 0.85
    // seconds, so most of the 4 seconds is left for settling.
    body->transform()->position({0.5f, 4.0f, 0.0f});
    if (std::string(c.shape) == "circle") {
      body->AddComponent<CircleCollider2D>()->radius(0.5f);
    } else {
      body->AddComponent<BoxCollider2D>()->size({1.0f, 1.0f});
    }
    auto* rb = body->AddComponent<Rigidbody2D>();
    w.StepSeconds(4.0f);
    glm::vec3 p = body->transform()->position();
    EXPECT_NEAR(p.y, c.restHeight, kRestTolerance);
    EXPECT_LT(std::abs(p.x), 2.0f);  // on the flat bottom, not through a wall
    // Height alone could be right by chance while the body is still passing; the speed shows that
    // it has stopped.
    EXPECT_LT(glm::length(rb->velocity()), 0.05f);
  }
}

TEST_F(Bodies2D, CollisionEnterReachesBothObjectsWithTheOtherSideOfTheContact) {
  auto* ground = Ground();
  // Falls 1.5 units before it touches, in about 0.55 seconds. The rest of the 1.5 seconds is spent
  // lying there, so a count of 1 also shows that enter is not repeated on each step.
  auto* ball = Ball("Ball", {0.0f, 2.0f});
  auto* groundRecorder = Record(ground, log);
  auto* ballRecorder = Record(ball, log);
  world.StepSeconds(1.5f);

  EXPECT_EQ(log.Count("Ball: collision enter Ground"), 1);
  EXPECT_EQ(log.Count("Ground: collision enter Ball"), 1);
  ASSERT_TRUE(ballRecorder->lastCollisionEnter && groundRecorder->lastCollisionEnter);
  // Seen from the receiver: collider and rigidbody belong to the object it met, otherCollider and
  // otherRigidbody to itself.
  const engine::Collision2D& seenByBall = *ballRecorder->lastCollisionEnter;
  EXPECT_EQ(seenByBall.collider.get(), ground->GetComponent<BoxCollider2D>());
  EXPECT_EQ(seenByBall.otherCollider.get(), ball->GetComponent<CircleCollider2D>());
  EXPECT_EQ(seenByBall.rigidbody.get(), nullptr);  // the ground is static
  EXPECT_EQ(seenByBall.otherRigidbody.get(), ball->GetComponent<Rigidbody2D>());
  ASSERT_FALSE(seenByBall.contacts.empty());
  EXPECT_NEAR(seenByBall.contacts[0].normal.y, 1.0f, 1e-3f);  // from the ground towards the ball
  EXPECT_NEAR(seenByBall.contacts[0].point.y, 0.0f, kRestTolerance);
  // Fallen 1.5 units: about 5.4 units per second at impact, the ground rising towards the ball.
  EXPECT_GT(seenByBall.relativeVelocity.y, 4.5f);

  // The same contact from the other side: the objects swap places and both the normal and the
  // relative velocity change sign.
  const engine::Collision2D& seenByGround = *groundRecorder->lastCollisionEnter;
  EXPECT_EQ(seenByGround.collider.get(), ball->GetComponent<CircleCollider2D>());
  EXPECT_EQ(seenByGround.rigidbody.get(), ball->GetComponent<Rigidbody2D>());
  EXPECT_NEAR(seenByGround.contacts[0].normal.y, -1.0f, 1e-3f);
  EXPECT_NEAR(seenByGround.relativeVelocity.y, -seenByBall.relativeVelocity.y, 1e-4f);
  EXPECT_EQ(log.Count("Ball: collision exit Ground"), 0);  // still resting
}

TEST_F(Bodies2D, TriggerEnterAndExitReachEveryBehaviourOfBothObjects) {
  auto* zone = GameObject::Create("Zone");
  auto* box = zone->AddComponent<BoxCollider2D>();
  // The zone covers x from -0.5 to 0.5, so a ball of radius 0.25 overlaps it while its centre is
  // within 0.75 of zero. At 6 units per second from x = -3 that lasts from about 0.375 to 0.625
  // seconds, and the checks at 0.5 and 1 second lie well clear of both ends.
  box->size({1.0f, 4.0f});
  box->isTrigger(true);
  Record(zone, log);
  // With two recorders on the zone each event is logged twice under its name, hence the counts of
  // 2 below against 1 for the ball.
  auto* secondOnZone = Record(zone, log);
  secondOnZone->enabled(false);  // disabled behaviours hear physics callbacks too
  auto* ball = Ball("Ball", {-3.0f, 0.0f}, 0.25f);
  auto* rb = ball->GetComponent<Rigidbody2D>();
  rb->gravityScale(0.0f);
  rb->velocity({6.0f, 0.0f});
  Record(ball, log);

  world.StepSeconds(0.5f);  // x = 0: inside
  EXPECT_EQ(log.Count("Zone: trigger enter Ball"), 2);
  EXPECT_EQ(log.Count("Ball: trigger enter Zone"), 1);
  EXPECT_EQ(log.Count("Zone: trigger exit Ball"), 0);
  world.StepSeconds(0.5f);  // x = 3: through and out
  EXPECT_EQ(log.Count("Zone: trigger exit Ball"), 2);
  EXPECT_EQ(log.Count("Ball: trigger exit Zone"), 1);
  EXPECT_NEAR(rb->velocity().x, 6.0f, 1e-4f);  // a trigger does not push
  EXPECT_EQ(log.Count("Ball: collision enter Zone"), 0);
}

TEST_F(Bodies2D, LayersThatIgnoreEachOtherDoNotTouch) {
  struct Case {
    bool ignore;
    bool restsOnGround;
  };
  for (Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.ignore ? "ignored" : "colliding");
    testing_support::TestWorld w;
    EventLog events;
    // Set in both cases, also to false, so that neither relies on what the pair of layers was set
    // to before.
    Physics2D::IgnoreLayerCollision(8, 9, c.ignore);
    auto* ground = Ground();
    ground->layer(9);
    auto* ball = Ball("Ball", {0.0f, 1.0f});
    ball->layer(8);
    Record(ball, events);
    w.StepSeconds(1.5f);
    float y = ball->transform()->position().y;
    if (c.restsOnGround) {
      EXPECT_NEAR(y, 0.5f, kRestTolerance);
      EXPECT_EQ(events.Count("Ball: collision enter Ground"), 1);
    } else {
      // Free fall for 1.5 seconds covers about 11 units, so a ball that was not stopped is far
      // below this limit.
      EXPECT_LT(y, -3.0f);
      EXPECT_TRUE(events.lines.empty());
    }
  }
}

TEST_F(Bodies2D, IgnoringLayersWhileTouchingEndsTheContact) {
  auto* ground = Ground();
  ground->layer(2);
  auto* ball = Ball("Ball", {0.0f, 1.0f});
  ball->layer(3);
  Record(ball, log);
  world.StepSeconds(1.5f);
  // Without a contact to end, the exit checked below could not come, so the test stops here if the
  // ball never landed.
  ASSERT_EQ(log.Count("Ball: collision enter Ground"), 1);
  // Left out, the third argument means ignore. The ball is at rest by now, so the change must also
  // set it falling again.
  Physics2D::IgnoreLayerCollision(2, 3);
  world.StepSeconds(1.0f);
  EXPECT_EQ(log.Count("Ball: collision exit Ground"), 1);
  EXPECT_LT(ball->transform()->position().y, -1.0f);
}

TEST_F(Bodies2D, AnObjectsLayerChangeIsSeenOnTheNextStep) {
  // Ground and ball are both made on layer 0 and collide there. The ignored pair comes into play
  // only when the ball moves to layer 6.
  Physics2D::IgnoreLayerCollision(0, 6);
  Ground();
  auto* ball = Ball("Ball", {0.0f, 1.0f});
  world.StepSeconds(1.0f);
  ASSERT_NEAR(ball->transform()->position().y, 0.5f, kRestTolerance);
  ball->layer(6);
  world.StepSeconds(1.0f);
  EXPECT_LT(ball->transform()->position().y, -1.0f);
}

TEST_F(Bodies2D, DestroyingABodyWhileTouchingTellsOnlyTheSurvivor) {
  auto* ground = Ground();
  // Starts 0.1 above its resting height, so it touches early in the half second.
  auto* ball = Ball("Ball", {0.0f, 0.6f});
  Record(ground, log);
  Record(ball, log);
  world.StepSeconds(0.5f);
  ASSERT_EQ(log.Count("Ground: collision enter Ball"), 1);
  // Leaves only what follows the destruction, so the whole log can be compared and an event to the
  // destroyed ball would show up.
  log.lines.clear();
  engine::Destroy(ball);
  world.Step();
  EXPECT_EQ(log.lines, std::vector<std::string>{"Ground: collision exit Ball"});
  // Further steps must not report the same exit again.
  world.StepSeconds(0.2f);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(Bodies2D, DisablingATriggerWhileInsideDeliversTheExitsAtOnce) {
  auto* zone = GameObject::Create("Zone");
  auto* trigger = zone->AddComponent<CircleCollider2D>();
  trigger->radius(2.0f);
  trigger->isTrigger(true);
  Record(zone, log);
  // Made at the centre of the zone and without gravity, so it overlaps from the first step and
  // never leaves by itself.
  auto* ball = Ball("Ball", {0.0f, 0.0f}, 0.25f);
  ball->GetComponent<Rigidbody2D>()->gravityScale(0.0f);
  Record(ball, log);
  world.StepSeconds(0.1f);
  ASSERT_EQ(log.Count("Ball: trigger enter Zone"), 1);
  trigger->enabled(false);
  // Checked without a step in between: disabling the collider delivers the exits itself.
  EXPECT_EQ(log.Count("Zone: trigger exit Ball"), 1);
  EXPECT_EQ(log.Count("Ball: trigger exit Zone"), 1);
  // The ball is still inside, so enabling starts a new overlap and brings a second enter with the
  // next steps.
  trigger->enabled(true);
  world.StepSeconds(0.1f);
  EXPECT_EQ(log.Count("Ball: trigger enter Zone"), 2);
}

TEST_F(Bodies2D, DynamicBodiesWriteXYAndTurnIntoTheirTransformKeepingZ) {
  auto* ball = Ball("Ball", {1.0f, 2.0f});
  // Ball places its object at z = 0, so z is set here, before the first step. A body has no z of
  // its own, and writing one back would lose the 5.
  ball->transform()->position({1.0f, 2.0f, 5.0f});
  auto* rb = ball->GetComponent<Rigidbody2D>();
  rb->gravityScale(0.0f);
  rb->velocity({2.0f, 0.0f});
  rb->angularVelocity(90.0f);
  // Without this the spin could slow down and the angle would no longer be 90 degrees times the
  // time.
  rb->angularDrag(0.0f);
  world.StepSeconds(1.0f);
  glm::vec3 p = ball->transform()->position();
  float travelled = static_cast<float>(world.world().time());  // seconds simulated ~ seconds framed
  // The tolerances allow the simulation to be about 0.05 seconds off the frame time: 0.1 units at
  // 2 per second here, 5 degrees at 90 per second below.
  EXPECT_NEAR(p.x, 1.0f + 2.0f * travelled, 0.1f);
  EXPECT_FLOAT_EQ(p.y, 2.0f);
  EXPECT_FLOAT_EQ(p.z, 5.0f);
  EXPECT_NEAR(ball->transform()->eulerAngles().z, 90.0f * travelled, 5.0f);
  EXPECT_NEAR(rb->rotation(), ball->transform()->eulerAngles().z, 0.01f);
}

TEST_F(Bodies2D, TransformsMovedByGameCodeMoveTheirBodies) {
  auto* wall = GameObject::Create("Wall");
  wall->AddComponent<BoxCollider2D>();
  auto* kinematic = GameObject::Create("Paddle");
  kinematic->AddComponent<BoxCollider2D>();
  kinematic->AddComponent<Rigidbody2D>()->bodyType(engine::RigidbodyType2D::Kinematic);
  // Lets both bodies come into being at the origin, so that what follows moves existing bodies and
  // does not merely place new ones.
  world.Step(3);
  wall->transform()->position({10.0f, 0.0f, 0.0f});
  kinematic->transform()->position({-10.0f, 0.0f, 0.0f});
  // The turn is what the last query tests: 0.65 from the centre lies outside an unturned unit box,
  // which reaches 0.5.
  kinematic->transform()->eulerAngles({0.0f, 0.0f, 45.0f});
  // No step has run since the moves, so queries must take up changed transforms by themselves.
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({10.0f, 0.0f}), wall->GetComponent<BoxCollider2D>());
  // Turned 45 degrees, the unit box reaches 0.707 along x.
  EXPECT_EQ(Physics2D::OverlapPoint({-10.0f + 0.65f, 0.0f}), kinematic->GetComponent<BoxCollider2D>());
  // Stepping must not write the body's old place back over the one set by game code.
  world.Step(3);
  EXPECT_NEAR(kinematic->transform()->position().x, -10.0f, 1e-5f);
}

TEST_F(Bodies2D, SettingsMadeAfterAddingTakeEffectWhenTheBodyIsMade) {
  auto* go = GameObject::Create("Late");
  auto* circle = go->AddComponent<CircleCollider2D>();
  auto* rb = go->AddComponent<Rigidbody2D>();
  // Changed after both components were added but before the first step, so the body has to be made
  // from these values and not from those at the time of adding.
  circle->radius(2.0f);
  circle->offset({3.0f, 0.0f});
  rb->gravityScale(0.0f);
  rb->velocity({0.0f, 1.0f});
  world.StepSeconds(1.0f);
  EXPECT_NEAR(go->transform()->position().y, static_cast<float>(world.world().time()), 0.05f);
  glm::vec2 center(3.0f, go->transform()->position().y);
  // 1.9 and 2.1 lie on either side of the radius of 2, measured from the offset centre, so a wrong
  // radius or a lost offset fails one of the two queries.
  EXPECT_EQ(Physics2D::OverlapPoint(center + glm::vec2(1.9f, 0.0f)), circle);
  EXPECT_EQ(Physics2D::OverlapPoint(center + glm::vec2(2.1f, 0.0f)), nullptr);
}

TEST_F(Bodies2D, ADisabledRigidbodyLeavesItsCollidersStatic) {
  Ground();
  auto* ball = Ball("Ball", {0.0f, 3.0f});
  ball->GetComponent<Rigidbody2D>()->enabled(false);
  world.StepSeconds(1.0f);
  // Stays put without a body to move it, yet the query below still finds its collider.
  EXPECT_FLOAT_EQ(ball->transform()->position().y, 3.0f);
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 3.0f}), ball->GetComponent<CircleCollider2D>());
  ball->GetComponent<Rigidbody2D>()->enabled(true);
  // The fall of 2.5 units to the ground takes about 0.7 seconds, which leaves time to settle.
  world.StepSeconds(1.5f);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, kRestTolerance);
}

TEST_F(Bodies2D, MassChangesHowAForceMovesTheBody) {
  struct Case {
    float mass;
    float expectedSpeed;  // after an impulse of 4
  };
  // An impulse changes the speed by impulse over mass: 4 / 1 = 4 and 4 / 4 = 1. The close
  // tolerance also means that nothing slows the ball in the 0.1 seconds.
  for (Case c : {Case{1.0f, 4.0f}, Case{4.0f, 1.0f}}) {
    testing_support::TestWorld w;
    auto* ball = Ball("Ball", {0.0f, 0.0f}, 0.3f);
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->gravityScale(0.0f);
    rb->mass(c.mass);
    rb->AddForce({4.0f, 0.0f}, engine::ForceMode2D::Impulse);
    w.StepSeconds(0.1f);
    EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-3f) << "mass " << c.mass;
  }
}

TEST_F(Bodies2D, CollidersOnChildrenMoveWithTheParentsBody) {
  Ground();
  auto* parent = GameObject::Create("Cart");
  parent->transform()->position({0.0f, 3.0f, 0.0f});
  auto* rb = parent->AddComponent<Rigidbody2D>();
  // The wheel sits one unit to the side of the cart, so landing on it would otherwise tip the cart
  // over and spoil the heights.
  rb->freezeRotation(true);
  auto* wheel = GameObject::Create("Wheel", parent->transform());
  // Puts the wheel at (1, 2) in the world. It rests with its centre at 0.5, and the cart, one unit
  // higher, at 1.5.
  wheel->transform()->localPosition({1.0f, -1.0f, 0.0f});
  wheel->AddComponent<CircleCollider2D>()->radius(0.5f);
  Record(wheel, log);
  world.StepSeconds(2.0f);
  EXPECT_NEAR(parent->transform()->position().y, 1.5f, kRestTolerance);  // the wheel rests on the ground
  EXPECT_NEAR(wheel->transform()->position().x, 1.0f, 1e-3f);
  EXPECT_EQ(log.Count("Wheel: collision enter Ground"), 1);
  // The wheel has no Rigidbody2D of its own, so the one of its parent is found.
  EXPECT_EQ(wheel->GetComponent<CircleCollider2D>()->attachedRigidbody(), rb);
}

TEST_F(Bodies2D, AKinematicBodyMovedByMovePositionArrivesInOneStep) {
  for (glm::vec2 target : {glm::vec2(0.5f, 0.2f), glm::vec2(4.0f, 1.0f)}) {  // swept, and too far to sweep
    testing_support::TestWorld w;
    auto* paddle = GameObject::Create("Paddle");
    paddle->AddComponent<BoxCollider2D>();
    auto* rb = paddle->AddComponent<Rigidbody2D>();
    rb->isKinematic(true);
    w.Step(3);
    rb->MovePosition(target);
    w.Step(2);  // at least one fixed step
    EXPECT_NEAR(paddle->transform()->position().x, target.x, 1e-4f);
    EXPECT_NEAR(paddle->transform()->position().y, target.y, 1e-4f);
    // The move must leave no speed behind, or the paddle would drift on past its target.
    EXPECT_EQ(rb->velocity(), glm::vec2(0.0f));
  }
}

TEST_F(Bodies2D, ACallbackMayDisableWhatItTouches) {
  struct Vanish : engine::Behaviour {
    // Runs in the middle of delivering the contact and removes one of its two colliders, while the
    // ball may not have heard of the enter yet.
    void OnCollisionEnter2D(const engine::Collision2D&) override { GetComponent<BoxCollider2D>()->enabled(false); }
  };
  auto* ground = Ground();
  Record(ground, log);
  ground->AddComponent<Vanish>();
  auto* ball = Ball("Ball", {0.0f, 1.0f});
  Record(ball, log);
  world.StepSeconds(1.5f);
  // The exit waits for the enter to reach both sides.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Ground: collision enter Ball", "Ball: collision enter Ground",
                                                 "Ground: collision exit Ball", "Ball: collision exit Ground"}));
  // With its collider gone the ground no longer holds the ball, which falls on for the rest of the
  // time.
  EXPECT_LT(ball->transform()->position().y, -2.0f);
}

}  // namespace
