// 3D ray casts against mesh, box and sphere colliders.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/graphics/mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "tests/support/test_world.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::LayerMask;
using engine::MeshCollider;
using engine::Physics;
using engine::RaycastHit;
using engine::SphereCollider;

// Checks 3D ray casts against meshes, spheres and boxes, then the point tests of collider volumes.
// The ray tests share a fixture that supplies a fresh world, and they expect distances in world
// units whether or not the direction is a unit vector. The volume tests need no world: they build
// a ColliderVolume directly and run a table of PointCase rows through SweptContains. The last test
// goes back to the world to check which colliders a layer mask selects. The tolerance here absorbs
// rounding in computed hits; answers for rays that start inside are compared exactly.
constexpr float kTolerance = 1e-4f;

// No scale is set, so the radius is also the radius in the world. The object is returned rather
// than the collider because hits are compared by gameObject().
GameObject* SphereAt(const std::string& name, glm::vec3 at, float radius, int layer = 0) {
  auto* go = GameObject::Create(name);
  go->transform()->position(at);
  go->layer(layer);
  go->AddComponent<SphereCollider>()->radius(radius);
  return go;
}

class Queries3D : public ::testing::Test {
 protected:
  testing_support::TestWorld world;
};

TEST_F(Queries3D, AMeshHitGivesTheTextureCoordinateOfATurnedAndScaledQuad) {
  auto* quad = GameObject::Create("Quad");
  quad->transform()->position({1.0f, 2.0f, 3.0f});
  // The tilted axis and the uneven scale keep the quad off the world axes, so mixing up local and
  // world space would show in the results.
  quad->transform()->rotation(glm::angleAxis(glm::radians(30.0f), glm::normalize(glm::vec3(0.3f, 1.0f, 0.2f))));
  quad->transform()->localScale({4.0f, 2.0f, 1.0f});
  quad->AddComponent<MeshCollider>()->sharedMesh(engine::Mesh::Quad());

  struct Case {
    glm::vec2 local;  // point on the quad, local units (-0.5..0.5)
    glm::vec3 direction;
    int triangle;  // the quad's triangle 0 lies below its diagonal (y < x)
  };
  for (Case c : {Case{{0.25f, -0.1f}, {0.2f, -0.1f, 1.0f}, 0}, Case{{-0.4f, 0.3f}, {0.0f, 0.0f, 1.0f}, 1},
                 Case{{0.1f, 0.45f}, {-0.3f, 0.5f, -1.0f}, 1}, Case{{0.45f, -0.45f}, {1.0f, 0.2f, -0.1f}, 0}}) {
    SCOPED_TRACE(testing::Message() << "local " << c.local.x << "," << c.local.y);
    // Starts from the answer: the wanted point is taken to world space and the ray is backed off 3
    // units from it, so the distance is 3 for whichever direction is used.
    glm::vec3 target = quad->transform()->TransformPoint({c.local, 0.0f});
    glm::vec3 dir = glm::normalize(c.direction);
    RaycastHit hit = Physics::Raycast(target - dir * 3.0f, dir);  // from either face
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject(), quad);
    EXPECT_NEAR(hit.distance, 3.0f, kTolerance);
    EXPECT_NEAR(glm::length(hit.point - target), 0.0f, kTolerance);
    // The quad runs from -0.5 to 0.5 and its texture from 0 to 1, so local x -0.4 must read 0.1.
    EXPECT_NEAR(hit.textureCoord.x, c.local.x + 0.5f, kTolerance);
    EXPECT_NEAR(hit.textureCoord.y, c.local.y + 0.5f, kTolerance);
    EXPECT_EQ(hit.triangleIndex, c.triangle);
    // The three weights of a point in a triangle add up to 1.
    EXPECT_NEAR(hit.barycentricCoordinate.x + hit.barycentricCoordinate.y + hit.barycentricCoordinate.z, 1.0f,
                kTolerance);
    // Rotation alone is enough here, because the uneven scale acts within the quad's plane and
    // leaves its normal direction as it was.
    glm::vec3 quadNormal = quad->transform()->rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    // The sign is ignored because rays come from both faces; the check after it makes sure that
    // the normal was turned towards the ray.
    EXPECT_NEAR(std::abs(glm::dot(hit.normal, quadNormal)), 1.0f, kTolerance);
    EXPECT_LT(glm::dot(hit.normal, dir), 0.0f);  // facing the ray
  }
  // Local x 0.6 is 0.1 past the edge, or 0.4 in the world after the scale of 4.
  EXPECT_FALSE(Physics::Raycast(quad->transform()->TransformPoint({0.6f, 0.0f, 0.0f}) - glm::vec3(0, 0, 3),
                                {0.0f, 0.0f, 1.0f}));  // beside the quad
}

TEST_F(Queries3D, RaysOnlySeeLayersInTheirMask) {
  auto* nearSphere = SphereAt("Near", {0.0f, 0.0f, 5.0f}, 1.0f, 4);
  auto* farSphere = SphereAt("Far", {0.0f, 0.0f, 10.0f}, 1.0f, 7);
  struct Case {
    LayerMask mask;
    GameObject* nearest;
    size_t all;
  };
  // 0x90 is bits 4 and 7, the layers of both spheres. The last row expects a miss from Raycast and
  // an empty list from RaycastAll.
  for (Case c : {Case{LayerMask::Everything(), nearSphere, 2}, Case{LayerMask::Of({7}), farSphere, 1},
                 Case{LayerMask(0x90u), nearSphere, 2}, Case{LayerMask::Of({5}), nullptr, 0}}) {
    SCOPED_TRACE(c.mask.value);
    RaycastHit hit = Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 100.0f, c.mask);
    EXPECT_EQ(hit ? hit.gameObject() : nullptr, c.nearest);
    EXPECT_EQ(Physics::RaycastAll({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 100.0f, c.mask).size(), c.all);
  }
  // Cast from the far side, so the sphere created second must come first: the order is by
  // distance, not creation. From z = 20 the surfaces are at 11 and 6, giving 9 and 14, and the
  // direction's length of 5 must not change that.
  auto all = Physics::RaycastAll(engine::Ray({0.0f, 0.0f, 20.0f}, {0.0f, 0.0f, -5.0f}));
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].gameObject(), farSphere);  // nearest first
  EXPECT_NEAR(all[0].distance, 9.0f, kTolerance);
  EXPECT_NEAR(all[1].distance, 14.0f, kTolerance);
  // The near sphere begins at z = 4, just out of reach.
  EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 3.9f));
}

TEST_F(Queries3D, ARayStartingInsideABoxOrSphereHitsItAtDistanceZero) {
  auto* box = GameObject::Create("Box");
  box->transform()->position({10.0f, 0.0f, 0.0f});
  box->transform()->eulerAngles({0.0f, 0.0f, 45.0f});
  // Half the scaled length is 2. The test point is offset by (-1.2, 1.2) from the centre, about
  // 1.70 along the turned axis; unturned, its x offset would be well past the half width of 0.5.
  box->transform()->localScale({1.0f, 4.0f, 1.0f});
  box->AddComponent<BoxCollider>();
  auto* sphere = SphereAt("Sphere", {-10.0f, 0.0f, 0.0f}, 1.0f);
  struct Case {
    GameObject* target;
    glm::vec3 origin;
  };
  // (8.8, 1.2) lies along the box's long, turned axis: inside only because of rotation and scale.
  for (Case c : {Case{box, {8.8f, 1.2f, 0.2f}}, Case{sphere, {-10.5f, 0.5f, 0.0f}}}) {
    SCOPED_TRACE(c.target->name());
    RaycastHit hit = Physics::Raycast(c.origin, {0.0f, 1.0f, 0.0f}, 50.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject(), c.target);
    // Exact compares, as for 2D: distance zero, the origin itself, and the reversed direction as
    // the normal.
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, c.origin);
    EXPECT_EQ(hit.normal, glm::vec3(0.0f, -1.0f, 0.0f));
  }
}

TEST_F(Queries3D, ARayFromOutsideATurnedBoxMeetsItsFace) {
  auto* box = GameObject::Create("Box");
  box->transform()->eulerAngles({0.0f, 0.0f, 90.0f});
  box->AddComponent<BoxCollider>()->size({4.0f, 2.0f, 2.0f});  // turned: 2 wide along x, 4 tall
  RaycastHit fromSide = Physics::Raycast({-5.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
  ASSERT_TRUE(fromSide);
  // Turned by 90 degrees the box covers x -1..1, so from -5 the face is 4 away. Unturned it would
  // be 3.
  EXPECT_NEAR(fromSide.distance, 4.0f, kTolerance);
  // The normal must be in world space; in the box's own space this face points along y.
  EXPECT_NEAR(glm::length(fromSide.normal - glm::vec3(-1.0f, 0.0f, 0.0f)), 0.0f, kTolerance);
  RaycastHit fromAbove = Physics::Raycast({0.0f, 5.0f, 0.0f}, {0.0f, -2.0f, 0.0f});
  ASSERT_TRUE(fromAbove);
  // The top is at y = 2, so the distance from 5 is 3 although the direction has length 2.
  EXPECT_NEAR(fromAbove.distance, 3.0f, kTolerance);
  EXPECT_NEAR(fromAbove.normal.y, 1.0f, kTolerance);
  // -1 marks a hit on a shape that has no triangles.
  EXPECT_EQ(fromAbove.triangleIndex, -1);
}

TEST_F(Queries3D, DisabledCollidersAndTriggersCanBeLeftOut) {
  auto* sphere = SphereAt("Sphere", {0.0f, 0.0f, 5.0f}, 1.0f);
  sphere->GetComponent<SphereCollider>()->isTrigger(true);
  EXPECT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}));
  Physics::queriesHitTriggers = false;
  EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}));
  // Turned back on so that the last miss has the disabled collider as its one cause.
  Physics::queriesHitTriggers = true;
  sphere->GetComponent<SphereCollider>()->enabled(false);
  EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}));
}

}  // namespace

// ---------------------------------------------------------------- volumes and points

struct PointCase {
  // Printed when the row fails, which tells the rows of a table apart.
  const char* what;
  glm::vec3 point;
  // The volume stands at the end of this move and started at its place minus the move. Zero means
  // that it stood still.
  glm::vec3 move;  // how far the volume came to where it is
  // Distance by which a point may miss the volume and still count as inside.
  float margin;
  bool inside;
};

TEST(ColliderVolumePoints, ATurnedBoxHoldsThePointsItPassedOverAndNoOthers) {
  // A 2 x 1 x 1 box at (1, 0, 0), turned 90 degrees about z: it spans x 0.5..1.5, y -1..1.
  const glm::mat4 world = glm::translate(glm::mat4(1.0f), {1.0f, 0.0f, 0.0f}) *
                          glm::mat4_cast(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  // The size is given before turning, so the long side of 2 ends up along y.
  const auto box = engine::ColliderVolume::OrientedBox(world, glm::vec3(0.0f), {2.0f, 1.0f, 1.0f});
  // With a move of 5 along x the box came from x -4.5, so -2 was passed over while 3 still lies
  // ahead. On the diagonal the centre went from (-1, -2) to (1, 0), and a point at the origin was
  // covered part of the way. The margin row is 0.2 outside the face, within its 0.25.
  const PointCase cases[] = {
      {"inside, turned", {1.0f, 0.9f, 0.0f}, {}, 0.0f, true},
      {"outside the turned side", {1.7f, 0.0f, 0.0f}, {}, 0.0f, false},
      {"just inside the turned face", {1.499f, 0.0f, 0.0f}, {}, 0.0f, true},
      {"within the margin", {1.7f, 0.0f, 0.0f}, {}, 0.25f, true},
      {"passed over on the way", {-2.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, 0.0f, true},
      {"ahead of the move", {3.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, 0.0f, false},
      {"beside the way", {-2.0f, 1.5f, 0.0f}, {5.0f, 0.0f, 0.0f}, 0.0f, false},
      {"diagonal way, crossed", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 0.0f}, 0.0f, true},
      {"diagonal way, missed corner", {-1.5f, 1.5f, 0.0f}, {2.0f, 2.0f, 0.0f}, 0.0f, false},
      {"out of depth", {1.0f, 0.0f, 0.8f}, {5.0f, 0.0f, 0.0f}, 0.0f, false},
  };
  for (const PointCase& c : cases) EXPECT_EQ(box.SweptContains(c.point, c.move, c.margin), c.inside) << c.what;
  // The same box without a move or margin: the long side reaches down to y = -1.
  EXPECT_TRUE(box.Contains({1.0f, -0.99f, 0.0f}));
}

TEST(ColliderVolumePoints, ASphereHoldsThePointsAlongTheWayItCame) {
  engine::ColliderVolume sphere;
  // Set up field by field, where the box above came from a factory function: the kind has to be
  // set along with centre and radius.
  sphere.kind = engine::ColliderVolume::Kind::Sphere;
  sphere.center = {4.0f, 0.0f, 0.0f};
  sphere.radius = 0.5f;
  // A move of 4 along x sweeps a capsule from x -0.5 to 4.5 with radius 0.5. Its boundary counts
  // as inside, as the row at exactly 4.5 shows, while -0.6 and 4.6 miss the round ends by 0.1.
  const PointCase cases[] = {
      {"at the centre", {4.0f, 0.0f, 0.0f}, {}, 0.0f, true},
      {"on the edge", {4.5f, 0.0f, 0.0f}, {}, 0.0f, true},
      {"outside", {4.0f, 0.6f, 0.0f}, {}, 0.0f, false},
      {"outside but within the margin", {4.0f, 0.6f, 0.0f}, {}, 0.2f, true},
      {"where it started", {0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, 0.0f, true},
      {"half way, a little aside", {2.0f, 0.4f, 0.0f}, {4.0f, 0.0f, 0.0f}, 0.0f, true},
      {"behind where it started", {-0.6f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, 0.0f, false},
      {"beyond where it stopped", {4.6f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, 0.0f, false},
  };
  for (const PointCase& c : cases) EXPECT_EQ(sphere.SweptContains(c.point, c.move, c.margin), c.inside) << c.what;
}

TEST_F(Queries3D, CollidersOnLayersAreTheEnabledOnesInTheirOrder) {
  auto* a = SphereAt("A", glm::vec3(0.0f), 1.0f, 3);
  SphereAt("Other layer", glm::vec3(0.0f), 1.0f, 4);
  auto* b = SphereAt("B", glm::vec3(0.0f), 1.0f, 3);
  auto* off = SphereAt("Off", glm::vec3(0.0f), 1.0f, 3);
  // The collider itself stays enabled here; its inactive object is enough to leave it out.
  off->SetActive(false);
  const auto found = Physics::CollidersOn(LayerMask::Of({3}));
  ASSERT_EQ(found.size(), 2u);
  // A was created before B and must come first. They share a position, so distance could not
  // settle the order.
  EXPECT_EQ(found[0]->gameObject(), a);
  EXPECT_EQ(found[1]->gameObject(), b);
  // The other way to drop out: the object stays active and its collider is switched off, which
  // leaves A alone.
  b->GetComponent<SphereCollider>()->enabled(false);
  EXPECT_EQ(Physics::CollidersOn(LayerMask::Of({3})).size(), 1u);
  // An empty mask selects nothing; it does not mean that there is no filter.
  EXPECT_TRUE(Physics::CollidersOn(LayerMask::Nothing()).empty());
}
