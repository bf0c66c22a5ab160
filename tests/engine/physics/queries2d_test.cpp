// 2D ray casts and overlap queries.
#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "tests/support/test_world.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::LayerMask;
using engine::Physics2D;

// Places a few colliders in a fresh world and checks what rays, points and circles find there.
// BoxAt builds the usual target, 2 x 2 and centred on its position, so faces lie one unit from the
// centre and expected distances can be worked out by hand. None of the tests steps the world: a
// query must already see colliders, settings and transforms changed just before it. Distances are
// in world units whatever the length of the direction passed in.
GameObject* BoxAt(const std::string& name, glm::vec2 at, int layer = 0, glm::vec2 size = {2.0f, 2.0f}) {
  auto* go = GameObject::Create(name);
  go->transform()->position({at.x, at.y, 0.0f});
  go->layer(layer);
  go->AddComponent<BoxCollider2D>()->size(size);
  return go;
}

class Queries2D : public ::testing::Test {
 protected:
  testing_support::TestWorld world;
};

TEST_F(Queries2D, ARayStartingInsideAColliderHitsItAtDistanceZero) {
  auto* circle = GameObject::Create("Circle");
  circle->AddComponent<CircleCollider2D>()->radius(1.0f);
  auto* box = BoxAt("Box", {10.0f, 0.0f});
  // The origin used below is about 0.71 from the centre, less than the half width of 1, so it is
  // inside at this or another angle.
  box->transform()->eulerAngles({0.0f, 0.0f, 30.0f});
  auto* concave = GameObject::Create("U");
  concave->transform()->position({20.0f, 0.0f, 0.0f});
  concave->AddComponent<engine::PolygonCollider2D>()->points(
      {{-2, -1}, {2, -1}, {2, 2}, {1, 2}, {1, 0}, {-1, 0}, {-1, 2}, {-2, 2}});
  auto* body = GameObject::Create("Body");
  body->transform()->position({30.0f, 0.0f, 0.0f});
  body->AddComponent<CircleCollider2D>()->radius(0.5f);
  // Gives one target a rigidbody, so that colliders with and without one are held to the same
  // rule.
  body->AddComponent<engine::Rigidbody2D>()->gravityScale(0.0f);

  struct Case {
    GameObject* target;
    glm::vec2 origin;
    glm::vec2 direction;
  };
  // Each origin lies inside its target; for the U it is the right arm, at local (1.5, 1.5). Two of
  // the directions are not unit length, which must not affect the result.
  for (Case c : {Case{circle, {0.2f, 0.3f}, {1, 0}}, Case{box, {10.5f, 0.5f}, {0, -1}},
                 Case{concave, {21.5f, 1.5f}, {-1, 1}}, Case{body, {30.0f, 0.1f}, {0, 3}}}) {
    SCOPED_TRACE(c.target->name());
    engine::RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, 5.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), c.target);
    // Compared exactly: starting inside reports zero and the origin itself, with no rounding
    // allowed.
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.fraction, 0.0f);
    EXPECT_EQ(hit.point, c.origin);
    // There is no surface to take a normal from, so it is the unit direction reversed: (0, 3)
    // gives (0, -1).
    EXPECT_NEAR(glm::length(hit.normal + glm::normalize(c.direction)), 0.0f, 1e-6f);
  }
}

TEST_F(Queries2D, ARayFromOutsideReportsWhereAndHowFarItHits) {
  auto* box = BoxAt("Box", {5.0f, 0.0f});
  auto* circle = GameObject::Create("Circle");
  circle->transform()->position({0.0f, 8.0f, 0.0f});
  circle->AddComponent<CircleCollider2D>()->radius(1.0f);

  // The direction has length 2, but the box's left face at x = 4 must still be reported at
  // distance 4, which is 4 / 10 = 0.4 of the maximum.
  engine::RaycastHit2D side = Physics2D::Raycast({0.0f, 0.5f}, {2.0f, 0.0f}, 10.0f);
  ASSERT_TRUE(side);
  EXPECT_EQ(side.collider.get(), box->GetComponent<BoxCollider2D>());
  EXPECT_NEAR(side.distance, 4.0f, 1e-4f);
  EXPECT_NEAR(side.fraction, 0.4f, 1e-5f);
  EXPECT_NEAR(side.point.x, 4.0f, 1e-4f);
  EXPECT_NEAR(side.point.y, 0.5f, 1e-4f);
  EXPECT_NEAR(side.normal.x, -1.0f, 1e-5f);

  engine::RaycastHit2D up = Physics2D::Raycast({0.0f, 0.0f}, {0.0f, 1.0f});  // unlimited
  ASSERT_TRUE(up);
  EXPECT_EQ(up.transform(), circle->transform());
  // The circle's lowest point is 8 - 1 = 7. The box covers x 4..6 and is not in the way.
  EXPECT_NEAR(up.distance, 7.0f, 1e-4f);
  EXPECT_NEAR(up.normal.y, -1.0f, 1e-5f);

  EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.5f}, {1.0f, 0.0f}, 3.9f));     // too short
  EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.5f}, {-1.0f, 0.0f}, 100.0f));  // the other way
  EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.5f}, {0.0f, 0.0f}, 100.0f));   // no direction
}

TEST_F(Queries2D, ARayOnlySeesLayersInItsMask) {
  auto* nearBox = BoxAt("Near", {4.0f, 0.0f}, 3);
  auto* farBox = BoxAt("Far", {8.0f, 0.0f}, 5);
  struct Case {
    LayerMask mask;
    GameObject* expected;
  };
  // With layer 5 alone the ray has to pass through the near box, which covers x 3..5, and go on to
  // the far one.
  for (Case c : {Case{LayerMask::Everything(), nearBox}, Case{LayerMask::Of({5}), farBox},
                 Case{LayerMask::Of({3, 5}), nearBox}, Case{LayerMask(1u << 5 | 1u << 7), farBox},
                 Case{LayerMask::Of({4}), nullptr}, Case{LayerMask::Nothing(), nullptr}}) {
    SCOPED_TRACE(c.mask.value);
    engine::RaycastHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, c.mask);
    EXPECT_EQ(hit ? hit.collider->gameObject() : nullptr, c.expected);
    // The start-inside rule honours the mask too.
    engine::RaycastHit2D inside = Physics2D::Raycast({4.0f, 0.0f}, {1.0f, 0.0f}, 20.0f, c.mask);
    // The ray starts at the centre of the near box. If the mask hides that box, the far one must
    // be found instead, not a hit at distance zero.
    EXPECT_EQ(inside ? inside.collider->gameObject() : nullptr, c.expected);
  }
}

TEST_F(Queries2D, TriggersAnswerQueriesUnlessTurnedOff) {
  auto* zone = BoxAt("Zone", {3.0f, 0.0f});
  zone->GetComponent<BoxCollider2D>()->isTrigger(true);
  EXPECT_TRUE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}));
  EXPECT_NE(Physics2D::OverlapPoint({3.0f, 0.0f}), nullptr);
  // The switch is global and takes effect on the next query, for rays and points alike.
  Physics2D::queriesHitTriggers = false;
  EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}));
  EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0.0f}), nullptr);
}

TEST_F(Queries2D, EdgesAreHitFromBothSidesButContainNothing) {
  auto* wall = GameObject::Create("Wall");
  wall->AddComponent<engine::EdgeCollider2D>()->points({{0, -5}, {0, 5}});
  engine::RaycastHit2D fromLeft = Physics2D::Raycast({-2.0f, 0.0f}, {1.0f, 0.0f});
  engine::RaycastHit2D fromRight = Physics2D::Raycast({2.0f, 0.0f}, {-1.0f, 0.0f});
  ASSERT_TRUE(fromLeft && fromRight);
  EXPECT_NEAR(fromLeft.distance, 2.0f, 1e-4f);
  EXPECT_NEAR(fromRight.distance, 2.0f, 1e-4f);
  // The normal faces the side the ray came from, so the same edge gives opposite normals.
  EXPECT_NEAR(fromLeft.normal.x, -1.0f, 1e-5f);
  EXPECT_NEAR(fromRight.normal.x, 1.0f, 1e-5f);
  // The point lies exactly on the line, but an edge has no inside to overlap.
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
}

TEST_F(Queries2D, OverlapCircleFindsWhatTheCircleTouches) {
  auto* a = BoxAt("A", {0.0f, 0.0f});
  auto* b = BoxAt("B", {4.0f, 0.0f}, 2);
  BoxAt("C", {20.0f, 0.0f});
  // A ends at x = 1 and B begins at x = 3. The circle covers 0.8..3.2 and so reaches both by 0.2;
  // with radius 0.5 it covers 1.5..2.5 and reaches neither.
  std::vector<Collider2D*> both = Physics2D::OverlapCircleAll({2.0f, 0.0f}, 1.2f);
  // Comparing vectors makes the order count: A has to come before B.
  EXPECT_EQ(both, (std::vector<Collider2D*>{a->GetComponent<BoxCollider2D>(), b->GetComponent<BoxCollider2D>()}));
  EXPECT_EQ(Physics2D::OverlapCircle({2.0f, 0.0f}, 1.2f, LayerMask::Of({2})), b->GetComponent<BoxCollider2D>());
  EXPECT_EQ(Physics2D::OverlapCircle({2.0f, 0.0f}, 0.5f), nullptr);
}

TEST_F(Queries2D, QueriesSeeCollidersAddedThisFrameAndForgetDisabledOnes) {
  auto* box = BoxAt("Box", {0.0f, 0.0f});
  EXPECT_NE(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);  // no physics step has run yet
  box->GetComponent<BoxCollider2D>()->enabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
  // Enabled again first, so that the last miss can only be due to the inactive object.
  box->GetComponent<BoxCollider2D>()->enabled(true);
  box->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
}

TEST_F(Queries2D, ScaledAndChildCollidersFollowTheWorldTransform) {
  auto* parent = GameObject::Create("Parent");
  parent->transform()->position({5.0f, 0.0f, 0.0f});
  parent->transform()->localScale({2.0f, 3.0f, 1.0f});
  auto* child = GameObject::Create("Child", parent->transform());
  child->transform()->localPosition({1.0f, 0.0f, 0.0f});  // world x = 7
  auto* box = child->AddComponent<BoxCollider2D>();       // 2 x 3 in the world
  // The box covers x 6..8 and y -1.5..1.5, so this point is just inside and the next, at 8.1, just
  // outside.
  EXPECT_EQ(Physics2D::OverlapPoint({7.9f, 1.4f}), box);
  EXPECT_EQ(Physics2D::OverlapPoint({8.1f, 0.0f}), nullptr);
  // The parent's scale moves the child as well as shrinking it: the centre goes from 5 + 2 x 1 = 7
  // to 5 + 1 = 6, and the old point falls outside.
  parent->transform()->localScale({1.0f, 1.0f, 1.0f});  // x = 6, 1 x 1
  EXPECT_EQ(Physics2D::OverlapPoint({7.9f, 1.4f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({6.4f, 0.4f}), box);
}

}  // namespace
