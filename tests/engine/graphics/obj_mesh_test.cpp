// OBJ models from the assets folder: faces take their material's colour, z is mirrored so the
// model's outside faces the engine's cameras as their front, and faults name the file.
#include "engine/graphics/obj_mesh.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/resources/resources.h"
#include "tests/engine/graphics/graphics_fixture.h"
#include "tests/engine/graphics/scene3d_fixture.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// A unit cube centred on (0, 0, -5) in the file's right-handed axes: (0, 0, 5) in the engine's, in
// front of a camera at the origin. Its +z face (towards the file's viewer) is red, the rest blue.
constexpr const char* kCube = R"(mtllib Colours.mtl
v -0.5 -0.5 -4.5
v 0.5 -0.5 -4.5
v 0.5 0.5 -4.5
v -0.5 0.5 -4.5
v -0.5 -0.5 -5.5
v 0.5 -0.5 -5.5
v 0.5 0.5 -5.5
v -0.5 0.5 -5.5
usemtl Red
f 1 2 3 4
usemtl Blue
f 6 5 8 7
f 2 6 7 3
f 5 1 4 8
f 4 3 7 8
f 5 6 2 1
)";
constexpr const char* kColours = "newmtl Red\nKd 1 0 0\nnewmtl Blue\nKd 0 0 1\n";

class ObjMeshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "barber-obj-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    root_ = pattern;
    Resources::SetRoot(root_.string());
    Write("Models/Colours.mtl", kColours);
    Write("Models/Cube.obj", kCube);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  void Write(const std::string& relative, const std::string& text) {
    const fs::path file = root_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  testing_support::TestWorld world;
  fs::path root_;
};

TEST_F(ObjMeshTest, FacesAreUnweldedWithTheirColourAndAnOutwardNormalInTheEnginesAxes) {
  auto loaded = ObjMeshes::Load("Models/Cube");
  ASSERT_TRUE(loaded) << loaded.error();
  const Mesh& cube = *loaded.value();
  ASSERT_EQ(cube.triangles.size(), 36u) << "six quads, triangulated";
  ASSERT_EQ(cube.vertices.size(), 36u) << "every corner its own vertex";
  ASSERT_EQ(cube.normals.size(), 36u);
  ASSERT_EQ(cube.colors.size(), 36u);
  EXPECT_EQ(cube.bounds().center(), glm::vec3(0, 0, 5)) << "z mirrored";
  // The file's red face looks towards +z there, so towards the camera (-z) here.
  for (int corner = 0; corner < 6; ++corner) {
    EXPECT_EQ(cube.colors[corner], Color::red());
    EXPECT_EQ(cube.normals[corner], glm::vec3(0, 0, -1));
  }
  for (size_t corner = 6; corner < cube.normals.size(); ++corner) {
    const glm::vec3 outwards = cube.vertices[corner] - glm::vec3(0, 0, 5);
    EXPECT_GT(glm::dot(cube.normals[corner], outwards), 0.0f) << corner;
  }
}

TEST_F(ObjMeshTest, AModelDrawnWithBackFacesCulledShowsItsNearSide) {
  auto loaded = ObjMeshes::Load("Models/Cube");
  ASSERT_TRUE(loaded) << loaded.error();
  scene3d::MeshObject("Cube", loaded.value(), glm::vec3(0.0f), CullMode::Back);
  Camera* camera = scene3d::PerspectiveCamera(32, 32, {0, 0, 0});
  camera->Render();
  EXPECT_EQ(camera->targetTexture()->Snapshot()->GetPixel32(16, 16), graphics_test::Red())
      << "culling the wrong side would show the blue far face";
}

TEST_F(ObjMeshTest, ALoadedModelIsSharedUntilTheCacheIsCleared) {
  auto first = ObjMeshes::Load("Models/Cube");
  auto second = ObjMeshes::Load("Models/Cube");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first.value(), second.value());
  ObjMeshes::ClearCache();
  auto third = ObjMeshes::Load("Models/Cube");
  ASSERT_TRUE(third);
  EXPECT_NE(third.value(), first.value());
}

TEST_F(ObjMeshTest, FaultsAreRefusedWithAMessageNamingTheFile) {
  Write("Models/NoLibrary.obj", "mtllib Missing.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
  Write("Models/BadIndex.obj", "v 0 0 0\nv 1 0 0\nf 1 2 9\n");
  Write("Models/Empty.obj", "v 0 0 0\n");
  struct Case {
    std::string path, mentions;
  };
  for (const Case& c :
       {Case{"Models/Absent", "Absent.obj"}, Case{"Models/NoLibrary", "Missing.mtl"},
        Case{"Models/BadIndex", "BadIndex.obj"}, Case{"Models/Empty", "no faces"}, Case{"../Outside", "Outside"}}) {
    SCOPED_TRACE(c.path);
    auto loaded = ObjMeshes::Load(c.path);
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.error().find(c.mentions), std::string::npos) << loaded.error();
  }
}

}  // namespace
