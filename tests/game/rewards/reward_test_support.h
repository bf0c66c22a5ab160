#pragma once
// Small fixtures for the reward tests: the shipped prizes by name, a screen canvas to build a
// reward screen under, and screen points of interface elements (the test screen is 1080 x 1920,
// one pixel per canvas unit).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/services/ads.h"
#include "engine/store/store.h"
#include "engine/ui/canvas.h"
#include "game/rewards/prize.h"

namespace reward_test {

// A shipped prize asset ("Prizes/Coins_50"); a test failure when it does not load.
inline std::shared_ptr<IPrize> Prize(const std::string& path) {
  auto prize = IPrize::Load(path);
  EXPECT_TRUE(prize) << prize.error();
  return prize ? prize.value() : nullptr;
}

// Where an interface element's centre is on the screen.
inline glm::vec2 ScreenPoint(const engine::GameObject& element) {
  engine::Canvas* canvas = engine::Canvas::RootOf(element);
  if (!canvas) return glm::vec2(0.0f);
  return canvas->CanvasToScreen(element.rectTransform()->WorldRect().center());
}

// A store that counts the commits it is asked for: a step of several changes is one commit.
class CountingStore final : public engine::KeyValueStore {
 public:
  std::shared_ptr<engine::KeyValueStore> inner = engine::MakeMemoryStore();
  int commits = 0;
  int GetInt(const std::string& k, int d) const override { return inner->GetInt(k, d); }
  std::string GetString(const std::string& k, const std::string& d) const override { return inner->GetString(k, d); }
  bool HasKey(const std::string& k) const override { return inner->HasKey(k); }
  engine::StoreValueKind KindOf(const std::string& k) const override { return inner->KindOf(k); }
  std::string GetAsText(const std::string& k) const override { return inner->GetAsText(k); }
  engine::Status Commit(const engine::StoreBatch& batch) override {
    ++commits;
    return inner->Commit(batch);
  }
};

// A rewarded-video service the test drives: ready or not, what was shown, and the player
// watching a video to its end (reward, then close) or closing it early.
class FakeAds final : public engine::AdsProvider {
 public:
  bool ready = true;
  std::vector<std::string> shown;  // placements, in order
  int loads = 0;                   // rewarded loads asked for

  void Initialize(std::function<void()> onReady) override {
    initialized_ = true;
    if (onReady) onReady();
  }
  bool IsInitialized() const override { return initialized_; }
  void LoadInterstitial() override {}
  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial(const std::string&) override {}
  void LoadRewarded() override { ++loads; }
  bool IsRewardedReady() const override { return ready && !showing_; }
  void ShowRewarded(const std::string& placement) override {
    shown.push_back(placement);
    showing_ = true;
  }
  bool showing() const { return showing_; }
  void Watch() {
    showing_ = false;
    rewardReceived(shown.back());
    rewarded.hidden(shown.back());
  }
  void Dismiss() {
    showing_ = false;
    rewarded.hidden(shown.back());
  }
  void FailToShow() {
    showing_ = false;
    rewarded.displayFailed(shown.back(), engine::ad_error::kDisplayFailed);
  }

 private:
  bool initialized_ = true;
  bool showing_ = false;
};

}  // namespace reward_test
