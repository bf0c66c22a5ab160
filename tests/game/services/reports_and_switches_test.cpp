// The reports' values at their edges (level numbers past the list, win and lose thresholds, the
// play session's seconds), the remote A/B switches, the reminders scheduled at start and the
// social SDK's start.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/services/notifications.h"
#include "engine/services/services.h"
#include "game/config/player_statistics.h"
#include "game/services/ab_brush_size.h"
#include "game/services/ab_testing_triggers.h"
#include "game/services/ads_events.h"
#include "game/services/notifications_manager.h"
#include "game/services/progress_analytics.h"
#include "game/services/sdk_events.h"
#include "game/services/social_analytics.h"
#include "tests/game/services/analytics_lines.h"
#include "tests/support/test_world.h"

namespace {

class ReportsTest : public ::testing::Test {
 protected:
  // Members are built in declaration order and destroyed in reverse. Swapping these two would let
  // the world's reset replace the recorder, and Lines() would then stay empty in every test of the
  // fixture.
  testing_support::TestWorld world;
  analytics_test::AnalyticsLines analytics;  // after the world, which resets the ports
};

TEST_F(ReportsTest, EachEventReportNamesItsParametersInOrderAndSendsTheBufferAtOnce) {
  // Level 23 of a list of 20: the entry within the list, the level number as is.
  AdsEvents::ReportEvents::Instance().SendLevelStart(3, "LevelRegular_3", 23, 3, false, "standart");
  AdsEvents::ReportEvents::Instance().SendAdsAvaliable("rewarded", "WheelOfFortune", "success", false);
  // Whole lines are compared, so the order and spelling of the parameters count as much as their
  // values. The order is not that of the arguments: the difficulty is passed last to
  // SendLevelStart but written ahead of level_loop and level_random.
  EXPECT_EQ(analytics.Lines("events"),
            (std::vector<std::string>{"level_start level_number=3 level_name=LevelRegular_3 level_count=23 "
                                      "level_diff=standart level_loop=3 level_random=false",
                                      "video_ads_available ad_type=rewarded placement=WheelOfFortune result=success "
                                      "connection=false"}));
  // Two reports, two buffers: each call pushes its own. Reports gathered into one batch would give
  // a smaller number here although the lines above were the same.
  EXPECT_EQ(analytics.recording().buffersSent(), 2);
}

TEST_F(ReportsTest, ProgressionEndsCompleteFromHalfWithTheWholePercentAndBonusEndsCarryTwoNames) {
  // 0.49 and 0.5 sit on either side of the threshold: the first is a fail with score 49, the
  // second already a complete with score 50, so the half itself counts as a win.
  ProgressAnalytics::SendLvlEndEvent(4, 0.49f);
  ProgressAnalytics::SendLvlEndEvent(4, 0.5f);
  // 0.999 tells truncation from rounding: the expected score is 99, where rounding would report
  // 100 for a level that was not quite finished.
  ProgressAnalytics::SendBonusLvlEndEvent(9, 0.999f);
  // A retry is reported as a start, with the second argument in the third name as Count_2. The
  // level is spelled "Level_4" here but "level_4" in the end events, and the comparison is
  // case-sensitive.
  ProgressAnalytics::SendLvlRetryEvent(4, 2);
  ProgressAnalytics::SendMenuQuitEvent(5, 12.5);
  EXPECT_EQ(analytics.Lines("progression"),
            (std::vector<std::string>{
                "progression_fail progression01=level_4 score=49",
                "progression_complete progression01=level_4 score=50",
                "progression_complete progression01=BonusLvls progression02=level_9 score=99",
                "progression_start progression01=RegularLvls progression02=Level_4 progression03=Count_2",
                "progression_quit progression01=Menu progression02=AfterLevel_5 progression03=TimeOnMenu_12.5",
            }));
}

TEST_F(ReportsTest, ThePlaySessionIsSentOnceAtTheEndInWholeUnixSeconds) {
  analytics.recording().SetInstallId("install-1");
  PlayerStatistics::Level(7);
  const engine::Clock::TimePoint epoch{};
  // Both ends are cut to whole seconds before the subtraction: 1000.9 becomes 1000 and 1125.1
  // becomes 1125, so session_time is 125. Subtracting first would give 124.2 and report 124, which
  // would no longer match the two times sent beside it.
  SDKEvents::StartGame(epoch + std::chrono::milliseconds(1000'900));
  EXPECT_TRUE(analytics.Lines().empty()) << "nothing at the start";
  SDKEvents::FinishGame(epoch + std::chrono::milliseconds(1125'100));
  EXPECT_EQ(analytics.Lines("attribution"),
            (std::vector<std::string>{"game_session_time deviceId=install-1 af_event_start=1000 af_event_end=1125 "
                                      "session_time=125 af_level=7"}));
}

TEST(AbSwitchesTest, TheAbValueSetsTheDelayAndTheBrushByItsRecognisedCharactersOnly) {
  struct Case {
    const char* value;
    bool delay;
    float icon, brush;  // 0: unchanged
  };
  // In the expected values a leading "t" turns the delay on and any other start, or none, turns it
  // off. A 1 or 2 in second place picks a pair of sizes, while 0, 9 or a missing character leaves
  // both at 0.
  for (const Case c : {Case{"t1", true, 1.0f, 0.8f}, Case{"x2", false, 1.5f, 1.15f}, Case{"t0", true, 0.0f, 0.0f},
                       Case{"t", true, 0.0f, 0.0f}, Case{"", false, 0.0f, 0.0f}, Case{"q9zz", false, 0.0f, 0.0f}}) {
    SCOPED_TRACE(c.value);
    // The sizes are static and "t0" comes after "x2", which sets 1.5 and 1.15. Expecting 0 there
    // relies on each case starting from a new world.
    testing_support::TestWorld fresh;
    ABTestingTriggers::Apply(c.value);
    EXPECT_TRUE(ABTestingTriggers::initited);
    EXPECT_EQ(ABTestingTriggers::UseDelay, c.delay);
    EXPECT_EQ(ABTestingTriggers::BrushSizeData::brushSizeIcon, c.icon);
    EXPECT_EQ(ABTestingTriggers::BrushSizeData::brushSize, c.brush);
  }
}

TEST_F(ReportsTest, RemoteConfigurationSetsTheSwitchesAndTheVariantTheProfileOnlyOnceItArrives) {
  auto* object = engine::GameObject::Create("Analytics");
  object->AddComponent<ProgressAnalytics>();
  object->AddComponent<ABTestingTriggers>();
  // Two frames let both components start with no configuration delivered, so the checks that
  // follow see the initial values of the switches.
  world.Step(2);
  EXPECT_FALSE(ABTestingTriggers::initited) << "offline: the initial values stay";
  EXPECT_TRUE(ABTestingTriggers::UseDelay);
  EXPECT_TRUE(ABTestingTriggers::profile);

  struct Case {
    const char* variant;
    bool profile;
  };
  // The cases share one world and one component, so each delivery acts on what the one before
  // left: the profile goes off with "0", on with "1", and is still on after the empty variant.
  // Reordering the cases changes what the last one shows.
  for (const Case c : {Case{"0", false}, Case{"1", true}, Case{"", true}}) {
    SCOPED_TRACE(c.variant);
    engine::RemoteConfig config;
    // Two separate inputs are delivered together: this value drives the delay and the brush,
    // abVariant drives the profile. "f2" does not start with "t", so UseDelay falls from its
    // initial true to false, and the 2 selects brush size 1.15.
    config.values["ABTest"] = "f2";
    config.abVariant = c.variant;
    analytics.recording().DeliverRemoteConfig(config);
    EXPECT_TRUE(ABTestingTriggers::initited);
    EXPECT_FALSE(ABTestingTriggers::UseDelay);
    EXPECT_EQ(ABTestingTriggers::BrushSizeData::brushSize, 1.15f);
    EXPECT_EQ(ABTestingTriggers::profile, c.profile);
  }
}

TEST_F(ReportsTest, TheBrushWaitsForTheSwitchAndScalesItsIconOnlyWhenTheSwitchNamesABrush) {
  auto* icon = engine::GameObject::Create("BrushIcon");
  auto* brush = engine::GameObject::Create("Brush")->AddComponent<ABBrushSize>();
  brush->Image = engine::Ref<engine::Transform>(icon->transform());
  world.Step(3);
  EXPECT_EQ(icon->transform()->localScale(), glm::vec3(1.0f)) << "still waiting";
  // This ends the wait without giving a size. The icon must keep scale 1 and not take the unset
  // size of 0, which would make it vanish.
  ABTestingTriggers::Apply("t0");
  world.Step(2);
  EXPECT_EQ(icon->transform()->localScale(), glm::vec3(1.0f)) << "no brush named: nothing changes";

  auto* second = engine::GameObject::Create("Brush2")->AddComponent<ABBrushSize>();
  // The second brush shares the first one's icon, which is still at scale 1. No frame runs before
  // "t2" replaces "t0", and the icon then takes the 1.5 that goes with a 2.
  second->Image = engine::Ref<engine::Transform>(icon->transform());
  ABTestingTriggers::Apply("t2");
  world.Step(2);
  EXPECT_EQ(icon->transform()->localScale(), glm::vec3(1.5f));
}

TEST_F(ReportsTest, EveryStartCancelsThePendingRemindersAndSchedulesTheConfiguredOnesInOrder) {
  engine::Notifications& notifier = engine::Services::Notifier();
  // A reminder from another part of the game, due between the two configured ones. If it survived
  // the start, the list below would hold three entries.
  notifier.Schedule("wheel", "Free spin", "The wheel is ready", engine::Clock::UtcNow() + std::chrono::hours(12));
  const std::vector<NotificationsManager::NotificationData> reminders{{"Come back", "The chair is free", 24.0f},
                                                                      {"We miss you", "Fresh cuts", 0.5f}};
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    // The list is filled in before the first frame, so it is there when the component starts. The
    // second pass adds another manager to the same world: without the cancelling, the first pass's
    // two reminders would still be pending and the count would be four.
    engine::GameObject::Create("Notifications")->AddComponent<NotificationsManager>()->_notifications = reminders;
    const engine::Clock::TimePoint now = engine::Clock::UtcNow();
    world.Step(2);
    const auto scheduled = notifier.Scheduled();  // soonest first
    ASSERT_EQ(scheduled.size(), 2u) << "the wheel's reminder is gone, nothing is doubled";
    // The configured order is 24 h, then 0.5 h, but the list is sorted by time, so the second
    // configured reminder comes first.
    EXPECT_EQ(scheduled[0].title, "We miss you");
    EXPECT_EQ(scheduled[1].body, "The chair is free");
    using Hours = std::chrono::duration<double, std::ratio<3600>>;
    // The tolerance of 0.01 hours is 36 seconds, ample for the frames that pass between reading
    // `now` and scheduling.
    EXPECT_NEAR(Hours(scheduled[1].fireTimeUtc - now).count(), 24.0, 0.01);
    EXPECT_EQ(scheduled[0].style.smallIcon, engine::NotificationSmallIcon::Bell);
    EXPECT_EQ(scheduled[0].style.largeIcon, NotificationsManager::kLargeIcon);
    EXPECT_TRUE(scheduled[0].style.sound && scheduled[0].style.vibrate && scheduled[0].style.lights);
  }
}

TEST(SocialSdkTest, TheSocialSdkStartsOnceAndOnlyAnUnexpectedAppLinkIsAnError) {
  struct Case {
    const char* appLink;
    bool error;
  };
  // The parameter must be in the query to be recognised. In the third link "request_ids" stands
  // only after the "#", so a plain search of the whole text would wrongly accept it. An empty link
  // is not an error.
  for (const Case c : {Case{"", false}, Case{"https://x.example/a?request_ids=1,2", false},
                       Case{"https://x.example/a?ref=ad#request_ids", true}}) {
    SCOPED_TRACE(c.appLink);
    testing_support::TestWorld fresh;
    analytics_test::AnalyticsLines lines;
    // The first list holds the app link under test, the second the deferred one. The deferred link
    // is empty in each case, so its alarm is expected every time and must not be confused with the
    // one that depends on c.error.
    lines.recording().SetAppLinks({c.appLink}, {""});
    engine::GameObject::Create("Analytics")->AddComponent<QUELM::Analytics>();
    fresh.Step(3);
    EXPECT_TRUE(engine::Services::Social().IsInitialized());
    EXPECT_EQ(lines.Count("activate_app"), 1);
    EXPECT_EQ(fresh.log().Contains("DeepLinkCallback ALARM!!!!!!!"), c.error);
    EXPECT_TRUE(fresh.log().Contains("DeferredDeepLinkCallback_ALARM!!!!!!!")) << "an empty deferred link";

    engine::GameObject::Create("Analytics2")->AddComponent<QUELM::Analytics>();
    fresh.Step(3);
    // The count is cumulative over both components: one activation from the first and one from the
    // second.
    EXPECT_EQ(lines.Count("activate_app"), 2) << "already initialised: activated, no links asked again";
  }
}

}  // namespace
