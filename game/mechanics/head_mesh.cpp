#include "game/mechanics/head_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/mesh.h"

namespace {

// Step of the finite differences that give the surface's slope, in face units.
constexpr float kSlopeStep = 0.01f;
constexpr int kSides[] = {-1, 1};

float Gaussian(glm::vec2 offset, glm::vec2 reach) {
  const glm::vec2 d = offset / reach;
  return std::exp(-glm::dot(d, d));
}

float SmoothStep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// --- the six expressions, as offsets in face units of a point at rest

// 0 at the mouth's middle, 1 at its corners (a parabola), fading out past them and away from
// the mouth's line.
float MouthBend(const HeadShape& s, const HeadExpressions& e, glm::vec2 p) {
  const float across = std::fabs(p.x) / s.mouthHalfWidth;
  const float beyond = std::max(0.0f, across - 1.0f) / e.mouthBendFadeX;
  const float alongX = std::min(across, 1.0f) * std::min(across, 1.0f) * std::exp(-beyond * beyond);
  const float fromLine = (p.y - s.mouthY) / e.mouthBendReachY;
  return alongX * std::exp(-fromLine * fromLine);
}

glm::vec2 Smile(const HeadShape& s, const HeadExpressions& e, glm::vec2 p) {
  const float bend = MouthBend(s, e, p);
  glm::vec2 d{std::copysign(e.smileWiden * bend, p.x), e.smileLift * bend};
  for (int side : kSides) d.y += e.smileCheekLift * Gaussian(p - glm::vec2(side * s.cheek.x, s.cheek.y), e.cheekReach);
  return d;
}

glm::vec2 Frown(const HeadShape& s, const HeadExpressions& e, glm::vec2 p) {
  return {0.0f, -e.frownDrop * MouthBend(s, e, p)};
}

float BrowMiddle(const HeadShape& s) { return (s.browInnerX + s.browOuterX) * 0.5f; }

glm::vec2 BrowsUp(const HeadShape& s, const HeadExpressions& e, glm::vec2 p) {
  glm::vec2 d{0.0f};
  for (int side : kSides) d.y += e.browsLift * Gaussian(p - glm::vec2(side * BrowMiddle(s), s.browY), e.browReach);
  return d;
}

glm::vec2 BrowsAngry(const HeadShape& s, const HeadExpressions& e, glm::vec2 p) {
  glm::vec2 d{0.0f};
  const float halfLength = (s.browOuterX - s.browInnerX) * 0.5f;
  for (int side : kSides) {
    const float brow = Gaussian(p - glm::vec2(side * BrowMiddle(s), s.browY), e.browReach);
    const float tilt = std::clamp((side * p.x - BrowMiddle(s)) / halfLength, -1.0f, 1.0f);
    d += glm::vec2(-side * e.browsAngryPull, e.browsAngryTilt * tilt) * brow;
  }
  return d;
}

glm::vec2 EyesClosed(const HeadShape& s, const HeadExpressions& e, glm::vec2 p) {
  glm::vec2 d{0.0f};
  const float fromMiddle = p.y - s.eyeCentre.y;
  const float distance = std::fabs(fromMiddle);
  if (distance >= e.eyeBandHalfHeight) return d;
  // Inside the core a row keeps (1 - closure) of its distance to the middle line; the band
  // around it eases back to rest so the lids stretch instead of tearing.
  float pull = -fromMiddle * e.eyeClosure;
  if (distance > e.eyeCoreHalfHeight) {
    const float ease = (e.eyeBandHalfHeight - distance) / (e.eyeBandHalfHeight - e.eyeCoreHalfHeight);
    pull = -std::copysign(e.eyeCoreHalfHeight * e.eyeClosure * ease, fromMiddle);
  }
  for (int side : kSides) {
    const float across = (p.x - side * s.eyeCentre.x) / e.eyeReachX;
    d.y += pull * std::exp(-across * across * across * across);
  }
  return d;
}

glm::vec2 MouthOpen(const HeadShape& s, const HeadExpressions& e, glm::vec2 p) {
  const float across = p.x / e.jawReachX;
  const float width = std::exp(-across * across);
  const float below = s.mouthY - p.y;
  if (below <= 0.0f) {
    const float above = below / e.upperLipReach;
    return {0.0f, e.upperLipLift * width * std::exp(-above * above)};
  }
  const float parted = SmoothStep(0.0f, e.lipParting, below);
  const float jaw = 1.0f - SmoothStep(e.chinDepth, e.chinDepth + e.neckFade, below);
  return {0.0f, -e.jawDrop * width * parted * jaw};
}

using Expression = glm::vec2 (*)(const HeadShape&, const HeadExpressions&, glm::vec2);
constexpr Expression kExpressions[] = {Smile, Frown, BrowsUp, BrowsAngry, EyesClosed, MouthOpen};
static_assert(std::size(kExpressions) == kHeadBlendShapeNames.size());

}  // namespace

std::shared_ptr<engine::Mesh> BuildHeadMesh(const HeadShape& shape, glm::vec2 faceHalfSize,
                                            const HeadExpressions& expressions, const HeadGrid& grid) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "Head";
  const glm::vec2 lo = shape.Min(), hi = shape.Max();
  const glm::vec3 light = glm::normalize(shape.towardsLight);
  // World position of a point of the face: depth in face half-widths, towards -z.
  auto toWorld = [&](glm::vec2 p) { return glm::vec3(p * faceHalfSize, -shape.Depth(p.x, p.y) * faceHalfSize.x); };

  std::vector<glm::vec2> rest;
  for (int row = 0; row < grid.rows; ++row) {
    const float y = lo.y + (hi.y - lo.y) * static_cast<float>(row) / static_cast<float>(grid.rows - 1);
    const float halfWidth = shape.HalfWidth(y);
    for (int column = 0; column < grid.columns; ++column) {
      const float x = halfWidth * (-1.0f + 2.0f * static_cast<float>(column) / static_cast<float>(grid.columns - 1));
      const glm::vec2 p{x, y};
      rest.push_back(p);
      mesh->vertices.push_back(toWorld(p));
      mesh->uv.push_back((p - lo) / (hi - lo));
      // Outward normal from the slope of the surface; the light it catches is baked in.
      const glm::vec3 alongX = toWorld(p + glm::vec2(kSlopeStep, 0.0f)) - toWorld(p - glm::vec2(kSlopeStep, 0.0f));
      const glm::vec3 alongY = toWorld(p + glm::vec2(0.0f, kSlopeStep)) - toWorld(p - glm::vec2(0.0f, kSlopeStep));
      const glm::vec3 normal = glm::normalize(glm::cross(alongY, alongX));
      const float shade = std::min(1.0f, shape.ambient + shape.diffuse * std::max(0.0f, glm::dot(normal, light)));
      mesh->colors.push_back({shade, shade, shade, 1.0f});
    }
  }
  for (int row = 0; row + 1 < grid.rows; ++row) {
    for (int column = 0; column + 1 < grid.columns; ++column) {
      const auto a = static_cast<uint32_t>(row * grid.columns + column);
      const auto b = a + 1, c = a + static_cast<uint32_t>(grid.columns), d = c + 1;
      // Split along a-d: split along b-c, SDL's software triangles leave holes beside the
      // middle column.
      mesh->triangles.insert(mesh->triangles.end(), {a, b, d, a, d, c});
    }
  }
  for (size_t i = 0; i < kHeadBlendShapeNames.size(); ++i) {
    engine::BlendShape blendShape{kHeadBlendShapeNames[i], {}};
    for (const glm::vec2& p : rest)
      blendShape.deltaVertices.push_back(glm::vec3(kExpressions[i](shape, expressions, p) * faceHalfSize, 0.0f));
    mesh->blendShapes.push_back(std::move(blendShape));
  }
  return mesh;
}
