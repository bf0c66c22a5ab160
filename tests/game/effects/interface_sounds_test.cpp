// The interface's short sounds: a button press clicks once through the one interface player (also
// when the press hides the button), nothing is heard with the sound switch off, a chest sounds
// once per opening, the built wheel ticks while it spins and sounds its stop once, a result star
// lands with its pop, and the money count pings per coin swell.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "game/config/player_statistics.h"
#include "game/effects/interface_sound_on_enable.h"
#include "game/effects/interface_sounds.h"
#include "game/effects/reward_sounds.h"
#include "game/effects/settings_logic.h"
#include "game/rewards/chest.h"
#include "game/rewards/reward_settings.h"
#include "game/rewards/wheel_controller.h"
#include "game/scenes/art_paths.h"
#include "game/scenes/cosmetic_templates.h"
#include "game/scenes/settings_panel_builder.h"
#include "game/scenes/ui_content.h"
#include "game/scenes/wheel_screen.h"
#include "game/services/ads_events.h"
#include "game/ui/money_animator.h"
#include "tests/game/rewards/reward_test_support.h"
#include "tests/support/test_world.h"

namespace {

using Sound = InterfaceSounds::Sound;

class InterfaceSoundsTest : public ::testing::Test {
 protected:
  static bool UseDummyDriver() { return setenv("SDL_AUDIODRIVER", "dummy", 1) == 0; }
  // The voices are counted on SDL's dummy driver, which needs a thread: a build without threads
  // (the web's, under node) has no mixer at all.
  void SetUp() override {
    if (!engine::AudioSystem::EnsureOpen()) GTEST_SKIP() << "no mixer to count the voices on";
  }

  // A player whose only clip is `sound`'s: a voice then means that sound, and no other, played.
  // The chest's clip stands in, long enough (0.7 s of real time) to be counted before it ends.
  void Player(Sound sound) {
    engine::AudioSystem::PlayOnDummyDriver(true);
    engine::GameObject* object = engine::GameObject::Create("InterfaceSounds");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* player = object->AddComponent<InterfaceSounds>();
    player->_audioSource = source;
    auto clip = engine::AudioClip::Load("Sounds/Chest");
    ASSERT_TRUE(clip.ok()) << clip.error();
    player->clips[static_cast<size_t>(sound)] = {clip.value(), 1.0f};
  }
  static int Voices() { return engine::AudioSystem::ActiveVoices(); }

  bool dummy = UseDummyDriver();
  testing_support::TestWorld world;
};

TEST_F(InterfaceSoundsTest, AButtonPressClicksOnceEvenWhenItHidesItsWindowAndNotAtAllWithSoundOff) {
  Player(Sound::button);
  engine::GameObject* window = engine::GameObject::CreateUI("Window");
  engine::Button* button = scenes::CreateButton("Close", window->transform(), {art_paths::kBlueButton});
  button->onClick.Add(engine::EventKey{window, "close"}, [window] { window->SetActive(false); });
  world.Step();

  SettingsLogic::sound = false;
  ASSERT_TRUE(button->Click());
  EXPECT_EQ(Voices(), 0);

  SettingsLogic::sound = true;
  window->SetActive(true);
  ASSERT_TRUE(button->Click());
  world.Step(3);
  EXPECT_EQ(Voices(), 1) << "one click, still sounding although the window went";
  EXPECT_FALSE(window->activeSelf());
}

TEST_F(InterfaceSoundsTest, AChestSoundsOncePerOpeningAndNotForOneAlreadyOpen) {
  Player(Sound::chest);
  engine::GameObject* object = engine::GameObject::CreateUI("Chest");
  Chest* chest = nullptr;
  {
    engine::BuildScope scope;  // as a builder makes it: wired before it wakes
    chest = object->AddComponent<Chest>();
    object->AddComponent<ChestSound>()->chest = chest;
  }
  chest->opened = true;
  world.Step();
  EXPECT_EQ(Voices(), 1);
  object->SetActive(false);
  object->SetActive(true);  // the room shown again with the chest still open: no sound
  world.Step(2);
  EXPECT_EQ(Voices(), 1);

  chest->opened = false;
  world.Step();
  chest->opened = true;
  world.Step(5);
  EXPECT_EQ(Voices(), 2);
}

TEST_F(InterfaceSoundsTest, TheSoundSwitchIsSilentWhenItTurnsSoundOffAndClicksWhenItTurnsItOn) {
  Player(Sound::button);
  {
    engine::BuildScope build;
    scenes::BuildSettingsPanel(0);
  }
  world.Step();
  auto* settings = engine::FindObjectOfType<SettingsLogic>();
  ASSERT_NE(settings, nullptr);
  ASSERT_TRUE(settings->_Show->Click());
  world.Step();
  ASSERT_EQ(Voices(), 1) << "the gear clicks";

  engine::Toggle& sound = *settings->_Sound;
  sound.isOn(!sound.isOn());
  world.Step(2);
  ASSERT_FALSE(SettingsLogic::sound);
  EXPECT_EQ(Voices(), 1);
  sound.isOn(!sound.isOn());
  world.Step(2);
  ASSERT_TRUE(SettingsLogic::sound);
  EXPECT_EQ(Voices(), 2);
}

// The wheel screen as the scene builds it, with coins on every segment; shown, its free spin due.
WheelController& ShownWheel() {
  cosmetic_templates::RegisterCosmeticTemplates();
  engine::Services::SetAds(std::make_shared<reward_test::FakeAds>());
  engine::GameObject::Create("AdsEvents")->AddComponent<AdsEvents>();
  WheelOfFortuneSettings settings;
  std::vector<std::shared_ptr<IPrize>> prizes(scenes::kWheelSegments, reward_test::Prize("Prizes/Coins_50"));
  settings._wheelSetUps = {{prizes, {}}};
  reward_settings::Use(settings);
  scenes::WheelScreenParts screen;
  {
    engine::BuildScope build;
    screen = scenes::BuildWheelScreen(scenes::CreateScreenCanvas("Windows", 0)->transform());
  }
  screen.root->SetActive(true);
  return *screen.controller;
}

TEST_F(InterfaceSoundsTest, TheWheelTicksAsSegmentsPassThePointer) {
  Player(Sound::wheelTick);
  WheelController& wheel = ShownWheel();
  world.Step();
  EXPECT_EQ(Voices(), 0) << "a wheel at rest is silent";
  ASSERT_TRUE(wheel._spin->Click());
  world.StepSeconds(wheel._spinTime * 0.5f);
  EXPECT_GE(Voices(), 3) << "the disc turns three times and more";
}

TEST_F(InterfaceSoundsTest, TheWheelSoundsItsStopOnceWhenTheSpinEnds) {
  Player(Sound::wheelStop);
  WheelController& wheel = ShownWheel();
  world.Step();
  ASSERT_TRUE(wheel._spin->Click());
  world.StepSeconds(wheel._spinTime * 0.5f);
  ASSERT_TRUE(wheel.spinning());
  EXPECT_EQ(Voices(), 0);
  world.StepSeconds(wheel._spinTime);
  ASSERT_FALSE(wheel.spinning());
  world.Step(5);
  EXPECT_EQ(Voices(), 1);
}

TEST_F(InterfaceSoundsTest, AStarChimesWhenItPopsInAndNotIfItWentBefore) {
  Player(Sound::star);
  engine::GameObject* star = engine::GameObject::CreateUI("Star");
  star->SetActive(false);
  auto* chime = star->AddComponent<InterfaceSoundOnEnable>();
  chime->sound = Sound::star;
  chime->delay = 0.5f;

  star->SetActive(true);
  world.StepSeconds(0.3f);
  star->SetActive(false);  // the window closed before the star popped
  world.StepSeconds(0.5f);
  EXPECT_EQ(Voices(), 0);

  star->SetActive(true);
  world.StepSeconds(0.4f);
  EXPECT_EQ(Voices(), 0);
  world.StepSeconds(0.2f);
  EXPECT_EQ(Voices(), 1);
}

TEST_F(InterfaceSoundsTest, TheMoneyCountPingsOncePerCoinSwellAndStartsOverOnANewPayment) {
  Player(Sound::coin);
  engine::GameObject* counter = engine::GameObject::CreateUI("Counter");
  auto* animator = counter->AddComponent<MoneyAnimator>();
  animator->_coin = engine::GameObject::CreateUI("Coin", counter->transform())->rectTransform();
  animator->_scaleMultiplier = 1.25f;
  animator->_changeSpeed = 1.4f;
  animator->timeForOneCoinAnim = 0.2f;  // 7 pulses: 4 swells
  world.Step();

  PlayerStatistics::AddMoney(100, glm::vec3(0.0f));
  world.StepSeconds(0.1f);
  PlayerStatistics::AddMoney(100, glm::vec3(0.0f));  // the count starts over, and so do the pings
  world.StepSeconds(2.0f);
  EXPECT_EQ(Voices(), 5) << "1 from the first payment, 4 from the second";
}

}  // namespace
