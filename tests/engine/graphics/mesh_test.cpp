// A mesh's version moves with every announced edit and with every copy or move, so what is worked
// out from a mesh (its bounds here) is reused while the mesh is unchanged and never serves another.
#include "engine/graphics/mesh.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using engine::Mesh;

TEST(MeshVersion, EveryAnnouncedEditCopyAndMoveTakesANewVersion) {
  struct Versions {
    uint64_t before, after;  // of the mesh the step made or changed
  };
  struct Case {
    const char* what;
    std::function<Versions(Mesh& source)> step;
    bool sourceChanges;
  };
  const Case cases[] = {
      {"announced edit",
       [](Mesh& source) {
         const uint64_t before = source.version();
         source.MarkModified();
         return Versions{before, source.version()};
       },
       true},
      {"copy",
       [](Mesh& source) {
         return Versions{0, Mesh(source).version()};
       },
       false},
      {"copy assignment",
       [](Mesh& source) {
         Mesh target;
         const uint64_t before = target.version();
         target = source;
         return Versions{before, target.version()};
       },
       false},
      {"move",
       [](Mesh& source) {
         return Versions{0, Mesh(std::move(source)).version()};
       },
       true},
      {"move assignment",
       [](Mesh& source) {
         Mesh target;
         const uint64_t before = target.version();
         target = std::move(source);
         return Versions{before, target.version()};
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mesh source = *Mesh::Quad();
    const uint64_t sourceBefore = source.version();
    const Versions made = c.step(source);
    EXPECT_NE(made.after, made.before);
    EXPECT_NE(made.after, sourceBefore) << "no two meshes share a version";
    EXPECT_EQ(source.version() != sourceBefore, c.sourceChanges);
  }
}

TEST(MeshVersion, ReadingLeavesTheVersion) {
  Mesh mesh = *Mesh::Quad();
  mesh.blendShapes.push_back({"Up", {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}}});
  const uint64_t version = mesh.version();
  (void)mesh.bounds();
  (void)mesh.Deformed({50.0f});
  (void)mesh.GetBlendShapeIndex("Up");
  EXPECT_EQ(mesh.version(), version);
}

TEST(MeshBounds, FollowAnnouncedEditsCopiesAndMoves) {
  Mesh mesh = *Mesh::Quad(2.0f, 2.0f);
  EXPECT_EQ(mesh.bounds().max, glm::vec3(1, 1, 0));
  mesh.vertices.push_back({5, 0, -3});
  mesh.MarkModified();
  EXPECT_EQ(mesh.bounds().max, glm::vec3(5, 1, 0));
  EXPECT_EQ(mesh.bounds().min, glm::vec3(-1, -1, -3));

  Mesh copy = mesh;
  copy.vertices.resize(1);  // a copy being filled before its first use needs no announcement
  EXPECT_EQ(copy.bounds().max, glm::vec3(-1, -1, 0));
  EXPECT_EQ(mesh.bounds().max, glm::vec3(5, 1, 0)) << "the source keeps its own";

  Mesh moved = std::move(mesh);
  EXPECT_EQ(moved.bounds().max, glm::vec3(5, 1, 0));
  mesh.vertices.clear();  // a moved-from mesh is reused as a fresh one
  EXPECT_EQ(mesh.bounds().size(), glm::vec3(0.0f)) << "not the bounds it had before the move";
  EXPECT_EQ(Mesh{}.bounds().size(), glm::vec3(0.0f));
}

#ifndef NDEBUG
// Debug builds check cached data against the arrays on every reuse, so a writer that forgot to
// announce its edit shows up in the first test that runs it.
TEST(MeshBoundsDeathTest, AnUnannouncedEditStopsADebugBuildNamingTheMesh) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        Mesh mesh = *Mesh::Quad();
        mesh.name = "Chair";
        (void)mesh.bounds();
        mesh.vertices[0].x = -7.0f;
        (void)mesh.bounds();
      },
      "mesh \"Chair\" was edited in place without MarkModified\\(\\): its cached bounds is stale");
}
#endif

}  // namespace
