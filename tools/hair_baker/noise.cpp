#include "tools/hair_baker/noise.h"

#include <cmath>

namespace noise {

namespace {
constexpr float kUnitScale = 1.0f / 16777216.0f;  // 2^-24: the top 24 bits of a hash as [0, 1)
constexpr int kUnitShift = 8;

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

uint32_t Hash(uint32_t seed, int x, int y) {
  // Murmur3's finaliser over the three inputs folded together.
  uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^ static_cast<uint32_t>(y) * 0xC2B2AE3Du;
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  h *= 0xC2B2AE35u;
  h ^= h >> 16;
  return h;
}

float Unit(uint32_t seed, int x, int y) { return static_cast<float>(Hash(seed, x, y) >> kUnitShift) * kUnitScale; }

float Value(uint32_t seed, float x, float y) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const float tx = Smooth(x - fx), ty = Smooth(y - fy);
  const float bottom = Unit(seed, ix, iy) + (Unit(seed, ix + 1, iy) - Unit(seed, ix, iy)) * tx;
  const float top = Unit(seed, ix, iy + 1) + (Unit(seed, ix + 1, iy + 1) - Unit(seed, ix, iy + 1)) * tx;
  return bottom + (top - bottom) * ty;
}

}  // namespace noise
