/*
 * Checks when lifecycle callbacks run, in which order, and how hierarchy state and searches follow
 * changes. Recorders append "id:callback" to the fixture's `calls` through g_calls, each tw.Step()
 * plays one frame, and tests clear `calls` to look at a single stretch. Switcher and Toggler
 * enable or disable other behaviours in the middle of a phase, to show who still takes part. The
 * tests on activity, marking and searches use plain probes and read the answers directly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

// Points at the running test's list and is null otherwise. The fixture's world is destroyed after
// TearDown, so a callback arriving that late is not recorded.
std::vector<std::string>* g_calls = nullptr;

class Recorder : public Behaviour {
 public:
  Recorder() = default;
  explicit Recorder(std::string name) : id(std::move(name)) {}
  // AddComponent can run Awake before it returns, so an id assigned afterwards comes too late for
  // that entry. Tests that need it pass the name to the constructor, hold a BuildScope, or clear
  // `calls` first.
  std::string id;
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationQuit() override { Note("Quit"); }
  void Note(const char* what) {
    if (g_calls) g_calls->push_back(id + ":" + what);
  }
};

// Spawns another recorder during its first update.
class Spawner : public Recorder {
 public:
  // Update comes again in later frames; without this flag each of them would create another child.
  bool spawned = false;
  void Update() override {
    Recorder::Update();
    if (!spawned) {
      spawned = true;
      // The name goes in through the constructor because the test looks for "late:Awake", noted
      // during this very call.
      GameObject::Create("child")->AddComponent<Recorder>("late");
    }
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls = &calls; }
  void TearDown() override { g_calls = nullptr; }
  std::vector<std::string> calls;
  testing_support::TestWorld tw;
};

// Awake and OnEnable run as a pair for one object before the next object gets its own. Start,
// Update and LateUpdate instead pass over all the objects before the next phase begins.
TEST_F(LifecycleTest, CallsRunInTheDocumentedOrderAndCreationOrderWithinAPhase) {
  {
    // Holds back Awake and OnEnable until the closing brace, which leaves time to set the ids.
    BuildScope scope;
    auto* a = GameObject::Create("a")->AddComponent<Recorder>();
    a->id = "a";
    auto* b = GameObject::Create("b")->AddComponent<Recorder>();
    b->id = "b";
    EXPECT_TRUE(calls.empty()) << "lifecycle waits for the build to finish";
  }
  tw.Step();
  std::vector<std::string> expected = {"a:Awake", "a:OnEnable", "b:Awake",  "b:OnEnable",   "a:Start",
                                       "b:Start", "a:Update",   "b:Update", "a:LateUpdate", "b:LateUpdate"};
  EXPECT_EQ(calls, expected);
}

// The child appears during the Update phase, when this frame's Start phase is already over. Its
// Awake runs inside AddComponent, but its Start has to wait for the second Step.
TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsOnTheNextFrame) {
  auto* s = GameObject::Create("spawner")->AddComponent<Spawner>();
  s->id = "s";
  tw.Step();
  auto it = std::find(calls.begin(), calls.end(), "late:Start");
  EXPECT_EQ(it, calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "late:Awake"), calls.end()) << "Awake is immediate";
  calls.clear();
  tw.Step();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "late:Start"), calls.end());
}

// Destroy only marks, so the Refs still read as live until the next Step ends. Freeing the object
// takes its child and its component along, which is why all three Refs are checked.
TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrameAndRefsReadNull) {
  auto* go = GameObject::Create("doomed");
  auto* r = go->AddComponent<Recorder>();
  r->id = "d";
  auto* child = GameObject::Create("kid", go->transform());
  Ref<GameObject> ref(go);
  Ref<GameObject> childRef(child);
  Ref<Recorder> compRef(r);
  tw.Step();
  Destroy(go);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  calls.clear();
  tw.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(compRef);
  std::vector<std::string> expected = {"d:OnDisable", "d:OnDestroy"};
  EXPECT_EQ(calls, expected) << "a marked object is not updated";
}

// The callbacks follow SetActive, while the frame spent inactive adds nothing. The missing
// "x:Start" in the expected list is the point: Start ran in the first frame and does not come
// again.
TEST_F(LifecycleTest, DeactivationDisablesAndReactivationEnablesWithoutSecondStart) {
  auto* go = GameObject::Create("x");
  auto* r = go->AddComponent<Recorder>();
  r->id = "x";
  tw.Step();
  calls.clear();
  go->SetActive(false);
  tw.Step();
  go->SetActive(true);
  tw.Step();
  std::vector<std::string> expected = {"x:OnDisable", "x:OnEnable", "x:Update", "x:LateUpdate"};
  EXPECT_EQ(calls, expected);
}

// The child's own flag is never touched; the inactive parent alone holds back its Awake, even
// across a frame. Activating the parent then runs both callbacks at once, with no Step needed.
TEST_F(LifecycleTest, InactiveObjectIsAwokenOnlyWhenFirstActivated) {
  auto* parent = GameObject::Create("p");
  parent->SetActive(false);
  auto* r = GameObject::Create("c", parent->transform())->AddComponent<Recorder>();
  r->id = "c";
  tw.Step();
  EXPECT_TRUE(calls.empty());
  parent->SetActive(true);
  std::vector<std::string> expected = {"c:Awake", "c:OnEnable"};
  EXPECT_EQ(calls, expected);
}

// Called between frames, Quit does its work before it returns, so the list is compared without
// another Step. The quit callback comes while the behaviour is still enabled.
TEST_F(LifecycleTest, QuitCallsApplicationQuitBeforeTearDown) {
  auto* r = GameObject::Create("q")->AddComponent<Recorder>();
  r->id = "q";
  tw.Step();
  calls.clear();
  tw.world().Quit();
  std::vector<std::string> expected = {"q:Quit", "q:OnDisable", "q:OnDestroy"};
  EXPECT_EQ(calls, expected);
}

}  // namespace

namespace {
class Probe : public Behaviour {};
// Unrelated to Behaviour, so a search for it has to cast across from the component. That takes a
// polymorphic type, which the virtual destructor provides.
class Marker {  // an interface, as handlers are
 public:
  virtual ~Marker() = default;
};
class MarkedProbe : public Behaviour, public Marker {};
}  // namespace

// activeInHierarchy keeps its answer between hierarchy changes: each change of an active flag or a
// parent, anywhere above, must show at once.
TEST_F(LifecycleTest, ActiveInHierarchyFollowsEveryFlagAndParentChange) {
  auto* top = GameObject::Create("top");
  auto* middle = GameObject::Create("middle", top->transform());
  auto* leaf = GameObject::Create("leaf", middle->transform());
  auto* elsewhere = GameObject::Create("elsewhere");
  EXPECT_TRUE(leaf->activeInHierarchy());
  top->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  // Moving from an inactive branch to an active one must change the answer immediately, with no
  // frame in between.
  leaf->transform()->SetParent(elsewhere->transform());
  EXPECT_TRUE(leaf->activeInHierarchy());
  elsewhere->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  leaf->transform()->SetParent(nullptr);
  EXPECT_TRUE(leaf->activeInHierarchy());
  top->SetActive(true);
  // Set while the leaf is elsewhere, so the flag can reach it through the new parent alone.
  middle->SetActive(false);
  leaf->transform()->SetParent(middle->transform());
  EXPECT_FALSE(leaf->activeInHierarchy());
  // A child rescued from a destroyed parent into the open is active again.
  Destroy(middle);
  // Moved out before the Step that frees `middle`; otherwise the leaf would be freed too and the
  // last check would read freed memory.
  leaf->transform()->SetParent(nullptr);
  tw.Step();
  EXPECT_TRUE(leaf->activeInHierarchy());
}

// Searches remember per concrete type whether it is the one asked for; the answers stay those of
// dynamic_cast, for classes and for interfaces, and a disabled behaviour is still left out.
TEST_F(LifecycleTest, SearchesFindByClassAndInterfaceAndSkipDisabledOnes) {
  auto* a = GameObject::Create("a");
  auto* plain = a->AddComponent<Probe>();
  auto* marked = a->AddComponent<MarkedProbe>();
  for (int round = 0; round < 2; ++round) {  // the second round answers from what was kept
    // Marker is a second base, so its part of the object has its own address. The kept answer must
    // still yield that adjusted pointer, not the address of the component.
    EXPECT_EQ(a->GetComponent<Marker>(), static_cast<Marker*>(marked));
    EXPECT_EQ(a->GetComponents<Behaviour>().size(), 2u);
    // MarkedProbe derives from Behaviour, not from Probe, so it must not turn up here despite its
    // name.
    EXPECT_EQ(FindObjectsOfType<Probe>(), std::vector<Probe*>{plain});
    EXPECT_EQ(FindObjectsOfType<Marker>(), std::vector<Marker*>{marked});
  }
  marked->enabled(false);
  EXPECT_TRUE(FindObjectsOfType<Marker>().empty());
  EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 1u);
}

// Dying is still seen through the parents while any object is marked, and not once it is gone.
TEST_F(LifecycleTest, MarkedObjectsAreCountedUntilFreed) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", parent->transform());
  auto* probe = child->AddComponent<Probe>();
  // The count is static and not tied to this world, so the test compares with a starting value
  // instead of zero.
  const int before = Object::MarkedCount();
  EXPECT_FALSE(probe->markedForDestruction());
  Destroy(parent);
  // One Destroy adds one. The child and its probe read as marked through the parent but are not
  // counted themselves.
  EXPECT_EQ(Object::MarkedCount(), before + 1);
  EXPECT_TRUE(child->markedForDestruction());
  EXPECT_TRUE(probe->markedForDestruction());
  tw.Step();
  EXPECT_EQ(Object::MarkedCount(), before);
}

// Searches keep their answer while the world's structure is unchanged: each kind of change (a
// component or object made or freed, an enabled or active flag, a parent, the order of children)
// must show in the very next search, in hierarchy order.
TEST_F(LifecycleTest, KeptSearchAnswersFollowEveryStructureChange) {
  using Found = std::vector<Probe*>;
  // The first one is looked for on its own and kept on its own: both answers follow every change.
  auto ExpectFound = [](const Found& expected) {
    EXPECT_EQ(FindObjectOfType<Probe>(), expected.empty() ? nullptr : expected.front());
    EXPECT_EQ(FindObjectsOfType<Probe>(), expected);
  };
  auto* a = GameObject::Create("a");
  auto* first = GameObject::Create("first", a->transform());
  auto* second = GameObject::Create("second", a->transform());
  auto* b = GameObject::Create("b");
  auto* pa = a->AddComponent<Probe>();
  auto* p1 = first->AddComponent<Probe>();
  auto* p2 = second->AddComponent<Probe>();
  auto* pb = b->AddComponent<Probe>();
  // Hierarchy order goes depth first: an object, then its children, then the next root.
  ExpectFound(Found{pa, p1, p2, pb});
  ExpectFound(Found{pa, p1, p2, pb});  // from what was kept

  // Swaps the two children, so p2 now comes before p1 although it was created later.
  second->transform()->SetSiblingIndex(0);
  ExpectFound(Found{pa, p2, p1, pb});
  first->SetActive(false);
  ExpectFound(Found{pa, p2, pb});
  // With `true` the inactive probe is listed again, in its hierarchy place and not at the end.
  EXPECT_EQ(FindObjectsOfType<Probe>(true), (Found{pa, p2, p1, pb}));
  EXPECT_EQ(GameObject::Find("first"), nullptr);
  first->SetActive(true);
  EXPECT_EQ(GameObject::Find("first"), first);
  // `b` stops being a root and becomes a child of `second`, so pb moves from last place to just
  // after p2, ahead of p1.
  b->transform()->SetParent(second->transform());
  ExpectFound(Found{pa, p2, pb, p1});
  pb->enabled(false);
  ExpectFound(Found{pa, p2, p1});
  // A second probe on the same object follows the first one, before any later root.
  auto* late = first->AddComponent<Probe>();
  ExpectFound(Found{pa, p2, p1, late});
  auto* made = GameObject::Create("made");
  auto* pm = made->AddComponent<Probe>();
  ExpectFound(Found{pa, p2, p1, late, pm});

  Destroy(late);
  tw.Step();
  ExpectFound(Found{pa, p2, p1, pm});
  // Takes `first`, `second` and also `b`, which was moved below `second`; the probe on the
  // separate root `made` is all that remains.
  Destroy(a);
  tw.Step();
  ExpectFound(Found{pm});
  EXPECT_EQ(GameObject::Find("second"), nullptr);
}

namespace {
// Per-frame work only in Start: it switches on the behaviours it was given.
class Switcher : public Behaviour {
 public:
  Switcher() = default;
  explicit Switcher(std::string name) : id(std::move(name)) {}
  std::string id;
  // Must be filled before the first frame, since Start runs once. The pointers are not owned and
  // have to be alive at that moment.
  std::vector<Behaviour*> toEnable;
  void Start() override {
    if (g_calls) g_calls->push_back(id + ":Start");
    for (Behaviour* b : toEnable) b->enabled(true);
  }
};

// Keeps the entries that end in `what`, in their order. The colon in the argument matters:
// "a:LateUpdate" ends in "Update" but not in ":Update", so asking for ":Update" leaves it out.
std::vector<std::string> Only(const std::vector<std::string>& calls, const std::string& what) {
  std::vector<std::string> out;
  for (const std::string& c : calls)
    if (c.size() > what.size() && c.compare(c.size() - what.size(), what.size(), what) == 0) out.push_back(c);
  return out;
}
}  // namespace

// The Switcher overrides neither Update nor LateUpdate. It sits between two Recorders in creation
// order, and its presence must not disturb theirs over several frames.
TEST_F(LifecycleTest, BehavioursWithoutFrameWorkDropOutAndTheRestKeepCreationOrder) {
  auto* a = GameObject::Create("a")->AddComponent<Recorder>("a");
  GameObject::Create("quiet")->AddComponent<Switcher>("quiet");
  auto* b = GameObject::Create("b")->AddComponent<Recorder>("b");
  for (int frame = 0; frame < 3; ++frame) {
    calls.clear();
    tw.Step();
    EXPECT_EQ(Only(calls, ":Update"), (std::vector<std::string>{"a:Update", "b:Update"})) << "frame " << frame;
  }
  // Going and coming keep the order of those left: a goes, c is new, b stays before c.
  Destroy(a->gameObject());
  GameObject::Create("c")->AddComponent<Recorder>("c");
  // `a` is freed and `c` starts in this frame; the order is checked in the following one, when
  // both changes have settled.
  tw.Step();
  calls.clear();
  tw.Step();
  EXPECT_EQ(Only(calls, ":Update"), (std::vector<std::string>{"b:Update", "c:Update"}));
  EXPECT_EQ(Only(calls, ":LateUpdate"), (std::vector<std::string>{"b:LateUpdate", "c:LateUpdate"}));
  (void)b;
}

// The Start phase walks in creation order: earlier, switcher, later. When the switcher enables
// both, the walk has already passed `earlier`, which must wait a frame, but has not yet reached
// `later`, which starts in the same one.
TEST_F(LifecycleTest, AStartThatEnablesOthersStartsLaterOnesAtOnceAndEarlierOnesNextFrame) {
  auto* earlier = GameObject::Create("earlier")->AddComponent<Recorder>("earlier");
  // Disabled before the first Step, so no Start is due for it until the switcher turns it on.
  earlier->enabled(false);
  auto* switcher = GameObject::Create("switcher")->AddComponent<Switcher>("switcher");
  auto* later = GameObject::Create("later")->AddComponent<Recorder>("later");
  later->enabled(false);
  switcher->toEnable = {earlier, later};
  tw.Step();
  EXPECT_EQ(Only(calls, ":Start"), (std::vector<std::string>{"switcher:Start", "later:Start"}));
  calls.clear();
  tw.Step();
  EXPECT_EQ(Only(calls, ":Start"), (std::vector<std::string>{"earlier:Start"}));
}

namespace {
// Switches another behaviour on or off from its own Update, when told to.
class Toggler : public Recorder {
 public:
  using Recorder::Recorder;
  Behaviour* other = nullptr;
  // Empty leaves `other` alone; a value is applied in one Update and then cleared, so a test sets
  // it again for each change.
  std::optional<bool> next;
  void Update() override {
    Recorder::Update();
    if (other && next) other->enabled(*next);
    next.reset();
  }
};
}  // namespace

// The toggler is created first and so updates first; what it does to `other` must count in the
// same phase, before that one's turn.
TEST_F(LifecycleTest, WhoTakesPartFollowsChangesMadeEarlierInTheSamePhase) {
  auto* toggler = GameObject::Create("toggler")->AddComponent<Toggler>("t");
  auto* other = GameObject::Create("other")->AddComponent<Recorder>("o");
  toggler->other = other;
  // Plays one frame and returns that frame's Update entries alone.
  auto updates = [&] {
    calls.clear();
    tw.Step();
    return Only(calls, ":Update");
  };
  using Calls = std::vector<std::string>;
  EXPECT_EQ(updates(), (Calls{"t:Update", "o:Update"}));
  EXPECT_EQ(updates(), (Calls{"t:Update", "o:Update"})) << "nothing changed";
  toggler->next = false;
  EXPECT_EQ(updates(), (Calls{"t:Update"})) << "switched off before its turn";
  EXPECT_EQ(updates(), (Calls{"t:Update"}));
  toggler->next = true;
  EXPECT_EQ(updates(), (Calls{"t:Update", "o:Update"})) << "switched on before its turn";
  other->gameObject()->SetActive(false);
  EXPECT_EQ(updates(), (Calls{"t:Update"}));
  other->gameObject()->SetActive(true);
  // Active again but marked before the frame begins: being marked outweighs being active.
  Destroy(other->gameObject());
  EXPECT_EQ(updates(), (Calls{"t:Update"})) << "dying: left out";
}
