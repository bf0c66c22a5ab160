// Blend shapes: weights deform the drawn vertices and the baked mesh.
#include <gtest/gtest.h>

#include "engine/graphics/skinned_mesh_renderer.h"
#include "tests/engine/graphics/graphics_fixture.h"
#include "tests/support/test_world.h"

using namespace engine;
using namespace graphics_test;

namespace {

// A 2 x 2 quad centred on the origin whose "Wide" shape moves its right edge 4 units right.
std::shared_ptr<Mesh> WideningQuad() {
  auto mesh = Mesh::Quad(2.0f, 2.0f);
  // Deltas follow the vertex order, and the second and third vertices are the right edge: at full
  // weight its x goes from 1 to 5.
  BlendShape wide{"Wide", {{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {0, 0, 0}}};
  mesh->blendShapes.push_back(wide);
  return mesh;
}

SkinnedMeshRenderer* SkinnedQuad() {
  auto* go = GameObject::Create("Skinned");
  auto* renderer = go->AddComponent<SkinnedMeshRenderer>();
  renderer->sharedMesh(WideningQuad());
  // A single red texel keeps the quad one colour however far it is stretched.
  renderer->material()->mainTexture(SolidTexture(1, 1, Red()));
  return renderer;
}

}  // namespace

TEST(SkinnedMeshRenderer, WeightsMoveTheBakedVertices) {
  testing_support::TestWorld world;
  SkinnedMeshRenderer* skinned = SkinnedQuad();
  const int wide = skinned->sharedMesh()->GetBlendShapeIndex("Wide");
  struct Case {
    float weight;
    float rightEdge;
  };
  // The right edge is 1 + 4 * weight / 100, so 50 gives 3. A weight of 250 counts as 100 and gives
  // 5; -10 counts as 0 and gives 1.
  for (Case c : {Case{0.0f, 1.0f}, Case{50.0f, 3.0f}, Case{100.0f, 5.0f}, Case{250.0f, 5.0f}, Case{-10.0f, 1.0f}}) {
    skinned->SetBlendShapeWeight(wide, c.weight);
    Mesh baked;
    skinned->BakeMesh(baked);
    EXPECT_EQ(baked.vertices[1].x, c.rightEdge) << "weight " << c.weight;
    EXPECT_EQ(baked.vertices[0].x, -1.0f);
    // The deformation is already in the vertices, so the baked mesh carries no shapes that could
    // apply it twice.
    EXPECT_TRUE(baked.blendShapes.empty());
  }
  // The last case set -10, so reading 0 shows that the reported weight is clamped as well.
  EXPECT_EQ(skinned->GetBlendShapeWeight(wide), 0.0f) << "weights clamp to 0..100";
}

TEST(SkinnedMeshRenderer, WeightsMoveTheDrawnPixels) {
  testing_support::TestWorld world;
  Camera* camera = TargetCamera();
  SkinnedMeshRenderer* skinned = SkinnedQuad();  // pixels [15, 17) x [15, 17) at weight 0
  for (float weight : {0.0f, 100.0f}) {
    skinned->SetBlendShapeWeight(0, weight);
    camera->Render();
    // The centre is at pixel 16, so the right edge at 1 or 5 units ends the block at 17 or 21.
    const int right = weight == 0.0f ? 17 : 21;
    EXPECT_TRUE(PixelsMatch(*camera->targetTexture()->Snapshot(),
                            [&](int x, int y) { return InBlock(x, y, 15, 15, right - 15, 2) ? Red() : White(); }))
        << "weight " << weight;
  }
}

TEST(SkinnedMeshRenderer, UnknownBlendShapeIndexIsAWarningNotACrash) {
  testing_support::TestWorld world;
  SkinnedMeshRenderer* skinned = SkinnedQuad();
  // The mesh has one shape, so 0 is the only valid index.
  skinned->SetBlendShapeWeight(3, 50.0f);
  EXPECT_EQ(skinned->GetBlendShapeWeight(3), 0.0f);
  EXPECT_TRUE(world.log().Contains("no blend shape 3"));
}

TEST(SkinnedMeshRenderer, DeformedVerticesFollowAnnouncedEditsOfTheSharedMesh) {
  testing_support::TestWorld world;
  SkinnedMeshRenderer* skinned = SkinnedQuad();
  // A reference to the mesh the renderer uses, so the edits below reach it without setting the
  // mesh again.
  Mesh& mesh = *skinned->sharedMesh();
  skinned->SetBlendShapeWeight(0, 50.0f);
  EXPECT_EQ(skinned->bounds().max.x, 3.0f);  // the right edge at 1 + 4 * 0.5
  mesh.vertices[1].x = mesh.vertices[2].x = 2.0f;
  // The fields are edited in place, so this call announces the change. The edge is then at 2 + 4 *
  // 0.5 = 4, and after the shape edit at 2 + 8 * 0.5 = 6.
  mesh.MarkModified();
  EXPECT_EQ(skinned->bounds().max.x, 4.0f) << "an edited vertex";
  mesh.blendShapes[0].deltaVertices[1].x = mesh.blendShapes[0].deltaVertices[2].x = 8.0f;
  mesh.MarkModified();
  EXPECT_EQ(skinned->bounds().max.x, 6.0f) << "an edited blend shape";
}

TEST(SkinnedMeshRenderer, BakingIntoAUsedMeshReplacesItWhole) {
  testing_support::TestWorld world;
  SkinnedMeshRenderer* skinned = SkinnedQuad();
  skinned->sharedMesh()->normals.assign(4, {0, 0, -1});
  Mesh baked = *Mesh::Quad(40.0f, 40.0f);
  baked.normals.assign(4, {1, 0, 0});
  // Asks for the bounds before baking, so a value kept from the old quad would show below as 20
  // instead of 5.
  EXPECT_EQ(baked.bounds().max.x, 20.0f);
  skinned->SetBlendShapeWeight(0, 100.0f);
  skinned->BakeMesh(baked);
  EXPECT_EQ(baked.bounds().max.x, 5.0f) << "the baked mesh's bounds, not the old ones";
  // The shape holds only vertex deltas, so the normals come through unchanged.
  EXPECT_EQ(baked.normals, skinned->sharedMesh()->normals);
}
