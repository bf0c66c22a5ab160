// The pooled effects: reuse instead of copies, a type without a template, the shared colour, and
// effects destroyed by someone else while pooled or out.
#include "game/effects/vfx_controller.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "game/effects/vfx.h"
#include "tests/support/test_world.h"

namespace {

using VFXtypes::VFXTypes;

// Exercises an effect pool through its requests: each one takes an idle effect of the wanted type
// or makes one from a registered template, and the effect returns to the pool, hidden, when its
// duration is over. The fixture registers two templates, wires the controller and initialises it,
// in that order. The tests then step past the duration to bring effects back and look at the
// pool's entries to see which were reused, recoloured or dropped.
constexpr float kDuration = 0.5f;
// Turns the duration into steps: 0.5 * 60 = 30. The tests add two more so that the return has
// surely been handled.
constexpr int kFramesPerSecond = 60;

class VFXControllerTest : public ::testing::Test {
 protected:
  VFXControllerTest() {
    // A hair puff: one paintable system; a coin shower: one system of its own colour.
    struct Kind {
      const char* name;
      VFXTypes type;
    };
    for (const Kind kind : {Kind{"puff", VFXTypes::hair}, Kind{"shower", VFXTypes::coinShower}}) {
      // The template is called long after this loop, so it captures its own copy of the name and
      // type.
      engine::Templates::Register(kind.name,
                                  [name = std::string(kind.name), type = kind.type](engine::Transform* parent) {
                                    engine::GameObject* object = engine::GameObject::Create(name, parent);
                                    auto* system = object->AddComponent<engine::ParticleSystem>();
                                    system->main.playOnAwake = false;
                                    system->main.looping = false;
                                    // With no steady emission, the four particles of the burst at
                                    // time 0 are the only ones, and any particle seen proves that
                                    // the effect was started.
                                    system->emission.rateOverTime = 0.0f;
                                    system->emission.bursts = {{0.0f, 4}};
                                    auto* vfx = object->AddComponent<VFX>();
                                    vfx->type = type;
                                    vfx->duration = kDuration;
                                    vfx->PS = {engine::Ref<engine::ParticleSystem>(system)};
                                    // Only the hair effect lists its system as paintable, so a
                                    // shared colour must leave the coin shower alone.
                                    if (type == VFXTypes::hair) vfx->paintable = vfx->PS;
                                    return object;
                                  });
    }
    holder = engine::GameObject::Create("VFXPool")->transform();
    vfx = engine::GameObject::Create("VFXController")->AddComponent<VFXController>();
    vfx->VFXs = {{VFXTypes::hair, "puff"}, {VFXTypes::coinShower, "shower"}};
    // Must be set before ModuleInit, which takes the effects already under this holder into the
    // pool.
    vfx->VFXPullHolder = holder;
    vfx->ModuleInit();
  }
  int InUse() const {
    int n = 0;
    // An entry may refer to an effect that was destroyed, so it is tested before it is read.
    for (const auto& effect : vfx->vfxPull) n += effect && effect->inUse;
    return n;
  }

  testing_support::TestWorld world;
  engine::Transform* holder = nullptr;
  VFXController* vfx = nullptr;
};

TEST_F(VFXControllerTest, RequestsWithinAnEffectsDurationUseOthersAndLaterOnesReuseTheFirst) {
  vfx->SetVFX({1.0f, 0.0f, 0.0f}, VFXTypes::hair);
  vfx->SetVFX({2.0f, 0.0f, 0.0f}, VFXTypes::hair);
  vfx->SetVFX({0.0f, 0.0f, 0.0f}, VFXTypes::coinShower);
  // Three requests without a step between them: the second hair puff can't reuse the first, which
  // is still out.
  ASSERT_EQ(vfx->vfxPull.size(), 3u);
  EXPECT_EQ(InUse(), 3);
  VFX* first = vfx->vfxPull[0].get();
  EXPECT_EQ(first->transform()->parent(), holder) << "made under the pool's holder";
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->transform()->position(), glm::vec3(1.0f, 0.0f, 0.0f));
  world.Step(2);
  EXPECT_GT(first->PS[0]->particleCount(), 0) << "it plays";

  world.Step(static_cast<int>(kDuration * kFramesPerSecond) + 2);
  EXPECT_EQ(InUse(), 0);
  EXPECT_FALSE(first->gameObject()->activeSelf()) << "back at rest, hidden";
  EXPECT_EQ(first->transform()->position(), VFX::kRestingPosition);

  // A burst: as many effects of a type as are out at once, and no more.
  for (int wave = 0; wave < 3; ++wave) {
    vfx->SetVFX({0.0f, 0.0f, 0.0f}, VFXTypes::hair);
    vfx->SetVFX({0.0f, 0.0f, 0.0f}, VFXTypes::hair);
    world.Step(static_cast<int>(kDuration * kFramesPerSecond) + 2);
  }
  EXPECT_EQ(vfx->vfxPull.size(), 3u);
  EXPECT_EQ(vfx->vfxPull[0].get(), first) << "the first one is reused first";
  EXPECT_TRUE(world.NoErrors());
}

TEST_F(VFXControllerTest, ATypeWithoutATemplateIsLoggedAndDroppedAndThePoolKeepsItsSize) {
  vfx->SetVFX({}, VFXTypes::hair);
  vfx->SetVFX({}, VFXTypes::plusOne);
  // The failed request must not leave an empty entry behind.
  EXPECT_EQ(vfx->vfxPull.size(), 1u);
  ASSERT_EQ(world.Errors().size(), 1u);
  EXPECT_NE(world.Errors()[0].find("no effect template of type 2"), std::string::npos) << world.Errors()[0];
}

TEST_F(VFXControllerTest, AfterSetColourEveryPooledPaintableEffectStartsItsParticlesInThatColour) {
  vfx->SetVFX({}, VFXTypes::hair);
  vfx->SetVFX({}, VFXTypes::hair);
  vfx->SetVFX({}, VFXTypes::coinShower);
  // Both puffs and the shower are back in the pool before the colour is set, so this covers
  // effects at rest, not ones already playing.
  world.Step(static_cast<int>(kDuration * kFramesPerSecond) + 2);
  vfx->SetColor(engine::Color::red());
  vfx->SetVFX({}, VFXTypes::hair);
  vfx->SetVFX({}, VFXTypes::hair);
  vfx->SetVFX({}, VFXTypes::coinShower);
  world.Step(2);
  for (const auto& effect : vfx->vfxPull) {
    SCOPED_TRACE(effect->gameObject()->name());
    const engine::ParticleSystem& system = *effect->PS[0];
    // Without this, an effect with no particles would pass the colour loop unchecked.
    ASSERT_GT(system.particleCount(), 0);
    const engine::Color expected = effect->type == VFXTypes::hair ? engine::Color::red() : engine::Color::white();
    for (const engine::Particle& particle : system.particles()) EXPECT_EQ(particle.color, expected);
  }
}

TEST_F(VFXControllerTest, AnEffectDestroyedWhileOutOrPooledIsLeftOutAndItsReturnSkipped) {
  vfx->SetVFX({}, VFXTypes::hair);
  vfx->SetVFX({}, VFXTypes::hair);
  engine::Destroy(vfx->vfxPull[0]->gameObject());  // while out
  // Runs past the moment when the destroyed effect was due back, so its pending return has to cope
  // with finding nothing.
  world.Step(static_cast<int>(kDuration * kFramesPerSecond) + 2);
  // Index 1 still names the second puff because a dead entry keeps its place until a later request
  // clears it out.
  engine::Destroy(vfx->vfxPull[1]->gameObject());  // while pooled
  world.Step();
  vfx->SetVFX({}, VFXTypes::hair);
  ASSERT_EQ(vfx->vfxPull.size(), 1u) << "the two that went left the pool, a new one was made";
  EXPECT_TRUE(vfx->vfxPull[0]->inUse);
  EXPECT_TRUE(world.NoErrors());
}

TEST_F(VFXControllerTest, StartingItPoolsTheEffectsAlreadyUnderTheHolderHidden) {
  // Made directly under the holder after the fixture's ModuleInit, so the pool does not know it
  // until ModuleInit runs again.
  engine::GameObject* placed = engine::Templates::Instantiate("puff", holder);
  ASSERT_TRUE(placed->activeSelf());
  vfx->ModuleInit();
  ASSERT_EQ(vfx->vfxPull.size(), 1u);
  EXPECT_FALSE(placed->activeSelf());
  vfx->SetVFX({}, VFXTypes::hair);
  EXPECT_EQ(vfx->vfxPull.size(), 1u) << "the placed one served the request";
}

}  // namespace
