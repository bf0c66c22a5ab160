/*
 * Reports a stall once the progress text has stayed the same for patience_ seconds of game time.
 */
#include "app/autoplay/stuck_detector.h"

namespace app::autoplay {

bool StuckDetector::Observe(const std::string& progress, double gameSeconds) {
  if (!seen_ || progress != last_) {
    seen_ = true;
    last_ = progress;
    changedAt_ = gameSeconds;
    return false;
  }
  return gameSeconds - changedAt_ >= patience_;
}

}  // namespace app::autoplay
