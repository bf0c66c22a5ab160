/*
 * Checks easing functions and keyed curves as plain maths, with no clock or tween involved. Rules
 * shared by whole families run over one table of presets, while single values, overshoots and
 * clamping are pinned separately. The curve tests build keys by hand or through the factories and
 * compare the results with the cubic Hermite formula.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"

using namespace engine;

namespace {

struct Family {
  const char* name;
  Ease in, out, inOut;
  // Rows that omit it get true. False skips only the half-size comparison: the ends, the midpoint
  // and the mirroring are still checked.
  bool inOutIsHalves = true;  // Back and Elastic tune their in-out form (more overshoot, a longer wobble)
};
const std::vector<Family> kFamilies = {
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

// Every family: exact ends, In mirrors Out, InOut passes 0.5 and is In then Out at half size.
TEST(EaseTest, EveryFamilyHasExactEndsAndMirroredHalves) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.name);
    for (Ease e : {f.in, f.out, f.inOut}) {
      EXPECT_EQ(Evaluate(e, 0.0f), 0.0f);
      EXPECT_EQ(Evaluate(e, 1.0f), 1.0f);
    }
    EXPECT_NEAR(Evaluate(f.inOut, 0.5f), 0.5f, 1e-5f);
    // Samples fall at 0.05, 0.15 and so on up to 0.95, so none sits on 0.5, where the two halves
    // meet.
    for (float t = 0.05f; t < 1.0f; t += 0.1f) {
      SCOPED_TRACE(t);
      EXPECT_NEAR(Evaluate(f.in, t), 1 - Evaluate(f.out, 1 - t), 1e-4f);
      if (!f.inOutIsHalves) continue;
      // For Quad, t = 0.25 gives In(0.5) / 2 = 0.125, and t = 0.75 gives 0.5 + Out(0.5) / 2 =
      // 0.875.
      if (t < 0.5f)
        EXPECT_NEAR(Evaluate(f.inOut, t), Evaluate(f.in, 2 * t) / 2, 1e-4f);
      else
        EXPECT_NEAR(Evaluate(f.inOut, t), 0.5f + Evaluate(f.out, 2 * t - 1) / 2, 1e-4f);
    }
  }
}

TEST(EaseTest, KnownValuesAndOvershoots) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // Expected values come from the closed forms: OutCubic is 1 - 0.5^3 = 0.875, InExpo is 2^-5 =
  // 0.03125, and OutBounce first touches 1 at t = 1/2.75.
  for (const Case& c : std::vector<Case>{{Ease::Linear, 0.3f, 0.3f},
                                         {Ease::InQuad, 0.5f, 0.25f},
                                         {Ease::OutCubic, 0.5f, 0.875f},
                                         {Ease::InExpo, 0.5f, 0.03125f},
                                         {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
                                         {Ease::InSine, 1.0f / 3, 1 - std::cos(3.14159265f / 6)},
                                         {Ease::OutBounce, 1 / 2.75f, 1.0f}}) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
  }
  EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f, {3.0f, 1.0f, 0.0f}), Evaluate(Ease::OutBack, 0.7f)) << "more overshoot";
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
  // Out of range and NaN clamp instead of extrapolating.
  EXPECT_EQ(Evaluate(Ease::OutQuad, -2.0f), 0.0f);
  EXPECT_EQ(Evaluate(Ease::OutQuad, 5.0f), 1.0f);
  EXPECT_EQ(Evaluate(Ease::OutQuad, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(AnimationCurveTest, HermiteSegmentsThroughTheKeys) {
  // From value 2 at time 1 to value 6 at time 3, a slope of 2: time 1.5 gives 3.
  AnimationCurve line = AnimationCurve::Linear(1, 2, 3, 6);
  for (float t : {1.0f, 1.5f, 2.0f, 2.9f}) EXPECT_NEAR(line.Evaluate(t), 2 + 2 * (t - 1), 1e-5f);
  EXPECT_EQ(line.Evaluate(0), 2) << "before the first key";
  EXPECT_EQ(line.Evaluate(10), 6) << "after the last key";

  AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(smooth.Evaluate(0.1f), 0.028f, 1e-6f) << "3t^2 - 2t^3: flat at the ends";

  // Three keys, the middle one a peak with a flat tangent; built out of order.
  AnimationCurve punch;
  // The numbers are time, value, in tangent and out tangent. AddKey must keep the keys sorted by
  // time, since evaluation works on neighbouring pairs: the peak goes in last and ends up at index
  // 1.
  punch.AddKey({1, 0, -2, -2});
  punch.AddKey({0, 0, 2, 2});
  punch.AddKey({0.5f, 1, 0, 0});
  ASSERT_EQ(punch.keys.size(), 3u);
  EXPECT_EQ(punch.keys[1].time, 0.5f);
  EXPECT_NEAR(punch.Evaluate(0.5f), 1.0f, 1e-6f);
  // Half way through a segment 0.5 long: 0.125 * 0.5 * 2 = 0.125 from the left tangent plus 0.5
  // from the peak, 0.625 in all. The peak's own tangent is 0 and adds nothing.
  EXPECT_NEAR(punch.Evaluate(0.25f), 0.5f + 0.125f * 0.5f * 2, 1e-5f) << "h00*0 + h10*dt*m0 + h01*1";
  EXPECT_NEAR(punch.Evaluate(0.75f), punch.Evaluate(0.25f), 1e-5f) << "symmetric";

  AnimationCurve step{{{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 5, 0, 0}}};
  EXPECT_EQ(step.Evaluate(0.99f), 1) << "an infinite tangent holds the left value";
  // With no keys there is no end value to hold, so the result is 0.
  EXPECT_EQ(AnimationCurve{}.Evaluate(0.5f), 0);
}

}  // namespace
