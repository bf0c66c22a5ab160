/*
 * Builds keyframe curves and evaluates them between the two keys around a time; the builders only
 * choose tangents, and the shaping happens in Evaluate.
 */
#include "engine/tween/animation_curve.h"

#include <cmath>

namespace engine {

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Two keys at one time have no slope, and 0 avoids the division.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve{{{t0, v0, slope, slope}, {t1, v1, slope, slope}}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve{{{t0, v0, 0, 0}, {t1, v1, 0, 0}}};
}

void AnimationCurve::AddKey(const Keyframe& key) {
  auto it = keys.begin();
  while (it != keys.end() && it->time <= key.time) ++it;
  keys.insert(it, key);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (!(time > keys.front().time)) return keys.front().value;  // also NaN
  if (time >= keys.back().time) return keys.back().value;
  // Curves have a handful of keys: a linear scan also stays well-defined on unsorted data.
  size_t right = 1;
  while (right + 1 < keys.size() && keys[right].time < time) ++right;
  const Keyframe& a = keys[right - 1];
  const Keyframe& b = keys[right];
  float span = b.time - a.time;
  // Keys at the same time or out of order leave no segment to divide by.
  if (!(span > 0)) return b.value;
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  float s = (time - a.time) / span;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // Tangents are slopes over time, so span scales them to s. At s = 0.5 the weights are 0.5,
  // 0.125, 0.5 and -0.125: flat tangents from 0 to 10 give 5.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
