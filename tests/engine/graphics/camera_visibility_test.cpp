// Which renderers a camera finds through the renderer index: those enabled on an active object on
// a layer of its mask, following layer changes, enabling and destruction, and drawn in hierarchy
// order when depth and sorting order tie.
#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer_index.h"
#include "tests/engine/graphics/graphics_fixture.h"
#include "tests/support/test_world.h"

using namespace engine;
using namespace graphics_test;

namespace {

constexpr int kOtherLayer = 7;

class CameraVisibilityTest : public ::testing::Test {
 protected:
  Color32 CentrePixel(Camera* camera) {
    camera->Render();
    return camera->targetTexture()->Snapshot()->GetPixel32(17, 17);
  }
  testing_support::TestWorld world;
};

}  // namespace

TEST_F(CameraVisibilityTest, ALayerChangeMovesARendererToTheCamerasOfItsNewLayer) {
  Camera* defaultCamera = TargetCamera();
  defaultCamera->cullingMask(1u << 0);
  Camera* otherCamera = TargetCamera();
  otherCamera->cullingMask(1u << kOtherLayer);
  SpriteRenderer* sprite = SpriteAt(SolidTexture(4, 4, Red()), {0.0f, 0.0f, 0.0f});
  EXPECT_EQ(CentrePixel(defaultCamera), Red());
  EXPECT_EQ(CentrePixel(otherCamera), White());

  sprite->gameObject()->layer(kOtherLayer);
  EXPECT_EQ(CentrePixel(defaultCamera), White()) << "gone from the old layer";
  EXPECT_EQ(CentrePixel(otherCamera), Red()) << "found on the new one";

  sprite->gameObject()->layer(40);  // no mask names it
  EXPECT_EQ(CentrePixel(otherCamera), White());
  EXPECT_EQ(CentrePixel(TargetCamera()), White()) << "not even a camera that draws everything";
}

TEST_F(CameraVisibilityTest, EnablingActivatingAndDestroyingAreFollowed) {
  Camera* camera = TargetCamera();
  auto* parent = GameObject::Create("Parent");
  SpriteRenderer* sprite = SpriteAt(SolidTexture(4, 4, Red()), {0.0f, 0.0f, 0.0f});
  sprite->transform()->SetParent(parent->transform(), true);
  struct Step {
    const char* what;
    std::function<void()> act;
    bool drawn;
  };
  const Step steps[] = {
      {"disabled", [&] { sprite->enabled(false); }, false},
      {"enabled again", [&] { sprite->enabled(true); }, true},
      {"parent deactivated", [&] { parent->SetActive(false); }, false},
      {"parent active again", [&] { parent->SetActive(true); }, true},
      {"destroyed",
       [&] {
         Destroy(sprite->gameObject());
         world.Step();
       },
       false},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(CentrePixel(camera), step.drawn ? Red() : White()) << step.what;
  }
  EXPECT_EQ(RendererIndex::Count(), 0u) << "nothing left listed";
}

TEST_F(CameraVisibilityTest, TiesAreDrawnInHierarchyOrderNotCreationOrder) {
  // Created A, B, then C under A: the hierarchy reads A, C, B, so B is drawn last, on top.
  Camera* camera = TargetCamera();
  SpriteRenderer* a = SpriteAt(SolidTexture(4, 4, Red()), {0.0f, 0.0f, 0.0f}, "A");
  SpriteRenderer* b = SpriteAt(SolidTexture(4, 4, Blue()), {0.0f, 0.0f, 0.0f}, "B");
  SpriteRenderer* c = SpriteAt(SolidTexture(4, 4, Green()), {0.0f, 0.0f, 0.0f}, "C");
  c->transform()->SetParent(a->transform(), true);
  EXPECT_EQ(CentrePixel(camera), Blue());

  b->transform()->SetParent(a->transform(), true);  // A's children: C, B
  EXPECT_EQ(CentrePixel(camera), Blue());
  b->transform()->SetAsFirstSibling();  // A's children: B, C
  EXPECT_EQ(CentrePixel(camera), Green());
  c->transform()->SetParent(nullptr, true);  // a root again: roots keep their creation order
  b->transform()->SetParent(nullptr, true);
  EXPECT_EQ(CentrePixel(camera), Green()) << "roots A, B, C in creation order: C on top";
}
