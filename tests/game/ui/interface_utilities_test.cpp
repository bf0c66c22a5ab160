// The small interface components: the free-spin countdown kept across restarts, the pager, the
// praise effect's cool-down, the hint arrow, the canvas switch, the shutter and the profile pose.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/store/store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/effects/settings_logic.h"
#include "game/framework/scene_controller.h"
#include "game/mechanics/trimm_events_manager.h"
#include "game/services/ab_testing_triggers.h"
#include "game/ui/announcer.h"
#include "game/ui/arrow.h"
#include "game/ui/invoke_block_raycast.h"
#include "game/ui/page_slider.h"
#include "game/ui/polaroid_sound_controll.h"
#include "game/ui/pos_player_on_profile.h"
#include "game/ui/t_immer.h"
#include "tests/support/test_world.h"

namespace {

using namespace std::chrono_literals;
using testing_support::TestWorld;

constexpr int kFramesPerSecond = 60;

// A countdown with its text, as the wheel screen has it.
struct Countdown {
  // Plain pointers to objects of the current world. The struct releases nothing, so a Countdown
  // must not be used once its TestWorld is gone.
  engine::GameObject* object = nullptr;
  TImmer* timer = nullptr;
  int freeSpins = 0;
  std::string text() const { return timer->_text->text; }
};

Countdown MakeCountdown() {
  Countdown c;
  c.object = engine::GameObject::CreateUI("countdown");
  // The timer is added and given its text while this scope is open, so `_text` is set by the time
  // the scope closes at the return.
  engine::BuildScope scope;
  c.timer = c.object->AddComponent<TImmer>();
  c.timer->_text = c.object->AddComponent<engine::Text>();
  return c;
}

TEST(TImmerTest, AResetShowsTwelveHoursThenTicksDownAndRaisesTheFreeSpinOnceAtZero) {
  TestWorld world;
  Countdown c = MakeCountdown();
  int spins = 0;
  // Added before Init, so the counter covers whatever is raised from there on, and the 1 at the
  // end holds for the whole test.
  c.timer->FreeSpin.Add(engine::EventKey{&world, "spin"}, [&](bool) { ++spins; });
  c.timer->Init();
  c.timer->ResetTime();
  // A single frame is 1/60 s, less than the second needed to change the text.
  world.Step();
  EXPECT_EQ(c.text(), "12:00:00");
  world.Step(kFramesPerSecond);
  EXPECT_EQ(c.text(), "11:59:59");

  // Cuts the remaining time to 2 s rather than running twelve hours. Three seconds of frames then
  // go past zero, and three more show that the event is not repeated there.
  c.timer->_time = TImmer::Time(2);
  world.Step(3 * kFramesPerSecond);
  EXPECT_EQ(c.text(), "00:00:00");
  EXPECT_TRUE(c.timer->hasFreeSpin());
  world.Step(3 * kFramesPerSecond);
  EXPECT_EQ(spins, 1) << "once";
  EXPECT_EQ(c.text(), "00:00:00") << "the text stays";
}

TEST(TImmerTest, TheCountdownGoesOnWhileTheGameIsClosedAndWhileTheWheelIsHidden) {
  // The same store serves three worlds in turn, as saved preferences do over two restarts of the
  // game. It lives outside the inner blocks so that it outlasts each world.
  auto store = engine::MakeMemoryStore();
  {
    TestWorld first;
    engine::Prefs::Use(store);
    Countdown c = MakeCountdown();
    c.timer->Init();
    c.timer->ResetTime();
    c.timer->_time = TImmer::Time(3600);  // one hour left
    first.Step();
    // The quit is raised by hand, as the end of a session in which the remaining hour has to be
    // kept for the next world.
    first.world().Quit();
  }
  {
    TestWorld second;
    engine::Prefs::Use(store);
    // The next session begins 30 minutes after the first one's start, so 60 - 30 = 30 minutes must
    // remain right after Init, without a frame.
    engine::Clock::Fix(TestWorld::StartTime() + 30min);
    Countdown c = MakeCountdown();
    c.timer->Init();
    EXPECT_EQ(*c.timer->_time, TImmer::Time(30 * 60)) << "restarted 30 minutes later";

    c.timer->_time = TImmer::Time(10 * 60);
    c.object->SetActive(false);
    // Time passes while the object is inactive and gets no frames. It is taken off on showing the
    // object again: 10 - 4 = 6 minutes.
    engine::Clock::Advance(4min);
    c.object->SetActive(true);
    EXPECT_EQ(*c.timer->_time, TImmer::Time(6 * 60)) << "hidden for 4 minutes";

    // Hidden with 30 minutes left, then the game closes 10 minutes later.
    c.timer->_time = TImmer::Time(30 * 60);
    c.object->SetActive(false);
    engine::Clock::Advance(10min);
    second.world().Quit();
  }
  TestWorld third;
  engine::Prefs::Use(store);
  // The second session ended at 30 + 4 + 10 minutes, and the game then stays closed for 15. Of the
  // 30 minutes left on hiding, 10 go before the quit and 15 after it, which leaves 5. Counting
  // only from the quit would leave 15.
  engine::Clock::Fix(TestWorld::StartTime() + 30min + 4min + 10min + 15min);
  Countdown c = MakeCountdown();
  c.timer->Init();
  EXPECT_EQ(*c.timer->_time, TImmer::Time(5 * 60)) << "the 10 minutes before the quit count too";
}

TEST(TImmerTest, SecondsConvertToHoursMinutesAndSecondsAndNothingBelowZero) {
  struct Case {
    int seconds;
    TImmer::Time expected;
  };
  auto time = [](int h, int m, int s) {
    TImmer::Time t;
    t.hours = h;
    t.minutes = m;
    t.seconds = s;
    return t;
  };
  // 3725 is 1 * 3600 + 2 * 60 + 5, hence 1:02:05. Negative input gives zero in all three fields
  // rather than negative parts, and 43200 is the full twelve hours of a reset.
  for (const Case c : {Case{3725, time(1, 2, 5)}, Case{-5, time(0, 0, 0)}, Case{-3725, time(0, 0, 0)},
                       Case{59, time(0, 0, 59)}, Case{43200, time(12, 0, 0)}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(TImmer::Time(c.seconds), c.expected);
  }
  TImmer::Time t(3725);
  // One second more than is left: the result would be -1 and must stop at zero, since a countdown
  // that passed it would not be recognised as finished.
  t.AddSeconds(-3726);
  EXPECT_TRUE(t.IsZero());
  EXPECT_EQ(TImmer::Time(3725).Text(), "01:02:05");
}

TEST(TImmerTest, NothingStoredMeansAFreeSpinAtOnceAndAnUnreadableStoreIsReportedNotFatal) {
  TestWorld world;
  Countdown fresh = MakeCountdown();
  fresh.timer->Init();
  EXPECT_TRUE(fresh.timer->hasFreeSpin());

  // Well-formed JSON with text where a number belongs, so it is the reading of the field that
  // fails. The outcome is the same as with nothing stored, plus a log entry.
  engine::Prefs::SetString(TImmer::_timer, "{\"hours\": \"many\"}");
  Countdown broken = MakeCountdown();
  broken.timer->Init();
  EXPECT_TRUE(broken.timer->hasFreeSpin());
  EXPECT_TRUE(world.log().Contains("TImmer: the stored \"TimeH\" cannot be read"));
}

class PageSliderTest : public ::testing::Test {
 protected:
  PageSliderTest() {
    // The size is fixed because pointer positions are judged against the height: 60 % of 1920 is
    // 1152, so a press at 600 is inside the band and one at 1800 outside.
    engine::Screen::Set(1080, 1920);
    engine::GameObject* canvas = engine::GameObject::CreateUI("canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* pages = engine::GameObject::CreateUI("pages", canvas->transform());
    engine::BuildScope scope;
    for (int i = 0; i < 3; ++i)
      dots.emplace_back(engine::GameObject::CreateUI("dot", canvas->transform())->AddComponent<engine::Image>());
    slider = pages->AddComponent<PageSlider>();
    slider->_pagesCounter = dots;
  }
  void ReleaseAt(float x) {
    // Places the pages directly, then presses and releases without moving, so only the snapping on
    // release decides where they end.
    slider->_transform->anchoredPosition = {x, 0.0f};
    world.input().Press({540.0f, 600.0f});
    world.input().Release();
    world.Step(2);
  }
  // Built before the constructor's body creates objects in it, and declared ahead of `dots` so
  // that the references are released before the world goes.
  TestWorld world;
  PageSlider* slider = nullptr;
  std::vector<engine::Ref<engine::Image>> dots;
};

TEST_F(PageSliderTest, ReleasingSnapsToTheNearestPageAndColoursItsDot) {
  world.Step();
  // Three dots give three pages, each 850 further to the left.
  EXPECT_EQ(slider->_anchors, (std::vector<glm::vec2>{{0, 0}, {-850, 0}, {-1700, 0}}));
  EXPECT_EQ(dots[0]->color, slider->_selectedColor);
  EXPECT_EQ(slider->NearestPage(-500.0f), 1);
  EXPECT_EQ(slider->NearestPage(-400.0f), 0);
  // -425 lies exactly halfway between 0 and -850. The lower index wins, so a strict comparison
  // must be kept in the search.
  EXPECT_EQ(slider->NearestPage(-425.0f), 0) << "the first one on a tie";
  ReleaseAt(-500.0f);
  EXPECT_EQ(slider->_curPage, 1);
  EXPECT_EQ(dots[1]->color, slider->_selectedColor);
  EXPECT_EQ(dots[0]->color, slider->_defaultColor);
  // The page number and the dots change at once, but the pages glide; 40 frames, about 0.67 s, let
  // them arrive.
  world.Step(40);
  EXPECT_NEAR(slider->_transform->anchoredPosition.x, -850.0f, 1e-2f);
}

TEST_F(PageSliderTest, APointerHeldOutsideTheBandMovesNothing) {
  world.Step();
  world.input().Press({540.0f, 1800.0f});  // above 60 % of the height
  world.input().MoveTo({200.0f, 1800.0f});
  world.input().MoveTo({100.0f, 1800.0f});
  world.Step(3);
  EXPECT_EQ(slider->_transform->anchoredPosition, glm::vec2(0.0f));
  EXPECT_TRUE(world.log().Contains("False"));
}

TEST(AnnouncerTest, RightCuttingPlaysThePraiseAtMostOncePerCoolDown) {
  TestWorld world;
  engine::GameObject* object = engine::GameObject::Create("announcer");
  auto* effect = engine::GameObject::Create("praise")->AddComponent<engine::ParticleSystem>();
  // The effect must start only when the announcer plays it, and it does not loop, so isPlaying()
  // can be read as the answer to the last cut.
  effect->main.playOnAwake = false;
  effect->main.looping = false;
  effect->main.duration = 0.05f;
  effect->main.startLifetime = 0.05f;
  effect->emission.bursts = {{0.0f, 1}};
  auto* announcer = object->AddComponent<Announcer>();
  announcer->_announcer = effect;
  announcer->_timeBeforeNextAnnouncer = {2.0f, 4.0f};
  int plays = 0;
  announcer->InitAnnoucer();
  auto played = [&] {
    if (effect->isPlaying()) ++plays;
    // Cleared after each look, so the next check cannot count the same praise twice.
    effect->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
  };
  TrimmEventsManager::StartedTrimmingRight();
  played();
  world.Step(6);  // 0.1 s
  TrimmEventsManager::StartedTrimmingRight();
  played();
  EXPECT_EQ(plays, 1) << "the second one falls in the cool-down";
  // The pause is between 2 and 4 s, so the test waits for the upper end plus two frames, whichever
  // length applies.
  world.Step(4 * kFramesPerSecond + 2);
  TrimmEventsManager::StartedTrimmingRight();
  played();
  EXPECT_EQ(plays, 2) << "ready again after at most 4 s";
  announcer->DeInitAnnouncer();
  // Five seconds is longer than any cool-down, so silence after this can only come from the
  // announcer being off.
  world.Step(5 * kFramesPerSecond);
  TrimmEventsManager::StartedTrimmingRight();
  played();
  EXPECT_EQ(plays, 2) << "not while off";
}

TEST(ArrowTest, TheArrowPlaysOncePerEntryHoweverManyCollidersComeIn) {
  TestWorld world;
  engine::GameObject* object = engine::GameObject::Create("arrow");
  auto* animator = object->AddComponent<engine::Animator>();
  auto* hint = object->AddComponent<arrow>();
  auto* other = engine::GameObject::Create("finger")->AddComponent<engine::BoxCollider>();
  world.Step();
  // The trigger handlers are called directly, without physics. Two entries with no exit between
  // them stand for several colliders of one hand and must play the arrow once; the exit arms it
  // again.
  hint->OnTriggerEnter(*other);
  hint->OnTriggerEnter(*other);
  EXPECT_EQ(animator->TriggerCount(arrow::kPlayTrigger), 1);
  EXPECT_FALSE(animator->GetBool(arrow::kInBool));
  hint->OnTriggerExit(*other);
  EXPECT_TRUE(animator->GetBool(arrow::kInBool));
  hint->OnTriggerEnter(*other);
  EXPECT_EQ(animator->TriggerCount(arrow::kPlayTrigger), 2) << "armed again after leaving";
}

TEST(InvokeBlockRaycastTest, TheCanvasIsOffWhileTheBarbershopIsOpenAndAMissingOneIsIgnored) {
  TestWorld world;
  engine::GameObject* root = engine::GameObject::CreateUI("canvas");
  auto* canvas = root->AddComponent<engine::Canvas>();
  root->AddComponent<InvokeBlockRaycast>()->_raycastBlocker = canvas;
  // This component has no canvas and hears the same Blocker calls, so a missing check would show
  // up as an error in the log.
  engine::GameObject::Create("no canvas")->AddComponent<InvokeBlockRaycast>();
  SceneController::Blocker(false);
  EXPECT_FALSE(canvas->enabled());
  SceneController::Blocker(true);
  EXPECT_TRUE(canvas->enabled());
  EXPECT_TRUE(world.log().Contains("invoked True"));
  EXPECT_TRUE(world.NoErrors());
}

TEST(PolaroidSoundTest, TheShutterSoundsEachTimeThePhotoShowsIfSoundIsOn) {
  TestWorld world;
  engine::GameObject* panel = engine::GameObject::Create("polaroid");
  // Hidden before the components are added, so that SetActive(true) below is the first showing.
  // With playOnAwake off, the sound can then come only from the component under test.
  panel->SetActive(false);
  auto* source = panel->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source->clip = engine::AudioClip::Silent("shutter", 1.0f);
  panel->AddComponent<PolaroidSoundControll>()->_audioSource = source;
  panel->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  // Hiding the panel must also stop the one-second clip, otherwise the last check would still find
  // the first sound playing.
  panel->SetActive(false);
  SettingsLogic::sound = false;
  panel->SetActive(true);
  EXPECT_FALSE(source->isPlaying());
}

TEST(PosPlayerOnProfileTest, TheObjectTakesTheProfilePoseOnlyWhenTheSwitchIsOn) {
  TestWorld world;
  engine::GameObject* pose = engine::GameObject::Create("pose");
  pose->transform()->position({1.0f, 2.0f, 3.0f});
  // Makes a new player each time, because the pose is taken when the component starts; changing
  // the switch afterwards would not move the earlier one.
  auto place = [&] {
    engine::GameObject* player = engine::GameObject::Create("player");
    player->AddComponent<PosPlayerOnProfile>()->profileTransform = pose->transform();
    world.Step();
    return player->transform()->position();
  };
  EXPECT_EQ(place(), glm::vec3(1.0f, 2.0f, 3.0f)) << "on by default";
  ABTestingTriggers::profile = false;
  EXPECT_EQ(place(), glm::vec3(0.0f));
}

}  // namespace
