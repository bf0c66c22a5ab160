// The module controller and its modules: collection, ids, joining and leaving, containers and
// singletons.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/framework/base_non_mono_module.h"
#include "game/framework/component_singleton.h"
#include "game/framework/global_manager_module.h"
#include "game/framework/modules_list_controller.h"
#include "game/framework/singleton.h"
#include "game/framework/ui_controller.h"
#include "tests/game/framework/probes.h"
#include "tests/support/test_world.h"

using namespace framework_test;
using QUELM::BaseControllers::BaseModule;

namespace {

class ModuleFrameworkTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world;
  Journal journal = MakeJournal();
  // Members are initialised in declaration order. The world must stay declared above this one,
  // because the initialiser already creates an object in it.
  ProbeController* controller = engine::GameObject::Create("Controller")->AddComponent<ProbeController>();
};

TEST_F(ModuleFrameworkTest, StartCollectsOnlyActiveModulesAndInitialisesThemBeforeTheControllerLine) {
  auto* active = AddModuleObject<ProbeModule>("A", journal, "a");
  auto* onInactiveObject = AddModuleObject<ProbeModule>("B", journal, "b");
  // There are two separate ways to be left out of the collection: here the whole object is
  // inactive, while the next module sits on an active object with its component disabled.
  onInactiveObject->gameObject()->SetActive(false);
  auto* disabled = AddModuleObject<ProbeModule>("C", journal, "c");
  disabled->enabled(false);

  world.Step(2);

  EXPECT_EQ(*journal, (std::vector<std::string>{"init a", "update a", "update a"}));
  EXPECT_LT(world.log().IndexOf("ProbeModule initialized"), world.log().IndexOf("ProbeController initialized"));
  // Switched on later, the left-out modules are still not driven: the list is built once.
  onInactiveObject->gameObject()->SetActive(true);
  disabled->enabled(true);
  world.Step();
  EXPECT_EQ(onInactiveObject->Count("update") + disabled->Count("update"), 0);
  // Two updates from the first two frames plus one from the last. The module that was collected is
  // unaffected by the others being switched on.
  EXPECT_EQ(active->Count("update"), 3);
}

TEST_F(ModuleFrameworkTest, ModulesAreFoundByTheirShortClassNameExactly) {
  auto* ui = AddModuleObject<QUELM::UI::UIController>("UI");
  world.Step();
  EXPECT_EQ(controller->GetModule("UIController"), ui);
  // The id is compared as a whole and with case. A namespace prefix in either notation, lower case
  // and an empty string each yield null instead of a near match.
  for (const char* id : {"QUELM::UI::UIController", "QUELM.UI.UIController", "uicontroller", ""}) {
    EXPECT_EQ(controller->GetModule(id), nullptr) << id;
  }
  EXPECT_EQ(controller->GetModuleId(), "ProbeController");
}

TEST_F(ModuleFrameworkTest, TwoModulesOfOneClassYieldTheFirstInCollectionOrder) {
  // OtherModule derives from ProbeModule and is created first, so a lookup by C++ type would
  // return this object for "ProbeModule" as well. Comparing ids keeps the two classes apart.
  auto* first = AddModuleObject<OtherModule>("First", journal, "first");
  AddModuleObject<OtherModule>("Second", journal, "second");
  auto* probe = AddModuleObject<ProbeModule>("Probe", journal, "probe");
  world.Step();
  EXPECT_EQ(controller->GetModule("OtherModule"), first);
  EXPECT_EQ(controller->GetModule("ProbeModule"), probe) << "a subclass's id is its own, not its base's";
}

TEST_F(ModuleFrameworkTest, AModuleJoiningLaterIsInitialisedAtOnceAndUpdatedFromThenOn) {
  // This frame runs the controller's Start with no modules present. A module created afterwards is
  // not picked up by itself and has to join through InstanceInit.
  world.Step();
  auto* late = AddModuleObject<ProbeModule>("Late", journal, "late");
  // Clearing the log makes sure that the lines found below come from the join and not from the
  // controller's own start-up.
  world.log().Clear();

  late->InstanceInit();

  EXPECT_EQ(*journal, std::vector<std::string>{"init late"}) << "initialised inside the call";
  EXPECT_TRUE(world.log().Contains("ProbeController instance added"));
  EXPECT_TRUE(world.log().Contains("Controller (")) << "the controller object's text form";
  EXPECT_TRUE(world.log().Contains("ProbeModule instance initialized"));
  world.Step();
  EXPECT_EQ(late->Count("update"), 1);
}

TEST_F(ModuleFrameworkTest, ModuleDestroyLeavesTheControllerAndDestroysItsObject) {
  auto* leaving = AddModuleObject<ProbeModule>("Leaving", journal, "leaving");
  auto* staying = AddModuleObject<ProbeModule>("Staying", journal, "staying");
  world.Step();
  // The reference is taken while the module still exists, and it turns false once the object is
  // destroyed. A raw pointer could not be tested that way.
  engine::Ref<engine::GameObject> object = leaving->gameObject();

  leaving->ModuleDestroy();
  world.Step();

  EXPECT_FALSE(object) << "its scene object is destroyed";
  EXPECT_EQ(controller->Modules().size(), 1u);
  EXPECT_EQ(controller->GetModule("ProbeModule"), staying);
  EXPECT_TRUE(world.log().Contains("ProbeController remove"));
  EXPECT_TRUE(world.log().Contains("ProbeModule destroyed"));
}

TEST_F(ModuleFrameworkTest, RemoveModuleTakesOutOneOccurrence) {
  world.Step();
  auto* twice = AddModuleObject<ProbeModule>("Twice", journal, "twice");
  // Adding does not check for duplicates. The list holds the module twice after these calls, one
  // removal leaves one entry, and the next frame therefore updates it once. The journal is cleared
  // first because joining also writes init entries.
  controller->AddModule(twice);
  controller->AddModule(twice);
  controller->RemoveModule(twice);
  journal->clear();
  world.Step();
  EXPECT_EQ(twice->Count("update"), 1);
}

TEST_F(ModuleFrameworkTest, AModuleListedInACollectedGlobalManagerModuleIsUpdatedTwicePerFrame) {
  auto* listed = AddModuleObject<ProbeModule>("Listed", journal, "listed");
  auto* global = AddModuleObject<QUELM::GlobalManagerModule>("Global");
  // The probe is now reached by two routes: the controller collected it as an active module, and
  // the collected global module passes its own update on to this list. That gives two updates in a
  // single frame, so list a module here only if it can bear that.
  global->modules = {listed};
  world.Step();
  EXPECT_EQ(listed->Count("update"), 2);
  EXPECT_EQ(QUELM::GlobalManagerModule::GetInstance(), global);
  auto* newer = AddModuleObject<QUELM::GlobalManagerModule>("Newer");
  EXPECT_EQ(QUELM::GlobalManagerModule::GetInstance(), newer) << "the instance constructed last";
}

TEST_F(ModuleFrameworkTest, ModulesListControllerUpdatesItsListEveryFrameWithoutAController) {
  auto* listed = AddModuleObject<ProbeModule>("Listed", journal, "listed");
  // The list component updates its modules regardless of whether their objects are active, so the
  // count of three comes from the list alone. It does not initialise them either, which leaves the
  // init count at zero.
  listed->gameObject()->SetActive(false);  // so the controller leaves it out
  auto* list = engine::GameObject::Create("List")->AddComponent<QUELM::ModulesListController>();
  list->Modules({listed});
  world.Step(3);
  EXPECT_EQ(listed->Count("update"), 3);
  EXPECT_EQ(listed->Count("init"), 0);
}

// --- singletons

class Lonely : public QUELM::ComponentSingleton<Lonely> {
 public:
  static constexpr const char* kFullTypeName = "framework_test::Lonely";
};

TEST(ComponentSingletonTest, FindsTheSceneInstanceOrCreatesOneNamedAfterItsFullTypeName) {
  testing_support::TestWorld world;
  // The scene holds no instance yet, so this call has to create an object with the component on
  // it. The next call must return the same pointer instead of creating another.
  Lonely* created = Lonely::Instance();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->gameObject()->name(), "framework_test::Lonely");
  EXPECT_EQ(Lonely::Instance(), created) << "cached";

  // The frame after this lets the destruction take effect before a new instance is placed. The
  // singleton then has to notice that its cached reference is dead and search the scene again.
  engine::Destroy(created->gameObject());
  world.Step();
  auto* placed = engine::GameObject::Create("Placed")->AddComponent<Lonely>();
  EXPECT_EQ(Lonely::Instance(), placed) << "a destroyed instance is replaced by the one in the scene";

  // Delete makes the singleton forget its reference but leaves the component in the scene, so the
  // next access finds the same object.
  Lonely::Delete();
  EXPECT_TRUE(world.log().Contains("framework_test::Lonely"));
  EXPECT_EQ(Lonely::Instance(), placed) << "found again after Delete";
}

class Plain : public QUELM::Singleton<Plain> {
 public:
  static constexpr const char* kFullTypeName = "framework_test::Plain";
  int value = 0;
};

TEST(SingletonTest, CreatesOnFirstUseAndAFreshOneAfterDelete) {
  testing_support::TestWorld world;
  Plain::Instance()->value = 4;
  EXPECT_EQ(Plain::Instance()->value, 4);
  // Here the singleton owns a plain object, so Delete discards its state too: the value goes from
  // 4 back to 0. The component singleton above differs, since its instance survives in the scene.
  Plain::Delete();
  EXPECT_EQ(Plain::Instance()->value, 0);
  EXPECT_TRUE(world.log().Contains("framework_test::Plain"));
}

class PlainModule : public QUELM::BaseControllers::BaseNonMonoModule {
 public:
  PlainModule() : BaseNonMonoModule("framework_test::PlainModule") {}
};

TEST(BaseNonMonoModuleTest, ItsIdIsTheFullTypeNameAndItLogsAsDebug) {
  testing_support::TestWorld world;
  // The module is a plain local object with no controller, so the test calls its init and destroy
  // steps by hand, and each writes one line. Its id keeps the namespace, so a lookup by short
  // class name would not match it.
  PlainModule module;
  module.ModuleInit();
  module.ModuleDestroy();
  EXPECT_EQ(module.GetModuleId(), "framework_test::PlainModule");
  ASSERT_EQ(world.log().lines().size(), 2u);
  EXPECT_NE(
      world.log().lines()[0].text.find("[Debug] </b></color><color=#000000>framework_test::PlainModule initialized"),
      std::string::npos);
  EXPECT_NE(world.log().lines()[1].text.find("framework_test::PlainModule destroyed"), std::string::npos);
}

}  // namespace
