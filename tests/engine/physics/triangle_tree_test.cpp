// The triangle tree answers rays exactly as testing every triangle in order does, and the mesh
// collider sees the edits its mesh announces, building one tree per mesh version.
#include "engine/physics/detail/triangle_tree.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/graphics/mesh.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "tests/support/test_world.h"

namespace {

using engine::Mesh;
using engine::detail::RayTriangle;
using engine::detail::TriangleHit;
using engine::detail::TriangleTree;

// What the tree must equal: every triangle in order, the later of equally near ones.
TriangleHit EveryTriangle(const Mesh& mesh, glm::vec3 o, glm::vec3 d, float maxT) {
  TriangleHit best;
  float bestT = maxT;
  const size_t n = mesh.vertices.size();
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    const uint32_t a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
    if (a >= n || b >= n || c >= n) continue;
    float t = 0.0f;
    glm::vec2 w(0.0f);
    if (!RayTriangle(o, d, mesh.vertices[a], mesh.vertices[b], mesh.vertices[c], t, w) || t > bestT) continue;
    bestT = t;
    best = {static_cast<int>(i / 3), t, w};
  }
  return best;
}

// A bumpy sphere of many small triangles, with a copy of some of them (equal hits) and one
// triangle naming a vertex that does not exist.
Mesh Bumpy(int rings, int segments, uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> bump(0.9f, 1.1f);
  Mesh mesh;
  for (int r = 0; r <= rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const float theta = 3.14159265f * static_cast<float>(r) / static_cast<float>(rings);
      const float phi = 6.2831853f * static_cast<float>(s) / static_cast<float>(segments);
      const float radius = bump(random);
      mesh.vertices.push_back(
          radius * glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)));
    }
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const auto at = [&](int rr, int ss) { return static_cast<uint32_t>(rr * segments + (ss % segments)); };
      mesh.triangles.insert(mesh.triangles.end(), {at(r, s), at(r + 1, s), at(r + 1, s + 1)});
      mesh.triangles.insert(mesh.triangles.end(), {at(r, s), at(r + 1, s + 1), at(r, s + 1)});
    }
  const size_t copied = mesh.triangles.size() / 3;
  for (size_t i = 0; i < copied * 3; i += 7 * 3)
    mesh.triangles.insert(mesh.triangles.end(), mesh.triangles.begin() + static_cast<long>(i),
                          mesh.triangles.begin() + static_cast<long>(i) + 3);
  mesh.triangles.insert(mesh.triangles.end(), {0, 1, 999999});
  return mesh;
}

void ExpectSame(const TriangleHit& expected, const TriangleHit& got, const std::string& what) {
  ASSERT_EQ(expected.triangle, got.triangle) << what;
  if (expected.triangle < 0) return;
  EXPECT_EQ(expected.t, got.t) << what;
  EXPECT_EQ(expected.weights, got.weights) << what;
}

TEST(TriangleTree, AnswersEveryRayAsTestingEveryTriangleDoes) {
  const Mesh mesh = Bumpy(24, 32, 7);
  const TriangleTree tree(mesh);
  std::mt19937 random(11);
  std::uniform_real_distribution<float> spread(-1.5f, 1.5f);
  int hits = 0;
  for (int i = 0; i < 2000; ++i) {
    const glm::vec3 o(spread(random), spread(random), spread(random) - 3.0f);
    glm::vec3 d(spread(random), spread(random), 1.0f + spread(random));
    // Some rays run along the axes: their inverse direction has infinities.
    if (i % 5 == 0) d = {0.0f, 0.0f, 1.0f};
    if (i % 5 == 1) d = {0.0f, -1.0f, 0.0f};
    const float maxT = i % 3 == 0 ? 2.5f : engine::Physics::kUnlimited;
    const TriangleHit expected = EveryTriangle(mesh, o, d, maxT);
    hits += expected.triangle >= 0;
    ExpectSame(expected, tree.Nearest(o, d, maxT), "ray " + std::to_string(i));
  }
  EXPECT_GT(hits, 200);  // the rays do meet the mesh
}

TEST(TriangleTree, EqualHitsGoToTheLaterTriangleAndTheLimitIsIncluded) {
  Mesh mesh = *Mesh::Quad(2.0f, 2.0f);
  mesh.triangles.insert(mesh.triangles.end(), {0, 2, 1, 0, 3, 2});  // the quad again
  const TriangleTree tree(mesh);
  const glm::vec3 o(0.3f, 0.2f, -1.0f), d(0.0f, 0.0f, 1.0f);
  ExpectSame(EveryTriangle(mesh, o, d, 10.0f), tree.Nearest(o, d, 10.0f), "far limit");
  EXPECT_GE(tree.Nearest(o, d, 10.0f).triangle, 2);
  EXPECT_GE(tree.Nearest(o, d, 1.0f).triangle, 2) << "a hit exactly at the limit counts";
  EXPECT_LT(tree.Nearest(o, d, 0.999f).triangle, 0);
  EXPECT_LT(TriangleTree(Mesh{}).Nearest(o, d, 10.0f).triangle, 0);
}

TEST(MeshColliderRays, SeeTheEditsTheMeshAnnounces) {
  testing_support::TestWorld world;
  auto mesh = Mesh::Quad(2.0f, 2.0f);
  auto* go = engine::GameObject::Create("quad");
  auto* collider = go->AddComponent<engine::MeshCollider>();
  collider->sharedMesh(mesh);
  const glm::vec3 o(-0.5f, 0.5f, -5.0f), forward(0.0f, 0.0f, 1.0f);
  EXPECT_NEAR(engine::Physics::Raycast(o, forward).distance, 5.0f, 1e-5f);
  EXPECT_EQ(collider->bounds().max.z, 0.0f);
  for (glm::vec3& v : mesh->vertices) v.z += 1.0f;  // pushed back
  mesh->MarkModified();
  EXPECT_NEAR(engine::Physics::Raycast(o, forward).distance, 6.0f, 1e-5f);
  EXPECT_EQ(collider->bounds().max.z, 1.0f) << "the trigger box follows too";
  mesh->triangles.resize(3);  // only the triangle away from the ray is left
  mesh->MarkModified();
  EXPECT_FALSE(engine::Physics::Raycast(o, forward));
}

// The head is one mesh shared by every customer's collider and cast at every frame: its tree is
// built once per version of the mesh, whichever collider casts first, and never for a mere ray.
TEST(MeshColliderRays, BuildOneTreePerMeshVersionSharedByItsColliders) {
  testing_support::TestWorld world;
  const auto mesh = std::make_shared<Mesh>(Bumpy(12, 16, 3));
  const auto builds = [start = TriangleTree::BuildCount()] { return TriangleTree::BuildCount() - start; };
  auto* first = engine::GameObject::Create("first customer");
  first->AddComponent<engine::MeshCollider>()->sharedMesh(mesh);
  const glm::vec3 o(0.1f, 0.2f, -5.0f), forward(0.0f, 0.0f, 1.0f);
  const float before = engine::Physics::Raycast(o, forward).distance;
  for (int frame = 0; frame < 20; ++frame) EXPECT_EQ(engine::Physics::Raycast(o, forward).distance, before);
  EXPECT_EQ(builds(), 1u);

  engine::Destroy(first);
  world.Step();
  auto* next = engine::GameObject::Create("next customer");
  auto* collider = next->AddComponent<engine::MeshCollider>();
  collider->sharedMesh(mesh);
  EXPECT_EQ(engine::Physics::Raycast(o, forward).distance, before);
  EXPECT_EQ(builds(), 1u) << "a new collider of the same unchanged mesh";

  for (glm::vec3& v : mesh->vertices) v.z -= 1.0f;  // pulled forward
  mesh->MarkModified();
  EXPECT_NEAR(engine::Physics::Raycast(o, forward).distance, before - 1.0f, 1e-5f);
  EXPECT_EQ(engine::Physics::Raycast(o, forward).distance, engine::Physics::Raycast(o, forward).distance);
  EXPECT_EQ(builds(), 2u) << "one build for the announced edit";

  collider->sharedMesh(std::make_shared<Mesh>(*mesh));  // a copy is a mesh of its own
  EXPECT_NEAR(engine::Physics::Raycast(o, forward).distance, before - 1.0f, 1e-5f);
  EXPECT_EQ(builds(), 3u);
}

}  // namespace
