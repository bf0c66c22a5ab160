// The designers' tween components on interface elements: moves there and back, spins that wait
// twice, restarts on enable, the animations after the money choice, script-controlled and
// blocked sequences, number animations played backwards or by a curve from an asset.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/config/number_animation_data.h"
#include "game/ui/number_animation.h"
#include "game/ui/randomize_speed.h"
#include "game/ui/result_ui.h"
#include "game/ui/tween_anim.h"
#include "game/ui/tween_append_sequence.h"
#include "tests/support/test_world.h"

namespace {

// Wait divides by this and rounds to the nearest frame, since the float quotient may fall just
// under a whole number and cutting it off would lose a frame: 0.5 s is 30 frames, 0.55 s is 33.
constexpr float kFrame = 1.0f / 60.0f;

// The world is a member, so it exists before the constructor body creates the canvas in it.
class TweenComponentsTest : public ::testing::Test {
 protected:
  TweenComponentsTest() {
    canvas = engine::GameObject::CreateUI("canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  engine::GameObject* Element(const char* name) {
    engine::GameObject* element = engine::GameObject::CreateUI(name, canvas->transform());
    element->AddComponent<engine::Image>();
    return element;
  }
  // Frames until `seconds` of scaled time have passed since now (the frame grid is 1/60 s).
  void Wait(float seconds) { world.Step(static_cast<int>(std::lround(seconds / kFrame))); }

  testing_support::TestWorld world;
  engine::GameObject* canvas = nullptr;
};

TEST_F(TweenComponentsTest, AMoveThereAndBackArrivesAfterItsTimeAndIsHomeTheSameTimeLater) {
  engine::GameObject* element = Element("arrow");
  {
    // The scope closes only after the fields are set, so the component starts with these values
    // and not with its defaults. The other tests here rely on the same order.
    engine::BuildScope scope;
    auto* anim = element->AddComponent<TweenAnim>();
    anim->_tweenType = TweenAnim::TweenType::MovementTwoWay;
    anim->_dirMovement = {0.0f, 100.0f, 0.0f};
    anim->_moveDuration = 0.5f;
  }
  engine::RectTransform* rt = element->rectTransform();
  Wait(0.5f);
  // The tween gets one frame to start. The tolerance is tight enough that the sample must fall on
  // the turning point itself, with the way back not yet begun.
  world.Step();
  EXPECT_NEAR(rt->anchoredPosition.y, 100.0f, 1e-3f);
  Wait(0.5f);
  world.Step(2);
  EXPECT_NEAR(rt->anchoredPosition.y, 0.0f, 1e-3f);
}

TEST_F(TweenComponentsTest, ASpinWaitsItsDelayTwiceAndAReEnableStartsAgainFromRest) {
  engine::GameObject* element = Element("wheel");
  TweenAnim* spin = nullptr;
  {
    engine::BuildScope scope;
    spin = element->AddComponent<TweenAnim>();
    spin->_tweenType = TweenAnim::TweenType::RotationLoop;
    spin->_rotationVector = {0.0f, 0.0f, 90.0f};
    spin->_rotationDuration = 1.0f;
    // The delay is served twice before the first turn, so the spin begins at 1 + 1 = 2 s.
    spin->delay = 1.0f;
  }
  // A delay served once would have had the wheel turning for 0.9 s by now.
  Wait(1.9f);
  EXPECT_NEAR(element->transform()->localEulerAngles().z, 0.0f, 1e-3f) << "not yet at 1.9 s";
  // Now at 2.5 s, half way through the first one-second turn. Asking for just over 1 degree keeps
  // the check free of the easing.
  Wait(0.6f);
  EXPECT_GT(element->transform()->localEulerAngles().z, 1.0f) << "turning after 2 s";

  element->SetActive(false);
  element->SetActive(true);
  // Read after the re-enable and taken as found, because the check is that the wheel stands still
  // for another 1.9 s, whatever angle it stopped at.
  const float stopped = element->transform()->localEulerAngles().z;
  Wait(1.9f);
  EXPECT_NEAR(element->transform()->localEulerAngles().z, stopped, 1e-3f) << "a new enable kills it and waits again";
}

TEST_F(TweenComponentsTest, ReEnablingALoopInTheMiddleRestartsItFromItsRestPose) {
  engine::GameObject* element = Element("badge");
  {
    engine::BuildScope scope;
    auto* loop = element->AddComponent<TweenAnim>();
    loop->_tweenType = TweenAnim::TweenType::MovementLoop;
    loop->_dirMovement = {50.0f, 0.0f, 0.0f};
    loop->_moveDuration = 1.0f;
    loop->_scaleMultiplier = 2.0f;
    loop->_scaleDuration = 1.0f;
    loop->_loopType = engine::LoopType::Yoyo;
  }
  Wait(0.5f);
  // Makes sure the loop has really left its rest pose; otherwise the checks after the re-enable
  // would pass without proving anything.
  ASSERT_GT(element->rectTransform()->anchoredPosition.x, 10.0f);
  element->SetActive(false);
  element->SetActive(true);
  // No frame runs after SetActive, so the rest pose must be restored by the switch itself. A loop
  // restarted from where it stood would shift its home a little further with each enable.
  EXPECT_EQ(element->rectTransform()->anchoredPosition, glm::vec2(0.0f));
  EXPECT_EQ(element->transform()->localScale(), glm::vec3(1.0f));
}

TEST_F(TweenComponentsTest, AfterTheMoneyChoiceOnlyActiveElementsAnimateFromTheirStartScale) {
  engine::GameObject* shown = Element("continue");
  engine::GameObject* hidden = Element("other");
  auto setUp = [](engine::GameObject* element) {
    engine::BuildScope scope;
    // Zero differs from the start scale of 0.5, which shows whether the component touches the
    // scale before the choice is made.
    element->transform()->localScale(glm::vec3(0.0f));
    auto* pop = element->AddComponent<TweenAnimAfterMatching>();
    pop->_startAnimScale = {0.5f, 0.5f, 1.0f};
    pop->_scaleMultiplier = 2.0f;
    pop->_scaleDuration = 0.25f;
  };
  setUp(shown);
  setUp(hidden);
  hidden->SetActive(false);
  // 30 frames are twice the 0.25 s animation, so one that started too early would be plainly
  // visible by now.
  world.Step(30);
  EXPECT_EQ(shown->transform()->localScale(), glm::vec3(0.0f)) << "nothing before the choice";

  // One static call reaches both elements; whether the object is active decides who animates.
  ResultUI::OnFinishedMatching();
  world.Step(20);
  EXPECT_NEAR(shown->transform()->localScale().x, 1.0f, 1e-3f) << "0.5 x 2";
  EXPECT_EQ(hidden->transform()->localScale(), glm::vec3(0.0f)) << "an inactive element ignores it";

  hidden->SetActive(true);
  ResultUI::OnFinishedMatching();
  // 3 of the 15 frames: the scale is still on its way from 0.5 to 1, so a final 1 can only come
  // from the disable completing the tween. Killing it instead would leave the element part grown.
  world.Step(3);
  hidden->SetActive(false);
  EXPECT_NEAR(hidden->transform()->localScale().x, 1.0f, 1e-3f) << "disabling completes it at once";
}

TEST_F(TweenComponentsTest, ABlockedSequenceWaitsAndAScriptControlledOneStartsOnlyWhenAsked) {
  auto grow = [] {
    TweenAppendSequence::Animations a;
    a.changeVector = {2.0f, 2.0f, 1.0f};
    a.duration = 0.5f;
    return a;
  };
  engine::GameObject* blockedObject = Element("blocked");
  engine::GameObject* scriptedObject = Element("scripted");
  TweenAppendSequence *blocked = nullptr, *scripted = nullptr;
  {
    engine::BuildScope scope;
    blocked = blockedObject->AddComponent<TweenAppendSequence>();
    // The braces nest as a list of groups, each holding its own list of animations; here one group
    // with one animation.
    blocked->_animationsSequence = {{{grow()}}};
    blocked->_blockAnim = true;
    scripted = scriptedObject->AddComponent<TweenAppendSequence>();
    scripted->_animationsSequence = {{{grow()}}};
    scripted->controlableByScript = true;
  }
  world.Step(10);
  EXPECT_FALSE(blocked->playing());
  EXPECT_FALSE(scripted->playing()) << "enabling does not start a script-controlled one";

  // No frame is stepped before the check, unlike the enable path below, which starts a frame
  // later.
  scripted->PlayAnim();
  EXPECT_TRUE(scripted->playing()) << "at once";
  blocked->_blockAnim = false;
  // The object was active all along, so OnEnable is called by hand, after the block is lifted, to
  // make the component look at the flag again.
  blocked->OnEnable();
  EXPECT_FALSE(blocked->playing());
  world.Step();
  EXPECT_TRUE(blocked->playing()) << "one frame later";
}

TEST_F(TweenComponentsTest, ASequencePlaysItsGroupsTogetherFadesImagesAndSkipsFadesOnPlainObjects) {
  engine::GameObject* element = Element("title");
  // Has no Image and no canvas above it, so the fade finds nothing to colour and must be skipped
  // without stopping the move beside it.
  engine::GameObject* plain = engine::GameObject::Create("plain");
  TweenAppendSequence::Animations scale;
  scale.changeVector = {1.5f, 1.5f, 1.0f};
  scale.duration = 0.5f;
  TweenAppendSequence::Animations fade;
  fade.animType = TweenAppendSequence::AnimTypes::color;
  fade.startColor = engine::Color::clear();
  fade.endColor = engine::Color::white();
  fade.duration = 0.5f;
  // The groups run side by side, not one after another, so the fade follows the scale only because
  // its delay equals the scale's duration.
  fade.delay = 0.5f;  // after the scale
  TweenAppendSequence::Animations move;
  move.animType = TweenAppendSequence::AnimTypes::movement;
  move.changeVector = {0.0f, 3.0f, 0.0f};
  move.duration = 0.5f;
  {
    engine::BuildScope scope;
    // Two groups of one animation for the title, but one group of two for the plain object, so
    // both ways of running together are covered.
    element->AddComponent<TweenAppendSequence>()->_animationsSequence = {{{scale}}, {{fade}}};
    plain->AddComponent<TweenAppendSequence>()->_animationsSequence = {{{fade, move}}};
  }
  auto* image = element->GetComponent<engine::Image>();
  world.Step(2);
  EXPECT_EQ(image->color.a, 0.0f) << "the fade starts from its start colour at once";
  // 32 frames in all: the scale ended at 30 and the fade is at most 2 of its 30 frames in, about
  // 0.07 if linear, hence the bound of 0.1.
  Wait(0.5f);
  EXPECT_NEAR(element->transform()->localScale().x, 1.5f, 1e-3f);
  EXPECT_LT(image->color.a, 0.1f) << "the fade waits its delay";
  // 65 frames are about 1.08 s, past the fade's end at 0.5 + 0.5 = 1 s.
  Wait(0.55f);
  EXPECT_NEAR(image->color.a, 1.0f, 1e-3f);
  EXPECT_NEAR(plain->transform()->localPosition().y, 3.0f, 1e-3f) << "a plain object moves its local position";
  // Catches an error logged for the fade on the plain object, which the value checks alone would
  // miss.
  EXPECT_TRUE(world.NoErrors());
}

TEST_F(TweenComponentsTest, ANumberAnimationPlaysBackwardsWhenReversedAndFollowsACurveFromItsAsset) {
  NumberAnimation animation;
  animation.beginValue = 0.0f;
  animation.endValue = 1.0f;
  animation.duration = 0.5f;
  std::vector<float> values;
  engine::GameObject* owner = engine::GameObject::Create("owner");
  bool done = false;
  // The last argument reverses the play, so the values run from endValue down to beginValue; the
  // callback before it reports the end.
  animation.Play([&](float v) { values.push_back(v); }, owner, [&] { done = true; }, true);
  Wait(0.6f);
  ASSERT_FALSE(values.empty());
  EXPECT_FLOAT_EQ(values.front(), 1.0f);
  EXPECT_FLOAT_EQ(values.back(), 0.0f);
  // Reading the list from its back turns a falling row into a rising one. Equal neighbours are
  // allowed, so a value repeated at either end does no harm.
  EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend())) << "down all the way";
  EXPECT_TRUE(done);

  // An overshoot no preset has, straight from the asset.
  const NumberAnimationData data = engine::Json::parse(R"({"duration": 1, "beginValue": 0, "endValue": 100,
      "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 3}, {"time": 0.5, "value": 1.25},
                         {"time": 1, "value": 1}]}})")
                                       .get<NumberAnimationData>();
  // The curve gives a share of the way from begin to end and may pass 1: at half time 0 + 1.25 x
  // (100 - 0) = 125.
  const NumberAnimation fromAsset = NumberAnimation::FromData(data);
  float shown = 0.0f;
  fromAsset.Play([&](float v) { shown = v; }, owner);
  world.Step(1);
  Wait(0.5f);
  EXPECT_NEAR(shown, 125.0f, 0.5f) << "past the end half way";
  // 1.05 s in all, past the duration of 1 s, so the value rests on the last key: 1 x 100.
  Wait(0.55f);
  EXPECT_NEAR(shown, 100.0f, 1e-3f);

  NumberAnimation copy;
  // Set before the copy, so that SetupData has a flag it could overwrite.
  copy.loop = true;
  copy.SetupData(fromAsset);
  EXPECT_EQ(copy.curve, fromAsset.curve);
  EXPECT_TRUE(copy.loop) << "the loop settings are not copied";
}

TEST_F(TweenComponentsTest, ARandomSpeedIsDrawnBetweenItsBoundsWhenItStarts) {
  // Fixed seeds give varied draws that are the same in each run, so a failing bound can be
  // repeated.
  for (int seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(static_cast<uint32_t>(seed));
    engine::GameObject* object = engine::GameObject::Create("bobbing");
    auto* animator = object->AddComponent<engine::Animator>();
    // The animator is assigned before the step, because the speed is drawn and written to it when
    // the component starts in that frame.
    object->AddComponent<RandomizeSpeed>()->_animator = animator;
    world.Step();
    const float speed = animator->GetFloat("Speed");
    EXPECT_GE(speed, RandomizeSpeed::kMinSpeed);
    EXPECT_LE(speed, RandomizeSpeed::kMaxSpeed);
  }
}

}  // namespace
