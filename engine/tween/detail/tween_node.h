#pragma once
// Internal to the tween module: the state of one tween or sequence, owned by the TweenManager.
// Game code holds the weak handles of tween.h and sequence.h instead.
//
// Time model. A node's position is seconds since it began playing, its delay included:
//   [0, delay)                  waiting; once started, a position here shows the start values
//   delay + k * duration + t    loop k (from 0), t seconds into it
// The position runs to delay + duration * loops (endless when loops is -1). A node goes to a
// position with GoTo, which captures the start values the first time (Begin), shows the state at
// that position (Show) and runs the callbacks that the move passed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_types.h"

namespace engine::detail {

// Accumulated frame times drift by float rounding; times closer than this count as equal.
inline constexpr double kTimeEpsilon = 1e-5;

// What a tween is attached to, for Kill(target) and for dying with its object.
struct TweenTarget {
  const void* pointer = nullptr;
  Handle object;  // set when the target is an engine::Object
  bool isObject = false;

  bool Gone() const { return isObject && !Object::IsAlive(object); }
  // A dead object's address may be reused by a new one, so a gone target matches nothing.
  bool Matches(const void* p) const { return pointer != nullptr && pointer == p && !Gone(); }
};

// The user's id of a tween: none, a string or an int.
using TweenId = std::variant<std::monostate, std::string, int>;

// Where a position falls on the loops.
struct LoopPoint {
  int64_t index = 0;  // which loop, from 0
  double time = 0;    // seconds into that loop
  bool finished = false;
};

// What a move of the playhead may run.
struct DriveOptions {
  bool callbacks = true;          // OnStart, OnUpdate, OnStepComplete, OnComplete
  bool sequenceCallbacks = true;  // callbacks placed on a sequence's timeline
};

class TweenNode {
 public:
  explicit TweenNode(uint64_t handleId) : id(handleId) {}
  virtual ~TweenNode() = default;
  TweenNode(const TweenNode&) = delete;
  TweenNode& operator=(const TweenNode&) = delete;

  // --- identity
  const uint64_t id;
  uint64_t parent = 0;  // the sequence that drives this node; 0 at top level
  TweenTarget target;
  TweenId userId;

  // --- settings
  float delay = 0;
  float duration = 0;  // one loop; a sequence's is its timeline length
  int loops = 1;       // -1: forever
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultTweenEase;
  EaseShape easeShape;
  std::optional<AnimationCurve> curve;  // replaces the ease when set
  bool relative = false;                // value tweens: the end is an offset from the start
  bool unscaled = false;
  bool autoKill = true;

  // --- callbacks
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
  uint32_t callbackEdits = 0;  // bumped by every handle setter of a callback

  // --- state
  enum class Pending { None, Complete, CompleteAndKill, Restart, RestartWithoutDelay };
  bool killed = false;
  bool paused = false;
  bool begun = false;    // has had its first tick (which applies the start without advancing)
  bool started = false;  // start values captured, OnStart run
  bool complete = false;
  bool driving = false;  // inside GoTo: controls that would move it again wait (pending)
  Pending pending = Pending::None;
  double position = 0;

  // --- timing
  double TotalLength() const;  // delay included; infinity when endless
  LoopPoint PointAt(double activeTime) const;
  int CompletedLoops() const;
  double Elapsed(bool includeLoops) const;  // delay excluded
  // Progress 0..1 through the ease or the curve.
  float Eased(float fraction) const;

  // --- playing
  // Moves to `to` (clamped to the node's length) and shows the state there.
  void GoTo(double to, const DriveOptions& options);
  // Back to position 0 without any callback; started nodes show their start values.
  void Rewind();
  // Children a sequence drives (empty for value tweens).
  virtual void CollectChildren(std::vector<TweenNode*>& /*out*/) const {}

 protected:
  // Captures the start values; runs once, when the node first plays.
  virtual void Begin() {}
  // Shows the state at `now`, having been at `before` (or nowhere yet when fromStart).
  virtual void Show(const LoopPoint& before, const LoopPoint& now, bool fromStart, const DriveOptions& options) = 0;
  virtual void OnRewound() {}
  // Runs a callback; it may replace itself or kill its tween while it runs.
  void Fire(std::function<void()> TweenNode::*callback, const DriveOptions& options);
};

}  // namespace engine::detail
