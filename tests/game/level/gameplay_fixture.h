#pragma once
// The real gameplay scene in the test world, started at a chosen level number, with the shipped
// content or a level list made of shipped entries. Presses go through the test world's scripted
// input at screen points (the test screen is 1080 x 1920, one pixel per canvas unit).
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object.h"
#include "game/config/game_data.h"
#include "game/level/level.h"
#include "game/mechanics/character.h"
#include "game/ui/gameplay_ui.h"
#include "game/ui/menu_ui.h"
#include "game/ui/result_ui.h"
#include "tests/game/services/analytics_lines.h"
#include "tests/support/test_world.h"

namespace level_test {

// Entry indexes of the shipped level list (LevelLists/Main.json).
inline constexpr int kOneHaircut = 0;         // Level_01: Haircut
inline constexpr int kHaircutThenColour = 5;  // Level_05: Haircut, HairColor
inline constexpr int kShippedBonus = 4;       // a bonus entry
// A screen point that no interface element covers (the customer's face).
inline constexpr glm::vec2 kOnTheScene{540.0f, 1000.0f};

class GameplayTest : public ::testing::Test {
 protected:
  GameplayTest();

  // A level list of shipped entries (by index into the shipped list; kShippedBonus for a bonus).
  void UseLevels(const std::vector<int>& shippedEntries);
  // Changes the countdown of both bonus settings.
  void UseBonusSeconds(float seconds);
  // Loads the gameplay scene at a level number and runs until the level is set up.
  void StartAt(int levelNumber);

  Level& level() const;
  GameplayUI& window() const;
  MenuUI& menu() const;
  ResultUI& result() const;
  Character* customer() const;  // the current one, or null
  WorkType stage() const;
  bool Shown(const QUELM::UI::UIWindow& window) const;
  bool Shown(const engine::Ref<engine::Button>& button) const;

  // One frame with a press and the next with its release, at a screen point.
  void Tap(glm::vec2 at);
  // Clicks a button as the player would (only if it takes input); then runs two frames.
  bool Press(const engine::Ref<engine::Button>& button);
  // Leaves the barbershop scene with its play button.
  void LeaveBarbershop();
  // Presses the photo button and runs until the result window shows (the photo stays a while, then
  // the interstitial that follows it).
  void TakePhotoToTheResult();
  // Takes the level's money (no thanks), leaves the result window with its finish button and
  // passes the reward screens that are due (PassRewards) until the window closes.
  void CloseResult();
  void PassRewards();
  // How many log lines contain `fragment`.
  int LogCount(std::string_view fragment);
  // How many analytics reports contain `fragment` (analytics_lines.h shows their text).
  int ReportCount(std::string_view fragment) const { return analytics.Count(fragment); }
  // Runs frames until `done` holds, at most `seconds` of game time; false when it never held.
  bool StepUntil(const std::function<bool()>& done, float seconds = 2.0f);

  testing_support::TestWorld world;
  analytics_test::AnalyticsLines analytics;  // after the world, which resets the ports
  GameData data;
};

}  // namespace level_test
