#pragma once
// Sequences: tweens and callbacks laid out on a timeline that plays as one tween.
//
//   Sequence::Create()
//       .Append(Tweens::Scale(badge, 1.2f, 0.15f))
//       .Join(Tween::FromTo(setAlpha, 0.0f, 1.0f, 0.15f))   // with the scale
//       .AppendInterval(0.5f)
//       .AppendCallback([&] { badgeShown = true; })
//       .SetLoops(2, LoopType::Yoyo);
//
// A Sequence is a handle like Tween (see tween_manager.h for the lifetime contract) and takes the
// same settings; its default ease is Linear and applies to the whole timeline. Build it before it
// first plays (its first tick); afterwards the timeline is fixed. A tween added to a sequence is
// driven by the sequence only: its own delay and loops become part of the timeline (it cannot
// loop forever there), its time mode, pause state and autoKill no longer matter, and it cannot
// be controlled on its own. Its start values are read when the sequence first reaches it, so a
// move appended after another starts where the first one ended. When a looping sequence
// restarts, everything goes back to its start values first; Incremental loops restart too.
#include <functional>

#include "engine/tween/tween.h"

namespace engine {

namespace detail {
class SequenceNode;
}

class Sequence final : public TweenSettings<Sequence> {
 public:
  Sequence() = default;
  // An empty sequence (an inactive handle, and an error logged, when there is no world).
  static Sequence Create();

  // --- timeline
  // At the end of the timeline.
  Sequence& Append(const TweenHandle& tween);
  // At the same time as the item added just before (a tween, callback or interval).
  Sequence& Join(const TweenHandle& tween);
  Sequence& Insert(float at, const TweenHandle& tween);
  // At the start; everything else moves later by the tween's length.
  Sequence& Prepend(const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 private:
  explicit Sequence(uint64_t id) : TweenSettings<Sequence>(id) {}
  enum class Place { End, WithPrevious, At, Start };
  void Add(Place place, float at, const TweenHandle& tween, const char* operation);
  // The timeline behind this handle while it may still change; logs why not otherwise.
  detail::SequenceNode* Timeline(const char* operation) const;
};

}  // namespace engine
