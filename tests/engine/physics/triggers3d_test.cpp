// 3D trigger volumes, checked once per fixed step.
#include <gtest/gtest.h>

#include "engine/graphics/mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "tests/engine/physics/physics_test_support.h"
#include "tests/support/test_world.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::SphereCollider;
using physics_test::EventLog;
using physics_test::Record;

// A fixed step is 0.02 s and a frame 1/60 s: three frames always hold at least two steps.
constexpr int kFramesForASteps = 3;

// Puts a trigger zone and sphere movers into a fresh world for each test and gathers what both
// sides hear in one shared log. A test places its objects, calls Step and then reads the log, so
// the order of lines across objects can be checked too.
class Triggers3D : public ::testing::Test {
 protected:
  // The box has sides of 2 and sits at the origin, so its faces are at -1 and 1 on each axis. It
  // has no Rigidbody of its own: whether a test sees reports depends on what the other object
  // carries.
  GameObject* Zone() {
    auto* zone = GameObject::Create("Zone");
    auto* box = zone->AddComponent<BoxCollider>();
    box->size({2.0f, 2.0f, 2.0f});
    box->isTrigger(true);
    Record(zone, log);
    return zone;
  }
  // Passing false for withRigidbody leaves neither side of the pair with a body, as the Zone has
  // none either.
  GameObject* Mover(glm::vec3 at, bool withRigidbody = true) {
    auto* mover = GameObject::Create("Mover");
    mover->transform()->position(at);
    mover->AddComponent<SphereCollider>()->radius(0.5f);
    if (withRigidbody) mover->AddComponent<engine::Rigidbody>();
    Record(mover, log);
    return mover;
  }
  void Step() { world.Step(kFramesForASteps); }

  testing_support::TestWorld world;
  EventLog log;
};

TEST_F(Triggers3D, EnterAndExitReachBothObjectsOnce) {
  Zone();
  auto* mover = Mover({5.0f, 0.0f, 0.0f});
  Step();
  EXPECT_TRUE(log.lines.empty());
  // The sphere's near side is at 1.4 - 0.5 = 0.9, just inside the face at 1.
  mover->transform()->position({1.4f, 0.0f, 0.0f});  // the sphere reaches into the box
  Step();
  // Comparing the whole list checks that the zone hears first and that no other line was written.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Zone: trigger3d enter Mover", "Mover: trigger3d enter Zone"}));
  mover->transform()->position({0.0f, 0.5f, 0.0f});
  Step();
  EXPECT_EQ(log.lines.size(), 2u);  // staying inside says nothing more
  // The lowest point of the sphere is now 1.6 - 0.5 = 1.1, clear of the top face at 1.
  mover->transform()->position({0.0f, 1.6f, 0.0f});
  Step();
  EXPECT_EQ(log.Count("Zone: trigger3d exit Mover"), 1);
  EXPECT_EQ(log.Count("Mover: trigger3d exit Zone"), 1);
}

TEST_F(Triggers3D, ShapesOverlapByTheirOwnGeometry) {
  struct Case {
    const char* name;
    std::function<void(GameObject*)> addShape;
    glm::vec3 at;
    bool overlaps;
  };
  // The size is captured by value because the returned function runs later, after this call's
  // parameter is gone.
  auto box = [](glm::vec3 size) { return [size](GameObject* g) { g->AddComponent<BoxCollider>()->size(size); }; };
  auto sphere = [](float r) { return [r](GameObject* g) { g->AddComponent<SphereCollider>()->radius(r); }; };
  auto quad = [](GameObject* g) {
    g->AddComponent<engine::MeshCollider>()->sharedMesh(engine::Mesh::Quad(2.0f, 2.0f));
  };
  // Boxes reach 0.5 from their centre: at 1.6 the near side is 1.1 and misses, at 1.4 it is 0.9 on
  // both axes and overlaps. The sphere at that same spot misses, since the corner is about 0.57
  // away and its radius is 0.5. The quad reaches 1 to each side, so at 2.1 it starts at 1.1.
  std::vector<Case> cases = {
      {"box beside", box({1, 1, 1}), {1.6f, 0, 0}, false},
      {"box touching edge", box({1, 1, 1}), {1.4f, 1.4f, 0}, true},
      {"sphere past the corner", sphere(0.5f), {1.4f, 1.4f, 0}, false},  // the box corner is sqrt(0.32) away
      {"sphere at the face", sphere(0.5f), {0, 1.4f, 0}, true},
      {"mesh bounds", quad, {0, 0, 0.9f}, true},
      {"mesh bounds beside", quad, {2.1f, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A world and a log for each case keep one case's objects and lines out of the next one's
    // count.
    testing_support::TestWorld w;
    EventLog events;
    auto* zone = GameObject::Create("Zone");
    auto* trigger = zone->AddComponent<BoxCollider>();
    trigger->size({2.0f, 2.0f, 2.0f});
    trigger->isTrigger(true);
    Record(zone, events);
    auto* other = GameObject::Create("Other");
    other->transform()->position(c.at);
    c.addShape(other);
    other->AddComponent<engine::Rigidbody>();
    w.Step(kFramesForASteps);
    EXPECT_EQ(events.Count("Zone: trigger3d enter Other"), c.overlaps ? 1 : 0);
  }
}

TEST_F(Triggers3D, WithoutARigidbodyOnEitherSideNothingIsReported) {
  Zone();
  // The mover sits at the centre of the zone, so the missing Rigidbody is the only reason for
  // silence.
  Mover({0.0f, 0.0f, 0.0f}, false);
  Step();
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(Triggers3D, IgnoredLayersDoNotTrigger) {
  engine::Physics::IgnoreLayerCollision(1, 2);
  Zone()->layer(1);
  auto* mover = Mover({0.0f, 0.0f, 0.0f});
  mover->layer(2);
  Step();
  EXPECT_TRUE(log.lines.empty());
  // The mover has not moved: leaving the ignored pair of layers is enough for an overlap that
  // already exists to be reported as an enter.
  mover->layer(3);
  Step();
  EXPECT_EQ(log.Count("Zone: trigger3d enter Mover"), 1);
}

TEST_F(Triggers3D, DestroyingAMoverInsideTellsTheZoneItLeft) {
  Zone();
  auto* mover = Mover({0.0f, 0.0f, 0.0f});
  Step();
  ASSERT_EQ(log.Count("Zone: trigger3d enter Mover"), 1);
  engine::Destroy(mover);
  world.Step();
  EXPECT_EQ(log.Count("Zone: trigger3d exit Mover"), 1);
  EXPECT_EQ(log.Count("Mover: trigger3d exit Zone"), 0);  // it is being destroyed
  Step();
  // Two enters and one exit make three lines; further steps must not report the exit again.
  EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(Triggers3D, ACallbackMayDestroyWhatEnteredIt) {
  // The foam-tool pattern: the trigger destroys every object that enters it.
  struct Eater : engine::Behaviour {
    int eaten = 0;
    void OnTriggerEnter(engine::Collider& other) override {
      ++eaten;
      // The destroy is asked for while enters are being reported, and the crumbs still waiting
      // must get theirs all the same.
      engine::Destroy(other.gameObject());
    }
  };
  auto* zone = Zone();
  auto* eater = zone->AddComponent<Eater>();
  // The crumbs have no Rigidbody, so the zone carries the one that the pair needs.
  zone->AddComponent<engine::Rigidbody>();
  for (int i = 0; i < 3; ++i) {
    auto* crumb = GameObject::Create("Crumb");
    // The crumbs stand at x = 0, 0.2 and 0.4 with radius 0.1, so all three are inside the box from
    // the start.
    crumb->transform()->position({0.2f * static_cast<float>(i), 0.0f, 0.0f});
    crumb->AddComponent<SphereCollider>()->radius(0.1f);
  }
  Step();
  Step();
  EXPECT_EQ(eater->eaten, 3);
  EXPECT_EQ(log.Count("Zone: trigger3d exit Crumb"), 3);
  EXPECT_EQ(engine::FindObjectsOfType<SphereCollider>().size(), 0u);
}

}  // namespace
