#include "tools/hair_baker/strand_texture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>

#include "tools/hair_baker/head_frame.h"
#include "tools/hair_baker/noise.h"

namespace {

// --- seeds of the separate noise layers of one look
constexpr uint32_t kFineLayer = 101, kClumpLayer = 202, kToneLayer = 303, kCurlLayer = 404, kStubbleLayer = 505;

constexpr float kClumpCellPx = 2.5f;      // width of a bundle of strands
constexpr float kToneCellPx = 42.0f;      // size of a lock whose colour drifts
constexpr float kClumpWeight = 0.45f;     // bundles against single strands in the shade
constexpr float kClumpReach = 1.5f;       // bundles run longer than single strands
constexpr float kFallBlendFrame = 0.12f;  // how far above fallY the strands start to hang
constexpr float kHangSlant = 0.08f;       // hanging strands keep a little of their sideways lean
constexpr float kCombedSpread = 0.2f;     // combed strands also lean out, away from the head
constexpr float kWaveRadians = 0.6f;      // the largest turn of a wavy strand
constexpr float kCurlFlowMix = 0.25f;     // ringlets still lean with the overall flow
constexpr float kCurlJitter = 0.6f;       // how far a ringlet centre wanders inside its cell
constexpr float kStubbleScatter = 1.6f;   // radians of disorder between stubble hairs
constexpr int kStubbleCellPx = 2;
constexpr float kContrastSigmas = 1.6f;  // the shade spans this many deviations either side

glm::vec2 Rotate(glm::vec2 v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

glm::vec2 Normalised(glm::vec2 v, glm::vec2 fallback) {
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : fallback;
}

float SmoothStep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// The direction a strand runs at a pixel.
class Flow {
 public:
  Flow(const StrandDescription& strands, int size, uint32_t seed)
      : strands_(strands),
        size_(static_cast<float>(size)),
        seed_(seed),
        origin_(glm::vec2(strands.origin[0], strands.origin[1]) * size_) {}

  glm::vec2 At(glm::vec2 p) const {
    const glm::vec2 down{0.0f, -1.0f};
    const glm::vec2 fromOrigin = p - origin_;
    glm::vec2 dir = Normalised(fromOrigin, down);
    switch (strands_.flow) {
      case FlowKind::Parted:
        dir = Swept(Combed(p), fromOrigin);
        if (strands_.fallY >= 0.0f) {
          const float hang = SmoothStep(strands_.fallY * size_, (strands_.fallY - kFallBlendFrame) * size_, p.y);
          const glm::vec2 hanging{dir.x >= 0.0f ? kHangSlant : -kHangSlant, -1.0f};
          dir = Normalised(dir + (Normalised(hanging, down) - dir) * hang, down);
        }
        return dir;
      case FlowKind::Up:
        return Swept(dir, fromOrigin);
      case FlowKind::Curls:
        return Normalised(Ringlet(p) * (1.0f - kCurlFlowMix) + dir * kCurlFlowMix, dir);
      case FlowKind::Stubble: {
        const float scatter = noise::Unit(seed_ + kStubbleLayer, static_cast<int>(p.x) / kStubbleCellPx,
                                          static_cast<int>(p.y) / kStubbleCellPx);
        return Rotate(dir, (scatter - 0.5f) * kStubbleScatter);
      }
    }
    return dir;
  }

 private:
  glm::vec2 Swept(glm::vec2 dir, glm::vec2 fromOrigin) const {
    const float radians = strands_.sweepDegrees * std::numbers::pi_v<float> / 180.0f;
    const float wave = strands_.wave * kWaveRadians *
                       std::sin(2.0f * std::numbers::pi_v<float> * glm::length(fromOrigin) / strands_.waveLengthPx);
    return Rotate(dir, radians + wave);
  }

  // Along the skull, away from the parting: the tangent of the head's ellipse through p, turned
  // to the parting's side, leaning out a little.
  glm::vec2 Combed(glm::vec2 p) const {
    const glm::vec2 radii = head_frame::kHeadRadii * size_;
    const glm::vec2 r = p - head_frame::kHeadCentre * size_;
    const float side = p.x >= origin_.x ? 1.0f : -1.0f;
    const glm::vec2 along =
        Normalised(glm::vec2(r.y / (radii.y * radii.y), -r.x / (radii.x * radii.x)) * side, {0.0f, -1.0f});
    return Normalised(along * (1.0f - kCombedSpread) + Normalised(r, along) * kCombedSpread, along);
  }

  // Around the nearest jittered ringlet centre, turning one way or the other.
  glm::vec2 Ringlet(glm::vec2 p) const {
    const float cell = strands_.curlCellPx;
    const int cx = static_cast<int>(std::floor(p.x / cell)), cy = static_cast<int>(std::floor(p.y / cell));
    float best = 1e30f;
    glm::vec2 around{0.0f, -1.0f};
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int ix = cx + dx, iy = cy + dy;
        const uint32_t layer = seed_ + kCurlLayer;
        const glm::vec2 centre{(ix + 0.5f + (noise::Unit(layer, ix, iy) - 0.5f) * kCurlJitter) * cell,
                               (iy + 0.5f + (noise::Unit(layer + 1, ix, iy) - 0.5f) * kCurlJitter) * cell};
        const glm::vec2 offset = p - centre;
        const float d = glm::dot(offset, offset);
        if (d < best) {
          best = d;
          const float spin = noise::Unit(layer + 2, ix, iy) < 0.5f ? -1.0f : 1.0f;
          around = Normalised(glm::vec2(-offset.y, offset.x) * spin, around);
        }
      }
    return around;
  }

  const StrandDescription& strands_;
  float size_;
  uint32_t seed_;
  glm::vec2 origin_;
};

// A grid of values sampled bilinearly, clamped at the edges.
class Grid {
 public:
  Grid(int size, std::vector<float> values) : size_(size), values_(std::move(values)) {}
  float Sample(glm::vec2 p) const {
    const float fx = std::clamp(p.x - 0.5f, 0.0f, size_ - 1.0f), fy = std::clamp(p.y - 0.5f, 0.0f, size_ - 1.0f);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, size_ - 1), y1 = std::min(y0 + 1, size_ - 1);
    const float tx = fx - x0, ty = fy - y0;
    const float bottom = At(x0, y0) + (At(x1, y0) - At(x0, y0)) * tx;
    const float top = At(x0, y1) + (At(x1, y1) - At(x0, y1)) * tx;
    return bottom + (top - bottom) * ty;
  }

 private:
  float At(int x, int y) const { return values_[static_cast<size_t>(y) * size_ + x]; }
  int size_;
  std::vector<float> values_;
};

// The mean of `source` along the streamline through `start`, `steps` pixels each way.
float AlongStrand(const Grid& source, const std::vector<glm::vec2>& directions, int size, glm::vec2 start, int steps) {
  float sum = source.Sample(start);
  int count = 1;
  for (float heading : {1.0f, -1.0f}) {
    glm::vec2 q = start;
    for (int k = 0; k < steps; ++k) {
      const int ix = static_cast<int>(q.x), iy = static_cast<int>(q.y);
      if (q.x < 0.0f || q.y < 0.0f || ix >= size || iy >= size) break;
      q += directions[static_cast<size_t>(iy) * size + ix] * heading;
      sum += source.Sample(q);
      ++count;
    }
  }
  return sum / static_cast<float>(count);
}

// Stretches the values of the wanted pixels to 0..1 around their mean.
void Stretch(std::vector<float>& values, const std::vector<bool>& wanted) {
  double sum = 0.0, squares = 0.0;
  size_t count = 0;
  for (size_t i = 0; i < values.size(); ++i)
    if (wanted[i]) {
      sum += values[i];
      squares += static_cast<double>(values[i]) * values[i];
      ++count;
    }
  if (count == 0) return;
  const double mean = sum / count;
  const double deviation = std::sqrt(std::max(squares / count - mean * mean, 1e-12));
  for (size_t i = 0; i < values.size(); ++i)
    values[i] =
        wanted[i]
            ? std::clamp(static_cast<float>(0.5 + (values[i] - mean) / (2.0 * kContrastSigmas * deviation)), 0.0f, 1.0f)
            : 0.5f;
}

}  // namespace

StrandTexture WeaveStrands(const StrandDescription& strands, int size, uint32_t seed, const std::vector<bool>& wanted) {
  const size_t count = static_cast<size_t>(size) * size;
  const Flow flow(strands, size, seed);
  std::vector<glm::vec2> directions(count);
  std::vector<float> fine(count), clumps(count);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const size_t i = static_cast<size_t>(y) * size + x;
      directions[i] = flow.At({x + 0.5f, y + 0.5f});
      fine[i] = noise::Unit(seed + kFineLayer, x, y);
      clumps[i] = noise::Value(seed + kClumpLayer, x / kClumpCellPx, y / kClumpCellPx);
    }
  const Grid fineGrid(size, std::move(fine)), clumpGrid(size, std::move(clumps));

  StrandTexture texture;
  texture.size = size;
  texture.shade.assign(count, 0.5f);
  texture.tip.assign(count, 0.5f);
  texture.tone.assign(count, 0.5f);
  std::vector<float> bundles(count, 0.5f);
  const int clumpSteps = static_cast<int>(strands.lengthPx * kClumpReach);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const size_t i = static_cast<size_t>(y) * size + x;
      if (!wanted[i]) continue;
      const glm::vec2 p{x + 0.5f, y + 0.5f};
      texture.tip[i] = AlongStrand(fineGrid, directions, size, p, strands.lengthPx);
      bundles[i] = AlongStrand(clumpGrid, directions, size, p, clumpSteps);
      texture.tone[i] = noise::Value(seed + kToneLayer, x / kToneCellPx, y / kToneCellPx);
    }
  Stretch(texture.tip, wanted);
  Stretch(bundles, wanted);
  for (size_t i = 0; i < count; ++i)
    texture.shade[i] = texture.tip[i] * (1.0f - kClumpWeight) + bundles[i] * kClumpWeight;
  Stretch(texture.shade, wanted);
  return texture;
}
