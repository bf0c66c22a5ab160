// Kill zones: particles die inside 3D colliders on the zones' layers, along the way a zone came.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "tests/support/test_world.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;

constexpr int kZoneLayer = 5;
// A layer outside the mask set in Foam, for colliders that must leave the particles alone.
constexpr int kOtherLayer = 6;

class KillZoneTest : public ::testing::Test {
 protected:
  // Still, lasting particles in world space, killed by colliders on kZoneLayer.
  ParticleSystem* Foam(const std::function<void(ParticleSystem&)>& configure = {}) {
    // The scope stays open until the settings are made, so the system wakes with playOnAwake
    // already off and the kill zones already configured.
    engine::BuildScope scope;
    auto* ps = GameObject::Create("Foam")->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    // With a lifetime this long and no speed, a missing particle was killed by a zone, not by age,
    // and each one stays where Put placed it.
    ps->main.startLifetime = 1000.0f;
    ps->main.startSpeed = 0.0f;
    ps->main.simulationSpace = engine::ParticleSimulationSpace::World;
    ps->emission.rateOverTime = 0.0f;
    ps->shape.enabled = false;
    ps->killZones.enabled = true;
    ps->killZones.layers = engine::LayerMask::Of({kZoneLayer});
    if (configure) configure(*ps);
    return ps;
  }
  static void Put(ParticleSystem& ps, glm::vec3 at, float size = 0.2f) {
    ParticleSystem::EmitParams p;
    p.position = at;
    p.startSize = size;
    ps.Emit(p);
  }
  static GameObject* Blade(glm::vec3 at, int layer = kZoneLayer) {
    auto* blade = GameObject::Create("Blade");
    blade->layer(layer);
    blade->transform()->position(at);
    // Half a unit wide, so a blade at x covers x - 0.25 to x + 0.25. The tests place particles by
    // that edge.
    blade->AddComponent<engine::BoxCollider>()->size({0.5f, 0.5f, 4.0f});
    return blade;
  }
  // Lists the survivors in the order of the particle list. The tests compare against ordered
  // lists, so they also rely on a kill not reordering the rest.
  static std::vector<float> Xs(const ParticleSystem& ps) {
    std::vector<float> xs;
    for (const auto& p : ps.particles()) xs.push_back(p.position.x);
    return xs;
  }
  testing_support::TestWorld world;
};

TEST_F(KillZoneTest, OnlyParticlesInsideAnEnabledZoneOnTheLayersDie) {
  auto* foam = Foam();
  for (float x : {0.0f, 0.2f, 1.0f, 3.0f, 5.0f}) Put(*foam, {x, 0.0f, 0.0f});
  Blade({0.0f, 0.0f, 0.0f});                    // covers x -0.25 .. 0.25
  Blade({3.0f, 0.0f, 0.0f}, kOtherLayer);       // not a kill zone
  Blade({5.0f, 0.0f, 0.0f})->SetActive(false);  // switched off
  // Noted after the particles are put in, because emitting them may count as a change too.
  const uint64_t changes = foam->changeCount();
  world.Step();
  EXPECT_EQ(Xs(*foam), (std::vector<float>{1.0f, 3.0f, 5.0f}));
  EXPECT_NE(foam->changeCount(), changes) << "a drawing kept of the foam must be drawn again";
  foam->killZones.enabled = false;
  // Placed right on a survivor, which would die in the next step if the module were still on.
  Blade({1.0f, 0.0f, 0.0f});
  world.Step();
  EXPECT_EQ(foam->particleCount(), 3) << "the module is off";
}

TEST_F(KillZoneTest, TheRadiusScaleLetsAZoneTakeAParticleItOnlyTouches) {
  // The particle's centre at 0.4 lies outside the blade. With scale 1 its radius of 0.2 counts and
  // 0.4 - 0.2 = 0.2 is within the edge at 0.25; with scale 0 just the centre counts and it lives.
  for (float scale : {0.0f, 1.0f}) {
    auto* foam = Foam([scale](ParticleSystem& ps) { ps.killZones.radiusScale = scale; });
    Put(*foam, {0.4f, 0.0f, 0.0f}, 0.4f);  // its disc reaches x 0.2, the blade's edge is at 0.25
    auto* blade = Blade({0.0f, 0.0f, 0.0f});
    world.Step();
    EXPECT_EQ(foam->particleCount(), scale > 0.0f ? 0 : 1) << "radius scale " << scale;
    // Both objects must be gone before the next pass, or the old blade would act on the new foam.
    // The step after the calls lets the destruction take effect.
    engine::Destroy(blade);
    engine::Destroy(foam->gameObject());
    world.Step();
  }
}

TEST_F(KillZoneTest, AQuickStrokeKillsAlongItsWayAndAJumpOnlyWhereItLands) {
  struct Case {
    const char* what;
    float maxSweep;
    float step;  // how far the blade goes each frame, from x 0 to x 4
    std::vector<float> left;
  };
  // A move of up to maxSweep kills along its full length. Steps of 1 without a sweep kill only at
  // x 1, 2, 3 and 4 and leave the halves. A move of 4 exceeds the limit of 2, so it counts as a
  // jump and kills only at x 4.
  const Case cases[] = {
      {"swept", 2.0f, 1.0f, {}},
      {"not swept: gaps between the frames", 0.0f, 1.0f, {0.5f, 1.5f, 2.5f, 3.5f}},
      {"a jump of the whole way", 2.0f, 4.0f, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f}},
  };
  for (const Case& c : cases) {
    auto* foam = Foam([&](ParticleSystem& ps) { ps.killZones.maxSweep = c.maxSweep; });
    auto* blade = Blade({0.0f, 0.0f, 0.0f});
    // Gives the zone an earlier position to sweep from. The particles follow afterwards, so this
    // step cannot kill them.
    world.Step();  // the blade is seen at the start
    // Halves are exact in a float, so the sum reaches exactly 4.0 and the last particle is placed.
    for (float x = 0.5f; x <= 4.0f; x += 0.5f) Put(*foam, {x, 0.0f, 0.0f});
    for (float x = c.step; x <= 4.0f; x += c.step) {
      blade->transform()->position({x, 0.0f, 0.0f});
      world.Step();
    }
    EXPECT_EQ(Xs(*foam), c.left) << c.what;
    engine::Destroy(blade);
    engine::Destroy(foam->gameObject());
    world.Step();
  }
}

TEST_F(KillZoneTest, AZoneSwitchedOffAndOnAgainJumps) {
  // A limit well above the distance of 4, so the length of the move cannot be what spares the
  // particle at x 2.
  auto* foam = Foam([](ParticleSystem& ps) { ps.killZones.maxSweep = 10.0f; });
  auto* blade = Blade({0.0f, 0.0f, 0.0f});
  world.Step();
  blade->SetActive(false);
  // A step with the blade off, so that the system sees the zone gone and forgets its last
  // position.
  world.Step();
  Put(*foam, {2.0f, 0.0f, 0.0f});
  blade->transform()->position({4.0f, 0.0f, 0.0f});
  blade->SetActive(true);
  world.Step();
  EXPECT_EQ(foam->particleCount(), 1) << "the way from where it went out is no stroke";
}

}  // namespace
