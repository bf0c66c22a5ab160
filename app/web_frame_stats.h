#pragma once
// How long the game's frames take in the page: the last kWindow frames, summarised for the page
// and its tests as JSON.
#include <cstddef>
#include <string>
#include <vector>

namespace app {

class WebFrameStats {
 public:
  // About a minute of frames at 60 per second.
  static constexpr std::size_t kWindow = 3600;

  void Add(double milliseconds);
  long frames() const { return frames_; }
  // {"frames":N,"meanMs":..,"p50Ms":..,"p95Ms":..,"maxMs":..}; the times cover the window only.
  std::string ToJson() const;

 private:
  std::vector<double> window_;  // a ring once full
  std::size_t next_ = 0;
  long frames_ = 0;
};

}  // namespace app
