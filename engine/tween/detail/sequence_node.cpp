/*
 * Keeps a sorted timeline of child tweens and callbacks and moves a playhead along it. Building
 * inserts or shifts items and grows the duration. Playing goes from Show, which closes a finished
 * loop and turns loop points into timeline time, to Drive, which passes the items in order or in
 * reverse. The playhead decides which callbacks are already behind, so Drive updates it only after
 * the items.
 */
#include "engine/tween/detail/sequence_node.h"

#include <algorithm>
#include <utility>

namespace engine::detail {

// The sequence's ease bends the whole timeline, so linear lets children run at their own pace.
SequenceNode::SequenceNode(uint64_t handleId) : TweenNode(handleId) { ease = Ease::Linear; }

// The length is read once, here, so the child's delay and loops must be set before it is placed.
void SequenceNode::Place(double at, TweenNode& child) {
  Item item;
  item.start = at;
  item.length = child.TotalLength();
  item.child = &child;
  child.parent = id;
  Insert(std::move(item));
}

void SequenceNode::PlaceCallback(double at, std::function<void()> callback) {
  Item item;
  item.start = at;
  item.callback = std::move(callback);
  Insert(std::move(item));
}

void SequenceNode::Insert(Item item) {
  // upper_bound lands after items with an equal start, which keeps ties in the order they were
  // added.
  auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                             [](double start, const Item& other) { return start < other.start; });
  duration = static_cast<float>(std::max<double>(duration, item.start + item.length));
  lastPlacedAt_ = item.start;
  items_.insert(at, std::move(item));
}

void SequenceNode::AppendGap(double seconds) {
  lastPlacedAt_ = duration;
  duration = static_cast<float>(duration + seconds);
}

void SequenceNode::PrependGap(double seconds) {
  // All items shift equally, so the list stays sorted.
  for (Item& item : items_) item.start += seconds;
  lastPlacedAt_ = 0;
  duration = static_cast<float>(duration + seconds);
}

void SequenceNode::CollectChildren(std::vector<TweenNode*>& out) const {
  for (const Item& item : items_) {
    if (item.child) out.push_back(item.child);
  }
}

// Yoyo mirrors odd loops: with duration 4, time 1 of loop 1 is fraction 0.25, turned to 0.75, so 3
// under linear ease. The clamp holds an overshooting ease inside the timeline.
double SequenceNode::TimelineTime(const LoopPoint& point) const {
  if (duration <= 0) return 0;
  double fraction = point.finished ? 1.0 : point.time / duration;
  if (loopType == LoopType::Yoyo && point.index % 2 == 1) fraction = 1.0 - fraction;
  return std::clamp(static_cast<double>(Eased(static_cast<float>(fraction))), 0.0, 1.0) * duration;
}

void SequenceNode::Show(const LoopPoint& before, const LoopPoint& now, bool fromStart, const DriveOptions& options) {
  int64_t previousLoop = fromStart ? 0 : before.index;
  if (fromStart) playhead_ = kBeforeStart;
  if (now.index > previousLoop) {
    // Finish the loop we were in; a restarting loop then rewinds everything, a yoyo turns round.
    Drive(TimelineTime({previousLoop, duration, false}), options);
    if (killed) return;
    if (loopType != LoopType::Yoyo) {
      // The playhead then goes back before the start, so callbacks at time 0 run again in the new
      // loop.
      Drive(0, DriveOptions{false, false});
      playhead_ = kBeforeStart;
    }
  }
  Drive(TimelineTime(now), options);
}

void SequenceNode::Drive(double to, const DriveOptions& options) {
  double from = playhead_;
  if (to >= from) {
    DriveForward(from, to, options);
  } else {
    DriveBackward(from, to, options);
  }
  playhead_ = to;
}

// The timeline cannot change once the sequence plays, so indexing items_ is safe while callbacks run.
void SequenceNode::DriveForward(double from, double to, const DriveOptions& options) {
  for (size_t i = 0; i < items_.size() && !killed; ++i) {
    Item& item = items_[i];
    if (item.start > to + kTimeEpsilon) break;  // sorted: nothing later is reached either
    if (!item.child) {
      // Runs for a start after `from` and up to `to`: moving 1 to 2 and then 2 to 3 runs a
      // callback at 2 once.
      if (options.sequenceCallbacks && item.start > from + kTimeEpsilon && item.callback) item.callback();
      continue;
    }
    if (from > item.start + item.length + kTimeEpsilon) continue;  // already at its end
    // A passed child is clamped to its end: start 1, length 2 and `to` 5 give 2, not 4.
    item.child->GoTo(std::clamp(to - item.start, 0.0, item.length), options);
  }
}

void SequenceNode::DriveBackward(double from, double to, const DriveOptions& options) {
  for (size_t i = items_.size(); i-- > 0 && !killed;) {
    Item& item = items_[i];
    if (item.start > from + kTimeEpsilon) continue;  // not reached, or rewound already
    if (!item.child) {
      // Mirrors the forward rule: the start lies before `from` and not before `to`, so 3 to 2 runs
      // a callback at 2 and 2 to 1 does not repeat it.
      bool passed = item.start < from - kTimeEpsilon && item.start + kTimeEpsilon >= to;
      if (options.sequenceCallbacks && passed && item.callback) item.callback();
      continue;
    }
    if (!item.child->started || item.start + item.length < to - kTimeEpsilon) continue;  // untouched
    item.child->GoTo(std::clamp(to - item.start, 0.0, item.length), options);
  }
}

}  // namespace engine::detail
