// What a callback may do while its object goes (the destruction contract in world.h). Run under
// AddressSanitizer: a freed object touched later fails the run, not just the assertion.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

// Counts its callbacks; runs `onDisable` / `onDestroy` when they come.
class Probe : public Behaviour {
 public:
  // An empty hook is skipped. Tests set them after the first frame, when the scene is already
  // enabled and running.
  std::function<void(Probe&)> onDisable, onDestroy;
  int awakes = 0, enables = 0, disables = 0, destroys = 0, updates = 0, quits = 0;

  void Awake() override { ++awakes; }
  void OnEnable() override { ++enables; }
  void Update() override { ++updates; }
  void OnDisable() override {
    ++disables;
    if (onDisable) onDisable(*this);
  }
  void OnDestroy() override {
    ++destroys;
    if (onDestroy) onDestroy(*this);
  }
  void OnApplicationQuit() override { ++quits; }
};

// A dying parent with one child; a live object elsewhere.
struct Scene3 {
  // Initialisers run in declaration order, so the parent must stay above the child, and the
  // objects above their probes. A TestWorld has to exist before a Scene3 is made. These are raw
  // pointers that dangle once the objects are freed, which is why tests take a Ref before
  // destroying something.
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  GameObject* other = GameObject::Create("other");
  Probe* parentProbe = parent->AddComponent<Probe>();
  Probe* childProbe = child->AddComponent<Probe>();
  Probe* otherProbe = other->AddComponent<Probe>();
};

// Which of the parent's two callbacks runs the action. OnDisable comes first, OnDestroy after it.
enum class During { Disable, Destroy };

// `made` carries Refs from `act` to `check`, so that `check` can ask whether an object was freed
// without touching its memory.
struct ActionCase {
  const char* name;
  // Runs inside the parent's callback.
  std::function<void(Scene3&, std::vector<Ref<Object>>& made)> act;
  // Checked once the frame has ended.
  std::function<void(Scene3&, std::vector<Ref<Object>>& made, testing_support::TestWorld&)> check;
};

class DestructionTable : public ::testing::TestWithParam<std::tuple<ActionCase, During>> {};

// One frame runs first so that the scene is enabled; then the action is hooked into the parent's
// callback and the parent is destroyed. The next Step runs that callback and frees the parent, so
// a `check` must not follow s.parent.
TEST_P(DestructionTable, CallbacksOfADyingObjectMayActSafely) {
  const auto& [action, during] = GetParam();
  testing_support::TestWorld tw;
  Scene3 s;
  tw.Step();
  std::vector<Ref<Object>> made;
  // Named again: clang before 16 cannot capture a structured binding.
  auto run = [&, &a = action](Probe&) { a.act(s, made); };
  (during == During::Disable ? s.parentProbe->onDisable : s.parentProbe->onDestroy) = run;
  Ref<GameObject> parent = s.parent;
  Destroy(s.parent);
  tw.Step();
  EXPECT_FALSE(parent) << "the parent is freed";
  action.check(s, made, tw);
  tw.Step(2);  // a freed object touched in a later frame fails under ASan
}

const ActionCase kActions[] = {
    {"AddComponent",
     [](Scene3& s, auto& made) {
       // Even on a dying object the call returns a component, not null. It gets no Awake and is
       // freed with its parent.
       Probe* late = s.parent->AddComponent<Probe>();
       ASSERT_NE(late, nullptr);
       EXPECT_EQ(late->awakes, 0) << "a component added to a dying object is never awoken";
       made.push_back(late);
     },
     [](Scene3&, auto& made, auto& tw) {
       EXPECT_FALSE(made[0]) << "it went with its object";
       EXPECT_FALSE(tw.NoErrors()) << "the refusal is logged";
     }},
    {"CreateChild",
     [](Scene3& s, auto& made) {
       GameObject* late = GameObject::Create("late", s.parent->transform());
       ASSERT_NE(late, nullptr);
       made.push_back(late);
       // made[0] is the object and made[1] its component; both must go with the dying parent.
       made.push_back(late->AddComponent<Probe>());
     },
     [](Scene3&, auto& made, auto& tw) {
       EXPECT_FALSE(made[0]);
       EXPECT_FALSE(made[1]);
       EXPECT_FALSE(tw.NoErrors());
     }},
    {"ReparentChildOut", [](Scene3& s, auto&) { s.child->transform()->SetParent(s.other->transform()); },
     [](Scene3& s, auto&, auto& tw) {
       // The child survives in the _InOnDestroy case too, with no OnDestroy of its own, so a
       // parent's OnDestroy runs before those of its children.
       ASSERT_EQ(s.child->transform()->parent(), s.other->transform()) << "the child is rescued";
       EXPECT_EQ(s.childProbe->destroys, 0);
       // Moved before its own OnDisable it was never disabled; moved later it is enabled again.
       EXPECT_EQ(s.childProbe->enables, s.childProbe->disables + 1) << "enabled where it is now";
       int updates = s.childProbe->updates;
       tw.Step();
       EXPECT_EQ(s.childProbe->updates, updates + 1) << "it keeps updating";
       Ref<GameObject> child = s.child;
       Destroy(s.child);
       tw.Step();
       EXPECT_FALSE(child) << "and can be destroyed on its own later";
       EXPECT_TRUE(tw.NoErrors());
     }},
    {"DestroySibling",
     [](Scene3& s, auto& made) {
       // Marked while the destruction phase is already running, yet expected to be freed before
       // that same Step returns.
       made.push_back(s.other);
       Destroy(s.other);
     },
     [](Scene3&, auto& made, auto& tw) {
       EXPECT_FALSE(made[0]) << "destroyed in the same destruction phase";
       EXPECT_TRUE(tw.NoErrors());
     }},
    {"Quit", [](Scene3&, auto&) { World::Current().Quit(); },
     [](Scene3& s, auto& made, auto& tw) {
       (void)s;
       (void)made;
       // The quit has freed the whole scene, so the pointers in `s` are not used here. The test
       // body still steps this world twice more, which must do no harm.
       EXPECT_TRUE(tw.world().quitting()) << "the quit ran once the frame was over";
       EXPECT_TRUE(tw.world().AllObjects(true).empty());
     }},
};

// Five actions times two callbacks give ten tests, with names such as AddComponent_InOnDisable.
// The names must be unique.
INSTANTIATE_TEST_SUITE_P(Actions, DestructionTable,
                         ::testing::Combine(::testing::ValuesIn(kActions),
                                            ::testing::Values(During::Disable, During::Destroy)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == During::Disable ? "_InOnDisable" : "_InOnDestroy");
                         });

class DestructionTest : public ::testing::Test {
 protected:
  // As a fixture member the world is built before a test body creates its Scene3, and each test
  // gets a new one.
  testing_support::TestWorld tw;
};

// Destroy marks the parent alone; the child counts as dying through its place below it. Moving the
// child out before the frame runs therefore clears its dying state, and neither OnDisable nor
// OnDestroy reaches it.
TEST_F(DestructionTest, AChildMovedOutFromUnderADestroyedParentLivesOnAndCanBeDestroyedLater) {
  Scene3 s;
  tw.Step();
  Destroy(s.parent);
  EXPECT_TRUE(s.child->markedForDestruction()) << "dying with its parent";
  s.child->transform()->SetParent(nullptr);
  EXPECT_FALSE(s.child->markedForDestruction()) << "rescued";
  tw.Step();
  EXPECT_EQ(s.childProbe->destroys, 0);
  EXPECT_EQ(s.childProbe->disables, 0) << "it never started going";
  int updates = s.childProbe->updates;
  tw.Step();
  EXPECT_EQ(s.childProbe->updates, updates + 1);
  Ref<Probe> probe = s.childProbe;
  Destroy(s.child);
  tw.Step();
  EXPECT_FALSE(probe);
}

// What dies is settled when the destruction phase runs, not when Destroy is called, so an object
// that joins the hierarchy in between is freed too.
TEST_F(DestructionTest, AnObjectMovedUnderADyingParentGoesWithIt) {
  Scene3 s;
  tw.Step();
  Destroy(s.parent);
  s.other->transform()->SetParent(s.parent->transform());
  Ref<Probe> other = s.otherProbe;
  tw.Step();
  EXPECT_FALSE(other);
}

// Here the child's own OnDestroy is running, which is too late for a rescue: the move is refused
// and logged, and the child is freed. Had it gone through, `other` would list a freed transform
// among its children.
TEST_F(DestructionTest, AnObjectWhoseOnDestroyHasBegunCannotBeMoved) {
  Scene3 s;
  tw.Step();
  s.childProbe->onDestroy = [&](Probe&) { s.child->transform()->SetParent(s.other->transform()); };
  Ref<GameObject> child = s.child;
  Destroy(s.parent);
  tw.Step();
  EXPECT_FALSE(child);
  EXPECT_EQ(s.other->transform()->childCount(), 0) << "no dangling child left behind";
  EXPECT_FALSE(tw.NoErrors());
}

// Moving under a parent that is merely marked is allowed, but once its OnDestroy has begun the
// whole hierarchy below is closed. The target here is the child, not the parent itself, and
// `other` must stay a root and live on.
TEST_F(DestructionTest, NothingCanBeMovedIntoAHierarchyBeingFreed) {
  Scene3 s;
  tw.Step();
  s.parentProbe->onDestroy = [&](Probe&) { s.other->transform()->SetParent(s.child->transform()); };
  Destroy(s.parent);
  tw.Step();
  EXPECT_EQ(s.other->transform()->parent(), nullptr);
  EXPECT_EQ(s.otherProbe->destroys, 0);
  EXPECT_FALSE(tw.NoErrors());
}

TEST_F(DestructionTest, QuitFromAnUpdateWaitsForTheEndOfTheFrame) {
  // Static because a local class cannot use the function's automatic variables, and because the
  // counts must outlive the component, which the quit frees.
  static int lateUpdates = 0, quits = 0;
  struct Quitter : Behaviour {
    void Update() override { World::Current().Quit(); }
    void LateUpdate() override { ++lateUpdates; }
    void OnApplicationQuit() override { ++quits; }
  };
  // Statics keep their values when the test is repeated in one process, so they are reset here.
  lateUpdates = quits = 0;
  GameObject::Create("quitter")->AddComponent<Quitter>();
  Scene3 s;
  tw.Step();  // starts, and quits from its first Update
  EXPECT_EQ(lateUpdates, 1) << "the frame ran to its end";
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(tw.world().quitting());
  EXPECT_TRUE(tw.world().AllObjects(true).empty());
}

// Destroying a component frees that component alone; the object keeps its transform, and
// GetComponent no longer finds the probe.
TEST_F(DestructionTest, AComponentDestroyedAloneLeavesItsObject) {
  Scene3 s;
  tw.Step();
  Ref<Probe> probe = s.childProbe;
  Destroy(s.childProbe);
  tw.Step();
  EXPECT_FALSE(probe);
  EXPECT_NE(s.child->transform(), nullptr);
  EXPECT_EQ(s.child->GetComponent<Probe>(), nullptr);
}

}  // namespace
