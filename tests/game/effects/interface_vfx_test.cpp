// The small effect components of the screens: a delayed burst that starts over, an effect shown
// once the accessory is complete, one that plays while the finger is down, and a linked object
// that goes with its owner.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "game/effects/vendeta.h"
#include "game/effects/vfx_after_delay.h"
#include "game/effects/vfx_after_open_instrument.h"
#include "game/effects/vfx_on_click.h"
#include "game/ui/result_ui.h"
#include "tests/support/test_world.h"

namespace {

// Drives each effect component through the engine's own frames and events, then reads only what
// shows: whether a particle system plays and whether an object is active. Events come from the
// static ResultUI calls or from simulated touch input, and a world step lets the components act on
// them. The particle systems come from one helper that switches off looping and play on awake
// before the system wakes, so a system found playing was started by the component under test.
engine::ParticleSystem* OneShot(const char* name) {
  engine::BuildScope scope;  // set up before it wakes
  auto* system = engine::GameObject::Create(name)->AddComponent<engine::ParticleSystem>();
  system->main.playOnAwake = false;
  system->main.looping = false;
  return system;
}

TEST(InterfaceVfxTest, TheDelayedBurstStartsItsWaitAgainOnEveryFinishAndListensOnlyWhileEnabled) {
  testing_support::TestWorld world;
  engine::ParticleSystem* burst = OneShot("burst");
  auto* delayed = engine::GameObject::Create("delayed")->AddComponent<VFXAfterDelay>();
  delayed->particles = {engine::Ref<engine::ParticleSystem>(burst)};
  delayed->delayOnSpawn = 0.5f;
  world.Step();
  ResultUI::OnFinishedMatching();
  world.StepSeconds(0.3f);
  ResultUI::OnFinishedMatching();  // the wait starts over
  // The second finish comes at 0.3 s, so the burst is due at 0.8 s. This check falls at 0.7 s,
  // past the first wait's end at 0.5 s, and the next at 0.9 s.
  world.StepSeconds(0.4f);
  EXPECT_FALSE(burst->isPlaying()) << "0.7 s after the first finish, 0.4 s after the second";
  world.StepSeconds(0.2f);
  EXPECT_TRUE(burst->isPlaying());
  int logged = 0;
  // The component logs "true" when a wait runs out, so a count of one shows that the first wait
  // was dropped and did not merely end unseen.
  for (const auto& line : world.log().lines()) logged += line.text == "true";
  EXPECT_EQ(logged, 1);

  // Clearing leaves the system stopped, so the last check can't pass or fail on the earlier burst.
  burst->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
  delayed->gameObject()->SetActive(false);
  ResultUI::OnFinishedMatching();
  world.StepSeconds(1.0f);
  EXPECT_FALSE(burst->isPlaying()) << "disabled: not listening";
}

TEST(InterfaceVfxTest, TheInstrumentEffectHidesWhenItsObjectIsEnabledAndShowsWhenTheAccessoryIsComplete) {
  testing_support::TestWorld world;
  engine::GameObject* effect = engine::GameObject::Create("sparkles");
  engine::GameObject* owner = engine::GameObject::Create("owner");
  owner->AddComponent<VFXAfterOpenInstrument>()->VFX = effect;
  // VFX was assigned after the component was added, so the object is switched off and on to get an
  // enable that finds it set.
  owner->SetActive(false);
  owner->SetActive(true);
  EXPECT_FALSE(effect->activeSelf());
  owner->SetActive(false);
  ResultUI::OnInstrumentOpened();
  EXPECT_TRUE(effect->activeSelf()) << "listens from its creation, enabled or not";
  engine::Destroy(owner);
  world.Step();
  // Hidden by hand, so a listener that outlived its owner would give itself away by showing it
  // again.
  effect->SetActive(false);
  ResultUI::OnInstrumentOpened();
  EXPECT_FALSE(effect->activeSelf()) << "not after its destruction";
}

TEST(InterfaceVfxTest, TheClickEffectPlaysFromThePressToTheRelease) {
  testing_support::TestWorld world;
  engine::GameObject* holder = engine::GameObject::Create("holder");
  engine::ParticleSystem* system = OneShot("trail");
  engine::GameObject* object = engine::GameObject::Create("click");
  {
    // The component hides its holder as it wakes, so both fields must be set before the scope
    // closes.
    engine::BuildScope scope;
    auto* click = object->AddComponent<VfxOnCLick>();
    click->VFXHolder = holder;
    click->PS = {engine::Ref<engine::ParticleSystem>(system)};
  }
  EXPECT_FALSE(holder->activeSelf()) << "stopped at creation";
  world.input().Press({100.0f, 100.0f});
  world.Step();
  EXPECT_TRUE(holder->activeSelf());
  EXPECT_TRUE(system->isPlaying());
  world.Step(3);
  EXPECT_TRUE(holder->activeSelf()) << "held";
  world.input().Release();
  world.Step();
  EXPECT_FALSE(holder->activeSelf());
  // Passes as soon as either is false: particles already out may live on after the release,
  // provided no new ones are emitted.
  EXPECT_FALSE(system->isPlaying() && system->isEmitting());
}

TEST(InterfaceVfxTest, ALinkedObjectGoesWithItsOwnerAndAnOwnerWhoseLinkWentGoesQuietly) {
  testing_support::TestWorld world;
  engine::GameObject* traitor = engine::GameObject::Create("traitor");
  engine::GameObject* owner = engine::GameObject::Create("owner");
  owner->AddComponent<Vendeta>()->_traitor = traitor;
  // The reference turns false once its object is destroyed, which the raw pointer could not tell.
  engine::Ref<engine::GameObject> linked(traitor);
  engine::Destroy(owner);
  world.Step(2);
  EXPECT_FALSE(linked);

  engine::GameObject* lone = engine::GameObject::Create("lone");
  engine::GameObject* gone = engine::GameObject::Create("gone");
  lone->AddComponent<Vendeta>()->_traitor = gone;
  // The link goes first and gets its own step, so the owner is destroyed while its field refers to
  // an object already gone.
  engine::Destroy(gone);
  world.Step();
  engine::Destroy(lone);
  world.Step();
  EXPECT_TRUE(world.NoErrors());
}

}  // namespace
