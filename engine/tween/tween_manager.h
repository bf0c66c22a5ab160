#pragma once
// The tween manager runs every tween and sequence of one world, in the world's Tweens slot.
//
// Lifetime contract
// - Ownership. The manager owns every tween and sequence; game code holds handles (Tween,
//   Sequence): weak ids that never dangle. A handle reads as inactive once its tween has been
//   killed (by Kill, by completing with autoKill on, by its target's destruction, by the static
//   reset); control calls on an inactive handle do nothing. Ids never repeat, so an old handle
//   never names a new tween. Handles are looked up in the current world's manager.
// - Installation. The first tween made in a world installs that world's manager into its Tweens
//   slot (World::Current()), unless the slot already holds it. The world owns it: there is one
//   manager per world, ticked only by that world, and it goes with the world, tweens and all,
//   without running their callbacks.
// - Targets. A tween may name a target. When the target is an engine::Object, its handle is kept:
//   once the object is destroyed the tween is killed on the next tick, before its setter can run
//   again (OnKill still runs; its other callbacks do not). A tween inside a sequence whose target
//   is gone just stops being applied. Other targets are plain addresses, used only to find tweens.
// - Callbacks. Callbacks are stored in the tweens and freed with them. They may create, kill or
//   complete any tween, including their own: ticks run over a snapshot, tweens made during a tick
//   start on the next one, and killed tweens are freed only at the end of a tick. A control call
//   that would move a tween that is being moved right now (Complete or Restart from one of its
//   own callbacks) takes effect as soon as that move ends.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/world.h"
#include "engine/tween/detail/tween_node.h"

namespace engine {

class TweenManager final : public FrameSystem {
 public:
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // --- the current world's manager
  // Installs one when the current world has none. Requires a current world.
  static TweenManager& ForCurrentWorld();
  // Null when there is no current world or it has no manager yet.
  static TweenManager* Current();

  // --- frame
  void Tick(float dt, float unscaledDt) override;

  // --- tweens (the handles use these)
  // Takes ownership; the tween first plays on the next tick of this manager.
  detail::TweenNode& Add(std::unique_ptr<detail::TweenNode> node);
  // The node behind a handle id, killed or not, until it is freed; null otherwise.
  detail::TweenNode* Find(uint64_t id) const;
  static uint64_t NextId();

  // --- control of top-level tweens (nested ones are driven only by their sequence)
  void Kill(detail::TweenNode& node, bool complete);
  // Jumps to the end, running OnComplete; a tween that loops forever ends with its current loop.
  void Complete(detail::TweenNode& node, bool withSequenceCallbacks);
  void Restart(detail::TweenNode& node, bool includeDelay);

  // --- many tweens: the top-level ones that match; return how many were affected
  using Filter = std::function<bool(const detail::TweenNode&)>;
  int KillWhere(const Filter& filter, bool complete);
  int CompleteWhere(const Filter& filter);
  bool AnyActiveWhere(const Filter& filter) const;
  int PlayingCount() const;  // active, not paused, not complete
  int ActiveCount() const;   // alive, whether playing, paused or waiting

 private:
  TweenManager();

  void Advance(detail::TweenNode& node, float dt, float unscaledDt);
  // What follows a move: pending controls, then the kill of a completed autoKill tween.
  void Settle(detail::TweenNode& node);
  // Marks the node and everything it drives as killed, running OnKill (children first).
  void MarkKilled(detail::TweenNode& node);
  void FreeKilled();
  void DropAll();
  static bool Alive(const detail::TweenNode& node);

  std::map<uint64_t, std::unique_ptr<detail::TweenNode>> nodes_;  // in creation order
  bool ticking_ = false;
};

}  // namespace engine
