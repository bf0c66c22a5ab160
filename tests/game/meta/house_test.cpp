// The turning house: its see-through walls, the camera rig between the overview and a build
// place, the picture kept while nothing moves, and the level's light switched off meanwhile.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.h"
#include "engine/graphics/light.h"
#include "game/framework/scene_controller.h"
#include "game/meta/camera_rotation_around.h"
#include "game/meta/house_rotation.h"
#include "game/meta/light_disable.h"
#include "game/meta/walls_controll.h"
#include "tests/game/meta/meta_fixture.h"

namespace {

using meta_test::MetaTest;

class HouseTest : public MetaTest {
 protected:
  static HouseRotation& house() { return *engine::FindObjectOfType<HouseRotation>(); }
  static WallsControll& walls() { return *engine::FindObjectOfType<WallsControll>(); }
  static engine::Camera& camera() { return *CameraRotationAround::cameraRotationAround->_camera; }
  // Which wall pieces show, in the order of the walls' list.
  static std::vector<bool> WallsShown() {
    std::vector<bool> shown;
    for (const auto& wall : walls()._walls) shown.push_back(wall->gameObject()->activeSelf());
    return shown;
  }
  static float Yaw() { return house().transform()->eulerAngles().y; }
  // Degrees turned between two yaws, the short way.
  static float Turned(float from, float to) {
    float d = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return std::fabs(d);
  }
};

TEST_F(HouseTest, TheWallsBetweenTheCameraAndTheRoomAreHiddenWhicheverWayTheHouseFaces) {
  OpenBarbershop();
  const auto at = [&](float yaw) {
    house().ResetRot();
    house().transform()->rotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
    walls().ApplyWalls();
    return WallsShown();
  };
  // Pieces: back left, back right, front left, front right, left front, left back, right front, right back.
  EXPECT_EQ(at(0.0f), (std::vector<bool>{true, true, false, false, false, true, false, true}));
  EXPECT_EQ(at(180.0f), (std::vector<bool>{false, false, true, true, true, false, true, false}))
      << "turned round, the other side is near";
  const auto quarter = at(90.0f);
  EXPECT_EQ(std::count(quarter.begin(), quarter.end(), false), 4) << "a quarter turn: again one wall and two halves";
}

TEST_F(HouseTest, TheHouseTurnsAWholeTurnPerDurationFromWhereverItStopped) {
  OpenBarbershop();
  ASSERT_TRUE(house().IsRotating());
  const float perSecond = 360.0f / house()._duration;
  float before = Yaw();
  world.StepSeconds(1.0f);
  EXPECT_NEAR(Turned(before, Yaw()), perSecond, 0.5f);

  // Stopped near the end of a turn, then turning again: the same speed, not the rest of the turn.
  CameraRotationAround::cameraRotationAround->GoTo(builder().PlaceOf(UpgradeType::mirror)->GetCameraRoot());
  house().transform()->rotation(glm::angleAxis(glm::radians(-10.0f), glm::vec3(0, 1, 0)));
  house().SetBaseValue();
  CameraRotationAround::cameraRotationAround->ResetCamera();
  before = Yaw();
  world.StepSeconds(1.0f);
  EXPECT_NEAR(Turned(before, Yaw()), perSecond, 0.5f);
}

TEST_F(HouseTest, AtABuildPlaceTheHouseStandsStillWithEveryWallAndThePictureIsKeptUntilItMovesAgain) {
  OpenBarbershop();
  const glm::vec3 overview = camera().transform()->position();
  ASSERT_TRUE(Press("UpgradeButton"));
  world.StepSeconds(1.2f);  // the camera's move
  EXPECT_FALSE(house().IsRotating());
  for (bool shown : WallsShown()) EXPECT_TRUE(shown);
  const glm::vec3 place = builder().PlaceOf(UpgradeType::barberChair)->GetCameraRoot()->position();
  EXPECT_LT(glm::distance(camera().transform()->position(), place), 0.01f);

  const int drawn = camera().drawnFrameCount();
  world.Step(30);
  EXPECT_EQ(camera().drawnFrameCount(), drawn) << "nothing moves: the last picture is copied";
  ASSERT_TRUE(Press("UpgradeCard0"));  // a preview appears
  EXPECT_GT(camera().drawnFrameCount(), drawn);

  ASSERT_TRUE(Press("UpgradeExit"));
  EXPECT_EQ(camera().transform()->position(), overview) << "back at the overview";
  EXPECT_TRUE(house().IsRotating());
}

TEST_F(HouseTest, TheLevelsLightGoesOffTwoFramesAfterTheBarbershopOpensAndBackTwoFramesAfterItCloses) {
  auto* light = engine::GameObject::Create("Light");
  light->AddComponent<engine::Light>();
  auto* disable = engine::GameObject::Create("LightDisable")->AddComponent<LightDisable>();
  disable->_Light = light;
  world.Step();
  SceneController::metaOpen = true;
  world.Step(2);
  EXPECT_TRUE(light->activeSelf()) << "not before two frames";
  world.Step();
  EXPECT_FALSE(light->activeSelf());
  EXPECT_EQ(engine::Light::EnabledCount(), 0);
  SceneController::metaOpen = false;
  world.Step(2);
  EXPECT_FALSE(light->activeSelf());
  world.Step();
  EXPECT_TRUE(light->activeSelf());
}

}  // namespace
