// Windows under the holder: start-up, showing and hiding by type, callbacks and their order.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/framework/ui_controller.h"
#include "game/framework/ui_window.h"
#include "game/framework/unit.h"
#include "tests/support/test_world.h"

using QUELM::UI::UIController;
using QUELM::UI::UIWindow;
using QUELM::UI::WindowData;

namespace {

class WindowFrameworkTest : public ::testing::Test {
 protected:
  WindowFrameworkTest() {
    holder = engine::GameObject::Create("Holder");
    menu = AddWindow("Menu", WindowData::Type::MainMenu, holder->transform());
    ingame = AddWindow("Ingame", WindowData::Type::Ingame, holder->transform());
    // Nested and switched off in the scene: still found.
    auto* group = engine::GameObject::Create("Group", holder->transform());
    result = AddWindow("Result", WindowData::Type::Result, group->transform());
    result->gameObject()->SetActive(false);
    // This fixture has no module controller, so nothing drives the UI controller by itself. Each
    // test calls ModuleInit, and where needed ModuleUpdate, by hand, which leaves room to change
    // the hierarchy beforehand.
    controller = engine::GameObject::Create("UI")->AddComponent<UIController>();
    controller->holderWindows = holder->transform();
  }

  static UIWindow* AddWindow(const std::string& name, WindowData::Type type, engine::Transform* parent) {
    auto* window = engine::GameObject::Create(name, parent)->AddComponent<UIWindow>();
    window->data.type = type;
    return window;
  }

  testing_support::TestWorld world;
  engine::GameObject* holder = nullptr;
  UIWindow* menu = nullptr;
  UIWindow* ingame = nullptr;
  UIWindow* result = nullptr;
  UIController* controller = nullptr;
  std::vector<std::string> calls;
};

TEST_F(WindowFrameworkTest, StartUpFindsEveryWindowInHierarchyOrderAndHidesThemAll) {
  // The expected list follows the hierarchy: the two direct children first, then the window inside
  // the group. Hiding is checked through both the object's active flag and the window's state,
  // since the two have to agree.
  controller->ModuleInit();

  ASSERT_EQ(controller->windows.size(), 3u);
  EXPECT_EQ(controller->windows[0].get(), menu);
  EXPECT_EQ(controller->windows[1].get(), ingame);
  EXPECT_EQ(controller->windows[2].get(), result);
  for (auto& window : controller->windows) {
    EXPECT_FALSE(window->gameObject()->activeSelf()) << window->GetName();
    EXPECT_EQ(window->data.state, WindowData::State::Disable) << window->GetName();
    EXPECT_TRUE(window->init);
  }
  EXPECT_TRUE(holder->activeSelf()) << "the holder is switched on again";
  EXPECT_TRUE(world.log().Contains("UIController windows loaded"));
}

TEST_F(WindowFrameworkTest, WithoutAHolderTheControllerLogsAnErrorAndHasNoWindows) {
  // With the holder gone the window list stays empty, so each later lookup yields null. ShowWindow
  // must accept that null and report it instead of using it.
  controller->holderWindows.reset();
  controller->ModuleInit();
  EXPECT_TRUE(controller->windows.empty());
  EXPECT_TRUE(world.log().Contains("[Error] </b></color><color=#000000>UIController not found holder of windows"));
  EXPECT_EQ(controller->GetWindow(WindowData::Type::Ingame), nullptr);
  controller->ShowWindow(WindowData::Type::Ingame, nullptr, nullptr);  // an error line, no crash
}

TEST_F(WindowFrameworkTest, GetWindowReturnsTheFirstOfATypeOrNull) {
  // Added as the holder's last child, so it comes after the first menu in the collected list. A
  // lookup by type stops at the first match, which makes this one unreachable by type.
  auto* secondMenu = AddWindow("Menu2", WindowData::Type::MainMenu, holder->transform());
  controller->ModuleInit();
  EXPECT_EQ(controller->GetWindow(WindowData::Type::MainMenu), menu);
  EXPECT_NE(controller->GetWindow(WindowData::Type::MainMenu), secondMenu);
  EXPECT_EQ(controller->GetWindow(WindowData::Type::Finish), nullptr);
  // The cast passes a value that none of these windows carries. The lookup compares values and
  // returns null; it does not use the number as an index into the list.
  EXPECT_EQ(controller->GetWindow(static_cast<WindowData::Type>(3)), nullptr);
}

TEST_F(WindowFrameworkTest, CallbacksRunBeforeTheEnableAndDisableLines) {
  controller->ModuleInit();
  world.log().Clear();
  auto& log = world.log();
  // Each callback notes how many lines the log holds when it runs, which is also the index of the
  // next line to be written. With two lines present it would note 2, and the enable or disable
  // line must then have index 2. Equality therefore proves that the callback ran first and that
  // nothing was logged in between.
  int shownAt = -1, hiddenAt = -1;
  controller->ShowWindow(
      WindowData::Type::Ingame, [&] { shownAt = static_cast<int>(log.lines().size()); },
      [&] { hiddenAt = static_cast<int>(log.lines().size()); });
  EXPECT_TRUE(ingame->gameObject()->activeSelf());
  EXPECT_EQ(shownAt, log.IndexOf("Ingame window enable"));

  controller->HideWindow(WindowData::Type::Ingame);
  EXPECT_FALSE(ingame->gameObject()->activeSelf());
  EXPECT_EQ(hiddenAt, log.IndexOf("Ingame window disable"));
}

TEST_F(WindowFrameworkTest, ShowingAShownWindowKeepsItsOldCallbacks) {
  controller->ModuleInit();
  controller->ShowWindow(
      WindowData::Type::Ingame, [&] { calls.push_back("shown old"); }, [&] { calls.push_back("hidden old"); });
  // The window is already shown, so this call is refused before its callbacks are stored: "shown
  // new" does not run and "hidden new" is dropped. The second hide below is refused in the same
  // way, so "hidden old" is recorded once.
  controller->ShowWindow(
      WindowData::Type::Ingame, [&] { calls.push_back("shown new"); }, [&] { calls.push_back("hidden new"); });
  EXPECT_TRUE(world.log().Contains("Ingame the window is already active"));
  controller->HideWindow(WindowData::Type::Ingame);
  controller->HideWindow(WindowData::Type::Ingame);
  EXPECT_TRUE(world.log().Contains("Ingame the window is already off"));
  EXPECT_EQ(calls, (std::vector<std::string>{"shown old", "hidden old"}));
}

TEST_F(WindowFrameworkTest, TheHiddenCallbackIsTheOneOfTheLastSuccessfulShow) {
  controller->ModuleInit();
  controller->ShowWindow(WindowData::Type::Result, nullptr, [&] { calls.push_back("first"); });
  controller->HideWindow(WindowData::Type::Result);
  controller->ShowWindow(WindowData::Type::Result, nullptr, [&] { calls.push_back("second"); });
  controller->HideWindow(WindowData::Type::Result);
  // A null callback replaces the stored one as well. If the window kept the earlier function, the
  // last hide would add "second" to the list again.
  controller->ShowWindow(WindowData::Type::Result, nullptr, nullptr);
  controller->HideWindow(WindowData::Type::Result);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(WindowFrameworkTest, AHiddenCallbackMayShowTheSameWindowAgain) {
  controller->ModuleInit();
  auto note = std::make_shared<std::string>("reopened");
  // The function refers to itself by reference, while ShowWindow is given a copy to store. Traced:
  // the first hide records "hidden", so the size is 1 and the window is shown again, after which
  // "reopened" is added. The second hide makes the size 3 and the function returns early, which
  // ends the loop.
  std::function<void()> reopenOnce = [this, note, &reopenOnce] {
    calls.push_back("hidden");
    if (calls.size() != 1) return;
    controller->ShowWindow(WindowData::Type::Ingame, nullptr, reopenOnce);
    // The captured note lives inside the callback object. The nested show has just replaced the
    // stored callback, so the window must keep the running one alive until it returns, or this
    // read would touch a destroyed capture.
    calls.push_back(*note);  // still running after the window replaced this callback
  };
  controller->ShowWindow(WindowData::Type::Ingame, nullptr, reopenOnce);
  controller->HideWindow(WindowData::Type::Ingame);  // replaces the callback that is running
  // For this to hold, hiding must mark the window as off before it runs the callback, otherwise
  // the nested show would be refused as already active. It must also not switch the object off
  // afterwards.
  EXPECT_EQ(ingame->data.state, WindowData::State::Enable);
  EXPECT_TRUE(ingame->gameObject()->activeSelf());
  controller->HideWindow(WindowData::Type::Ingame);
  EXPECT_EQ(calls, (std::vector<std::string>{"hidden", "reopened", "hidden"}));
  EXPECT_EQ(ingame->data.state, WindowData::State::Disable);
}

TEST_F(WindowFrameworkTest, WindowsRefuseToChangeBeforeInitialisationAndInitialiseOnce) {
  // ModuleInit has not run, so the window is still in its Init state. Show and Hide each write one
  // error line and change nothing, which accounts for the two lines counted below.
  menu->Show(nullptr, nullptr);
  menu->Hide();
  EXPECT_TRUE(menu->gameObject()->activeSelf()) << "unchanged";
  EXPECT_EQ(menu->data.state, WindowData::State::Init);
  EXPECT_EQ(world.log().lines().size(), 2u);
  EXPECT_TRUE(world.log().Contains("[Error] </b></color><color=#000000>Menu window not init"));

  // The first initialisation fixes the state, here Enable. The later call with Disable is only
  // logged, so a window cannot be reset by initialising it again.
  menu->Initialization(WindowData::State::Enable);
  EXPECT_EQ(menu->data.state, WindowData::State::Enable);
  menu->Initialization(WindowData::State::Disable);
  EXPECT_EQ(menu->data.state, WindowData::State::Enable) << "the second initialisation changes nothing";
  EXPECT_TRUE(world.log().Contains("Menu window already initialization"));
}

TEST_F(WindowFrameworkTest, ModuleUpdateRefreshesEveryWindowInOrder) {
  struct Counting : UIWindow {
    std::vector<std::string>* calls = nullptr;
    void UpdateUI() override { calls->push_back(GetName()); }
  };
  auto* a = engine::GameObject::Create("A", holder->transform())->AddComponent<Counting>();
  // UpdateUI dereferences this pointer without a check, so it has to be set before the first
  // ModuleUpdate. The window is also created before ModuleInit, because the list of windows to
  // refresh is filled there.
  a->calls = &calls;
  controller->ModuleInit();
  controller->ModuleUpdate();
  controller->ModuleUpdate();
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "A"})) << "hidden windows are refreshed too";
}

// --- units

struct Outcome : UnitResult {
  int value = 0;
};

TEST(UnitTest, ShowStoresTheCallbacksAndHidedAndShowedCallThem) {
  testing_support::TestWorld world;
  auto* unit = engine::GameObject::Create("Unit")->AddComponent<Unit<Outcome>>();
  std::vector<int> got;
  // Both calls have to tolerate a unit that was never shown, since no callback is stored yet.
  unit->Showed();
  unit->Hided(Outcome{});  // nothing stored yet: nothing happens
  // The argument order is the reverse of ShowWindow: the first callback receives the result on
  // hiding, and the second runs once the unit is shown. Show merely stores them, so Showed later
  // adds -1 and Hided then adds the outcome's value, 7.
  unit->Show([&](Outcome o) { got.push_back(o.value); }, [&] { got.push_back(-1); });
  EXPECT_TRUE(got.empty()) << "Show calls neither";
  unit->Showed();
  Outcome o;
  o.value = 7;
  unit->Hided(o);
  EXPECT_EQ(got, (std::vector<int>{-1, 7}));
}

}  // namespace
