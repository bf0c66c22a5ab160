// Perspective cameras draw 3D: surfaces hide each other by depth pixel by pixel, triangles are cut
// at the near plane instead of dropped, back faces are culled where a material asks, and
// see-through surfaces blend over whatever lies behind them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/graphics/texture2d.h"
#include "tests/engine/graphics/graphics_fixture.h"
#include "tests/engine/graphics/scene3d_fixture.h"
#include "tests/support/test_world.h"

using namespace engine;
using namespace graphics_test;
using namespace scene3d;

namespace {

constexpr int kSize = 64;
constexpr int kMiddle = kSize / 2;
const Color kRed = Color::red(), kGreen = Color::green(), kBlue = Color::blue();
const Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

class PerspectiveTest : public ::testing::Test {
 protected:
  Color32 Pixel(Camera* camera, int x, int y) {
    camera->Render();
    return camera->targetTexture()->Snapshot()->GetPixel32(x, y);
  }
  testing_support::TestWorld world;
};

// A flat square of `size` facing the camera (which looks along +z) at depth z, in one colour.
MeshRenderer* Square(const std::string& name, float z, float size, const Color& color, glm::vec2 at = {0, 0}) {
  auto mesh = std::make_shared<Mesh>();
  AddPanel(*mesh, glm::vec3(0.0f), {size * 0.5f, 0, 0}, {0, size * 0.5f, 0}, color);
  return MeshObject(name, mesh, {at.x, at.y, z});
}

}  // namespace

TEST_F(PerspectiveTest, ABoxShowsItsNearFaceWhicheverFaceComesLastInTheMesh) {
  // The box's far face (+z, blue) comes first in the mesh and its near face (-z, red) second;
  // swapped, the far face comes last. Either way the camera in front sees the red face.
  for (bool farLast : {false, true}) {
    SCOPED_TRACE(farLast ? "far face last" : "far face first");
    testing_support::TestWorld fresh;
    const Color faces[6] = {kBlue, kRed, kGreen, kGreen, kGreen, kGreen};
    auto box = Box({2, 2, 2}, faces, /*shade=*/false);
    if (farLast) std::rotate(box->triangles.begin(), box->triangles.begin() + 6, box->triangles.begin() + 12);
    MeshObject("Box", box, {0, 0, 5});
    Camera* camera = PerspectiveCamera(kSize, kSize, {0, 0, 0});
    EXPECT_EQ(Pixel(camera, kMiddle, kMiddle), Red());
  }
}

TEST_F(PerspectiveTest, AFloorStartingBehindTheCameraIsCutAtTheNearPlane) {
  // A floor of 10 x 20 units, and one reaching far to either side past a very near plane (its
  // corners cut there would land millions of pixels away without the guard band).
  struct Case {
    float halfWidth, near;
  };
  for (const Case& c : {Case{5.0f, 0.1f}, Case{1.0e5f, 1.0e-4f}}) {
    SCOPED_TRACE(c.halfWidth);
    testing_support::TestWorld fresh;
    auto floor = std::make_shared<Mesh>();
    AddPanel(*floor, {0, 0, 0}, {c.halfWidth, 0, 0}, {0, 0, 10}, kGrey);  // facing up, z from -10 to 10
    MeshObject("Floor", floor, {0, -1, 0});
    Camera* camera = PerspectiveCamera(kSize, kSize, {0, 0, 0});
    camera->nearClipPlane(c.near);
    EXPECT_EQ(Pixel(camera, kMiddle, 1), kGrey.ToColor32()) << "the floor just in front of the camera";
    EXPECT_EQ(Pixel(camera, 1, 1), kGrey.ToColor32());
    EXPECT_EQ(Pixel(camera, kMiddle, kSize - 2), White()) << "above the horizon";
  }
}

TEST_F(PerspectiveTest, SurfacesHideEachOtherByDepthAcrossObjects) {
  // A long floor whose centre is nearer than the box standing on it: sorting whole items by their
  // centres would draw the floor over the box.
  auto floor = std::make_shared<Mesh>();
  AddPanel(*floor, {0, 0, 0}, {6, 0, 0}, {0, 0, 8}, kGrey);
  MeshObject("Floor", floor, {0, -1, 5});  // z from -3 to 13, centre 5
  const Color faces[6] = {kRed, kRed, kRed, kRed, kRed, kRed};
  MeshObject("Box", Box({2, 2, 2}, faces, false), {0, 0, 9}, CullMode::Back);
  Camera* camera = PerspectiveCamera(kSize, kSize, {0, 1, 0}, {10, 0, 0});
  camera->Render();
  const auto picture = camera->targetTexture()->Snapshot();
  const glm::vec3 boxFront = camera->WorldToScreenPoint({0, -0.5f, 8});
  EXPECT_EQ(picture->GetPixel32(int(boxFront.x), int(boxFront.y)), Red()) << "the box in front of the floor";
  const glm::vec3 floorNear = camera->WorldToScreenPoint({0, -1, 2});
  EXPECT_EQ(picture->GetPixel32(int(floorNear.x), int(floorNear.y)), kGrey.ToColor32());
}

TEST_F(PerspectiveTest, MaterialsChooseWhichFacesAreCulled) {
  // A square facing away from the camera (its back is seen), and one facing it.
  struct Case {
    CullMode cull;
    bool awayDrawn, towardsDrawn;
  };
  for (const Case& c :
       {Case{CullMode::Off, true, true}, Case{CullMode::Back, false, true}, Case{CullMode::Front, true, false}}) {
    SCOPED_TRACE(static_cast<int>(c.cull));
    testing_support::TestWorld fresh;
    MeshRenderer* away = Square("Away", 5, 2, kRed, {-1.5f, 0});
    away->transform()->eulerAngles({0, 180, 0});
    MeshRenderer* towards = Square("Towards", 5, 2, kBlue, {1.5f, 0});
    away->material()->cullMode(c.cull);
    towards->material()->cullMode(c.cull);
    Camera* camera = PerspectiveCamera(kSize, kSize, {0, 0, 0});
    camera->Render();
    const auto picture = camera->targetTexture()->Snapshot();
    const glm::vec3 a = camera->WorldToScreenPoint({-1.5f, 0, 5}), t = camera->WorldToScreenPoint({1.5f, 0, 5});
    EXPECT_EQ(picture->GetPixel32(int(a.x), int(a.y)), c.awayDrawn ? Red() : White());
    EXPECT_EQ(picture->GetPixel32(int(t.x), int(t.y)), c.towardsDrawn ? Blue() : White());
  }
}

TEST_F(PerspectiveTest, SeeThroughSurfacesBlendOverWhatLiesBehindThem) {
  // Half-transparent panes before and behind an opaque blue square, made in either order.
  for (bool paneFirst : {true, false}) {
    SCOPED_TRACE(paneFirst ? "panes made first" : "panes made last");
    testing_support::TestWorld fresh;
    auto panes = [] {
      Square("Near pane", 3, 1, {1, 0, 0, 0.5f}, {-0.3f, 0});
      Square("Far pane", 8, 6, {0, 1, 0, 0.5f});
    };
    if (paneFirst) panes();
    Square("Blue", 5, 2, kBlue);
    if (!paneFirst) panes();
    Camera* camera = PerspectiveCamera(kSize, kSize, {0, 0, 0});
    camera->Render();
    const auto picture = camera->targetTexture()->Snapshot();
    auto at = [&](glm::vec3 p) {
      const glm::vec3 s = camera->WorldToScreenPoint(p);
      return picture->GetPixel32(int(s.x), int(s.y));
    };
    EXPECT_EQ(at({0.4f, 0, 5}), Blue()) << "the far pane hides nothing in front of it";
    EXPECT_EQ(at({-0.3f, 0, 5}), Color32(128, 0, 127, 255)) << "the near pane over the blue square";
    EXPECT_EQ(at({-2.0f, 2.0f, 8}), Color32(127, 255, 127, 255)) << "the far pane over the background";
  }
}

// A room corner with a box, a cylinder and a glass pane, drawn as docs/screenshots shows it. Set
// BARBER_UPDATE_SCREENSHOTS=1 to write the picture after a deliberate change.
TEST_F(PerspectiveTest, ARoomCornerLooksAsTheCommittedScreenshot) {
  constexpr int kWidth = 360, kHeight = 480;
  // Floor tiles of one world unit: one texel each.
  auto checker = Texture2D::Create(8, 12, TextureFormat::RGB24, "Checker");
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 8; ++x) checker->SetPixel(x, y, (x + y) % 2 ? Color32(196, 170, 132) : Color32(150, 118, 86));
  checker->Apply();

  auto floor = std::make_shared<Mesh>();
  AddPanel(*floor, {0, 0, 0}, {4, 0, 0}, {0, 0, 6}, Shaded(Color::white(), {0, 1, 0}));
  MeshRenderer* floorRenderer = MeshObject("Floor", floor, {0, 0, -1});  // z from -7: behind the camera
  floorRenderer->material()->mainTexture(checker);
  auto walls = std::make_shared<Mesh>();
  AddPanel(*walls, {0, 1.5f, 5}, {4, 0, 0}, {0, 1.5f, 0}, Shaded({0.85f, 0.83f, 0.78f}, {0, 0, -1}));
  AddPanel(*walls, {-4, 1.5f, -1}, {0, 0, 6}, {0, 1.5f, 0}, Shaded({0.78f, 0.82f, 0.86f}, {1, 0, 0}));
  MeshObject("Walls", walls, {0, 0, 0}, CullMode::Back);

  const Color boxFaces[6] = {{0.8f, 0.3f, 0.2f}, {0.8f, 0.3f, 0.2f}, {0.8f, 0.3f, 0.2f},
                             {0.8f, 0.3f, 0.2f}, {0.9f, 0.5f, 0.3f}, {0.8f, 0.3f, 0.2f}};
  MeshRenderer* box = MeshObject("Box", Box({1.2f, 1.2f, 1.2f}, boxFaces), {-1.6f, 0.6f, 2.2f}, CullMode::Back);
  box->transform()->eulerAngles({0, 30, 0});
  MeshObject("Cylinder", Cylinder(0.55f, 1.6f, 24, {0.25f, 0.55f, 0.75f}), {1.4f, 0.8f, 2.8f}, CullMode::Back);
  auto pane = std::make_shared<Mesh>();
  AddPanel(*pane, {0, 0, 0}, {1.1f, 0, 0}, {0, 0.9f, 0}, {0.6f, 0.85f, 1.0f, 0.35f});
  MeshObject("Glass", pane, {-1.3f, 0.9f, 0.6f});

  Camera* camera = PerspectiveCamera(kWidth, kHeight, {1.4f, 2.3f, -3.2f}, {22, -16, 0}, 60.0f);
  camera->Render();
  const auto picture = camera->targetTexture()->Snapshot();

  const std::filesystem::path file =
      std::filesystem::path(BARBER_ASSETS_DIR).parent_path() / "docs" / "screenshots" / "perspective_room.png";
  if (std::getenv("BARBER_UPDATE_SCREENSHOTS")) {
    ASSERT_TRUE(picture->SavePNG(file.string()));
  }
  auto committed = Texture2D::LoadPNG(file.string());
  ASSERT_TRUE(committed) << committed.error();
  EXPECT_TRUE(PixelsMatch(*picture, [&](int x, int y) { return committed.value()->GetPixel32(x, y); }));
}

TEST_F(PerspectiveTest, AnUnchangedViewIsCopiedFromTheLastPictureAndAnyChangeDrawsAgain) {
  auto picture = Texture2D::Create(2, 2, TextureFormat::RGBA32, "Tiles");
  picture->SetPixel(0, 0, Color32(10, 20, 30));
  picture->Apply();
  MeshRenderer* square = Square("Square", 5, 2, Color::white());
  square->material()->mainTexture(picture);
  MeshRenderer* other = Square("Other", 6, 1, kBlue, {2, 0});
  Camera* camera = PerspectiveCamera(kSize, kSize, {0, 0, 0});
  auto render = [&] {
    camera->Render();
    return camera->targetTexture()->Snapshot();
  };
  const auto first = render();
  const auto again = render();
  EXPECT_EQ(camera->renderCount(), 2);
  EXPECT_EQ(camera->drawnFrameCount(), 1) << "nothing changed: the kept picture";
  EXPECT_EQ(again->rawData(), first->rawData());

  struct Change {
    const char* what;
    std::function<void()> make;
  };
  for (const Change& change : {
           Change{"an object moved",
                  [&] {
                    other->transform()->position({1.5f, 0, 6});
                  }},
           Change{"a picture's content",
                  [&] {
                    picture->SetPixel(1, 1, Color32(200, 0, 0));
                    picture->Apply();
                  }},
           Change{"the camera turned",
                  [&] {
                    camera->transform()->eulerAngles({0, 2, 0});
                  }},
           Change{"a colour", [&] { other->material()->color(kRed); }},
       }) {
    SCOPED_TRACE(change.what);
    const int drawn = camera->drawnFrameCount();
    change.make();
    render();
    EXPECT_EQ(camera->drawnFrameCount(), drawn + 1);
  }
}
