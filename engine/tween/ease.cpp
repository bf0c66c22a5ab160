/*
 * Computes eased progress from a formula per ease. Evaluate settles both ends and unusable periods
 * first, then dispatches, so the formulas need not be exact at 0 and 1. The in-out forms pass
 * through 0.5 halfway, which is what keeps their two halves joined. Nothing is stored between
 * calls, so the result depends on the arguments alone.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;
// Exponential eases: 2^(10(t-1)), about 0.001 at t = 0.
constexpr float kExpoSteepness = 10.0f;
// Back in-out scales the overshoot so each half overshoots as much as a one-sided Back.
constexpr float kInOutBackScale = 1.525f;
// Standard elastic periods (as a fraction of the tween) for one-sided and in-out wobbles.
constexpr float kElasticPeriod = 0.3f;
constexpr float kInOutElasticPeriod = 0.45f;
// A ball dropped from height 1 bouncing three times: the parabola coefficient and the
// segment width of the classic bounce curve.
constexpr float kBounceCoefficient = 7.5625f;
constexpr float kBounceSegment = 2.75f;

float InPower(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float OutPower(float t, int n) { return 1 - std::pow(1 - t, static_cast<float>(n)); }
float InOutPower(float t, int n) {
  auto p = static_cast<float>(n);
  return t < 0.5f ? std::pow(2.0f, p - 1) * std::pow(t, p) : 1 - std::pow(-2 * t + 2, p) / 2;
}

// Each piece is the same parabola, shifted sideways to its centre and raised so that it meets its
// neighbour at 1. The coefficient equals 2.75 squared, so the first piece reaches 1 at t = 1 /
// 2.75; the second, centred on 1.5 / 2.75 with its low point at 0.75, climbs 0.25 to either edge.
// Changing one constant without the others opens a jump.
float OutBounce(float t) {
  const float k = kBounceCoefficient, w = kBounceSegment;
  if (t < 1 / w) return k * t * t;
  if (t < 2 / w) {
    t -= 1.5f / w;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / w) {
    t -= 2.25f / w;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / w;
  return k * t * t + 0.984375f;
}

// Elastic wobble 2^(10(u)) * sin(...) around u = t - 1 (In form), after Penner.
float ElasticIn(float t, float amplitude, float period) {
  // asin takes at most 1, so an amplitude below 1 would give NaN without this floor.
  float a = std::max(amplitude, 1.0f);
  // The phase puts the sine at -1 / a when u is 0, so the curve lands on 1. With amplitude 1 and
  // period 0.3 it is a quarter period, 0.075.
  float shift = period / kTwoPi * std::asin(1 / a);
  float u = t - 1;
  return -(a * std::pow(2.0f, kExpoSteepness * u) * std::sin((u - shift) * kTwoPi / period));
}

float ElasticOut(float t, float amplitude, float period) {
  float a = std::max(amplitude, 1.0f);
  float shift = period / kTwoPi * std::asin(1 / a);
  return a * std::pow(2.0f, -kExpoSteepness * t) * std::sin((t - shift) * kTwoPi / period) + 1;
}

float ElasticInOut(float t, float amplitude, float period) {
  float a = std::max(amplitude, 1.0f);
  float shift = period / kTwoPi * std::asin(1 / a);
  // Progress is stretched to -1..1 so the envelope peaks in the middle, where both branches give
  // 0.5.
  float u = 2 * t - 1;
  float wave = std::sin((u - shift) * kTwoPi / period);
  if (u < 0) return -0.5f * a * std::pow(2.0f, kExpoSteepness * u) * wave;
  return 0.5f * a * std::pow(2.0f, -kExpoSteepness * u) * wave + 1;
}

}  // namespace

float Evaluate(Ease ease, float t, const EaseShape& shape) {
  if (!(t > 0)) return 0;  // also NaN
  // Exact ends matter to ValueNode, which compares the result with 0 and 1 to set its end values;
  // the formulas alone can miss them, InExpo giving about 0.001 at 0.
  if (t >= 1) return 1;
  const float s = shape.overshoot;
  // A negative or NaN period becomes 0 and so selects the default of the elastic ease in use.
  const float period = shape.period > 0 ? shape.period : 0;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      return std::pow(2.0f, kExpoSteepness * (t - 1));
    case Ease::OutExpo:
      return 1 - std::pow(2.0f, -kExpoSteepness * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, kExpoSteepness * (2 * t - 1)) / 2
                      : (2 - std::pow(2.0f, -kExpoSteepness * (2 * t - 1))) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    case Ease::InBack:
      return (s + 1) * t * t * t - s * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (s + 1) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
      float c = s * kInOutBackScale;
      float u = 2 * t;
      if (u < 1) return u * u * ((c + 1) * u - c) / 2;
      // At t = 0.5 u goes from 1 to -1 here, and the line below yields (-1 + 2) / 2 = 0.5, where
      // the first half ends.
      u -= 2;
      return (u * u * ((c + 1) * u + c) + 2) / 2;
    }
    case Ease::InElastic:
      return ElasticIn(t, shape.amplitude, period > 0 ? period : kElasticPeriod);
    case Ease::OutElastic:
      return ElasticOut(t, shape.amplitude, period > 0 ? period : kElasticPeriod);
    case Ease::InOutElastic:
      return ElasticInOut(t, shape.amplitude, period > 0 ? period : kInOutElasticPeriod);
    case Ease::InBounce:
      // An in bounce is the out bounce with both time and value flipped.
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the enumerators, which then acts as Linear.
  return t;
}

}  // namespace engine
