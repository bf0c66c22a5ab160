// Convex decomposition, alpha outlines and the polygon collider built from them.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/graphics/texture2d.h"
#include "engine/physics/alpha_outline.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/polygon_tools.h"
#include "tests/support/test_world.h"

namespace {

using engine::GameObject;
using engine::Physics2D;
using engine::PolygonCollider2D;
namespace polygon = engine::polygon;
using Outline = polygon::Outline;

// Follows a 2D shape from corner lists or pixels to a collider that answers queries. The first
// tests call the polygon functions directly: outlines are cut into convex pieces, and
// ExpectValidPieces judges the pieces by winding, size, position and total area. Text pictures
// turned into alpha buffers by Draw then feed the outline tracer, and later the collider itself.
// The collider tests probe points and rays right after the shape is set, without stepping the
// world. Signed area carries meaning throughout: positive is counter-clockwise and solid, negative
// is a traced hole.
Outline Reversed(Outline o) {
  std::reverse(o.begin(), o.end());
  return o;
}

// Adds signed areas without taking absolute values, so a clockwise piece would lower the sum
// instead of counting as cover.
float TotalArea(const std::vector<Outline>& pieces) {
  float sum = 0.0f;
  for (const Outline& p : pieces) sum += polygon::SignedArea(p);
  return sum;
}

// The plain average of the corners, not the centre of area. For a convex piece it still lies
// inside, which is what the caller needs. The outline must not be empty, or the sum is divided by
// zero.
glm::vec2 Centroid(const Outline& o) {
  glm::vec2 sum(0.0f);
  for (glm::vec2 p : o) sum += p;
  return sum / static_cast<float>(o.size());
}

// Pieces must be convex, counter-clockwise, small enough, inside the shape, and cover its area.
void ExpectValidPieces(const std::vector<Outline>& pieces, float expectedArea,
                       const std::function<bool(glm::vec2)>& insideShape) {
  // A failing ASSERT leaves this helper only; the calling test carries on with its next shape.
  ASSERT_FALSE(pieces.empty());
  for (const Outline& p : pieces) {
    EXPECT_TRUE(polygon::IsConvex(p));
    EXPECT_GT(polygon::SignedArea(p), 0.0f);
    EXPECT_LE(static_cast<int>(p.size()), polygon::kMaxPieceVertices);
    // A correct total could still hide a piece laid across a notch that makes up for a gap
    // elsewhere, so the position of the piece is checked as well.
    EXPECT_TRUE(insideShape(Centroid(p)));
  }
  // The tolerance grows with the shape: the L below has area 5 and may be off by 0.005.
  EXPECT_NEAR(TotalArea(pieces), expectedArea, 1e-3f * expectedArea);
}

TEST(PolygonTools, ConcaveOutlinesSplitIntoConvexPiecesCoveringThem) {
  Outline star;
  // Twenty corners 18 degrees apart, alternating between radius 3 and radius 1, give ten spikes
  // with an inward corner between neighbours.
  for (int i = 0; i < 20; ++i) {
    float angle = static_cast<float>(i) * 3.14159265f / 10.0f;
    float r = i % 2 == 0 ? 3.0f : 1.0f;
    star.push_back({r * std::cos(angle), r * std::sin(angle)});
  }
  Outline circle;  // convex but with more corners than one piece may have
  // Corners 15 degrees apart. Being convex does not spare this outline from being split, because
  // of the limit on corners per piece.
  for (int i = 0; i < 24; ++i) {
    float angle = static_cast<float>(i) * 3.14159265f / 12.0f;
    circle.push_back({std::cos(angle), std::sin(angle)});
  }
  struct Case {
    const char* name;
    Outline outline;
  };
  std::vector<Case> cases = {
      {"L", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}},
      {"U with collinear points", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
      {"comb",
       {{0, 0},
        {7, 0},
        {7, 3},
        {6, 3},
        {6, 1},
        {5, 1},
        {5, 3},
        {4, 3},
        {4, 1},
        {3, 1},
        {3, 3},
        {2, 3},
        {2, 1},
        {1, 1},
        {1, 3},
        {0, 3}}},
      {"star", star},
      {"24-gon", circle},
  };
  for (const Case& c : cases) {
    // Both windings must give counter-clockwise pieces. Reversing flips the sign of the area,
    // hence the absolute value in the expected total.
    for (bool clockwise : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (clockwise ? " clockwise" : ""));
      Outline outline = clockwise ? Reversed(c.outline) : c.outline;
      ExpectValidPieces(polygon::Decompose(outline), std::abs(polygon::SignedArea(c.outline)),
                        [&](glm::vec2 p) { return polygon::Contains(c.outline, p); });
    }
  }
}

TEST(PolygonTools, RandomStarShapesDecomposeExactly) {
  // A fixed seed repeats the same shapes from run to run, so the shape number in a failure trace
  // can be looked up again.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> radius(0.2f, 3.0f);
  for (int shape = 0; shape < 60; ++shape) {
    // Runs from 5 corners at shape 0 to 40 at shape 35, then starts again at 5.
    int corners = 5 + shape % 36;
    Outline outline;
    for (int i = 0; i < corners; ++i) {
      // The angles rise steadily through one turn and the radii are positive, so the outline
      // cannot cross itself and winds counter-clockwise. That is why its signed area can serve as
      // the expected area as it is.
      float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
      float r = radius(random);
      outline.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    SCOPED_TRACE(shape);
    ExpectValidPieces(polygon::Decompose(outline), polygon::SignedArea(outline),
                      [&](glm::vec2 p) { return polygon::Contains(outline, p); });
  }
}

TEST(PolygonTools, HolesAreLeftOutOfThePieces) {
  Outline outer{{0, 0}, {6, 0}, {6, 6}, {0, 6}};
  Outline holeA{{1, 1}, {2, 1}, {2, 5}, {1, 5}};
  Outline holeB{{3, 2}, {5, 2}, {5, 4}, {3, 4}};
  auto inSolid = [&](glm::vec2 p) {
    return polygon::Contains(outer, p) && !polygon::Contains(holeA, p) && !polygon::Contains(holeB, p);
  };
  // Hole A is 1 x 4 and hole B is 2 x 2, so 28 of 36 remain. Both wind the same way as the outer
  // square here: being passed as holes is what cuts them out, not their direction.
  ExpectValidPieces(polygon::Decompose(outer, {holeA, holeB}), 36.0f - 4.0f - 4.0f, inSolid);
  // The same read from plain paths with the even-odd rule, any winding.
  ExpectValidPieces(polygon::DecomposePaths({Reversed(holeA), outer, holeB}), 28.0f, inSolid);
}

TEST(PolygonTools, DegenerateOutlinesGiveNoPieces) {
  EXPECT_TRUE(polygon::Decompose({}).empty());
  EXPECT_TRUE(polygon::Decompose({{0, 0}, {1, 1}}).empty());
  // Four corners pass a simple count but lie on one line and enclose nothing, so the result must
  // be empty rather than a flat piece.
  EXPECT_TRUE(polygon::Decompose({{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty());
  EXPECT_TRUE(polygon::Decompose({{1, 1}, {1, 1}, {1, 1}}).empty());
}

TEST(PolygonTools, ASelfCrossingOutlineStillEnds) {
  // The first and third edges cross at (1, 1), and the two triangles wind in opposite ways, so the
  // signed area is 0. Coverage is left unchecked: the call has to return, and whatever it returns
  // has to be convex.
  Outline bowtie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
  for (const Outline& p : polygon::Decompose(bowtie)) EXPECT_TRUE(polygon::IsConvex(p));
}

// A picture as text, top row first: '#' opaque, '+' faint, '.' clear.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> alpha;  // bottom row first
  // Passes the buffer of this Picture along, so the Picture must stay alive and alpha unchanged
  // for as long as the image is in use.
  engine::AlphaImage image() const { return {width, height, alpha.data()}; }
};
// Takes the width from the first row, so there must be at least one row and the others must be
// equally long.
Picture Draw(const std::vector<std::string>& rows) {
  Picture p;
  p.height = static_cast<int>(rows.size());
  p.width = static_cast<int>(rows[0].size());
  for (int y = 0; y < p.height; ++y) {
    // Flips the rows: with 8 of them, y = 0 reads rows[7]. The faint value 60 lies between the
    // thresholds 10 and 127 used below, so it counts as clear for one and solid for the other.
    for (char c : rows[static_cast<size_t>(p.height - 1 - y)]) p.alpha.push_back(c == '#' ? 255 : c == '+' ? 60 : 0);
  }
  return p;
}

TEST(AlphaOutline, TracesRegionsAndHolesAlongPixelEdges) {
  Picture ring = Draw({
      "........", ".######.", ".######.", ".##..##.", ".##..##.", ".######.", ".######.",
      ".......+",  // faint, and touching the ring only at a corner
  });
  auto loops = polygon::TraceAlphaOutlines(ring.image(), 127);
  ASSERT_EQ(loops.size(), 2u);
  float solid = 0.0f, holes = 0.0f;
  // The outer loop encloses the full 6 x 6 block, hole included, for +36, and the 2 x 2 hole runs
  // the other way for -4. Together they give the 32 opaque pixels.
  for (const auto& loop : loops) (polygon::SignedArea(loop) > 0 ? solid : holes) += polygon::SignedArea(loop);
  EXPECT_FLOAT_EQ(solid, 36.0f);
  EXPECT_FLOAT_EQ(holes, -4.0f);
  EXPECT_EQ(polygon::TraceAlphaOutlines(ring.image(), 10).size(), 3u);  // the faint pixel is a region now

  Picture diagonal = Draw({"#.", ".#"});
  EXPECT_EQ(polygon::TraceAlphaOutlines(diagonal.image(), 127).size(), 2u);  // corners do not join
}

TEST(AlphaOutline, SimplifyingKeepsTheShapeWithinTolerance) {
  Outline staircase{{0, 0}, {4, 0}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 3}, {1, 3}, {1, 4}, {0, 4}};
  Outline simple = polygon::SimplifyClosed(staircase, 1.0f);
  EXPECT_LT(simple.size(), staircase.size());
  EXPECT_GE(simple.size(), 3u);
  // The steps cover 4 + 3 + 2 + 1 = 10. Even the plain triangle (0, 0), (4, 0), (0, 4) with area 8
  // would be close enough.
  EXPECT_NEAR(polygon::SignedArea(simple), polygon::SignedArea(staircase), 2.5f);
  // Zero tolerance must keep all ten corners.
  EXPECT_EQ(polygon::SimplifyClosed(staircase, 0.0f).size(), staircase.size());
  // A sliver 0.01 high vanishes within the tolerance, and the result is empty instead of a path
  // with fewer than three corners.
  EXPECT_TRUE(polygon::SimplifyClosed({{0, 0}, {1, 0}, {2, 0.01f}}, 1.0f).empty());
}

class PolygonCollider : public ::testing::Test {
 protected:
  PolygonCollider2D* Make(const std::string& name, glm::vec2 at) {
    auto* go = GameObject::Create(name);
    go->transform()->position({at.x, at.y, 0.0f});
    return go->AddComponent<PolygonCollider2D>();
  }
  // GoogleTest builds a new fixture for each test, so colliders made by Make do not meet those of
  // another test.
  testing_support::TestWorld world;
};

TEST_F(PolygonCollider, AConcaveOutlineLeavesItsNotchEmpty) {
  auto* u = Make("U", {0.0f, 0.0f});
  // Spans x -2..2 and y -1..2, with a notch over x -1..1 from y = 0 upwards.
  u->points({{-2, -1}, {2, -1}, {2, 2}, {1, 2}, {1, 0}, {-1, 0}, {-1, 2}, {-2, 2}});
  EXPECT_EQ(Physics2D::OverlapPoint({-1.5f, 1.5f}), u);
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), u);
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, -0.5f}), u);
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 1.0f}), nullptr);  // in the notch
  engine::RaycastHit2D down = Physics2D::Raycast({0.0f, 5.0f}, {0.0f, -1.0f});
  ASSERT_TRUE(down);
  EXPECT_NEAR(down.point.y, 0.0f, 1e-4f);  // the notch floor, not the top of the hull
}

TEST_F(PolygonCollider, AnOutlineTracedFromAlphaFollowsTheOpaquePixels) {
  Picture ring = Draw({
      "........",
      ".######.",
      ".######.",
      ".##..##.",
      ".##..##.",
      ".######.",
      ".######.",
      "........",
  });
  auto* collider = Make("Ring", {10.0f, 0.0f});
  engine::AlphaOutlineSettings settings;
  settings.pixelsPerUnit = 2.0f;  // the 8-pixel picture is 4 units wide, centred on the object
  ASSERT_TRUE(collider->CreateFromAlpha(ring.image(), settings).ok());
  EXPECT_EQ(collider->pathCount(), 2);
  // Centre of a pixel in world units: half a pixel in, minus half the picture, divided by pixels
  // per unit, plus the object's x. Pixel (0, 0) lands at (8.25, -1.75).
  auto worldOf = [](int px, int py) { return glm::vec2(10.0f + (px + 0.5f - 4.0f) / 2.0f, (py + 0.5f - 4.0f) / 2.0f); };
  for (int y = 0; y < ring.height; ++y) {
    for (int x = 0; x < ring.width; ++x) {
      bool opaque = ring.alpha[static_cast<size_t>(y * ring.width + x)] > 0;
      // Checks both directions: an opaque pixel must find the collider, and a clear one, in the
      // hole or around the ring, must not.
      EXPECT_EQ(Physics2D::OverlapPoint(worldOf(x, y)) == collider, opaque) << "pixel " << x << "," << y;
    }
  }
  // A ray from the middle of the hole is not inside anything: it hits the ring's inner wall.
  engine::RaycastHit2D out = Physics2D::Raycast(worldOf(3, 3) + glm::vec2(0.25f, 0.25f), {1.0f, 0.0f});
  ASSERT_TRUE(out);
  // The ray starts at (10, 0), the centre of the hole. The hole's right wall is pixel edge 5, at
  // 10 + (5 - 4) / 2 = 10.5.
  EXPECT_NEAR(out.distance, 0.5f, 1e-3f);
}

TEST_F(PolygonCollider, NoisyPicturesAreCoveredPixelForPixelWithoutSimplifying) {
  // Random speckle is full of holes, islands in holes and pixels meeting at corners.
  std::mt19937 random(11);
  for (int picture = 0; picture < 40; ++picture) {
    SCOPED_TRACE(picture);
    // Every Noise collider stands at the origin, so one left over from the picture before could
    // answer the point queries below.
    testing_support::TestWorld w;
    Picture noise;
    noise.width = 12 + picture % 7;
    noise.height = 10 + picture % 5;
    // The share of opaque pixels climbs from 0.30 to 0.69, from scattered islands to solid areas
    // with holes.
    std::bernoulli_distribution opaque(0.3 + 0.01 * picture);
    for (int i = 0; i < noise.width * noise.height; ++i) noise.alpha.push_back(opaque(random) ? 255 : 0);
    auto* collider = Make("Noise", {0.0f, 0.0f});
    engine::AlphaOutlineSettings exact;
    exact.pixelsPerUnit = 1.0f;
    // Puts the picture's bottom left corner on the object, so that at one pixel per unit pixel (x,
    // y) covers x..x+1 and y..y+1.
    exact.pivot = {0.0f, 0.0f};
    exact.tolerance = 0.0f;
    ASSERT_TRUE(collider->CreateFromAlpha(noise.image(), exact).ok());
    float area = 0.0f;
    // The pieces already leave the holes out, so their areas must add up to the number of opaque
    // pixels.
    for (const auto& piece : collider->convexPieces()) area += polygon::SignedArea(piece);
    int solidPixels = static_cast<int>(std::count(noise.alpha.begin(), noise.alpha.end(), 255));
    EXPECT_NEAR(area, static_cast<float>(solidPixels), 1e-3f);
    // Mismatches are counted and checked once per picture, which keeps a bad one from printing up
    // to 18 x 14 = 252 failures.
    int wrong = 0;
    for (int y = 0; y < noise.height; ++y) {
      for (int x = 0; x < noise.width; ++x) {
        bool solid = noise.alpha[static_cast<size_t>(y * noise.width + x)] > 0;
        // Pixel centres stay half a unit away from the outlines, which run along whole
        // coordinates, so rounding cannot decide the answer.
        if ((Physics2D::OverlapPoint({x + 0.5f, y + 0.5f}) == collider) != solid) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(PolygonCollider, ATexturesAlphaMakesTheSameOutline) {
  auto texture = engine::Texture2D::Create(6, 4);
  // Fills a 4 x 2 bar from (0, 1) to (4, 3), whose area of 8 is checked at the end.
  for (int y = 1; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, engine::Color32{255, 255, 255, 255});
  }
  auto* collider = Make("Bar", {0.0f, 0.0f});
  engine::AlphaOutlineSettings settings;
  settings.pixelsPerUnit = 1.0f;
  settings.pivot = {0.0f, 0.0f};
  ASSERT_TRUE(collider->CreateFromTexture(*texture, settings).ok());
  // The centre of the last filled pixel, then its clear neighbour to the right, then a pixel in
  // the clear bottom row.
  EXPECT_EQ(Physics2D::OverlapPoint({3.5f, 2.5f}), collider);
  EXPECT_EQ(Physics2D::OverlapPoint({4.5f, 2.5f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), nullptr);
  EXPECT_NEAR(std::abs(polygon::SignedArea(collider->points())), 8.0f, 1e-4f);
}

TEST_F(PolygonCollider, AnEmptyPictureFailsAndKeepsThePaths) {
  Picture clear = Draw({"...", "..."});
  auto* collider = Make("Clear", {0.0f, 0.0f});
  // Taken before the failing call, so that the points can be compared afterwards.
  auto before = collider->points();
  engine::Status status = collider->CreateFromAlpha(clear.image());
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.error().find("alpha"), std::string::npos);
  EXPECT_EQ(collider->points(), before);
  // An image with nothing set must come back as a failed status too.
  EXPECT_FALSE(collider->CreateFromAlpha(engine::AlphaImage{}).ok());
}

}  // namespace
