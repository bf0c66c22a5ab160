// Direct drawing through a Painter: exact blits, blending, clipping and triangles.
#include <gtest/gtest.h>

#include "engine/graphics/painter.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "tests/engine/graphics/graphics_fixture.h"
#include "tests/support/test_world.h"

using namespace engine;
using namespace graphics_test;

namespace {

// A quad covering pixels [x0, x1) x [y0, y1) of the target, showing the whole texture.
DrawItem PixelQuad(float x0, float y0, float x1, float y1, std::shared_ptr<Texture> texture,
                   Color32 color = Color32::white()) {
  // Corners are given directly in target pixels, with no camera involved. Positions and texture
  // coordinates are paired by order, starting at (x0, y0) with (0, 0). A null texture leaves the
  // plain colour.
  DrawItem item;
  item.texture = std::move(texture);
  item.AddQuad({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, color);
  return item;
}

class PainterTest : public ::testing::Test {
 protected:
  // Declared before the target, so the world is built first and outlives it when the fixture is
  // torn down.
  testing_support::TestWorld world;
  std::shared_ptr<RenderTexture> target = RenderTexture::Create(kTargetSize, kTargetSize);
};

}  // namespace

TEST_F(PainterTest, TexturedRectanglesLandOnExactPixelsWithExactTexels) {
  auto picture = PatternTexture(4, 4);
  {
    Painter paint(target);
    ASSERT_TRUE(paint.ok());
    paint.Clear(Color::white());
    paint.Draw(PixelQuad(8, 4, 12, 8, picture));     // one texel per pixel
    paint.Draw(PixelQuad(20, 20, 28, 28, picture));  // scaled 2x, nearest
  }
  EXPECT_TRUE(PixelsMatch(*target->Snapshot(), [&](int x, int y) {
    // Subtracting the quad's corner gives the texel: pixel (9, 6) shows texel (1, 2). In the
    // doubled quad, integer division pairs the pixels, so x 20 and 21 both read column 0 and x 27
    // reads column 3.
    if (InBlock(x, y, 8, 4, 4, 4)) return picture->GetPixel32(x - 8, y - 4);
    if (InBlock(x, y, 20, 20, 8, 8)) return picture->GetPixel32((x - 20) / 2, (y - 20) / 2);
    return White();
  }));
}

TEST_F(PainterTest, ClipRectangleLimitsWhatAnItemTouches) {
  Painter paint(target);
  paint.Clear(Color::white());
  // The quad spans the whole target, so only the clip can hold the red to columns 4 to 6 and rows
  // 6 to 7.
  DrawItem item = PixelQuad(0, 0, 32, 32, nullptr, Red());
  item.clip = RectInt(4, 6, 3, 2);
  paint.Draw(item);
  EXPECT_TRUE(
      PixelsMatch(*target->Snapshot(), [](int x, int y) { return InBlock(x, y, 4, 6, 3, 2) ? Red() : White(); }));
}

TEST_F(PainterTest, BlendModesCombineWithTheTarget) {
  struct Case {
    BlendMode mode;
    Color32 source;
    Color32 expected;  // over opaque (100, 200, 50)
  };
  const Color32 below(100, 200, 50, 255);
  // Additive saturates: green is 200 + 100 = 300, stored as 255. Multiply scales each channel, so
  // red becomes 100 x 0 = 0 while green and blue stay. Opaque copies the source as it is, its zero
  // alpha included.
  const Case cases[] = {
      {BlendMode::Opaque, Color32(10, 20, 30, 0), Color32(10, 20, 30, 0)},
      {BlendMode::Alpha, Color32(255, 0, 0, 255), Color32(255, 0, 0, 255)},
      {BlendMode::Alpha, Color32(255, 0, 0, 0), below},
      {BlendMode::Additive, Color32(100, 100, 100, 255), Color32(200, 255, 150, 255)},
      {BlendMode::Multiply, Color32(0, 255, 255, 255), Color32(0, 200, 50, 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "blend mode " << int(c.mode));
    {
      Painter paint(target);
      // The target is shared by all cases, so each one must start from the same colour again.
      paint.Clear(below.ToColor());
      DrawItem item = PixelQuad(0, 0, 4, 4, SolidTexture(1, 1, c.source));
      item.blend = c.mode;
      paint.Draw(item);
    }
    EXPECT_EQ(target->Snapshot()->GetPixel32(1, 1), c.expected);
  }
}

TEST_F(PainterTest, TrianglesThatAreNotRectanglesAreFilled) {
  {
    Painter paint(target);
    paint.Clear(Color::white());
    DrawItem triangle;
    // No indices are given, so the three vertices are taken in order as one triangle. Its slanted
    // side is x + y = 32: (20, 4) falls inside, and (4, 29) just outside.
    triangle.vertices = {{{0, 0, 0}, Red(), {0, 0}}, {{32, 0, 0}, Red(), {0, 0}}, {{0, 32, 0}, Red(), {0, 0}}};
    paint.Draw(triangle);
    EXPECT_EQ(paint.triangleCount(), 1);
  }
  auto pixels = target->Snapshot();
  EXPECT_EQ(pixels->GetPixel32(2, 2), Red());
  EXPECT_EQ(pixels->GetPixel32(20, 4), Red());
  EXPECT_EQ(pixels->GetPixel32(29, 29), White());
  EXPECT_EQ(pixels->GetPixel32(4, 29), White());
}

TEST_F(PainterTest, ItemsIndexingMissingVerticesAreRefused) {
  Painter paint(target);
  paint.Clear(Color::white());
  DrawItem broken = PixelQuad(0, 0, 4, 4, nullptr, Red());
  // The quad has four vertices. Only the last index is bad, yet the count of 0 below shows that
  // the whole item is refused, not just the triangle that uses it.
  broken.indices.back() = 99;
  paint.Draw(broken);
  EXPECT_EQ(paint.triangleCount(), 0);
  EXPECT_TRUE(world.log().Contains("indexes a vertex it does not have"));
}

// One mesh whose lower cells are rectangles and whose upper cells are slanted: the whole item is
// drawn the same way, so no seam opens where the two kinds of cell meet.
TEST_F(PainterTest, AMeshOfRectangleAndSlantedCellsLeavesNoSeamBetweenThem) {
  const float edges[] = {4.0f, 12.0f, 20.0f, 28.0f};
  // Row 12 has its pixel centres at y = 12.5, so the three heights put the shared edge below, on
  // and above them. That row is where the two kinds of cell could disagree about who fills it.
  for (float shared : {12.3f, 12.5f, 12.7f}) {
    DrawItem item;
    // Appends a vertex and returns its index, so the indices below always refer to vertices that
    // already exist.
    auto vertex = [&](float x, float y) {
      item.vertices.push_back({{x, y, 0.0f}, Red(), {0.0f, 0.0f}});
      return static_cast<uint32_t>(item.vertices.size() - 1);
    };
    for (int cell = 0; cell + 1 < 4; ++cell) {
      const float x0 = edges[cell], x1 = edges[cell + 1];
      const uint32_t a = vertex(x0, 2.0f), b = vertex(x1, 2.0f), c = vertex(x0, shared), d = vertex(x1, shared);
      const uint32_t e = vertex(x0 - 1.0f, 24.0f), f = vertex(x1 + 1.0f, 24.0f);  // slanted above
      // The first two triangles form the rectangle a, b, d, c and the last two the slanted cell c,
      // d, f, e. Both use vertices c and d, so their common edge has identical coordinates.
      item.indices.insert(item.indices.end(), {a, b, d, a, d, c, c, d, f, c, f, e});
    }
    Painter paint(target);
    paint.Clear(Color::white());
    paint.Draw(item);
    auto picture = target->Snapshot();
    // Stays inside the outer borders at x = 4 and x = 28 and covers rows on both sides of the
    // shared edge, so every pixel checked must be red.
    for (int x = 5; x < 27; ++x)
      for (int y = 10; y < 15; ++y) EXPECT_EQ(picture->GetPixel32(x, y), Red()) << x << ", " << y << " at " << shared;
  }
}

TEST_F(PainterTest, FullyTransparentItemsAreNotDrawnAtAll) {
  target->Clear(Color::white());
  // Read after the clear, so any later change of version can only come from the painter.
  const uint64_t version = target->version();
  {
    Painter paint(target);
    // Opaque is left out because it writes the source even at zero alpha.
    for (BlendMode mode : {BlendMode::Alpha, BlendMode::Additive})
      for (auto texture : {std::shared_ptr<Texture2D>(), PatternTexture(4, 4)}) {
        // The pattern texture is opaque, so the zero alpha of the item's colour alone has to make
        // it invisible.
        DrawItem hidden = PixelQuad(0, 0, 32, 32, texture, Color32(255, 0, 0, 0));
        hidden.blend = mode;
        paint.Draw(hidden);
      }
    EXPECT_EQ(paint.triangleCount(), 0) << "nothing submitted";
  }
  EXPECT_EQ(target->version(), version) << "so nothing changed";
  EXPECT_TRUE(PixelsMatch(*target->Snapshot(), [](int, int) { return White(); }));
}

TEST_F(PainterTest, APictureIsOpaqueOnlyWhileEveryPixelIs) {
  auto picture = SolidTexture(3, 3, Red());
  EXPECT_TRUE(picture->opaque());
  // An alpha of 254 in a single pixel is the smallest possible departure from opaque.
  picture->SetPixel(1, 1, Color32(255, 0, 0, 254));
  picture->Apply();
  EXPECT_FALSE(picture->opaque()) << "worked out again for the new version";
  picture->SetPixel(1, 1, Red());
  picture->Apply();
  EXPECT_TRUE(picture->opaque());
  auto rgb = Texture2D::Create(2, 2, TextureFormat::RGB24);
  EXPECT_TRUE(rgb->opaque()) << "no alpha, always opaque";
}
