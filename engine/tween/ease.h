#pragma once
// Easing functions: map a tween's progress (0..1) to how far along its value is. Every ease
// returns exactly 0 at 0 and exactly 1 at 1; Back and Elastic overshoot in between.
namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The ease a value tween gets unless told otherwise; sequences default to Linear.
inline constexpr Ease kDefaultTweenEase = Ease::OutQuad;

// Shape parameters of the overshooting eases.
struct EaseShape {
  static constexpr float kDefaultOvershoot = 1.70158f;  // Back: about 10% past the end
  static constexpr float kDefaultAmplitude = 1.0f;      // Elastic: peak height (values below 1 act as 1)
  float overshoot = kDefaultOvershoot;
  float amplitude = kDefaultAmplitude;
  float period = 0.0f;  // Elastic: one wobble as a fraction of the tween; 0 picks the standard one
};

// The eased progress for progress t (clamped to 0..1).
float Evaluate(Ease ease, float t, const EaseShape& shape = {});

}  // namespace engine
