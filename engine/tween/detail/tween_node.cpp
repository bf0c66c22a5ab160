/*
 * Turns a playhead position into a loop and a time within it, and moves a node between positions.
 * GoTo does the moving: it clamps the target, captures start values on the first arrival past the
 * delay, has the subclass show the new point, then runs callbacks for what the move crossed.
 * PointAt supplies the loop arithmetic to GoTo, CompletedLoops and Elapsed. User code run on the
 * way may kill the node, so `killed` is tested again as the move proceeds.
 */
#include "engine/tween/detail/tween_node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine::detail {

double TweenNode::TotalLength() const {
  // Tested before the endless case, so a node without duration ends at its delay even when loops
  // is -1.
  if (duration <= 0) return delay;
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return delay + static_cast<double>(duration) * loops;
}

LoopPoint TweenNode::PointAt(double activeTime) const {
  int lastLoop = std::max(loops, 1) - 1;
  if (duration <= 0) return {lastLoop, 0, true};
  if (loops > 0 && activeTime + kTimeEpsilon >= static_cast<double>(duration) * loops) {
    return {lastLoop, duration, true};
  }
  // The epsilon keeps a time just short of a boundary from counting as the old loop: with duration
  // 0.5, 0.999995 gives index 2, and the slightly negative remainder is returned as 0.
  auto index = static_cast<int64_t>(std::floor((activeTime + kTimeEpsilon) / duration));
  double time = activeTime - static_cast<double>(index) * duration;
  return {index, time < kTimeEpsilon ? 0.0 : time, false};
}

int TweenNode::CompletedLoops() const {
  if (!started) return 0;
  LoopPoint p = PointAt(std::max(0.0, position - delay));
  return static_cast<int>(p.finished ? std::max(loops, 1) : p.index);
}

double TweenNode::Elapsed(bool includeLoops) const {
  double active = std::max(0.0, position - delay);
  if (includeLoops) return active;
  LoopPoint p = PointAt(active);
  return p.finished ? duration : p.time;
}

float TweenNode::Eased(float fraction) const {
  if (curve && !curve->empty()) {
    float from = curve->startTime(), to = curve->endTime();
    return curve->Evaluate(from + (to - from) * std::clamp(fraction, 0.0f, 1.0f));
  }
  return Evaluate(ease, fraction, easeShape);
}

void TweenNode::GoTo(double to, const DriveOptions& options) {
  if (killed || target.Gone()) return;
  to = std::clamp(to, 0.0, TotalLength());
  double from = position;
  position = to;
  bool wasStarted = started;
  LoopPoint before = wasStarted ? PointAt(std::max(0.0, from - delay)) : LoopPoint{};

  driving = true;
  if (to + kTimeEpsilon < delay) {
    // Rewound into the delay (by a sequence or Restart): show the beginning again.
    complete = false;
    if (wasStarted) Show(before, LoopPoint{}, false, options);
    driving = false;
    return;
  }
  if (!started) {
    started = true;
    Begin();
    Fire(&TweenNode::onStart, options);
    if (killed) {
      driving = false;
      return;
    }
  }
  LoopPoint now = PointAt(to - delay);
  Show(before, now, !wasStarted, options);
  if (killed) {
    driving = false;
    return;
  }
  Fire(&TweenNode::onUpdate, options);

  auto done = [&](const LoopPoint& p) { return p.finished ? std::max<int64_t>(loops, 1) : p.index; };
  // Counts loop ends crossed, not calls to GoTo: with duration 1 and 3 loops, a jump from 0.5 to
  // 2.5 runs OnStepComplete twice, and a further move to 3 once more. Moving backwards gives a
  // negative count and runs none.
  for (int64_t n = done(now) - (wasStarted ? done(before) : 0); n > 0 && !killed; --n) {
    Fire(&TweenNode::onStepComplete, options);
  }
  bool justCompleted = now.finished && !complete && !killed;
  complete = now.finished;
  driving = false;
  // Last, and outside `driving`, so OnComplete may restart or complete the tween right away.
  if (justCompleted) Fire(&TweenNode::onComplete, options);
}

void TweenNode::Rewind() {
  if (started) GoTo(0, DriveOptions{false, false});
  // Set here too, because GoTo is skipped for a node that never started and returns early once the
  // target is gone.
  position = 0;
  complete = false;
  OnRewound();
}

void TweenNode::Fire(std::function<void()> TweenNode::*callback, const DriveOptions& options) {
  if (!options.callbacks || !(this->*callback)) return;
  // Moved out while it runs, so a callback that replaces or clears itself does not destroy the
  // function that is running; put back unless a setter ran meanwhile.
  uint32_t edits = callbackEdits;
  std::function<void()> running = std::move(this->*callback);
  this->*callback = nullptr;
  running();
  if (callbackEdits == edits) this->*callback = std::move(running);
}

}  // namespace engine::detail
