// Cameras: projection to exact pixels, culling by layer and by depth, back-to-front order, and the
// conversions between world, viewport and screen points.
#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_texture.h"
#include "tests/engine/graphics/graphics_fixture.h"
#include "tests/support/test_world.h"

using namespace engine;
using namespace graphics_test;

namespace {

class CameraTest : public ::testing::Test {
 protected:
  // Lives for the whole test. Tests that loop over cases open a further TestWorld in each round,
  // so the cameras and renderers of one case are not drawn in the next.
  testing_support::TestWorld world;
};

// A textured 4 x 4 quad mesh centred on world (cx, cy) with the picture upright (uv 0,0 lower left).
MeshRenderer* MeshQuadAt(const std::shared_ptr<Texture2D>& texture, glm::vec3 center) {
  auto* go = GameObject::Create("Mesh");
  go->transform()->position(center);
  // The quad reaches 2 units to each side of the object's position, unlike a sprite from SpriteAt,
  // which these tests place by its lower left corner.
  go->AddComponent<MeshFilter>()->sharedMesh(Mesh::Quad(4.0f, 4.0f));
  auto* renderer = go->AddComponent<MeshRenderer>();
  renderer->material()->mainTexture(texture);
  return renderer;
}

}  // namespace

TEST_F(CameraTest, OrthographicCameraDrawsATexturedQuadOnExactPixels) {
  // The same picture through a sprite and through a quad mesh, both covering pixels [8,12) x [12,16).
  struct Case {
    const char* name;
    bool mesh;
  };
  for (Case c : {Case{"sprite", false}, Case{"mesh", true}}) {
    SCOPED_TRACE(c.name);
    testing_support::TestWorld fresh;
    auto picture = PatternTexture(4, 4);
    Camera* camera = TargetCamera();
    // Two positions for the same block: the corner (-8, -4) plus half of 4 gives the centre (-6,
    // -2). With one unit to a pixel and world 0 on pixel 16, the corner falls on pixel (8, 12).
    if (c.mesh)
      MeshQuadAt(picture, {-6.0f, -2.0f, 0.0f});
    else
      SpriteAt(picture, {-8.0f, -4.0f, 0.0f});
    camera->Render();
    // Pixels outside the block are compared with white too, so a picture that spills over by one
    // row or column fails.
    EXPECT_TRUE(PixelsMatch(*camera->targetTexture()->Snapshot(), [&](int x, int y) {
      return InBlock(x, y, 8, 12, 4, 4) ? picture->GetPixel32(x - 8, y - 12) : White();
    }));
  }
}

TEST_F(CameraTest, SpriteFlipsMirrorThePictureAroundThePivot) {
  auto picture = PatternTexture(4, 2);
  Camera* camera = TargetCamera();
  SpriteRenderer* sprite = SpriteAt(picture, {0.0f, 0.0f, 0.0f});
  // Puts the pivot in the middle in place of the helper's corner, so the mirrored picture stays on
  // the same pixels.
  sprite->sprite(Sprite::Create(picture, Rect(0, 0, 4, 2), {0.5f, 0.5f}, 1.0f));  // covers [14,18) x [15,17)
  sprite->flipX(true);
  sprite->flipY(true);
  camera->Render();
  EXPECT_TRUE(PixelsMatch(*camera->targetTexture()->Snapshot(), [&](int x, int y) {
    return InBlock(x, y, 14, 15, 4, 2) ? picture->GetPixel32(3 - (x - 14), 1 - (y - 15)) : White();
  }));
}

TEST_F(CameraTest, CullingMaskHidesTheLayersItLeavesOut) {
  constexpr int kHiddenLayer = 5;
  Camera* camera = TargetCamera();
  SpriteAt(SolidTexture(2, 2, Red()), {-4.0f, 0.0f, 0.0f});                           // layer 0, pixels [12,14)
  SpriteRenderer* hidden = SpriteAt(SolidTexture(2, 2, Blue()), {4.0f, 0.0f, 0.0f});  // pixels [20,22)
  hidden->gameObject()->layer(kHiddenLayer);
  // Bit n of the mask stands for layer n, so clearing bit 5 drops the blue sprite and leaves layer
  // 0 in.
  camera->cullingMask(Camera::kEverything & ~(1u << kHiddenLayer));
  camera->Render();
  auto pixels = camera->targetTexture()->Snapshot();
  EXPECT_EQ(pixels->GetPixel32(12, 16), Red());
  EXPECT_EQ(pixels->GetPixel32(20, 16), White());

  camera->cullingMask(1u << kHiddenLayer);
  camera->Render();
  auto only = camera->targetTexture()->Snapshot();
  EXPECT_EQ(only->GetPixel32(12, 16), White());
  EXPECT_EQ(only->GetPixel32(20, 16), Blue());
}

TEST_F(CameraTest, ItemsOutsideTheNearAndFarPlanesAreNotDrawn) {
  // Camera at z = -10 with near 1 and far 20: view depth = z + 10.
  struct Case {
    float z;
    bool drawn;
  };
  // Both planes count as inside: z = -9 has depth 1 and z = 10 has depth 20. Half a unit beyond
  // either is out, and z = -30 lies 20 behind the camera.
  const Case cases[] = {{-10.0f, false}, {-9.5f, false}, {-9.0f, true},  {0.0f, true},
                        {10.0f, true},   {10.5f, false}, {-30.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sprite at z " << c.z);
    testing_support::TestWorld fresh;
    Camera* camera = TargetCamera(-10.0f);
    camera->nearClipPlane(1.0f);
    camera->farClipPlane(20.0f);
    SpriteAt(SolidTexture(2, 2, Red()), {0.0f, 0.0f, c.z});
    camera->Render();
    EXPECT_EQ(camera->targetTexture()->Snapshot()->GetPixel32(kCenter, kCenter), c.drawn ? Red() : White());
  }
}

TEST_F(CameraTest, NearerSpritesCoverFartherOnesWhateverTheCreationOrder) {
  for (bool nearFirst : {true, false}) {
    SCOPED_TRACE(nearFirst ? "near sprite created first" : "far sprite created first");
    testing_support::TestWorld fresh;
    Camera* camera = TargetCamera();
    // Along x the near sprite covers pixels 16 to 19 and the far one 18 to 21, so 17, 19 and 21
    // read near alone, both, and far alone.
    auto makeNear = [] { SpriteAt(SolidTexture(4, 4, Blue()), {0.0f, 0.0f, 1.0f}, "Near"); };
    auto makeFar = [] { SpriteAt(SolidTexture(4, 4, Red()), {2.0f, 0.0f, 5.0f}, "Far"); };
    if (nearFirst)
      makeNear(), makeFar();
    else
      makeFar(), makeNear();
    camera->Render();
    auto pixels = camera->targetTexture()->Snapshot();
    EXPECT_EQ(pixels->GetPixel32(17, 17), Blue());  // only the near one
    EXPECT_EQ(pixels->GetPixel32(19, 17), Blue());  // overlap
    EXPECT_EQ(pixels->GetPixel32(21, 17), Red());   // only the far one
  }
}

TEST_F(CameraTest, AtEqualDepthSortingOrderThenCreationOrderDecides) {
  Camera* camera = TargetCamera();
  // Same place, same depth and the default sorting order, so only creation order is left to
  // decide.
  SpriteRenderer* first = SpriteAt(SolidTexture(4, 4, Red()), {0.0f, 0.0f, 0.0f}, "First");
  SpriteRenderer* second = SpriteAt(SolidTexture(4, 4, Blue()), {0.0f, 0.0f, 0.0f}, "Second");
  camera->Render();
  EXPECT_EQ(camera->targetTexture()->Snapshot()->GetPixel32(17, 17), Blue()) << "later object draws on top";

  // Now 1 against 0: sorting order outranks creation order. Below, 2 against 1 turns it round
  // again.
  first->sortingOrder(1);
  camera->Render();
  EXPECT_EQ(camera->targetTexture()->Snapshot()->GetPixel32(17, 17), Red()) << "higher sorting order on top";

  second->sortingOrder(2);
  camera->Render();
  EXPECT_EQ(camera->targetTexture()->Snapshot()->GetPixel32(17, 17), Blue());
}

TEST_F(CameraTest, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
  Camera* camera = TargetCamera();
  SpriteRenderer* disabled = SpriteAt(SolidTexture(2, 2, Red()), {-4.0f, 0.0f, 0.0f});
  SpriteRenderer* inactive = SpriteAt(SolidTexture(2, 2, Blue()), {4.0f, 0.0f, 0.0f});
  disabled->enabled(false);
  inactive->gameObject()->SetActive(false);
  camera->Render();
  auto pixels = camera->targetTexture()->Snapshot();
  EXPECT_EQ(pixels->GetPixel32(12, 16), White());
  EXPECT_EQ(pixels->GetPixel32(20, 16), White());
}

TEST_F(CameraTest, ViewportRectLimitsClearingAndDrawing) {
  Camera* camera = TargetCamera();
  // Black differs from the camera's white clear, so pixels the camera has left alone can be told
  // from cleared ones.
  camera->targetTexture()->Clear(Color::black());
  camera->rect(Rect(0.0f, 0.0f, 0.5f, 1.0f));  // left half: pixels x < 16, aspect 0.5
  camera->orthographicSize(16.0f);
  // Half the width in view: world x in [-8, 8] maps onto pixels [0, 16).
  SpriteAt(SolidTexture(16, 2, Red()), {0.0f, 0.0f, 0.0f});  // world x [0, 16): pixels [8, 16) and beyond
  camera->Render();
  auto pixels = camera->targetTexture()->Snapshot();
  EXPECT_EQ(pixels->GetPixel32(4, 4), White());
  EXPECT_EQ(pixels->GetPixel32(8, 16), Red());
  EXPECT_EQ(pixels->GetPixel32(15, 16), Red());
  // The sprite is 16 wide and would reach pixel 23 if it were not cut off at the viewport edge.
  EXPECT_EQ(pixels->GetPixel32(16, 16), Color32(0, 0, 0, 255)) << "nothing outside the viewport";
  EXPECT_EQ(pixels->GetPixel32(20, 4), Color32(0, 0, 0, 255));
}

TEST_F(CameraTest, ClearFlagsOtherThanSolidColorKeepWhatIsThere) {
  for (CameraClearFlags flags : {CameraClearFlags::DepthOnly, CameraClearFlags::Nothing}) {
    Camera* camera = TargetCamera();
    // Green stands for earlier content; a camera that cleared after all would leave white at (3,
    // 3).
    camera->targetTexture()->Clear(Color::green());
    camera->clearFlags(flags);
    camera->Render();
    EXPECT_EQ(camera->targetTexture()->Snapshot()->GetPixel32(3, 3), Green());
  }
}

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWays) {
  Camera* camera = TargetCamera();  // at z = -10
  // z carries the depth in front of the camera, 0 - (-10) = 10, and not a screen measure; the way
  // back needs it to choose a point along the ray.
  EXPECT_EQ(camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f}), glm::vec3(16.0f, 16.0f, 10.0f));
  EXPECT_EQ(camera->WorldToScreenPoint({-16.0f, 16.0f, 5.0f}), glm::vec3(0.0f, 32.0f, 15.0f));
  // (8 + 16) / 32 = 0.75 and (-8 + 16) / 32 = 0.25; viewport points run from 0 to 1 while z stays
  // in world units.
  EXPECT_EQ(camera->WorldToViewportPoint({8.0f, -8.0f, 0.0f}), glm::vec3(0.75f, 0.25f, 10.0f));

  camera->orthographic(false);
  camera->fieldOfView(90.0f);  // half height = distance
  glm::vec3 top = camera->WorldToScreenPoint({0.0f, 10.0f, 0.0f});
  EXPECT_NEAR(top.y, 32.0f, 1e-4f);
  EXPECT_NEAR(top.z, 10.0f, 1e-4f);

  for (bool ortho : {true, false}) {
    camera->orthographic(ortho);
    // A turn about all three axes mixes the coordinates, so a swapped axis or sign in one
    // direction only shows up in the round trip.
    camera->transform()->eulerAngles({10.0f, 20.0f, 30.0f});
    const glm::vec3 world{1.5f, -2.0f, 4.0f};
    glm::vec3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
    EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-4f) << (ortho ? "orthographic" : "perspective");
    back = camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world));
    EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-4f);
  }

  // The view follows every move of the camera, also one through a parent.
  GameObject* rig = GameObject::Create("rig");
  camera->transform()->SetParent(rig->transform(), false);
  camera->orthographic(true);
  // Undoes the turn from the loop; SetParent with false kept the local values, turn included.
  camera->transform()->localEulerAngles(glm::vec3(0.0f));
  camera->transform()->localPosition({0.0f, 0.0f, -10.0f});
  EXPECT_EQ(camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f}), glm::vec3(16.0f, 16.0f, 10.0f));
  // Only the rig moves. A view kept from before would still put world x = 2 at pixel 18 instead of
  // 16.
  rig->transform()->localPosition({2.0f, 0.0f, 0.0f});
  EXPECT_EQ(camera->WorldToScreenPoint({2.0f, 0.0f, 0.0f}), glm::vec3(16.0f, 16.0f, 10.0f));
  EXPECT_EQ(camera->ScreenToWorldPoint({16.0f, 16.0f, 10.0f}), glm::vec3(2.0f, 0.0f, 0.0f));
}

TEST_F(CameraTest, PerspectiveCameraShrinksFartherSprites) {
  Camera* camera = TargetCamera(-16.0f);
  camera->orthographic(false);
  camera->fieldOfView(90.0f);                                // at distance 16 a unit is a pixel; at 32, half a pixel
  // Seen from depth 32, the 8 units cover 4 pixels; pixel 21 below would be red if no shrinking
  // took place.
  SpriteAt(SolidTexture(8, 8, Red()), {0.0f, 0.0f, 16.0f});  // depth 32: pixels [16, 20)
  camera->Render();
  auto pixels = camera->targetTexture()->Snapshot();
  EXPECT_EQ(pixels->GetPixel32(17, 17), Red());
  EXPECT_EQ(pixels->GetPixel32(19, 19), Red());
  EXPECT_EQ(pixels->GetPixel32(21, 17), White());
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledCameraTaggedMainCamera) {
  // The order of creation rules out easy wrong answers: the first camera has no tag and the first
  // tagged one is disabled.
  Camera* untagged = TargetCamera();
  Camera* disabled = TargetCamera();
  disabled->gameObject()->tag(Camera::kMainCameraTag);
  disabled->enabled(false);
  Camera* tagged = TargetCamera();
  tagged->gameObject()->tag(Camera::kMainCameraTag);
  EXPECT_EQ(Camera::main(), tagged);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{untagged, tagged}));
}
