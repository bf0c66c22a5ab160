#pragma once
// The real barbershop scene in the test world, on its own (as the scene controller would load it
// over a level, without the level), at a chosen level number and money. Presses go through
// Button::Click, which fires only for a button that takes input, as a finger would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/services/ads.h"
#include "engine/ui/button.h"
#include "game/meta/meta_builder.h"
#include "game/meta/screen_accessories.h"
#include "game/meta/tab_group.h"
#include "game/meta/window_main.h"
#include "game/meta/window_manager.h"
#include "game/meta/window_upgrade.h"
#include "tests/game/services/analytics_lines.h"
#include "tests/support/test_world.h"

namespace meta_test {

// How many log lines contain `fragment`.
int LogCount(testing_support::TestWorld& world, std::string_view fragment);

// An ad provider the test drives: always initialised, a rewarded video ready while `ready`, and
// its events raised by the test.
class ScriptedAds : public engine::AdsProvider {
 public:
  bool ready = true;
  std::vector<std::string> shown;
  void Initialize(std::function<void()> onReady) override { onReady(); }
  bool IsInitialized() const override { return true; }
  void LoadInterstitial() override {}
  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial(const std::string&) override {}
  void LoadRewarded() override {}
  bool IsRewardedReady() const override { return ready; }
  void ShowRewarded(const std::string& placement) override { shown.push_back(placement); }
};

class MetaTest : public ::testing::Test {
 protected:
  MetaTest();

  // Loads the barbershop (in place of whatever is loaded) and runs until its windows started.
  void OpenBarbershop(int levelNumber = 1, int money = 0);
  // The scene's object of that name, its component, and whether it is shown.
  static engine::GameObject* Object(const std::string& name);
  template <class T>
  static T* Component(const std::string& name) {
    engine::GameObject* object = Object(name);
    return object ? object->GetComponent<T>() : nullptr;
  }
  static bool Shown(const std::string& name);
  // Clicks the named button if it takes input, then runs two frames; false when it took none.
  bool Press(const std::string& buttonName);
  bool StepUntil(const std::function<bool()>& done, float seconds = 3.0f);

  static WindowManager& windows() { return *WindowManager::windowManager; }
  static MetaBuilder& builder() { return *MetaBuilder::_metaBuilder; }
  // The template names of the furnishings standing at a kind's place.
  static std::vector<std::string> StandingAt(UpgradeType type);
  static TabGroup& tabs();
  static ScreenAccessories& screen(Tabs tab);

  testing_support::TestWorld world;
  analytics_test::AnalyticsLines analytics;  // after the world, which resets the ports
};

}  // namespace meta_test
