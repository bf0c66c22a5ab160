#pragma once
// A curve through keyframes, evaluated by cubic Hermite interpolation between neighbouring keys.
// It is a plain value type with public fields so configuration assets can describe one:
//   {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, ...]}
// Keys are expected in ascending time (AddKey keeps them so). Outside the keys the curve holds the
// first or last value; an empty curve is 0 everywhere. An infinite tangent makes a step: the
// segment holds its left key's value.
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
  bool operator==(const Keyframe&) const = default;
};

struct AnimationCurve {
  std::vector<Keyframe> keys;

  // --- building
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat at both ends: slow out of v0, slow into v1.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  // Inserts a key in time order (after any key at the same time).
  void AddKey(const Keyframe& key);

  // --- reading
  float Evaluate(float time) const;
  bool empty() const { return keys.empty(); }
  float startTime() const { return keys.empty() ? 0 : keys.front().time; }
  float endTime() const { return keys.empty() ? 0 : keys.back().time; }

  bool operator==(const AnimationCurve&) const = default;
};

}  // namespace engine
