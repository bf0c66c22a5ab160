// Easing as assets name it: a preset or a curve of keys, read strictly and played by tweens.
#include <gtest/gtest.h>

#include "engine/tween/easing.h"
#include "engine/tween/tween.h"
#include "tests/engine/tween/tween_fixture.h"

namespace {

using engine::Easing;
using engine::Json;

// The text must be valid JSON, so a preset name carries its own quotes inside the raw string. A
// refused value surfaces as an exception from get.
Easing Read(const char* text) { return Json::parse(text).get<Easing>(); }

TEST(EasingJsonTest, APresetNameOrACurveOfKeysIsReadAndWrittenBack) {
  const Easing preset = Read(R"("OutBack")");
  EXPECT_FALSE(preset.usesCurve());
  EXPECT_EQ(preset.ease, engine::Ease::OutBack);
  EXPECT_EQ(Json(preset).dump(), R"("OutBack")");

  const Easing curve = Read(R"({"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1.2, "inTangent": 1},
                                         {"time": 1, "value": 1}]})");
  // Fatal, because the lines below index into the keys.
  ASSERT_TRUE(curve.usesCurve());
  ASSERT_EQ(curve.curve.keys.size(), 3u);
  EXPECT_FLOAT_EQ(curve.curve.keys[1].value, 1.2f);
  EXPECT_FLOAT_EQ(curve.curve.keys[1].inTangent, 1.0f);
  // Comparing the values, not the text, leaves the writer free to order or spell out fields
  // differently.
  EXPECT_EQ(Json(curve).get<Easing>(), curve) << "written as it was read";
}

TEST(EasingJsonTest, WhatIsNeitherAPresetNorAUsableCurveIsRefusedSayingWhy) {
  struct Case {
    const char* text;
    // A fragment the error message must contain, not the whole message. Keys are counted from 0,
    // so "key 1" is the second one.
    const char* says;
  };
  const Case cases[] = {
      {R"("Springy")", "unknown ease \"Springy\""},
      {R"({"keys": []})", "at least one key"},
      {R"({"keys": [{"time": 1, "value": 0}, {"time": 0, "value": 1}]})", "key 1 comes before"},
      {R"({"keys": [{"time": "soon", "value": 0}]})", "time"},
      {R"(3)", "preset name or a curve"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Caught by hand rather than with EXPECT_THROW so that the message can be checked too. Another
    // exception type is not caught here and fails the test.
    try {
      Read(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const nlohmann::json::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

class EasingPlayTest : public tween_test::TweenTest {};

TEST_F(EasingPlayTest, ACurveShapesTheTweenAndAPresetActsAsItsEase) {
  float curved = 0.0f, preset = 0.0f;
  // Up to 1 by half time, then held: a shape no preset has.
  const Easing hold = Read(R"({"keys": [{"time": 0, "value": 0, "outTangent": 2},
                                        {"time": 0.5, "value": 1, "inTangent": 2},
                                        {"time": 1, "value": 1}]})");
  // The first segment rises by 1 over 0.5 with slope 2 at both keys, which makes it a straight
  // line; the second joins two equal values.
  StartClock();
  engine::Tween a = engine::Tween::FromTo([&](float v) { curved = v; }, 0.0f, 10.0f, 1.0f);
  hold.ApplyTo(a);
  engine::Tween b = engine::Tween::FromTo([&](float v) { preset = v; }, 0.0f, 10.0f, 1.0f);
  Easing::Preset(engine::Ease::Linear).ApplyTo(b);
  PlayTo(0.5);
  EXPECT_NEAR(curved, 10.0f, 1e-3f);
  EXPECT_NEAR(preset, 5.0f, 1e-3f);
  PlayTo(0.75);
  EXPECT_NEAR(curved, 10.0f, 1e-3f) << "held";
  // The value at half time cannot tell Linear from a symmetric in-out ease; 7.5 at three quarters
  // can.
  EXPECT_NEAR(preset, 7.5f, 1e-3f);
}

}  // namespace
