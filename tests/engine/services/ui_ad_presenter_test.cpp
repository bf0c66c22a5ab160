// The in-game ad overlay: countdown, close button, pointer blocking, queueing and the rewarded flow.
#include "engine/services/ui_ad_presenter.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_system.h"
#include "engine/graphics/texture2d.h"
#include "engine/services/local_ads_provider.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/engine/services/ui_overlay_fixture.h"

using namespace engine;

namespace {

constexpr int kGameCanvasOrder = 1000;  // a game canvas drawn above the usual ones

// Installs a real overlay presenter, which the tests work as a player would, by tapping screen
// points and letting frames pass. The presenter member is built before the constructor body hands
// it to Services.
class UiAdPresenterTest : public services_test::UiOverlayTest {
 protected:
  UiAdPresenterTest() { Services::SetPresenter(presenter); }

  // A full-screen game canvas at kGameCanvasOrder holding one element of type T.
  template <class T>
  T* GameScreenElement() {
    GameObject* canvas = GameObject::CreateUI("game canvas");
    canvas->AddComponent<Canvas>()->sortingOrder = kGameCanvasOrder;
    GameObject* element = GameObject::CreateUI("game element", canvas->transform());
    element->rectTransform()->Stretch();
    element->AddComponent<Image>();
    // The element already has an Image, so asking for one returns that and does not add a second.
    if constexpr (std::is_same_v<T, Image>) {
      return element->GetComponent<Image>();
    } else {
      return element->AddComponent<T>();
    }
  }
  // The button object can exist while hidden, so its active state is checked too. Call this only
  // while an ad is shown, as overlay() is null otherwise.
  bool CloseButtonShown() const {
    Button* close = presenter->overlay()->closeButton();
    return close && close->gameObject()->activeInHierarchy();
  }

  std::shared_ptr<UiAdPresenter> presenter = UiAdPresenter::Create();
};

TEST_F(UiAdPresenterTest, TheCountdownCountsWholeUnscaledSecondsAndTheCloseButtonComesOnlyAfterIt) {
  struct Case {
    const char* name;
    AdKind kind;
    float timeScale;
    std::string counting;  // the countdown line before the number
    std::string over;      // the countdown line once it has run out
  };
  const Case cases[] = {
      {"interstitial", AdKind::Interstitial, 1.0f, "Close in ", ""},
      {"rewarded with the game paused", AdKind::Rewarded, 0.0f, "Reward in ", "Reward earned"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rewarded case runs at scale 0, where scaled time stands still: its countdown can only
    // finish on unscaled time.
    Time::timeScale(c.timeScale);
    int closes = 0;
    presenter->Present(c.kind, "level_end", 3.0f, [&] { ++closes; });
    AdOverlay* ad = presenter->overlay();
    ASSERT_NE(ad, nullptr);
    // The full number is there as soon as Present returns, before any frame.
    EXPECT_EQ(ad->countdownText()->text, c.counting + "3");
    bool namesPlacement = false;
    for (Text* text : ad->gameObject()->GetComponentsInChildren<Text>()) {
      namesPlacement |= text->text.find("level_end") != std::string::npos;
    }
    EXPECT_TRUE(namesPlacement);

    Tap(ScreenCenterOf(*ad->closeButton()));  // where the button will be: 3 frames
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(CloseButtonShown());
    // The tap used 3 frames, so this completes the first second and 3 turns to 2.
    tw.Step(kFramesPerSecond - 3);
    EXPECT_EQ(ad->countdownText()->text, c.counting + "2");
    // One frame short of three seconds. The remaining time is rounded up, so the line still says
    // 1, and the single step below ends the countdown.
    tw.Step(2 * kFramesPerSecond - 1);
    EXPECT_EQ(ad->countdownText()->text, c.counting + "1");
    EXPECT_FALSE(CloseButtonShown());
    tw.Step();
    EXPECT_EQ(ad->countdownText()->text, c.over);
    ASSERT_TRUE(CloseButtonShown());
    EXPECT_EQ(closes, 0);  // shown, not pressed: the ad waits for the player
    TapOn(*ad->closeButton());
    EXPECT_EQ(closes, 1);
  }
}

TEST_F(UiAdPresenterTest, ClosingDestroysTheOverlayThenCallsOnClosedOnce) {
  Ref<GameObject> root;
  int closes = 0;
  bool destroyedBeforeTheCall = false;
  presenter->Present(AdKind::Interstitial, "restart", 1.0f, [&] {
    ++closes;
    // Inside the callback the object may be gone or just marked for destruction; both count as
    // destroyed first.
    destroyedBeforeTheCall = !root || root->markedForDestruction();
  });
  // The overlay exists only after Present. The callback captured root by reference, so it sees the
  // value set here.
  root = presenter->overlay()->gameObject();
  StepRealSeconds(1.0f);
  Button* close = presenter->overlay()->closeButton();
  // Kept as a plain point, because the second tap has to land there after the button has been
  // destroyed.
  const glm::vec2 closeAt = ScreenCenterOf(*close);
  TapOn(*close);

  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(destroyedBeforeTheCall);
  EXPECT_FALSE(root);
  EXPECT_EQ(presenter->overlay(), nullptr);
  EXPECT_TRUE(Canvas::ScreenCanvases().empty());
  Tap(closeAt);
  EXPECT_EQ(closes, 1);
}

TEST_F(UiAdPresenterTest, TheBackdropKeepsThePointerFromTheGameUnderneath) {
  GameObject::Create("game events")->AddComponent<EventSystem>();
  // Stretched over the whole screen, so a tap at either point would click it if the overlay let
  // the pointer through.
  auto* play = GameScreenElement<Button>();
  int clicks = 0;
  play->onClick.Add(EventKey{this, "play"}, [&] { ++clicks; });
  const glm::vec2 corner{40.0f, 40.0f};

  presenter->Present(AdKind::Interstitial, "menu", 1.0f, {});
  Tap(corner);
  // The middle of the 1080 by 1920 reference screen, while the corner point lies near its edge.
  // Both the centre and the outer backdrop must block.
  Tap({540.0f, 960.0f});
  StepRealSeconds(1.0f);
  TapOn(*presenter->overlay()->closeButton());
  EXPECT_EQ(clicks, 0);

  Tap(corner);  // the ad is gone: the game takes the pointer again
  // Also proves that the game button works, so the zero above was due to the overlay and not to a
  // dead button.
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiAdPresenterTest, TheOverlayDrawsOverEveryGameCanvas) {
  Screen::Set(108, 192);  // a tenth of the reference resolution
  ASSERT_TRUE(GraphicsDevice::Open({}).ok());
  RenderSystem::Install(tw.world());
  GameScreenElement<Image>()->color = Color::red();

  presenter->Present(AdKind::Rewarded, "chest", 2.0f, {});
  tw.Step();
  auto screen = GraphicsDevice::current()->ReadScreen();
  ASSERT_TRUE(screen);
  // About point (20, 20) at full size. Pure red must be darkened to below a quarter of 255, with
  // no green mixed in.
  const Color32 corner = screen->GetPixel32(2, 2);  // backdrop over the red game screen
  EXPECT_LT(corner.r, 64);
  EXPECT_EQ(corner.g, 0);
  const Color32 panel = screen->GetPixel32(11, 76);  // left edge of the panel, clear of any text
  // More blue than red over a red game screen means that the panel itself covers it.
  EXPECT_GT(panel.b, panel.r);
}

TEST_F(UiAdPresenterTest, ARewardedAdThroughTheLocalProviderRewardsOnceThePlayerCloses) {
  constexpr float kCountdown = 2.0f;
  auto ads = LocalAdsProvider::Create({.loadDelaySeconds = 0.0f, .rewardedSeconds = kCountdown});
  Services::SetAds(ads);
  std::vector<std::string> heard;
  ads->rewardReceived.Add(EventKey{this, "reward"}, [&](const std::string& p) { heard.push_back("reward " + p); });
  ads->rewarded.hidden.Add(EventKey{this, "hidden"}, [&](const std::string& p) { heard.push_back("hidden " + p); });
  ads->Initialize({});
  tw.Step();
  ads->LoadRewarded();
  tw.Step(2);
  ASSERT_TRUE(ads->IsRewardedReady());

  Time::timeScale(0.0f);  // the game pauses while the ad plays
  ads->ShowRewarded("double_money");
  // The overlay is there without a step: showing a loaded ad reaches the presenter inside the
  // call.
  ASSERT_NE(presenter->overlay(), nullptr);
  EXPECT_EQ(presenter->overlay()->kind(), AdKind::Rewarded);
  // One second longer than the countdown and with scaled time stopped. The reward waits for the
  // close, so nothing may be heard yet.
  StepRealSeconds(kCountdown + 1.0f);
  EXPECT_TRUE(heard.empty());  // watched to the end, but not yet closed
  EXPECT_TRUE(ads->IsShowing());

  TapOn(*presenter->overlay()->closeButton());
  // The provider passes the close on through the frame loop, reward first and then hidden.
  tw.Step(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"reward double_money", "hidden double_money"}));
  EXPECT_FALSE(ads->IsShowing());
}

TEST_F(UiAdPresenterTest, AnAdPresentedWhileAnotherIsShownWaitsAndGetsItsOwnFullCountdown) {
  std::vector<std::string> closed;
  presenter->Present(AdKind::Interstitial, "first", 1.0f, [&] { closed.push_back("first"); });
  StepRealSeconds(0.5f);
  // Presented halfway through the first ad, so it has to wait. Another half second completes the
  // first ad's one-second countdown.
  presenter->Present(AdKind::Rewarded, "second", 2.0f, [&] { closed.push_back("second"); });
  EXPECT_EQ(presenter->waiting(), 1u);
  EXPECT_EQ(presenter->overlay()->placement(), "first");

  StepRealSeconds(0.5f);
  TapOn(*presenter->overlay()->closeButton());
  EXPECT_EQ(closed, (std::vector<std::string>{"first"}));
  AdOverlay* second = presenter->overlay();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->placement(), "second");
  // Time spent waiting is not taken off. As the number is rounded up, the few frames used by the
  // tap do not bring it below 2.
  EXPECT_EQ(second->secondsLeft(), 2);
  EXPECT_FALSE(CloseButtonShown());

  StepRealSeconds(2.0f);
  TapOn(*second->closeButton());
  EXPECT_EQ(closed, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(presenter->overlay(), nullptr);
}

TEST_F(UiAdPresenterTest, AnOverlayDestroyedFromElsewhereClosesTheShownAndTheWaitingAds) {
  std::vector<std::string> closed;
  presenter->Present(AdKind::Rewarded, "shown", 5.0f, [&] { closed.push_back("shown"); });
  presenter->Present(AdKind::Interstitial, "waiting", 5.0f, [&] { closed.push_back("waiting"); });
  // Removes the overlay without its close button, as a game clearing its objects might. Both
  // callbacks must still run, in the order presented, or whoever asked for the ads would wait
  // forever.
  Destroy(presenter->overlay()->gameObject());
  tw.Step();
  EXPECT_EQ(closed, (std::vector<std::string>{"shown", "waiting"}));
  EXPECT_EQ(presenter->overlay(), nullptr);
  EXPECT_EQ(presenter->waiting(), 0u);
  EXPECT_TRUE(tw.log().Contains("went off screen"));

  // A countdown of zero offers the close button at once, with no frame stepped.
  presenter->Present(AdKind::Interstitial, "after", 0.0f, {});  // the presenter still works
  ASSERT_NE(presenter->overlay(), nullptr);
  EXPECT_TRUE(CloseButtonShown());
}

TEST_F(UiAdPresenterTest, AutoCloseClosesEachAdWhenItsCountdownEnds) {
  // Replaces the fixture's presenter, both in the member the helpers use and in Services.
  presenter = UiAdPresenter::Create({.autoCloseAfterCountdown = true});
  Services::SetPresenter(presenter);
  int closes = 0;
  presenter->Present(AdKind::Rewarded, "unattended", 1.0f, [&] { ++closes; });
  // One frame short of a second, so the close is pinned to the frame on which the countdown ends.
  tw.Step(kFramesPerSecond - 1);
  EXPECT_EQ(closes, 0);
  tw.Step();
  EXPECT_EQ(closes, 1);
  // A further frame is given before the overlay and its canvas are checked to be gone.
  tw.Step();
  EXPECT_EQ(presenter->overlay(), nullptr);
  EXPECT_TRUE(Canvas::ScreenCanvases().empty());
}

}  // namespace
