// A cached group draws the pixels it would draw directly, and draws its picture anew only when
// one of its items changed.
#include "engine/graphics/render_cache.h"

#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "tests/engine/graphics/graphics_fixture.h"
#include "tests/support/test_world.h"

using namespace engine;
using namespace graphics_test;

namespace {

// A group like a head and its face: a skinned, shaded mesh with a half-transparent picture on a
// child drawn over it, a little nearer the camera, beside an uncached sprite.
struct Head {
  GameObject* root = nullptr;
  SkinnedMeshRenderer* skin = nullptr;
  SkinnedMeshRenderer* face = nullptr;
  std::shared_ptr<Texture2D> picture;
};

// The skin and the face share one mesh, so "Wide" is shape 0 on both, but each renderer has its
// own weight and a test must set both to keep them aligned.
Head MakeHead() {
  Head head;
  auto mesh = Mesh::Quad(12.0f, 10.0f);
  mesh->colors = {{1, 0.8f, 0.6f}, {0.9f, 0.7f, 0.5f}, {0.7f, 0.5f, 0.4f}, {0.8f, 0.6f, 0.5f}};
  // One delta per vertex: the second and third form the right edge, so full weight widens the quad
  // from 12 to 15 units.
  mesh->blendShapes.push_back({"Wide", {{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {0, 0, 0}}});
  head.root = GameObject::Create("Head");
  head.root->transform()->position({-3.0f, 1.0f, 0.0f});
  head.skin = head.root->AddComponent<SkinnedMeshRenderer>();
  head.skin->sharedMesh(mesh);
  auto* faceObject = GameObject::Create("Face", head.root->transform());
  faceObject->transform()->localPosition({0.0f, 0.0f, -0.01f});
  head.face = faceObject->AddComponent<SkinnedMeshRenderer>();
  head.face->sharedMesh(mesh);
  head.picture = Texture2D::Create(8, 8);
  // Alpha climbs with x from 0 to 7 * 36 = 252, so the face runs from invisible to nearly opaque
  // and a blending difference shows in the pixels.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      head.picture->SetPixel(x, y, Color32(uint8_t(30 * x), 20, uint8_t(30 * y), uint8_t(x * 36)));
  head.picture->Apply();
  head.face->material()->mainTexture(head.picture);
  // Not a child of the root, so the cache does not cover it; the redraw test finds it by this
  // name.
  SpriteAt(SolidTexture(6, 6, Blue()), {4.0f, -6.0f, 2.0f}, "Beside");
  return head;
}

class RenderCacheTest : public ::testing::Test {
 protected:
  // Renders with and without the cache and says whether every pixel agrees.
  ::testing::AssertionResult SameAsDrawnDirectly(Camera* camera, RenderCache* cache) {
    // Both renders go into the same target, so the cached picture is snapshotted before the direct
    // one replaces it. The cache is left enabled on return.
    camera->Render();
    auto cached = camera->targetTexture()->Snapshot();
    cache->enabled(false);
    camera->Render();
    auto direct = camera->targetTexture()->Snapshot();
    cache->enabled(true);
    return PixelsMatch(*cached, [&](int x, int y) { return direct->GetPixel32(x, y); });
  }
  testing_support::TestWorld world;
};

}  // namespace

TEST_F(RenderCacheTest, TheCachedGroupDrawsThePixelsItWouldDrawDirectly) {
  Head head = MakeHead();
  auto* cache = head.root->AddComponent<RenderCache>();
  Camera* camera = TargetCamera();
  EXPECT_TRUE(SameAsDrawnDirectly(camera, cache));
  // At weight 60 the right edge moves by 3 * 0.6 = 1.8 units, a fraction of a pixel column.
  head.skin->SetBlendShapeWeight(0, 60.0f);
  head.face->SetBlendShapeWeight(0, 60.0f);
  head.root->transform()->position({-2.6f, 0.3f, 0.0f});  // off whole pixels
  EXPECT_TRUE(SameAsDrawnDirectly(camera, cache));
  camera->rect(Rect(0.25f, 0.0f, 0.5f, 1.0f));  // a viewport that cuts the group
  EXPECT_TRUE(SameAsDrawnDirectly(camera, cache));
  camera->rect(Rect(0.0f, 0.0f, 1.0f, 1.0f));
  // The quad is 12 x 10, so its left edge lies at -20.3 and its top at 18.6, while the target ends
  // 16 units from its centre.
  head.root->transform()->position({-14.3f, 13.6f, 0.0f});  // past the target's left and top edges
  EXPECT_TRUE(SameAsDrawnDirectly(camera, cache));
}

TEST_F(RenderCacheTest, ThePictureIsDrawnAnewOnlyWhenAnItemChanged) {
  Head head = MakeHead();
  auto* cache = head.root->AddComponent<RenderCache>();
  Camera* camera = TargetCamera();
  camera->Render();
  // The first render has to draw the picture; the steps below count from there.
  ASSERT_EQ(cache->redrawCount(), 1);

  struct Step {
    const char* what;
    std::function<void()> act;
    bool redraws;
  };
  // The steps build on each other: "the same weight again" expects no redraw only because the step
  // before it already set 40.
  const Step steps[] = {
      {"nothing", [] {}, false},
      {"an object outside the group moves",
       [] {
         GameObject::Find("Beside")->transform()->position({5, -6, 2});
       },
       false},
      {"a blend shape", [&] { head.skin->SetBlendShapeWeight(0, 40.0f); }, true},
      {"the same weight again", [&] { head.skin->SetBlendShapeWeight(0, 40.0f); }, false},
      {"a colour", [&] { head.skin->material()->color(Color(0.9f, 0.9f, 0.9f)); }, true},
      {"the picture's pixels",
       [&] {
         head.picture->SetPixel(0, 0, Red());
         head.picture->Apply();
       },
       true},
      {"the group moves",
       [&] {
         head.root->transform()->position({-3.0f, 2.0f, 0.0f});
       },
       true},
  };
  for (const Step& step : steps) {
    // Taking the difference keeps the redraws of earlier steps out of this one's count.
    const int before = cache->redrawCount();
    step.act();
    camera->Render();
    EXPECT_EQ(cache->redrawCount() - before, step.redraws ? 1 : 0) << step.what;
  }
  EXPECT_TRUE(SameAsDrawnDirectly(camera, cache));

  // The new camera has no picture yet, which accounts for the one redraw. The old camera must then
  // reuse its own; with a single shared picture the count would be 2.
  Camera* other = TargetCamera();
  const int before = cache->redrawCount();
  other->Render();
  camera->Render();
  EXPECT_EQ(cache->redrawCount() - before, 1) << "each camera keeps its own picture";
}

TEST_F(RenderCacheTest, PerspectiveCamerasDrawTheGroupDirectly) {
  Head head = MakeHead();
  auto* cache = head.root->AddComponent<RenderCache>();
  Camera* camera = TargetCamera();
  // Switched before the first render, since an orthographic render would already count one redraw.
  camera->orthographic(false);
  camera->Render();
  EXPECT_EQ(cache->redrawCount(), 0);
}
