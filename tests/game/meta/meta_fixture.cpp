/*
 * Puts the barbershop scene into the test world and gives tests the means to find, press and wait
 * for what is in it. OpenBarbershop comes first: it stores level and money before the load, then
 * steps two frames, after which the windows, builder and tabs that other helpers dereference
 * exist.
 */
#include "tests/game/meta/meta_fixture.h"

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/config/player_statistics.h"
#include "game/framework/scene_controller.h"
#include "game/game_setup.h"
#include "game/meta/upgrade_instance.h"

namespace meta_test {

int LogCount(testing_support::TestWorld& world, std::string_view fragment) {
  int count = 0;
  // Adds the comparison as 0 or 1, so a line holding the fragment twice counts once.
  for (const auto& line : world.log().lines()) count += line.text.find(fragment) != std::string::npos;
  return count;
}

MetaTest::MetaTest() { game::RegisterGame(); }

void MetaTest::OpenBarbershop(int levelNumber, int money) {
  PlayerStatistics::Level(levelNumber);
  PlayerStatistics::Money(money);
  engine::SceneManager::LoadScene(SceneController::kMetaSceneName);
  world.Step(2);
  ASSERT_NE(WindowManager::windowManager.get(), nullptr);
}

engine::GameObject* MetaTest::Object(const std::string& name) { return engine::GameObject::Find(name); }

bool MetaTest::Shown(const std::string& name) {
  engine::GameObject* object = Object(name);
  return object && object->activeInHierarchy();
}

bool MetaTest::Press(const std::string& buttonName) {
  auto* button = Component<engine::Button>(buttonName);
  const bool clicked = button && button->Click();
  world.Step(2);
  return clicked;
}

// Counts 60 frames to the second, so the default 3 seconds is at most 180 steps. The last check
// after the loop accepts a condition met by the final step.
bool MetaTest::StepUntil(const std::function<bool()>& done, float seconds) {
  const int frames = static_cast<int>(seconds * 60.0f);
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    world.Step();
  }
  return done();
}

std::vector<std::string> MetaTest::StandingAt(UpgradeType type) {
  std::vector<std::string> names;
  UpgradePlace* place = builder().PlaceOf(type);
  if (!place || !place->GetPlace()) return names;
  // Passing true includes inactive models, so a hidden furnishing is listed too.
  for (UpgradeInstance* model : place->GetPlace()->gameObject()->GetComponentsInChildren<UpgradeInstance>(true))
    if (!model->gameObject()->markedForDestruction()) names.push_back(model->_template.name);
  return names;
}

TabGroup& MetaTest::tabs() { return *engine::FindObjectOfType<TabGroup>(true); }

ScreenAccessories& MetaTest::screen(Tabs tab) {
  return *dynamic_cast<ScreenAccessories*>(tabs().FindTab(tab)->GetScreen());
}

}  // namespace meta_test
