#pragma once
// A test world with a reference-sized screen (one canvas unit per pixel) and taps on interface
// elements through the real pointer path (scripted input -> event system).
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/canvas.h"
#include "tests/support/test_world.h"

namespace services_test {

class UiOverlayTest : public ::testing::Test {
 protected:
  static constexpr int kFramesPerSecond = 60;  // the test world's fixed frame time

  UiOverlayTest() { engine::Screen::Set(1080, 1920); }

  // Where an element's centre lies on the screen (window pixels, lower-left origin).
  static glm::vec2 ScreenCenterOf(const engine::Component& element) {
    engine::Canvas* canvas = engine::Canvas::RootOf(*element.gameObject());
    canvas->UpdateLayout();
    return canvas->CanvasToScreen(element.gameObject()->rectTransform()->WorldRect().center());
  }
  // Press and release at a screen point, one frame each (plus one to settle).
  void Tap(glm::vec2 at) {
    tw.input().Press(at);
    tw.input().Release();
    tw.Step(3);
  }
  void TapOn(const engine::Component& element) { Tap(ScreenCenterOf(element)); }
  // Frames of unscaled time: stepping by scaled time would never end with the game paused.
  void StepRealSeconds(float seconds) { tw.Step(static_cast<int>(seconds * kFramesPerSecond + 0.5f)); }

  testing_support::TestWorld tw;
};

}  // namespace services_test
