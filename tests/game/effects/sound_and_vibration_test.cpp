// The sound and vibration switches and their panel, the one haptic entry, the tool's haptic tick
// and the tool sound's clip that follows the cutting state only once it is steady.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/haptics.h"
#include "engine/services/services.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/effects/settings_logic.h"
#include "game/effects/sound_controll.h"
#include "game/effects/vibration_control.h"
#include "game/effects/vibration_custom.h"
#include "game/framework/game_manager.h"
#include "game/mechanics/tool_controller.h"
#include "game/mechanics/trimm_events_manager.h"
#include "tests/support/test_world.h"

namespace {

// Checks the feedback settings from the stored value up to what is felt or heard. The base fixture
// swaps in a recording haptics service, so a test reads the haptics played as a list of names, and
// it can build a settings panel on demand. The derived fixture adds a tool with a looping source
// and two silent clips, and writes down one letter per frame for what was playing. The switches
// and the play state are static flags, which the tests set directly where no panel is needed.
class FeedbackTest : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so the recorder exists here and is in place
  // before a test adds a component.
  FeedbackTest() { engine::Services::SetHaptics(haptics); }

  // A panel with its two toggles and buttons, made once the store holds what the test put there.
  SettingsLogic* Panel() {
    engine::GameObject* object = engine::GameObject::CreateUI("Settings");
    // The panel wakes when this scope closes on return, by which time its toggles and buttons are
    // assigned. The caller therefore gets a panel that has already read the store.
    engine::BuildScope scope;
    panel = object->AddComponent<SettingsLogic>();
    holder = engine::GameObject::CreateUI("Holder", object->transform());
    panel->_holder = holder;
    panel->_Sound = engine::GameObject::CreateUI("Sound", object->transform())->AddComponent<engine::Toggle>();
    panel->_Vibration = engine::GameObject::CreateUI("Vibration", object->transform())->AddComponent<engine::Toggle>();
    panel->_Show = engine::GameObject::CreateUI("Show", object->transform())->AddComponent<engine::Button>();
    panel->_exit = engine::GameObject::CreateUI("Exit", object->transform())->AddComponent<engine::Button>();
    return panel;
  }

  testing_support::TestWorld world;
  std::shared_ptr<engine::RecordingHaptics> haptics = std::make_shared<engine::RecordingHaptics>();
  SettingsLogic* panel = nullptr;
  engine::GameObject* holder = nullptr;
};

TEST_F(FeedbackTest, TheSwitchesReadOnOnlyFromAStoredOneAndTheirTogglesShowTheOpposite) {
  struct Case {
    int storedSound, storedVibration;  // -1: nothing stored
    bool sound, vibration;
  };
  // Nothing stored means on, 1 means on, and any other number tried here, 0 or 2, means off. The
  // third case mixes them: sound 2 reads as off while vibration 1 reads as on.
  for (const Case c : {Case{-1, -1, true, true}, Case{1, 0, true, false}, Case{2, 1, false, true}}) {
    SCOPED_TRACE(testing::Message() << c.storedSound << " " << c.storedVibration);
    // Removes the keys of the case before, since a -1 only skips the write and would otherwise
    // read an old value.
    engine::Prefs::DeleteAll();
    if (c.storedSound >= 0) engine::Prefs::SetInt(SettingsLogic::_sound, c.storedSound);
    if (c.storedVibration >= 0) engine::Prefs::SetInt(SettingsLogic::_vibration, c.storedVibration);
    Panel();
    EXPECT_EQ(SettingsLogic::sound, c.sound);
    EXPECT_EQ(SettingsLogic::vibration, c.vibration);
    // The toggles are inverted: isOn stands for "switched off", so a switch that is on shows a
    // toggle that is not.
    EXPECT_EQ(panel->_Sound->isOn(), !c.sound);
    EXPECT_EQ(panel->_Vibration->isOn(), !c.vibration);
    EXPECT_TRUE(haptics->played().empty()) << "setting the toggles at start is no change";
    // The old panel is gone before the next case builds its own, so only one reacts to the store
    // at a time.
    engine::Destroy(panel->gameObject());
    world.Step();
  }
}

TEST_F(FeedbackTest, ChangingAToggleFlipsItsSwitchStoresItAndTurningVibrationOnIsFelt) {
  Panel();
  panel->_Vibration->isOn(true);  // vibration off
  EXPECT_FALSE(SettingsLogic::vibration);
  EXPECT_TRUE(panel->_Vibration->isOn());
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine::Prefs::GetInt(SettingsLogic::_vibration, -1), 0);
  EXPECT_TRUE(haptics->played().empty()) << "turning it off is not felt";
  panel->_Vibration->isOn(false);
  EXPECT_TRUE(SettingsLogic::vibration);
  EXPECT_EQ(engine::Prefs::GetInt(SettingsLogic::_vibration, -1), 1);
  EXPECT_EQ(haptics->played(), std::vector<std::string>{VibrationCustom::SoftImpact}) << "one soft haptic at once";

  panel->_Sound->isOn(true);
  EXPECT_FALSE(SettingsLogic::sound);
  EXPECT_EQ(engine::Prefs::GetInt(SettingsLogic::_sound, -1), 0);
  // Still the one haptic from turning vibration back on above.
  EXPECT_EQ(haptics->played().size(), 1u) << "the sound switch has no haptic";

  // Hidden first, so that the Show button has something to change.
  holder->SetActive(false);
  panel->_Show->onClick();
  EXPECT_TRUE(holder->activeSelf());
  panel->_exit->onClick();
  EXPECT_FALSE(holder->activeSelf());
}

TEST_F(FeedbackTest, WithVibrationOffEveryHapticIsIgnored) {
  for (bool on : {true, false}) {
    SettingsLogic::vibration = on;
    // Each pass counts its own haptics: four kinds give four entries when on and none when off.
    haptics->Clear();
    for (const std::string* kind : {&VibrationCustom::Success, &VibrationCustom::LightImpact,
                                    &VibrationCustom::MediumImpact, &VibrationCustom::SoftImpact})
      VibrationCustom::Vibrate(*kind);
    EXPECT_EQ(haptics->played().size(), on ? 4u : 0u) << on;
  }
}

TEST_F(FeedbackTest, AStillToolGivesNoTickAndAMovingOneATickEveryFrameItMoves) {
  GameManager::playing = true;
  auto* tool = engine::GameObject::Create("Tool");
  // Placed before the component is added, so the jump from the origin is not taken for a move.
  tool->transform()->position({1.0f, 1.0f, 0.0f});
  tool->AddComponent<VibrationControl>();
  world.Step(5);
  EXPECT_TRUE(haptics->played().empty()) << "standing still";
  for (int frame = 1; frame <= 4; ++frame) {
    // Moves x by 0.01 a frame, from 1.01 to 1.04, which gives one tick in each of the four frames.
    tool->transform()->position({1.0f + 0.01f * frame, 1.0f, 0.0f});
    world.Step();
  }
  EXPECT_EQ(haptics->played().size(), 4u);
  // The step of 1e-6 is still a real change, as floats near 1.04 lie about 1.2e-7 apart. It tests
  // the threshold and not mere equality.
  tool->transform()->position({1.0f + 0.04f + 1e-6f, 1.0f, 0.0f});  // below the least move
  world.Step();
  // Play ends before the large move, so a jump of nearly two units stays silent for that reason
  // alone.
  GameManager::playing = false;
  tool->transform()->position({3.0f, 1.0f, 0.0f});
  world.Step();
  EXPECT_EQ(haptics->played().size(), 4u) << "a crawl, then a move outside play";
}

// Adds the tool's sound to the fixture. The clip recorded at index n belongs to frame n, counting
// from 0, so a test can compare slices of the string with the states it fed in.
class ToolSoundTest : public FeedbackTest {
 protected:
  ToolSoundTest() {
    // Both flags must be true for the tool to sound at all; the silencing test clears them one at
    // a time.
    GameManager::playing = true;
    ToolController::canTrimm = true;
    auto* object = engine::GameObject::Create("Tool");
    engine::BuildScope scope;
    source = object->AddComponent<engine::AudioSource>();
    source->loop = true;
    source->playOnAwake = false;
    sound = object->AddComponent<SoundControll>();
    sound->_audioSource = source;
    // The order matters: the cutting clip comes first and the running clip second.
    sound->_audioClips = {cutting, running};
  }
  // One frame in the given cutting state (the trimming events raised as the manager would).
  void Frame(bool cutting) {
    // The event is raised before the step, so the component sees the new state in the same frame
    // that is recorded.
    if (cutting)
      TrimmEventsManager::StartedTrimmingRight();
    else
      TrimmEventsManager::Idle();
    world.Step();
    // The parameter hides the member of the same name, hence this->cutting for the clip.
    clips.push_back(source->isPlaying() ? (source->clip == this->cutting ? 'C' : 'R') : '-');
  }
  void Frames(const std::string& states) {
    // Any letter other than 'c' counts as not cutting.
    for (char state : states) Frame(state == 'c');
  }

  std::shared_ptr<engine::AudioClip> cutting = engine::AudioClip::Silent("cutting", 1.0f);
  std::shared_ptr<engine::AudioClip> running = engine::AudioClip::Silent("running", 1.0f);
  engine::AudioSource* source = nullptr;
  SoundControll* sound = nullptr;
  std::string clips;  // what played in each frame: C cutting, R running, - nothing
};

TEST_F(ToolSoundTest, TheClipFollowsTheCuttingStateOnlyAfterItWasSteadyForFiveFrames) {
  world.input().Press({500.0f, 500.0f});
  // Held without cutting for six frames, cutting for two, not cutting again for seven.
  Frames(
      "iiiiii"
      "cc"
      "iiiiiii");
  // Frames 0 to 4 build up the steady count and frame 5 is the first to play. Cutting needs no
  // such wait, as frames 6 and 7 show.
  EXPECT_EQ(clips.substr(0, 6), "-----R") << "the running clip once not cutting has lasted five frames";
  EXPECT_EQ(clips.substr(6, 2), "CC") << "cutting replaces it in its first frame";
  EXPECT_EQ(clips.substr(8, 5), "CCCCC") << "not cutting must last five frames first";
  EXPECT_EQ(clips.substr(13), "RR") << "and the running clip returns in the frame after";
}

TEST_F(ToolSoundTest, AFlickeringCutSwitchesTheClipAtMostOncePerFiveFrames) {
  world.input().Press({500.0f, 500.0f});
  // A cut that lasts four frames and a pause of one, again and again, after a steady start.
  std::string states = "iiiiii";
  // Gives 6 + 8 * 5 = 46 frames, in which the single 'i' of each round is too short to bring the
  // running clip back.
  for (int i = 0; i < 8; ++i) states += "cccci";
  Frames(states);
  int switches = 0;
  // Starts at 7 so that the expected change from running to cutting at frame 6 is not counted.
  for (size_t i = 7; i < clips.size(); ++i) switches += clips[i] != clips[i - 1];
  EXPECT_LE(switches, static_cast<int>(clips.size() - 6) / SoundControll::kSteadyFrames) << clips;
  EXPECT_EQ(clips.substr(6), std::string(clips.size() - 6, 'C')) << "no state lasts: cutting stays: " << clips;
}

TEST_F(ToolSoundTest, ReleasingStopsAtOnceAndSoundOffOrNoCuttingSilencesEveryFrame) {
  world.input().Press({500.0f, 500.0f});
  Frames("iiiii");
  world.input().Release();
  Frame(false);
  EXPECT_EQ(clips.back(), '-') << "released: stopped in the same frame";

  world.input().Press({500.0f, 500.0f});
  Frame(false);
  // The release did not reset the steady count: five held frames and one released frame came
  // before, so the running clip plays in the first frame of the new press.
  EXPECT_EQ(clips.back(), 'R');
  struct Case {
    bool* flag;
    const char* name;
  };
  for (const Case c : {Case{&SettingsLogic::sound, "sound"}, Case{&GameManager::playing, "playing"},
                       Case{&ToolController::canTrimm, "canTrimm"}}) {
    SCOPED_TRACE(c.name);
    *c.flag = false;
    // Cutting would normally sound in its first frame, so silence here can only come from the
    // cleared flag.
    Frames("cc");
    EXPECT_EQ(clips.substr(clips.size() - 2), "--");
    *c.flag = true;
    // The flag is set again first, so each case tests one flag with the other two true.
    Frame(true);
    EXPECT_EQ(clips.back(), 'C') << "and back at once";
  }
}

// Uses the base fixture, because the tool sound fixture always supplies both clips.
TEST_F(FeedbackTest, AToolSoundWithoutItsTwoClipsIsLoggedAndStaysSilent) {
  GameManager::playing = true;
  ToolController::canTrimm = true;
  auto* object = engine::GameObject::Create("Tool");
  engine::AudioSource* source = nullptr;
  {
    engine::BuildScope scope;
    source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* sound = object->AddComponent<SoundControll>();
    sound->_audioSource = source;
    sound->_audioClips = {engine::AudioClip::Silent("only", 1.0f)};
  }
  // The error is there before any step, so it is raised as the component wakes at the end of the
  // scope.
  ASSERT_EQ(world.Errors().size(), 1u);
  EXPECT_NE(world.Errors()[0].find("needs a cutting and a running clip"), std::string::npos);
  world.input().Press({500.0f, 500.0f});
  // Eight held frames outlast the steady wait, so the silence is not just the wait still running.
  world.Step(8);
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
