#pragma once
// Internal: a sequence's timeline. Items are tweens (driven only by the sequence) and callbacks,
// kept in order of their start time, ties in the order they were added. Moving the playhead
// forwards drives them in that order, backwards in reverse, so when two items touch the same
// value the later one wins going forwards and the earlier one going backwards.
//
// Children are nodes owned by the manager; the manager frees them only together with their
// sequence, so the pointers held here stay valid as long as the sequence.
#include <functional>
#include <vector>

#include "engine/tween/detail/tween_node.h"

namespace engine::detail {

class SequenceNode final : public TweenNode {
 public:
  explicit SequenceNode(uint64_t handleId);

  // --- building (the caller checks the sequence has not started yet)
  void Place(double at, TweenNode& child);
  void PlaceCallback(double at, std::function<void()> callback);
  // An empty stretch at the end.
  void AppendGap(double seconds);
  // An empty stretch at the start: everything moves later by `seconds`.
  void PrependGap(double seconds);
  // Where the item or gap added last begins.
  double lastPlacedAt() const { return lastPlacedAt_; }

  void CollectChildren(std::vector<TweenNode*>& out) const override;

 protected:
  void Show(const LoopPoint& before, const LoopPoint& now, bool fromStart, const DriveOptions& options) override;
  void OnRewound() override { playhead_ = kBeforeStart; }

 private:
  struct Item {
    double start = 0;
    double length = 0;           // the child's whole length, its delay and loops included
    TweenNode* child = nullptr;  // null for a callback
    std::function<void()> callback;
  };
  // Before the timeline begins, so callbacks at time 0 run on the first move.
  static constexpr double kBeforeStart = -1.0;

  // Timeline time (0..duration) for a point on the loops: yoyo and ease applied.
  double TimelineTime(const LoopPoint& point) const;
  // Moves the playhead to `to`, driving the items it passes.
  void Drive(double to, const DriveOptions& options);
  void DriveForward(double from, double to, const DriveOptions& options);
  void DriveBackward(double from, double to, const DriveOptions& options);
  void Insert(Item item);

  std::vector<Item> items_;
  double playhead_ = kBeforeStart;
  double lastPlacedAt_ = 0;
};

}  // namespace engine::detail
