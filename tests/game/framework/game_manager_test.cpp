// The game manager: creation, start-up, the per-frame drive and the loop of levels.
#include <gtest/gtest.h>

#include "engine/store/store.h"
#include "game/config/player_statistics.h"
#include "game/effects/settings_logic.h"
#include "game/level/level_builder.h"
#include "game/services/sdk_events.h"
#include "tests/game/framework/probes.h"
#include "tests/game/framework/spine_fixture.h"
#include "tests/support/test_world.h"

using namespace framework_test;
using QUELM::UI::WindowData;

namespace {

class GameManagerTest : public ::testing::Test {
 protected:
  // The constructor body runs after the members are built, so the world already exists when the
  // scene is registered. A test that raises the player to level 1 needs this, because the scene
  // controller loads "Meta" from that level on.
  GameManagerTest() { RegisterTestMetaScene(); }
  testing_support::TestWorld world;
  Journal journal = MakeJournal();
};

TEST_F(GameManagerTest, StartInitialisesEveryModuleThenSetsUpAndStartsTheFirstLevel) {
  Spine s = BuildSpine();
  world.Step();
  auto& log = world.log();
  // Start-up order is read from positions in the log: the modules report first, then the manager
  // itself, and the first level is set up after that. Level set-up relies on the windows and the
  // level builder being ready.
  EXPECT_LT(log.IndexOf("UIController windows loaded"), log.IndexOf("GameManager initialized"));
  EXPECT_LT(log.IndexOf("LevelBuilder initialized"), log.IndexOf("GameManager initialized"));
  EXPECT_LT(log.IndexOf("GameManager initialized"), log.IndexOf("LevelBuilder setup level 0"));
  EXPECT_TRUE(log.Contains("[Game] </b></color><color=#000000>LevelBuilder setup level 0"));
  EXPECT_TRUE(s.Shown(s.gameplay));
  EXPECT_TRUE(s.Shown(s.menu)) << "the menu opens over the in-level window";
  EXPECT_FALSE(s.Shown(s.result));
  EXPECT_EQ(s.manager->GetLevel(), s.level);
  EXPECT_EQ(s.manager->UIController(), s.ui);
  EXPECT_NE(s.manager->LevelBuilder(), nullptr);
  EXPECT_EQ(GameManager::Instance(), s.manager);
}

TEST_F(GameManagerTest, OnUpdateRunsAfterEveryModulesUpdateOfTheSameFrame) {
  // No spine is built here, so the two probes are the modules that this manager collects when it
  // starts on the first frame.
  engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  AddModuleObject<ProbeModule>("A", journal, "a");
  AddModuleObject<ProbeModule>("B", journal, "b");
  std::vector<float> deltas;
  struct Subscriber {
    Journal journal;
    std::vector<float>* deltas;
    void OnUpdate(float dt) {
      journal->push_back("OnUpdate");
      deltas->push_back(dt);
    }
  } subscriber{journal, &deltas};
  // OnUpdate is a static event and receives the address of a local object, so the Remove at the
  // end must name the same object and method before that object goes out of scope.
  GameManager::OnUpdate.Add(&subscriber, &Subscriber::OnUpdate);

  world.Step(2);

  // Both init entries come before the first update, and each of the two frames then writes "update
  // a", "update b" and "OnUpdate". A subscriber can therefore rely on module state of the current
  // frame.
  EXPECT_EQ(*journal, (std::vector<std::string>{"init a", "init b", "update a", "update b", "OnUpdate", "update a",
                                                "update b", "OnUpdate"}));
  EXPECT_EQ(deltas, (std::vector<float>{1.0f / 60.0f, 1.0f / 60.0f}));
  GameManager::OnUpdate.Remove(&subscriber, &Subscriber::OnUpdate);
}

TEST_F(GameManagerTest, AddModuleNamesTheGameManagerWhateverModuleJoins) {
  auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  world.Step();
  // Created after the frame in which the manager started, so the manager has not collected it and
  // the AddModule call below is what initialises it.
  auto* late = AddModuleObject<ProbeModule>("Late", journal, "late");
  world.log().Clear();
  manager->AddModule(late);
  EXPECT_EQ(*journal, std::vector<std::string>{"init late"});
  EXPECT_TRUE(world.log().Contains("GameManager instance added"));
  EXPECT_FALSE(world.log().Contains("ProbeModule instance added"));
}

TEST_F(GameManagerTest, AccessorsYieldNullForAMissingModuleOrOneOfAnotherClass) {
  auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  // The probe is given the id "LevelBuilder", so the lookup by id succeeds while the cast in the
  // typed accessor fails. Callers of the accessor have to handle null even when a module with that
  // id is present.
  AddModuleObject<ProbeModule>("Impostor", journal, "impostor", "LevelBuilder");
  world.Step();
  ASSERT_NE(manager->GetModule("LevelBuilder"), nullptr);
  EXPECT_EQ(manager->LevelBuilder(), nullptr) << "checked cast";
  EXPECT_EQ(manager->UIController(), nullptr);
  EXPECT_FALSE(world.log().Contains("setup level")) << "no level builder, no set-up";
}

struct SwitchCase {
  const char* stored;  // nullptr: key absent
  bool expected;
};

TEST(GameManagerCreationTest, ReadsTheSwitchesFromTheStoreAndStampsTheSessionStart) {
  // An absent key counts as on, and of the stored values 1 means on. The value 2 is there to show
  // that the rule is "equal to 1", not "anything but zero".
  const SwitchCase cases[] = {{nullptr, true}, {"1", true}, {"0", false}, {"2", false}};
  for (const auto& c : cases) {
    testing_support::TestWorld world;
    if (c.stored) {
      engine::Prefs::SetInt("sound", std::stoi(c.stored));
      // The key must match the one the game manager reads, letter for letter. Under another
      // spelling the switch would count as absent and stay on, failing the 0 and 2 cases.
      engine::Prefs::SetInt("vibation", std::stoi(c.stored));
    }
    // No frame is stepped before the checks, so the switches and the start time must be set while
    // the component is being created, not in its Start.
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    EXPECT_EQ(SettingsLogic::sound, c.expected) << (c.stored ? c.stored : "absent");
    EXPECT_EQ(SettingsLogic::vibration, c.expected) << (c.stored ? c.stored : "absent");
    EXPECT_EQ(SDKEvents::startTime, testing_support::TestWorld::StartTime());
    EXPECT_FALSE(SDKEvents::finishTime.has_value());
  }
}

TEST_F(GameManagerTest, QuittingStampsTheSessionEnd) {
  engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  world.Step();
  // Stepping a frame does not move this clock, so the end stamp is exactly three minutes after the
  // start time.
  engine::Clock::Advance(std::chrono::minutes(3));
  world.world().Quit();
  EXPECT_EQ(SDKEvents::finishTime, testing_support::TestWorld::StartTime() + std::chrono::minutes(3));
}

TEST_F(GameManagerTest, ClosingTheResultWindowRaisesTheLevelAndPlaysTheNextLevel) {
  Spine s = BuildSpine();
  world.Step();
  s.menu->Hide();  // the player tapped the menu away
  // Winning clears the playing flag inside this call, whereas the result window needs the two
  // frames stepped below.
  s.WinLevel();
  EXPECT_FALSE(GameManager::playing);
  world.Step(2);  // once no interstitial is pending, a frame later
  EXPECT_TRUE(s.Shown(s.result));
  EXPECT_EQ(PlayerStatistics::Level(), 0) << "raised only when the result window closes";

  // No frame is stepped between this call and the checks below, so hiding the result window must
  // itself raise the level and bring the other windows back.
  s.CloseResult();

  EXPECT_EQ(PlayerStatistics::Level(), 1);
  EXPECT_FALSE(s.Shown(s.result));
  EXPECT_TRUE(s.Shown(s.gameplay)) << "hidden, then shown again for the next level";
  EXPECT_TRUE(s.Shown(s.menu));
  // A second win opens the result window again only if the next level has really begun; the
  // visible windows alone would not prove that.
  s.WinLevel();
  world.Step(2);
  EXPECT_TRUE(s.Shown(s.result)) << "the next level is being played";
}

}  // namespace
