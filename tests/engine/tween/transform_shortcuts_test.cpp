// The shortcuts animate the right property of the right space, and rotations pick their way.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "tests/engine/tween/tween_fixture.h"

using namespace engine;

namespace {

using tween_test::TweenTest;

TEST_F(TweenTest, ShortcutsMoveScaleAndAnchorTheirObject) {
  GameObject* parent = GameObject::Create("chair");
  parent->transform()->localPosition({10, 0, 0});
  GameObject* child = GameObject::Create("customer", parent->transform());
  GameObject* panel = GameObject::CreateUI("panel");
  Tweens::Move(child->transform(), {12, 1, 0}, 0.5f);
  Tweens::Scale(child->transform(), 2.0f, 0.5f);
  Tween slide = Tweens::AnchorPos(panel->rectTransform(), {0, -300}, 0.5f);
  EXPECT_TRUE(Tweens::IsTweening(panel->rectTransform())) << "the shortcut targets its object";
  PlayTo(0.5);
  // World (12, 1, 0) less the parent's (10, 0, 0) is local (2, 1, 0); the parent is neither turned
  // nor scaled, so a subtraction is enough.
  EXPECT_EQ(child->transform()->localPosition(), glm::vec3(2, 1, 0)) << "Move is in world space";
  EXPECT_EQ(child->transform()->localScale(), glm::vec3(2));
  EXPECT_EQ(panel->rectTransform()->anchoredPosition, glm::vec2(0, -300));
  EXPECT_FALSE(slide.IsActive());

  // A null object yields an inactive handle and a log entry instead of a crash, so callers can
  // still chain on the result.
  EXPECT_FALSE(Tweens::Move(nullptr, {1, 1, 1}, 1).IsActive());
  EXPECT_TRUE(tw_.log().Contains("Tweens::Move needs an object"));
}

TEST_F(TweenTest, RotationsTakeTheShortWayUnlessToldToSpin) {
  Transform* wheel = GameObject::Create("wheel")->transform();
  Transform* needle = GameObject::Create("needle")->transform();
  // 20 degrees from its goal one way round, 340 the other.
  needle->localEulerAngles({0, 0, 350});
  // 350 -> 10 passes through 0, not through 180.
  Tweens::LocalRotate(needle, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
  // 720 means two turns; the short way would not turn at all.
  Tweens::Rotate(wheel, {0, 0, 720}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  PlayTo(0.5);
  // The remainder folds angles into -180..180, so 359.99 and 0.01 both count as close to 0.
  EXPECT_NEAR(std::remainder(needle->localEulerAngles().z, 360.0f), 0.0f, 0.01f);
  // Sampled here because at half time the wheel has made one full turn and would look as if it had
  // never moved. At 0.75 it is at 540 degrees, which folds to 180 or -180, hence the abs.
  PlayTo(0.75);
  EXPECT_NEAR(std::abs(std::remainder(wheel->eulerAngles().z, 360.0f)), 180.0f, 0.01f) << "1.5 turns in";
  PlayTo(1.0);
  EXPECT_NEAR(needle->localEulerAngles().z, 10.0f, 0.01f);
}

}  // namespace
