// The lucky wheel as it is built: the free spin and its countdown, paid spins, greyed segments,
// the top-prize rule, moving to the next set-up, where the disc stops, and the reminder.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/services/notifications.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/config/player_statistics.h"
#include "game/rewards/reward_settings.h"
#include "game/rewards/wheel_controller.h"
#include "game/rewards/wheels_segment.h"
#include "game/scenes/cosmetic_templates.h"
#include "game/scenes/ui_content.h"
#include "game/scenes/wheel_screen.h"
#include "game/services/ads_events.h"
#include "game/ui/t_immer.h"
#include "tests/game/services/analytics_lines.h"
#include "tests/game/rewards/reward_test_support.h"
#include "tests/support/test_world.h"

namespace {

using namespace std::chrono_literals;
using reward_test::FakeAds;
using reward_test::Prize;

// Written in ascending order on purpose: the guarantee after a missed free spin goes to the lowest
// open top prize, and the tests expect kTopA because 2 is below 5.
constexpr int kTopA = 2, kTopB = 5;  // the top-prize segments of the first set-up

// Two set-ups that can be told apart after a change: the first has top prizes at 2 and 5 among
// 50-coin segments, the second has one at 1 among 100-coin segments. With exactly two, a second
// change has to wrap back to the first.
WheelOfFortuneSettings TwoSetUps() {
  WheelOfFortuneSettings settings;
  std::vector<std::shared_ptr<IPrize>> first, second;
  for (int i = 0; i < scenes::kWheelSegments; ++i) {
    first.push_back(i == kTopA   ? Prize("Prizes/Mask_Hero")
                    : i == kTopB ? Prize("Prizes/Accessory_Crown")
                                 : Prize("Prizes/Coins_50"));
    second.push_back(i == 1 ? Prize("Prizes/Blanket_Dots") : Prize("Prizes/Coins_100"));
  }
  // Pairs a prize list with the indexes of its top prizes, so these indexes must agree with the
  // positions filled in the loop above.
  settings._wheelSetUps = {{first, {kTopA, kTopB}}, {second, {1}}};
  return settings;
}

class WheelTest : public ::testing::Test {
 protected:
  // The members, the test world among them, are constructed before this body runs. The body then
  // puts the fake ads and the two set-ups in place before the screen is built, so the controller
  // never meets other ones.
  WheelTest() {
    cosmetic_templates::RegisterCosmeticTemplates();
    engine::Services::SetAds(ads_);
    // The game's ad events come from the provider through the scene's AdsEvents.
    engine::GameObject::Create("AdsEvents")->AddComponent<AdsEvents>();
    reward_settings::Use(TwoSetUps());
    // Destroyed at the end of the constructor, by which time screen_ has been assigned.
    engine::BuildScope build;  // as a scene builder builds it: the lifecycle runs once it is made
    engine::Canvas* canvas = scenes::CreateScreenCanvas("Windows", 0);
    screen_ = scenes::BuildWheelScreen(canvas->transform());
  }

  WheelController& wheel() { return *screen_.controller; }
  void Show() {
    screen_.root->SetActive(true);
    world_.Step();
  }
  // Asks for the whole hierarchy, so a button that is itself active but sits under a hidden parent
  // counts as not visible.
  bool Visible(const engine::Ref<engine::Button>& button) { return button->gameObject()->activeInHierarchy(); }
  // Indexes come out in ascending order. The tests compare this list before and after a spin to
  // learn which segment was won.
  std::vector<int> Won() {
    std::vector<int> won;
    for (size_t i = 0; i < wheel()._wheelSegments.size(); ++i)
      if (wheel()._wheelSegments[i]->wasOpened()) won.push_back(static_cast<int>(i));
    return won;
  }
  // Spins (free, or paid and watched) to the end; the segment it was won on (when the wheel was
  // not filled anew meanwhile, the segment that was greyed).
  int Spin(bool paid) {
    // Taken before the click, because the result is found as the index that is in the later list
    // but not in this one.
    const std::vector<int> before = Won();
    if (paid) {
      EXPECT_TRUE(wheel()._adSpin->Click());
      // The click on the paid button merely asks for the video; the disc starts to turn once it
      // has been watched to the end.
      ads_->Watch();
    } else {
      EXPECT_TRUE(wheel()._spin->Click());
    }
    EXPECT_TRUE(wheel().spinning());
    // Waits past the stop and past the delay of the top-prize screen, with 0.1 s to spare, so that
    // a top prize has already opened its screen when the next lines look for it.
    world_.StepSeconds(wheel()._spinTime + WheelController::kTopScreenDelay + 0.1f);
    EXPECT_FALSE(wheel().spinning());
    if (wheel()._screenHolder->activeSelf()) wheel()._closeScreen->Click();
    // No new index turns up when the wheel was filled anew: with 0 to 7 won before and just 4 won
    // after, 4 is already in the old list. The segment under the pointer is then the answer.
    for (int index : Won())
      if (std::find(before.begin(), before.end(), index) == before.end()) return index;
    return wheel().SegmentUnderPointer();
  }
  // Writes the flag on every segment, so the listed ones are reopened as well as the others marked
  // won. An empty list marks the whole wheel won; a list of all indexes opens it completely.
  void WinAllBut(std::vector<int> open) {
    for (size_t i = 0; i < wheel()._wheelSegments.size(); ++i)
      wheel()._wheelSegments[i]->wasOpened(std::find(open.begin(), open.end(), static_cast<int>(i)) == open.end());
  }

  testing_support::TestWorld world_;
  analytics_test::AnalyticsLines reports_;  // after the world, which resets the ports
  std::shared_ptr<FakeAds> ads_ = std::make_shared<FakeAds>();
  scenes::WheelScreenParts screen_;
};

TEST_F(WheelTest, OnAFirstRunTheFreeSpinIsDueAndTheWheelCannotBeClosedUntilItIsUsed) {
  Show();
  EXPECT_TRUE(WheelController::shown);
  EXPECT_TRUE(Visible(wheel()._spin));
  EXPECT_FALSE(Visible(wheel()._close));
  EXPECT_FALSE(Visible(wheel()._adSpin));
  wheel()._spin->Click();
  EXPECT_FALSE(Visible(wheel()._spin)) << "nothing to press during a spin";
  EXPECT_FALSE(Visible(wheel()._close));
  EXPECT_FALSE(Visible(wheel()._adSpin));
  world_.StepSeconds(wheel()._spinTime + 1.0f);
  // The free spin is random and may hit a top prize, whose screen replaces the wheel until it is
  // closed. Closing it here makes the button checks hold for either outcome.
  if (wheel()._screenHolder->activeSelf()) wheel()._closeScreen->Click();
  EXPECT_FALSE(Visible(wheel()._spin));
  EXPECT_TRUE(Visible(wheel()._close));
  EXPECT_TRUE(Visible(wheel()._adSpin));
  EXPECT_FALSE(wheel()._timmer->hasFreeSpin());
  EXPECT_EQ(wheel()._timmer->_text->text, "12:00:00") << "the next free spin in 12 hours (the clock stood still)";
  wheel()._close->Click();
  EXPECT_FALSE(screen_.root->activeSelf());
  EXPECT_FALSE(WheelController::shown);
}

TEST_F(WheelTest, AFreeSpinRemindsThePlayerTwelveHoursLater) {
  Show();
  wheel()._spin->Click();
  // No frame runs between the click and this read, so the reminder has to be scheduled by the
  // click itself and not when the disc stops.
  const auto reminders = engine::Services::Notifier().Scheduled();
  ASSERT_EQ(reminders.size(), 1u);
  EXPECT_EQ(reminders[0].title, WheelController::kReminderTitle);
  EXPECT_EQ(reminders[0].body, "");
  EXPECT_EQ(reminders[0].fireTimeUtc, testing_support::TestWorld::StartTime() + 12h);
}

TEST_F(WheelTest, TheFreeSpinComesBackAfterTwelveHoursAcrossARestartOfTheScreen) {
  Show();
  wheel()._spin->Click();
  world_.StepSeconds(wheel()._spinTime + 1.0f);
  if (wheel()._screenHolder->activeSelf()) wheel()._closeScreen->Click();
  wheel()._close->Click();
  // Moves the wall clock without running frames. These 11 hours and the later one add up to
  // exactly 12, so the test also fixes that the free spin is due at the limit itself and not just
  // after it.
  engine::Clock::Advance(11h);
  Show();
  EXPECT_FALSE(Visible(wheel()._spin)) << "an hour to go";
  screen_.root->SetActive(false);
  engine::Clock::Advance(1h);
  Show();
  EXPECT_TRUE(Visible(wheel()._spin));
  EXPECT_FALSE(Visible(wheel()._close));
}

// After a free spin that missed the top prizes, the next spin lands on the lowest open one.
TEST_F(WheelTest, AfterAFreeSpinThatMissedTheTopPrizesTheNextSpinLandsOnTheLowestOpenOne) {
  // Tries one seed after another until the free spin misses both top prizes, as the guarantee can
  // be seen only then. The limit of 50 turns an endless search into a failure.
  for (uint32_t seed = 0;; ++seed) {
    ASSERT_LT(seed, 50u) << "every free spin hit a top prize";
    engine::Random::InitState(seed);
    // Names all eight segments, which reopens the one that the previous seed's spin may have won.
    WinAllBut({0, 1, kTopA, 3, 4, kTopB, 6, 7});
    // Without the two stored times the free spin is due again. The screen is then switched off for
    // a frame, so that Show() activates it anew with the timer cleared.
    engine::Prefs::DeleteKey(TImmer::_timer);
    engine::Prefs::DeleteKey(TImmer::_prevTime);
    screen_.root->SetActive(false);
    world_.Step();
    Show();
    const int free = Spin(false);
    if (free == kTopA || free == kTopB) continue;
    // Both top prizes are still open here, so the guarantee has to choose between 2 and 5 and
    // takes 2.
    EXPECT_EQ(Spin(true), kTopA);
    EXPECT_EQ(PlayerStatistics::Mask().name, "Mask_Hero") << "the top prize is delivered";
    // The guarantee is spent: the next spin is ordinary again.
    EXPECT_FALSE(wheel()._justFreeSpined);
    break;
  }
}

TEST_F(WheelTest, AfterAFreeSpinOnATopPrizeTheNextSpinIsOrdinary) {
  Show();
  WinAllBut({kTopA, kTopB});  // nothing but top prizes left: the free spin must land on one
  const int free = Spin(false);
  EXPECT_TRUE(free == kTopA || free == kTopB);
  // This flag carries the guarantee to the next spin. A free spin that already gave a top prize
  // must leave it clear, or the player would get a second one for certain.
  EXPECT_FALSE(wheel()._justFreeSpined);
  EXPECT_TRUE(world_.NoErrors());
}

TEST_F(WheelTest, AnOrdinarySpinAvoidsTopPrizesWithThreeDraws) {
  Show();
  // A fixed seed makes the count below the same on every run.
  engine::Random::InitState(3);
  int top = 0;
  constexpr int kChoices = 4000;
  // Asks for the choice directly instead of spinning, so no segment is won along the way and the
  // odds stay at two top prizes in eight throughout.
  for (int i = 0; i < kChoices; ++i) {
    const int index = wheel().ChoosePrizeIndex();
    top += index == kTopA || index == kTopB;
  }
  // (2/8)^3 = 1/64 of the choices.
  EXPECT_GT(top, kChoices / 64 / 2);
  // Integer division gives 4000 / 64 = 62, so the count must lie between 31 and 124. One draw
  // would give about 1000 top prizes and two draws about 250, so a missing redraw fails here.
  EXPECT_LT(top, kChoices / 64 * 2);
}

TEST_F(WheelTest, AWonSegmentIsGreyedAndWhenAllAreWonTheNextSetUpFillsTheWheel) {
  Show();
  const int first = Spin(false);
  ASSERT_GE(first, 0);
  EXPECT_FLOAT_EQ(wheel()._wheelSegments[first]->_spriteHolder->color.a, WheelsSegment::kWonAlpha);
  // Marks the segments won without a spin, so the wheel has not been filled anew yet. The paid
  // spin must bring in the next set-up first and then win one of its segments.
  WinAllBut({});
  const int next = Spin(true);
  // The default of -1 keeps a key that was never stored apart from a stored 0, which matters for
  // the check after the wrap below.
  EXPECT_EQ(engine::Prefs::GetInt(WheelOfFortuneSettings::WheelTopKey, -1), 1);
  EXPECT_EQ(Won(), std::vector<int>{next}) << "the next set-up: all open but the one just won";
  // Segment 1 is the one place where the second set-up has no coins, so this name proves that the
  // prizes were exchanged and not merely reopened.
  EXPECT_EQ(wheel()._wheelSegments[1]->_holdedPrize->GetName(), "Dots");
  for (int i = 0; i < scenes::kWheelSegments; ++i) {
    if (i == next) continue;
    EXPECT_FLOAT_EQ(wheel()._wheelSegments[i]->_spriteHolder->color.a, WheelsSegment::kOpenAlpha);
  }
  WinAllBut({});
  Spin(true);
  EXPECT_EQ(engine::Prefs::GetInt(WheelOfFortuneSettings::WheelTopKey, -1), 0) << "after the last set-up, the first";
}

TEST_F(WheelTest, TheDiscStopsWithinHalfASegmentOfTheChosenSegmentsCentre) {
  Show();
  // Every spin but the last, which fills the wheel anew: the greyed segment is the one chosen.
  for (int spin = 0; spin < scenes::kWheelSegments - 1; ++spin) {
    const std::vector<int> before = Won();
    // The first turn uses the free spin; from then on the paid button has to be used.
    const int won = Spin(spin > 0);
    ASSERT_EQ(Won().size(), before.size() + 1);
    ASSERT_GE(won, 0);
    EXPECT_EQ(wheel().SegmentUnderPointer(), won);
    const float turned = wheel()._rotationPoint->localEulerAngles().z;
    // Segment n is centred when the disc has turned by minus n steps, so adding n steps back
    // leaves just the error. With a step of 45, segment 2 is centred at 270: a stop at 280 gives
    // 370, which fmod brings to 10.
    float off = std::fmod(turned + wheel()._angleStep * won, 360.0f);
    // Brings the error into the range from -180 to 180, so that a stop just short of the centre
    // counts as near. A stop at 260 in the same example gives 350, which becomes -10, within the
    // limit of 22.5.
    if (off > 180.0f) off -= 360.0f;
    if (off < -180.0f) off += 360.0f;
    EXPECT_LT(std::fabs(off), wheel()._angleStep * 0.5f) << "spin " << spin;
  }
}

TEST_F(WheelTest, ATopPrizeIsShownOnItsOwnScreenUntilThePlayerClosesIt) {
  Show();
  // Leaves a single open segment, which makes the outcome certain and also makes this the win that
  // empties the set-up.
  WinAllBut({kTopB});
  wheel()._spin->Click();
  world_.StepSeconds(wheel()._spinTime + 0.1f);
  EXPECT_FALSE(wheel()._screenHolder->activeSelf()) << "a moment after the stop";
  world_.StepSeconds(WheelController::kTopScreenDelay);
  EXPECT_TRUE(wheel()._screenHolder->activeSelf());
  EXPECT_FALSE(wheel()._wheelUIHolder->activeSelf());
  // Compares the textures, not the sprite objects, since the prize made here is a separate one
  // from the prize on the wheel.
  EXPECT_EQ(wheel()._itemImageHolder->sprite->texture(), Prize("Prizes/Accessory_Crown")->Sprite()->texture());
  EXPECT_EQ(PlayerStatistics::CurAccessory().name, "Accessory_Crown");
  ASSERT_TRUE(wheel()._closeScreen->Click());
  EXPECT_FALSE(wheel()._screenHolder->activeSelf());
  EXPECT_TRUE(wheel()._wheelUIHolder->activeSelf());
  EXPECT_EQ(engine::Prefs::GetInt(WheelOfFortuneSettings::WheelTopKey, -1), 1)
      << "the last segment was won: the next set-up is ready";
}

TEST_F(WheelTest, APaidSpinNeedsAWatchedVideo) {
  Show();
  // Uses up the free spin first, because the paid button stays hidden while a free one is due.
  Spin(false);
  ads_->ready = false;
  wheel()._adSpin->Click();
  EXPECT_TRUE(ads_->shown.empty());
  EXPECT_TRUE(Visible(wheel()._adSpin)) << "no video: the buttons stay";
  ads_->ready = true;
  wheel()._adSpin->Click();
  EXPECT_EQ(ads_->shown, std::vector<std::string>{WheelController::kPlacement});
  ads_->Dismiss();
  EXPECT_FALSE(wheel().spinning());
  EXPECT_TRUE(reports_.Contains("placement=WheelOfFortune result=canceled"));
  // The event is static and outlives the attempt, so a listener left on it would answer the close
  // of some later video.
  EXPECT_TRUE(AdsEvents::RewardDismissed.Empty());
  EXPECT_GE(Spin(true), 0);
  EXPECT_TRUE(reports_.Contains("placement=WheelOfFortune result=watched"));
}

// Runs without the fixture: neither the two set-ups nor the fake ads are installed, and the wheel
// comes from its template already active.
TEST(MetaWheelTest, TheBarbershopsCopyIsShownWithoutItsCloseButtonAndSpins) {
  testing_support::TestWorld world;
  cosmetic_templates::RegisterCosmeticTemplates();
  scenes::RegisterMetaWheelTemplate();
  engine::Canvas* canvas = scenes::CreateScreenCanvas("MetaCanvas", 0);
  engine::GameObject* wheel = engine::Templates::Instantiate(scenes::kMetaWheelTemplate, canvas->transform());
  ASSERT_NE(wheel, nullptr);
  world.Step();
  auto* controller = wheel->GetComponent<WheelController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_TRUE(wheel->activeInHierarchy());
  EXPECT_TRUE(WheelController::shown);
  // The controller has to show itself and spin with this reference unset.
  EXPECT_FALSE(controller->_close);
  ASSERT_TRUE(controller->_spin->Click());
  world.StepSeconds(controller->_spinTime + 1.0f);
  EXPECT_EQ(controller->_wheelSegments.size(), static_cast<size_t>(scenes::kWheelSegments));
  EXPECT_TRUE(controller->_adSpin->gameObject()->activeInHierarchy()) << "after the free spin, the paid one";
  EXPECT_TRUE(world.NoErrors());
}

}  // namespace
