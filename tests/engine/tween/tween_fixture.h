#pragma once
// Shared by the tween tests: a test world and a clock in seconds of tween play.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/test_world.h"

namespace tween_test {

class TweenTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr float kTolerance = 1e-4f;

  // Runs frames until tweens made since the clock last started show `seconds` of play: their
  // first frame shows 0, each later one a frame's time more. Pick times on the frame grid.
  void PlayTo(double seconds) {
    int frame = origin_ + 1 + static_cast<int>(std::lround(seconds / kFrame));
    ASSERT_GE(frame, framesRun_) << "time runs forwards only";
    tw_.Step(frame - framesRun_);
    framesRun_ = frame;
  }
  // Tweens made from now on count as starting at 0.
  void StartClock() { origin_ = framesRun_; }
  // The play time the running (or last) frame shows; callbacks read it.
  double Shown() { return static_cast<double>(tw_.world().frameCount() - origin_ - 1) * kFrame; }

  testing_support::TestWorld tw_;
  int framesRun_ = 0;
  int origin_ = 0;
};

}  // namespace tween_test
