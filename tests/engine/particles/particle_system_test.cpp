/*
 * Steps particle systems through simulated frames and compares counts, positions and colours with
 * values worked out by hand. A test builds a system with Make, starts it with Play or adds
 * particles with Emit, then lets the TestWorld advance time and reads the particle list. Make
 * switches continuous emission off and gives a long lifetime, so a count changes only for the
 * reason a test sets up. Settings are made before the system wakes, and loops over several cases
 * destroy each system before building the next.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

// The frame length the expected times are built on; a world step must advance the game by the same
// amount.
constexpr float kFrame = 1.0f / 60.0f;

class ParticleSystemTest : public ::testing::Test {
 protected:
  // A system configured before Awake (so playOnAwake sees the settings), emitting nothing unless told.
  ParticleSystem* Make(const std::function<void(ParticleSystem&)>& configure = {}) {
    BuildScope scope;
    auto* ps = GameObject::Create("particles")->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.startLifetime = 100.0f;
    ps->emission.rateOverTime = 0.0f;
    // Runs last, so a test's settings replace the defaults above.
    if (configure) configure(*ps);
    return ps;
  }
  testing_support::TestWorld tw;
};

// --- count and lifetime

TEST_F(ParticleSystemTest, EmittedParticlesLiveExactlyTheirLifetime) {
  auto* ps = Make([](ParticleSystem& p) { p.main.startLifetime = 0.5f; });
  ps->Emit(5);
  EXPECT_EQ(ps->particleCount(), 5);
  // The checks fall at 0.45 s and 0.55 s, a few frames to either side of the lifetime, so rounding
  // in the frame times cannot tip them.
  tw.StepSeconds(0.45f);
  EXPECT_EQ(ps->particleCount(), 5);
  tw.StepSeconds(0.1f);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsThatManyPerSecondUpToMaxParticles) {
  auto* ps = Make([](ParticleSystem& p) {
    p.emission.rateOverTime = 10.0f;
    p.main.maxParticles = 15;
  });
  ps->Play();
  // Half a particle is owed but not emitted, so the count is 10. A second later 20.5 would be due,
  // and the cap of 15 holds instead.
  tw.StepSeconds(1.05f);  // 10.5 particles owed
  EXPECT_EQ(ps->particleCount(), 10);
  tw.StepSeconds(1.0f);
  EXPECT_EQ(ps->particleCount(), 15);
}

TEST_F(ParticleSystemTest, OneShotStaysPlayingUntilItsLastParticleDiesThenFinishesOnce) {
  auto* ps = Make([](ParticleSystem& p) {
    p.main.looping = false;
    p.main.duration = 1.0f;
    p.main.startLifetime = 1.5f;
    // Four particles at time 0. Emission ends at 1.0 s but they live until 1.5 s, so at 1.2 s the
    // system has stopped emitting and still counts as playing. At 1.6 s they are gone, and the
    // last wait shows that the event does not fire again.
    p.emission.bursts = {{0.0f, 4}};
  });
  int finished = 0;
  ps->onFinished.Add(EventKey{this, "finished"}, [&] { ++finished; });
  ps->Play();
  tw.StepSeconds(1.2f);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 4);
  EXPECT_EQ(finished, 0);
  tw.StepSeconds(0.4f);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
  tw.StepSeconds(0.5f);
  EXPECT_EQ(finished, 1);
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesFinishAndStopAndClearRemovesThem) {
  auto* ps = Make([](ParticleSystem& p) {
    p.emission.rateOverTime = 60.0f;
    p.main.startLifetime = 0.5f;
  });
  ps->Play();
  tw.StepSeconds(0.25f);
  // At 0.25 s the oldest particle is half way through its life of 0.5 s, so none can die in the
  // single step after Stop.
  int live = ps->particleCount();
  ASSERT_GT(live, 0);
  ps->Stop();
  // Stop ends playing at once even though particles are still alive, unlike a one-shot, which
  // plays on until its last one dies.
  EXPECT_FALSE(ps->isPlaying());
  tw.Step();
  EXPECT_EQ(ps->particleCount(), live);  // nothing new, nothing died yet
  tw.StepSeconds(0.5f);
  EXPECT_EQ(ps->particleCount(), 0);

  ps->Play();
  tw.StepSeconds(0.25f);
  ps->Stop(ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PauseFreezesAgeAndEmissionUntilPlayResumes) {
  auto* ps = Make([](ParticleSystem& p) { p.emission.rateOverTime = 30.0f; });
  ps->Play();
  tw.StepSeconds(0.5f);
  ps->Pause();
  // Count, age and system time are all noted, since each could go on running by itself during the
  // pause.
  int count = ps->particleCount();
  float age = ps->particles().front().age;
  float time = ps->time();
  tw.StepSeconds(1.0f);
  EXPECT_EQ(ps->particleCount(), count);
  EXPECT_EQ(ps->particles().front().age, age);
  EXPECT_TRUE(ps->isPaused());
  ps->Play();
  tw.Step();
  EXPECT_FLOAT_EQ(ps->time(), time + kFrame);  // resumed, not restarted
}

TEST_F(ParticleSystemTest, UnscaledTimeKeepsSimulatingWhenTheGameIsPaused) {
  auto* scaled = Make([](ParticleSystem& p) { p.main.startLifetime = 0.2f; });
  auto* unscaled = Make([](ParticleSystem& p) {
    p.main.startLifetime = 0.2f;
    p.main.useUnscaledTime = true;
  });
  scaled->Emit(1);
  unscaled->Emit(1);
  // Set after both particles exist. The 20 frames that follow last a third of a second of unscaled
  // time, more than the lifetime of 0.2 s, while scaled time stands still.
  Time::timeScale(0.0f);
  tw.Step(20);
  EXPECT_EQ(scaled->particleCount(), 1);
  EXPECT_EQ(unscaled->particleCount(), 0);
}

// --- gravity and simulation space

TEST_F(ParticleSystemTest, GravityAcceleratesParticlesDownwardInTheWorld) {
  struct Case {
    const char* name;
    ParticleSimulationSpace space;
    float rollDegrees;  // rotation of the system about z: gravity must still pull world-down
  };
  const Case cases[] = {
      {"world space", ParticleSimulationSpace::World, 0.0f},
      {"local space", ParticleSimulationSpace::Local, 0.0f},
      {"rotated local space", ParticleSimulationSpace::Local, 90.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* ps = Make([&](ParticleSystem& p) {
      p.main.gravityModifier = 2.0f;
      p.main.simulationSpace = c.space;
      p.main.startSpeed = 0.0f;
    });
    ps->transform()->localEulerAngles({0.0f, 0.0f, c.rollDegrees});
    ps->Emit(1);
    // Both ends of the fall are measured in world space; in the rotated case the particle's own
    // coordinates have their axes turned by 90 degrees.
    glm::vec3 start = ps->WorldPosition(ps->particles().front());
    tw.Step(60);
    const float t = 60 * kFrame;
    glm::vec3 fallen = ps->WorldPosition(ps->particles().front()) - start;
    // t is 1 s, so the fall is 0.5 * 9.81 * 2 = 9.81 units. Stepping is off by about one part in
    // the number of steps, 1/60 or 1.7 %, which the tolerance of 2 % just admits; fewer steps
    // would need a wider one.
    const float expected = -0.5f * 9.81f * 2.0f * t * t;
    EXPECT_NEAR(fallen.x, 0.0f, 1e-3f);
    EXPECT_NEAR(fallen.y, expected, 0.02f * std::abs(expected));  // explicit Euler, 60 steps
    Destroy(ps->gameObject());
    tw.Step();
  }
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheSystemAndWorldParticlesStayBehind) {
  // Without a shape the particle starts at the system's origin, which makes 3 and 0 the exact
  // positions to expect after the move.
  auto* local = Make([](ParticleSystem& p) { p.shape.enabled = false; });
  auto* world = Make([](ParticleSystem& p) {
    p.shape.enabled = false;
    p.main.simulationSpace = ParticleSimulationSpace::World;
  });
  local->Emit(1);
  // Both particles are emitted before the systems move; only then do the two simulation spaces
  // differ.
  world->Emit(1);
  local->transform()->position({3.0f, 0.0f, 0.0f});
  world->transform()->position({3.0f, 0.0f, 0.0f});
  tw.Step();
  EXPECT_FLOAT_EQ(local->WorldPosition(local->particles().front()).x, 3.0f);
  EXPECT_FLOAT_EQ(world->WorldPosition(world->particles().front()).x, 0.0f);
}

// --- bursts

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAtTheirTimes) {
  auto* ps = Make([](ParticleSystem& p) {
    p.main.duration = 1.0f;
    p.emission.bursts = {{0.0f, 3}, {0.5f, 2}};
  });
  ps->Play();
  const struct {
    float untilSeconds;
    // The bursts add 3 at 0 s and 2 at 0.5 s in each one-second cycle: 3, 5, then 8 and 10 in the
    // second. The check at 0.99 s makes sure that the next cycle does not begin early.
    int expected;
  } checkpoints[] = {{0.25f, 3}, {0.75f, 5}, {0.99f, 5}, {1.25f, 8}, {1.75f, 10}};
  float elapsed = 0.0f;
  for (const auto& cp : checkpoints) {
    // The checkpoints are times since the start, so only the difference to the last one is
    // stepped.
    tw.StepSeconds(cp.untilSeconds - elapsed);
    elapsed = cp.untilSeconds;
    EXPECT_EQ(ps->particleCount(), cp.expected) << "at " << cp.untilSeconds << " s";
  }
}

TEST_F(ParticleSystemTest, ALongFrameFiresEveryBurstItSpansAcrossCycles) {
  auto* ps = Make([](ParticleSystem& p) {
    p.main.duration = 0.5f;
    p.emission.bursts = {{0.25f, 1}};
  });
  ps->Play();
  // One call spans more than three cycles of 0.5 s. The fourth burst would be due at 1.75 s, so
  // three particles are right.
  ps->Simulate(1.6f);  // crosses 0.25, 0.75, 1.25
  EXPECT_EQ(ps->particleCount(), 3);
}

// --- start values

TEST_F(ParticleSystemTest, StartColourIsSampledFromTheWholeGradient) {
  auto* ps = Make([](ParticleSystem& p) {
    // At gradient time t the colour is red 1 - t and blue t, with alpha 1 - t. Hence red and blue
    // add up to 1 and alpha equals red, whichever t a particle was given.
    p.main.startColor = Gradient{{{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}}};
  });
  ps->Emit(200);
  int reddish = 0, bluish = 0;
  for (const Particle& p : ps->particles()) {
    EXPECT_NEAR(p.color.r + p.color.b, 1.0f, 1e-4f);  // on the gradient's line
    EXPECT_NEAR(p.color.a, p.color.r, 1e-4f);         // alpha falls with the same key time
    EXPECT_EQ(p.color.g, 0.0f);
    if (p.color.r > 0.75f) ++reddish;
    if (p.color.b > 0.75f) ++bluish;
  }
  // Red above 0.75 means t below 0.25, about 50 of 200 particles if t is spread evenly. Asking for
  // more than 20 leaves room for chance, yet fails if all take one end of the gradient.
  EXPECT_GT(reddish, 20);
  EXPECT_GT(bluish, 20);
}

TEST_F(ParticleSystemTest, PerParticleEmissionUsesTheGivenValuesExactly) {
  auto* ps = Make([](ParticleSystem& p) {
    // Differs from the colour passed to Emit, so falling back to the system's own start colour
    // would show.
    p.main.startColor = Gradient::Solid(Color::green());
    p.main.gravityModifier = 0.0f;
  });
  const Color exact = Color32(17, 200, 3, 255).ToColor();
  ParticleSystem::EmitParams params;
  params.position = glm::vec3{1.5f, -2.0f, 0.0f};
  // With zero velocity and no gravity the ten steps must leave the position unchanged to the last
  // bit, so it is compared without a tolerance.
  params.velocity = glm::vec3{0.0f};
  params.startSize = 0.25f;
  params.startLifetime = 60.0f;
  params.startColor = exact;
  ps->Emit(params);
  tw.Step(10);
  ASSERT_EQ(ps->particleCount(), 1);
  const Particle& p = ps->particles().front();
  EXPECT_EQ(p.position, (glm::vec3{1.5f, -2.0f, 0.0f}));
  EXPECT_EQ(p.size, 0.25f);
  EXPECT_EQ(p.startLifetime, 60.0f);
  EXPECT_EQ(p.color.ToColor32(), Color32(17, 200, 3, 255));
}

TEST_F(ParticleSystemTest, PerParticleEmissionBeyondTheCapIsDroppedWithOneWarning) {
  auto* ps = Make([](ParticleSystem& p) { p.main.maxParticles = 2; });
  ParticleSystem::EmitParams params;
  params.startColor = Color::red();
  // Three of the five do not fit. The warning belongs to the call, not to each dropped particle.
  ps->Emit(params, 5);
  EXPECT_EQ(ps->particleCount(), 2);
  int warnings = 0;
  // The comparison adds 1 for a line that contains the text and 0 for others.
  for (const auto& line : tw.log().lines()) warnings += line.text.find("is full") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimParticlesWithinTheirBounds) {
  struct Case {
    ParticleShapeType type;
    const char* name;
  };
  for (Case c : {Case{ParticleShapeType::Point, "point"}, Case{ParticleShapeType::Circle, "circle"},
                 Case{ParticleShapeType::Cone, "cone"}}) {
    SCOPED_TRACE(c.name);
    auto* ps = Make([&](ParticleSystem& p) {
      p.shape.shapeType = c.type;
      // Set for the point as well, which must ignore it and place its particles at the origin. For
      // circle and cone it bounds the distance from the centre.
      p.shape.radius = 2.0f;
      p.shape.angle = 30.0f;
      p.main.startSpeed = 3.0f;
    });
    ps->Emit(100);
    for (const Particle& p : ps->particles()) {
      EXPECT_NEAR(glm::length(p.velocity), 3.0f, 1e-4f);
      EXPECT_LE(glm::length(p.position), 2.0f + 1e-4f);
      if (c.type == ParticleShapeType::Point) {
        EXPECT_EQ(p.position, glm::vec3(0.0f));
      }
      if (c.type == ParticleShapeType::Cone) {
        // Velocity y divided by the speed is the cosine of the angle to the upward axis. Within 30
        // degrees it is at least about 0.866, so y is at least about 2.6 of the speed of 3.
        EXPECT_GE(p.velocity.y / 3.0f, std::cos(glm::radians(30.0f)) - 1e-4f);  // inside the cone
      }
    }
    Destroy(ps->gameObject());
    tw.Step();
  }
}

}  // namespace
