#pragma once
// Where the screen picture sits in a window of another size: the largest uniform scale that fits,
// centred, with bars on the other axis. The device presents this way and input maps back the same.
#include <algorithm>

namespace engine {

struct Letterbox {
  float scale = 1, offsetX = 0, offsetY = 0;  // window pixels, top-left origin

  static Letterbox Fit(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    Letterbox l;
    if (screenWidth <= 0 || screenHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return l;
    l.scale = std::min(static_cast<float>(windowWidth) / screenWidth, static_cast<float>(windowHeight) / screenHeight);
    l.offsetX = (windowWidth - screenWidth * l.scale) * 0.5f;
    l.offsetY = (windowHeight - screenHeight * l.scale) * 0.5f;
    return l;
  }
  // Window pixel (top-left origin) to screen pixel (lower-left origin).
  void WindowToScreen(float wx, float wy, int screenHeight, float& sx, float& sy) const {
    sx = (wx - offsetX) / scale;
    sy = static_cast<float>(screenHeight) - (wy - offsetY) / scale;
  }
};

}  // namespace engine
