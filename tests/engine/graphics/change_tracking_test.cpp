// What a render texture reports as changed after painters redraw it: never less than the pixels
// that really changed (checked against read-back pictures), and little more when a scene that is
// cleared and redrawn every time changes in one place.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/graphics/painter.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "tests/engine/graphics/graphics_fixture.h"
#include "tests/support/test_world.h"

using namespace engine;
using namespace graphics_test;

namespace {

constexpr int kSize = 64;

// One shape of a scene: an upright rectangle (drawn as a blit), a turned square or a disc
// (triangles), solid or textured.
struct Shape {
  // Members left out of a braced list keep these defaults: {Shape::Disc, {50, 40}, 6} is solid
  // red.
  enum Kind { Upright, Turned, Disc } kind = Upright;
  glm::vec2 centre{0.0f};
  float size = 4.0f;
  Color32 color = Red();
  bool textured = false;
};

void AddShape(DrawItem& item, const Shape& s) {
  const float half = s.size * 0.5f;
  if (s.kind == Shape::Disc) {
    constexpr int kRim = 12;
    // Indices count from the vertices already in the item, so any number of shapes can share one.
    const auto base = static_cast<uint32_t>(item.vertices.size());
    item.vertices.push_back({{s.centre, 0.0f}, s.color, {0.5f, 0.5f}});
    for (int i = 0; i < kRim; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / kRim;
      item.vertices.push_back({{s.centre + half * glm::vec2(std::cos(a), std::sin(a)), 0.0f}, s.color, {0.5f, 0.5f}});
    }
    // A fan round the centre vertex. The modulo closes it: for i = 11 the triangle runs from rim
    // vertex base + 12 back to base + 1.
    for (uint32_t i = 0; i < kRim; ++i)
      item.indices.insert(item.indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % kRim});
    return;
  }
  const glm::vec2 c = s.centre;
  // 0.7071 brings the diagonal (half, half) back to length half, so the turned square has the same
  // side as an upright one.
  const glm::vec2 dx = s.kind == Shape::Turned ? glm::vec2(half, half) * 0.7071f : glm::vec2(half, 0.0f);
  // dy is dx turned a quarter to the left, so the corners run counterclockwise from the lower left
  // and match the texture coordinates below.
  const glm::vec2 dy{-dx.y, dx.x};
  const glm::vec2 corners[4] = {c - dx - dy, c + dx - dy, c + dx + dy, c - dx + dy};
  item.AddQuad({{corners[0], 0.0f}, {corners[1], 0.0f}, {corners[2], 0.0f}, {corners[3], 0.0f}},
               {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, s.color);
}

// Clears and draws the scene the way a camera does: the solid shapes as one item (as a particle
// system draws), then each textured one as its own item.
void Redraw(const std::shared_ptr<RenderTexture>& target, const std::vector<Shape>& scene,
            const std::shared_ptr<Texture2D>& picture, bool onlyChanges = false) {
  Painter paint(target);
  if (onlyChanges) paint.DrawOnlyChanges();
  paint.Clear(Color::white());
  DrawItem solid;
  for (const Shape& s : scene)
    if (!s.textured) AddShape(solid, s);
  // Solid shapes go down first, so a textured one lies over them even if it stands earlier in the
  // scene.
  paint.Draw(solid);
  for (const Shape& s : scene) {
    if (!s.textured) continue;
    DrawItem item;
    item.texture = picture;
    AddShape(item, s);
    paint.Draw(item);
  }
}

// The bounding box of the pixels that differ.
RectInt Difference(const Texture2D& a, const Texture2D& b) {
  RectInt out;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.GetPixel32(x, y) != b.GetPixel32(x, y)) out = out.Union({x, y, 1, 1});
  return out;
}

// outer covers inner if joining them adds nothing to outer. An empty inner is covered by any
// outer, an empty one included.
bool Covers(const RectInt& outer, const RectInt& inner) { return inner.empty() || outer.Union(inner) == outer; }

class ChangeTrackingTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world;
  std::shared_ptr<RenderTexture> target = RenderTexture::Create(kSize, kSize);
  std::shared_ptr<Texture2D> picture = PatternTexture(4, 4);
};

}  // namespace

TEST_F(ChangeTrackingTest, ARedrawnSceneReportsOnlyWhereItChanged) {
  // A trail of discs and quads in one item, redrawn from a cleared target as it grows.
  std::vector<Shape> scene;
  for (int i = 0; i < 6; ++i) scene.push_back({i % 2 ? Shape::Disc : Shape::Upright, {8.0f + 6 * i, 10.0f}, 5.0f});
  auto drawAsOneItem = [&] {
    Painter paint(target);
    paint.Clear(Color::white());
    DrawItem trail;
    for (const Shape& s : scene) AddShape(trail, s);
    paint.Draw(trail);
  };
  drawAsOneItem();
  // Read after the first drawing. The second clears to white and draws the same again, so the
  // target must judge by the final pixels and not count each clear as a change.
  const uint64_t before = target->version();
  drawAsOneItem();
  EXPECT_EQ(target->version(), before) << "the same pixels again are no change";

  scene.push_back({Shape::Disc, {50.0f, 40.0f}, 6.0f});
  drawAsOneItem();
  const RectInt changed = target->ChangedSince(before);
  // The disc of size 6 spans 47 to 53 by 37 to 43; the allowed box, 46 to 54 by 36 to 44, leaves
  // one pixel of slack on each side.
  EXPECT_TRUE(Covers(RectInt(46, 36, 8, 8), changed)) << "just round the new disc, not the whole trail";
  // Needed beside the line above, because Covers also accepts an empty report.
  EXPECT_FALSE(changed.empty());
}

TEST_F(ChangeTrackingTest, TheReportedChangeAlwaysHoldsEveryChangedPixel) {
  // A fixed seed repeats the same run of scenes, so a failing round can be reached again.
  std::mt19937 random(7);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  auto randomShape = [&] {
    // Braces evaluate their parts from left to right, so the random numbers are drawn field by
    // field; moving a field changes the scenes that follow. Centres may lie close to the edge, so
    // shapes can hang over the target and get cut.
    return Shape{static_cast<Shape::Kind>(pick(3)),
                 {uniform(0, kSize), uniform(0, kSize)},
                 uniform(1.5f, 12.0f),
                 Color32(uint8_t(pick(256)), uint8_t(pick(256)), 40, uint8_t(pick(2) ? 255 : 128)),
                 pick(3) == 0};
  };
  std::vector<Shape> scene;
  for (int i = 0; i < 8; ++i) scene.push_back(randomShape());
  Redraw(target, scene, picture);

  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    auto before = target->Snapshot();
    const uint64_t version = target->version();
    switch (pick(6)) {
      case 0:
        scene.push_back(randomShape());
        break;
      case 1:
        // pick(n) draws from 0 to n - 1 and needs n of at least 1, hence the check for an empty
        // scene.
        if (!scene.empty()) scene.erase(scene.begin() + pick(static_cast<int>(scene.size())));
        break;
      case 2:
        if (!scene.empty()) scene[pick(static_cast<int>(scene.size()))].centre += glm::vec2(uniform(-3, 3), 0.5f);
        break;
      case 3:
        if (!scene.empty()) scene[pick(static_cast<int>(scene.size()))].color.g ^= 0x55;
        break;
      case 4:
        picture->SetPixel(pick(4), pick(4), Color32(uint8_t(pick(256)), 0, 0, 255));
        picture->Apply();
        break;
      default:
        break;  // the same scene again
    }
    Redraw(target, scene, picture);
    const RectInt real = Difference(*before, *target->Snapshot());
    const RectInt reported = target->ChangedSince(version);
    // The report may be larger than the real change but must not miss a pixel of it; the check
    // after it covers the case of no new version.
    ASSERT_TRUE(Covers(reported, real)) << "real change at " << real.x << "," << real.y << " " << real.width << "x"
                                        << real.height << " beyond the reported " << reported.x << "," << reported.y
                                        << " " << reported.width << "x" << reported.height;
    if (target->version() == version) {
      ASSERT_TRUE(real.empty()) << "no new version, yet pixels changed";
    }
  }
}

TEST_F(ChangeTrackingTest, DrawingOnlyWhatChangedGivesThePixelsOfDrawingEverything) {
  // The same scene into two targets, one drawn in full every time, one only where it changed.
  std::mt19937 random(11);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  auto randomShape = [&] {
    return Shape{static_cast<Shape::Kind>(pick(3)),
                 {uniform(0, kSize), uniform(0, kSize)},
                 uniform(1.5f, 12.0f),
                 Color32(uint8_t(pick(256)), uint8_t(pick(256)), 40, uint8_t(pick(2) ? 255 : 128)),
                 pick(4) == 0};
  };
  auto full = RenderTexture::Create(kSize, kSize);
  std::vector<Shape> scene;
  auto clipSafeShape = [&] {
    Shape s = randomShape();
    if (s.kind == Shape::Upright) s.textured = false;  // a scaled copy: the whole picture is drawn again
    return s;
  };
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    switch (pick(5)) {
      case 0:
      case 1:
        // From round 100 on, textured upright shapes may join as well, so both ways of drawing are
        // met. Two cases in five add and one removes, so the scene tends to grow.
        scene.push_back(round < 100 ? clipSafeShape() : randomShape());  // a growing trail, mostly
        break;
      case 2:
        if (!scene.empty()) scene.erase(scene.begin() + pick(static_cast<int>(scene.size())));
        break;
      case 3:
        if (!scene.empty()) scene[pick(static_cast<int>(scene.size()))].centre.x += uniform(-3, 3);
        break;
      default:
        picture->SetPixel(pick(4), pick(4), Color32(uint8_t(pick(256)), 0, 0, 255));
        picture->Apply();
        break;
    }
    Redraw(full, scene, picture);
    // target keeps its pixels from round to round, so a place wrongly left out stays wrong and is
    // caught by the comparison with full, which is drawn anew.
    Redraw(target, scene, picture, /*onlyChanges=*/true);
    auto expected = full->Snapshot();
    ASSERT_TRUE(PixelsMatch(*target->Snapshot(), [&](int x, int y) { return expected->GetPixel32(x, y); }));
  }
}

TEST_F(ChangeTrackingTest, DrawsOverTheContentReportWhatTheyCover) {
  target->Clear(Color::white());
  const uint64_t version = target->version();
  {
    Painter paint(target);  // no clear: drawn over what is there
    DrawItem item;
    AddShape(item, {Shape::Upright, {20.0f, 20.0f}, 4.0f});
    paint.Draw(item);
  }
  // A side of 4 round (20, 20) starts at 18. The report one step further back takes in the clear,
  // since a clear raises the version by one.
  EXPECT_EQ(target->ChangedSince(version), RectInt(18, 18, 4, 4));
  EXPECT_EQ(target->ChangedSince(version - 1), target->pixelRect()) << "the clear before changed everything";
}

TEST_F(ChangeTrackingTest, WithoutTrackingEveryDrawReportsTheWholeTexture) {
  target->tracksChanges(false);
  target->Clear(Color::white());
  const uint64_t version = target->version();
  {
    Painter paint(target);
    DrawItem item;
    AddShape(item, {Shape::Upright, {20.0f, 20.0f}, 4.0f});
    paint.Draw(item);
  }
  // The same 4 x 4 draw as in the test before, yet with tracking off the whole texture is
  // reported.
  EXPECT_EQ(target->ChangedSince(version), target->pixelRect());
}
