/*
 * Checks the engine's scenes, objects, transforms, UI rectangles, time, random numbers and
 * scripted input through their public calls. Most tests hold a TestWorld for their whole length,
 * because the interfaces used here are largely static and a test has no other handle on the state
 * behind them. The scene tests register builder functions first, load them by name, and then look
 * for the outcome with global searches. Step runs a frame, so checks on finished loads, destroyed
 * objects, the clock and input come after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/world.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

struct Marker : Behaviour {
  int awakes = 0;
  int value = 0;  // set by the builder after AddComponent
  // Starts at -1 so that a failed check tells an Awake that never ran (-1) from one that ran
  // before the builder set value (0).
  int valueSeenInAwake = -1;
  void Awake() override {
    ++awakes;
    valueSeenInAwake = value;
  }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Register(
        "Main",
        [](Scene&) {
          auto* m = GameObject::Create("main-root")->AddComponent<Marker>();
          // Set after AddComponent has returned, yet Awake is expected to see 5, so Awake has to
          // wait until the builder is done.
          m->value = 5;
          auto* hidden = GameObject::Create("hidden");
          hidden->tag("Secret");
          hidden->AddComponent<Marker>();
          // Deactivated inside the builder, before the delayed Awake, which is why this Marker's
          // awakes count stays at 0.
          hidden->SetActive(false);
        },
        0);
    SceneManager::Register(
        "Extra", [](Scene&) { GameObject::Create("extra-root")->AddComponent<Marker>(); }, 1);
  }
  testing_support::TestWorld tw;
};

TEST_F(SceneTest, BuilderSetsFieldsBeforeAwake) {
  SceneManager::LoadScene("Main");
  auto markers = FindObjectsOfType<Marker>();
  ASSERT_EQ(markers.size(), 1u);
  EXPECT_EQ(markers[0]->valueSeenInAwake, 5);
}

TEST_F(SceneTest, FindsInactiveObjectsOnlyWhenAsked) {
  SceneManager::LoadScene("Main");
  EXPECT_EQ(FindObjectsOfType<Marker>(false).size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 2u);
  EXPECT_EQ(GameObject::FindWithTag("Secret"), nullptr);
  // Index 1 is the hidden Marker only because results are expected in creation order, main-root
  // before hidden.
  EXPECT_EQ(FindObjectsOfType<Marker>(true)[1]->awakes, 0) << "an inactive object is not awoken";
}

TEST_F(SceneTest, AdditiveLoadAndUnloadCompleteOnALaterFrame) {
  SceneManager::LoadScene("Main");
  auto op = SceneManager::LoadSceneAsync("Extra");
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  tw.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_NE(GameObject::Find("extra-root"), nullptr);
  EXPECT_EQ(SceneManager::GetSceneByName("Extra")->buildIndex, 1);

  // Taken while the object still lives: once the unload has destroyed it, the Ref must test false,
  // which a raw pointer could not show.
  Ref<GameObject> extra(GameObject::Find("extra-root"));
  auto unload = SceneManager::UnloadSceneAsync(1);
  tw.Step();
  EXPECT_TRUE(unload->isDone());
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_FALSE(extra);
}

TEST_F(SceneTest, PersistentObjectsSurviveALoadThatReplacesScenes) {
  SceneManager::LoadScene("Main");
  auto* keeper = GameObject::Create("keeper");
  SceneManager::DontDestroyOnLoad(keeper);
  Ref<GameObject> keep(keeper);
  Ref<GameObject> old(GameObject::Find("main-root"));
  SceneManager::LoadScene("Extra");
  tw.Step();
  EXPECT_TRUE(keep);
  EXPECT_FALSE(old);
  EXPECT_NE(GameObject::Find("keeper"), nullptr);
}

TEST_F(SceneTest, UnknownSceneAndTemplateAreErrorsNotCrashes) {
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  // A failed load still hands back an operation, already done, so code that waits for isDone does
  // not wait for ever.
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(Templates::Instantiate("NoSuchTemplate"), nullptr);
  EXPECT_TRUE(tw.log().Contains("Nowhere"));
  EXPECT_TRUE(tw.log().Contains("NoSuchTemplate"));
}

TEST_F(SceneTest, TemplatesMakeFreshCopiesUnderTheParent) {
  Templates::Register("Crate", [](Transform* parent) {
    auto* go = GameObject::Create("Crate", parent);
    go->AddComponent<Marker>()->value = 3;
    return go;
  });
  auto* holder = GameObject::Create("holder");
  auto* a = Templates::Instantiate("Crate", holder->transform());
  auto* b = Templates::Instantiate("Crate", holder->transform());
  EXPECT_NE(a, b);
  EXPECT_EQ(holder->transform()->childCount(), 2);
  EXPECT_EQ(a->GetComponent<Marker>()->valueSeenInAwake, 3);
}

TEST(TransformTest, WorldAndLocalValuesFollowTheParent) {
  testing_support::TestWorld tw;
  auto* parent = GameObject::Create("p");
  parent->transform()->position({10, 0, 0});
  parent->transform()->localScale({2, 2, 2});
  parent->transform()->localEulerAngles({0, 0, 90});
  auto* child = GameObject::Create("c", parent->transform());
  // Worked through: (1, 0, 0) scaled by 2 is (2, 0, 0), turned 90 degrees about z is (0, 2, 0),
  // and moved by the parent is (10, 2, 0).
  child->transform()->localPosition({1, 0, 0});
  glm::vec3 w = child->transform()->position();
  EXPECT_NEAR(w.x, 10, 1e-4);
  EXPECT_NEAR(w.y, 2, 1e-4);
  // Leaving the parent with true keeps the world placing, so the child must take over the lost
  // factor 2 in its own scale.
  child->transform()->SetParent(nullptr, true);
  EXPECT_NEAR(child->transform()->position().y, 2, 1e-4) << "world position kept";
  EXPECT_NEAR(child->transform()->lossyScale().x, 2, 1e-4);
}

// World values worked out from the local ones, the long way, to hold the kept ones against.
glm::mat4 ComposedWorld(const Transform* t) {
  glm::mat4 world(1.0f);
  // Climbs from t to its root and puts each ancestor's move, turn and scale on the left, so a
  // point is treated by the nearest transform first. A null t gives the identity.
  for (; t; t = t->parent())
    world = glm::translate(glm::mat4(1.0f), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
            glm::scale(glm::mat4(1.0f), t->localScale()) * world;
  return world;
}

TEST(TransformTest, KeptWorldValuesFollowEveryChangeAboveThem) {
  testing_support::TestWorld tw;
  Transform* root = GameObject::Create("root")->transform();
  Transform* middle = GameObject::Create("middle", root)->transform();
  Transform* leaf = GameObject::Create("leaf", middle)->transform();
  Transform* other = GameObject::Create("other")->transform();
  leaf->localPosition({1, 2, 3});
  middle->localEulerAngles({0, 0, 30});
  other->localPosition({-5, 0, 0});
  // clang-format off
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"root moves", [&] { root->localPosition({4, 0, 0}); }},
      {"root turns", [&] { root->localRotation(glm::quat(glm::radians(glm::vec3(0, 0, 45)))); }},
      {"middle scales", [&] { middle->localScale({2, 3, 1}); }},
      {"middle placed in the world", [&] { middle->position({0, 7, 0}); }},
      {"middle turned in the world", [&] { middle->rotation(glm::quat(glm::radians(glm::vec3(0, 0, 10)))); }},
      {"middle moves under another parent", [&] { middle->SetParent(other, false); }},
      {"the new parent moves", [&] { other->localPosition({0, -3, 0}); }},
      {"the new parent, a root, goes under another", [&] { other->SetParent(root, false); }},
      {"middle leaves, keeping its place", [&] { middle->SetParent(nullptr, true); }},
      {"leaf turns by angles", [&] { leaf->localEulerAngles({0, 0, 60}); }},
  };
  // clang-format on
  for (const auto& [what, change] : changes) {
    (void)leaf->localToWorldMatrix();  // keep the values the change must make stale
    (void)leaf->rotation();
    // Changes add up, so their order matters: moving other reaches leaf only because the entry
    // before it has put middle under other, and the later steps start from that hierarchy.
    change();
    const glm::mat4 expected = ComposedWorld(leaf);
    const glm::mat4 kept = leaf->localToWorldMatrix();
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) EXPECT_NEAR(kept[c][r], expected[c][r], 1e-4f) << what;
    glm::quat rotation(1, 0, 0, 0);
    // Composed apart from the matrix, since uneven scales such as (2, 3, 1) above a turned child
    // skew the matrix and no plain rotation can be read from it.
    for (const Transform* t = leaf; t; t = t->parent()) rotation = t->localRotation() * rotation;
    EXPECT_NEAR(glm::dot(leaf->rotation(), rotation), 1.0f, 1e-5f) << what;
  }
}

TEST(RectTransformTest, AnchorsPivotAndSizeGiveTheWorldRect) {
  testing_support::TestWorld tw;
  auto* root = GameObject::CreateUI("canvas");
  auto* rr = root->rectTransform();
  rr->sizeDelta = {1080, 1920};
  rr->pivot = {0, 0};
  auto* child = GameObject::CreateUI("panel", root->transform());
  auto* cr = child->rectTransform();
  cr->anchorMin = {0, 1};
  cr->anchorMax = {1, 1};  // stretched along the top edge
  cr->pivot = {0.5f, 1};
  cr->sizeDelta = {-40, 200};
  cr->anchoredPosition = {0, -10};
  // Across: 1080 - 40 = 1040 wide, centred on 540, so the left edge is 540 - 520 = 20. Upwards:
  // both anchors sit at 1920, so the height is the plain 200, and the top pivot hangs 10 lower at
  // 1910.
  auto r = cr->WorldRect();
  EXPECT_FLOAT_EQ(r.x, 20);
  EXPECT_FLOAT_EQ(r.width, 1040);
  EXPECT_FLOAT_EQ(r.y + r.height, 1910);
  EXPECT_FLOAT_EQ(r.height, 200);
}

TEST(TimeTest, RandomRangesAndSeeds) {
  testing_support::TestWorld tw;
  Random::InitState(42);
  int first = Random::Range(0, 1000);
  Random::InitState(42);
  EXPECT_EQ(Random::Range(0, 1000), first);
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(0, 3);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 3) << "integer maximum is exclusive";
    float f = Random::Range(0.0f, 1.0f);
    EXPECT_GE(f, 0.0f);
    EXPECT_LE(f, 1.0f);
  }
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

// min + (max - min) * 1 rounds past max for some ranges (here to 0 for a negative maximum).
TEST(TimeTest, FloatRangeNeverStepsPastItsEnds) {
  // hi is so small beside lo that hi - lo rounds to -lo; lo + -lo is then 0, which lies above the
  // negative hi.
  const float lo = -0x1.b63e26p+82f, hi = -0x1.581b78p-28f;
  EXPECT_GT(lo + (hi - lo) * 1.0f, hi) << "the rounding this guards against";
  EXPECT_EQ(Random::RangeAt(lo, hi, 1.0f), hi);
  EXPECT_EQ(Random::RangeAt(lo, hi, 0.0f), lo);
  EXPECT_EQ(Random::RangeAt(0.0f, 1.0f, 0.5f), 0.5f);
}

TEST(TimeTest, FrameTimeScaleAndInjectedClock) {
  testing_support::TestWorld tw;
  tw.Step(60);
  EXPECT_NEAR(Time::time(), 1.0, 1e-6);
  // Sixty steps make one second. At scale 0 time() stays at 1.0 while unscaledTime() goes on to
  // 2.0 and the frame count to 120.
  Time::timeScale(0);
  tw.Step(60);
  EXPECT_NEAR(Time::time(), 1.0, 1e-6);
  EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-6);
  EXPECT_EQ(Time::frameCount(), 120);
  auto before = Clock::UtcNow();
  Clock::Advance(std::chrono::hours(24));
  EXPECT_EQ(Clock::UtcNow() - before, std::chrono::hours(24));
}

TEST(InputTest, ScriptedPointerGivesPressHeldAndRelease) {
  testing_support::TestWorld tw;
  // Three events are queued before the first frame, and each Step hands out one: press, move,
  // release. The fourth finds none left, so the one-frame flags are gone.
  tw.input().Press({10, 20});
  tw.input().MoveTo({30, 40});
  tw.input().Release();
  tw.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 1);
  tw.Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), glm::vec2(30, 40));
  tw.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  tw.Step();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
