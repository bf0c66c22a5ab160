/*
 * Turns calls on tween handles into reads and writes of the nodes that the current world's
 * TweenManager owns. A handle holds just an id, so the calls look the node up afresh and do
 * nothing, or read as false or zero, when there is none. Settings pass through Settable and then
 * write straight into the node. Kill, Complete and Restart go on to the manager, which may put
 * them off while the node is being moved. New value tweens go through MakeValue, which builds a
 * typed node, hands it to the manager and returns its id as a handle.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/base/log.h"
#include "engine/core/object.h"
#include "engine/tween/detail/value_node.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

// Negative or NaN times make no sense for a tween; they count as 0.
float ValidTime(float seconds, const char* what) {
  // NaN fails the first test and infinity the second, so -1, NaN and infinity all end as 0, while
  // 0.25 is kept.
  if (seconds >= 0 && std::isfinite(seconds)) return seconds;
  Log::Warning(std::string("a tween's ") + what + " must be a finite number of seconds, 0 or more; 0 is used");
  return 0;
}

}  // namespace

// ---------------------------------------------------------------- handles

detail::TweenNode* TweenHandle::NodeOf(const TweenHandle& handle) {
  // Ids start at 1, so 0 marks a handle that names no tween.
  if (handle.id_ == 0) return nullptr;
  TweenManager* manager = TweenManager::Current();
  detail::TweenNode* node = manager ? manager->Find(handle.id_) : nullptr;
  // A killed node stays in the manager until the end of a tick, so finding it is not enough:
  // without this test a handle could still change a dead tween.
  return node && !node->killed ? node : nullptr;
}

// `timing` marks the calls that a sequence keeps for itself, such as delay, loops, pause and kill:
// on a nested node they log a warning and get null. Ease, target, id and callbacks pass false and
// so work on nested nodes too. A dead handle gets null without a warning.
detail::TweenNode* TweenHandle::Settable(const char* setting, bool timing) const {
  detail::TweenNode* node = NodeOf(*this);
  if (node && timing && node->parent != 0) {
    Log::Warning(std::string("a tween inside a sequence is timed and controlled by its sequence: ") + setting +
                 " ignored");
    return nullptr;
  }
  return node;
}

bool TweenHandle::IsActive() const {
  detail::TweenNode* node = NodeOf(*this);
  // The target may be gone before a tick has marked the node killed; such a tween already counts
  // as inactive.
  return node && !node->target.Gone();
}

bool TweenHandle::IsPlaying() const {
  detail::TweenNode* node = NodeOf(*this);
  // The node's own state is tested before the loop, which replaces `node` with its parents. After
  // it, the pause and completion read are those of the outermost sequence.
  if (!node || node->target.Gone() || node->complete) return false;
  // A nested tween plays while its outermost sequence does.
  TweenManager* manager = TweenManager::Current();
  while (node->parent != 0) {
    node = manager->Find(node->parent);
    if (!node) return false;
  }
  return !node->paused && !node->complete;
}

bool TweenHandle::IsComplete() const {
  detail::TweenNode* node = NodeOf(*this);
  return node && node->complete;
}

float TweenHandle::Elapsed(bool includeLoops) const {
  detail::TweenNode* node = NodeOf(*this);
  return node ? static_cast<float>(node->Elapsed(includeLoops)) : 0.0f;
}

float TweenHandle::Duration(bool includeLoops) const {
  detail::TweenNode* node = NodeOf(*this);
  if (!node) return 0;
  if (!includeLoops) return node->duration;
  // TotalLength counts the delay, so it is taken off: a total of 5 seconds with a delay of 1 gives
  // 4. An infinite total stays infinite.
  return static_cast<float>(node->TotalLength() - node->delay);
}

int TweenHandle::CompletedLoops() const {
  detail::TweenNode* node = NodeOf(*this);
  return node ? node->CompletedLoops() : 0;
}

void TweenHandle::Kill(bool complete) {
  // A node from Settable proves that there is a manager, so Current() needs no null test here or
  // in the two calls below.
  if (detail::TweenNode* node = Settable("Kill", true)) TweenManager::Current()->Kill(*node, complete);
}

void TweenHandle::Complete(bool withSequenceCallbacks) {
  if (detail::TweenNode* node = Settable("Complete", true)) {
    TweenManager::Current()->Complete(*node, withSequenceCallbacks);
  }
}

void TweenHandle::Restart(bool includeDelay) {
  if (detail::TweenNode* node = Settable("Restart", true)) TweenManager::Current()->Restart(*node, includeDelay);
}

// ---------------------------------------------------------------- settings

void TweenHandle::ApplyDelay(float seconds) {
  if (detail::TweenNode* node = Settable("SetDelay", true)) node->delay = ValidTime(seconds, "delay");
}

void TweenHandle::ApplyLoops(int loops, LoopType type) {
  if (detail::TweenNode* node = Settable("SetLoops", true)) {
    // Every negative count becomes -1 and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays 3.
    node->loops = loops < 0 ? -1 : std::max(loops, 1);
    node->loopType = type;
  }
}

void TweenHandle::ApplyUnscaled(bool unscaled) {
  if (detail::TweenNode* node = Settable("SetUnscaledTime", true)) node->unscaled = unscaled;
}

void TweenHandle::ApplyAutoKill(bool autoKill) {
  if (detail::TweenNode* node = Settable("SetAutoKill", true)) node->autoKill = autoKill;
}

void TweenHandle::ApplyEase(Ease ease, const EaseShape& shape) {
  if (detail::TweenNode* node = Settable("SetEase", false)) {
    node->ease = ease;
    node->easeShape = shape;
    // Drops a curve set earlier, so that the named ease set last is the one in force.
    node->curve.reset();
  }
}

void TweenHandle::ApplyCurve(const AnimationCurve& curve) {
  if (detail::TweenNode* node = Settable("SetEase", false)) node->curve = curve;
}

void TweenHandle::ApplyTarget(const Object* target) {
  if (detail::TweenNode* node = Settable("SetTarget", false)) {
    // The object's handle is kept beside its address so that its destruction can be noticed later.
    // A null target replaces an earlier one and turns that tracking off.
    node->target = detail::TweenTarget{target, target ? target->handle() : Handle{}, target != nullptr};
  }
}

void TweenHandle::ApplyTarget(const void* target) {
  // A plain address has no handle to check, so the tween does not notice when the thing it names
  // goes away.
  if (detail::TweenNode* node = Settable("SetTarget", false)) node->target = detail::TweenTarget{target, {}, false};
}

void TweenHandle::ApplyId(std::string id) {
  // One field holds either a string or an int, so the last SetId call wins, whichever type it
  // used.
  if (detail::TweenNode* node = Settable("SetId", false)) node->userId = std::move(id);
}

void TweenHandle::ApplyId(int id) {
  if (detail::TweenNode* node = Settable("SetId", false)) node->userId = id;
}

void TweenHandle::ApplyCallback(Callback which, std::function<void()> callback) {
  detail::TweenNode* node = Settable("a callback", false);
  if (!node) return;
  // Counted before the switch, so a change to any kind of callback is included, even one that
  // clears it with an empty function.
  ++node->callbackEdits;
  switch (which) {
    case Callback::Start:
      node->onStart = std::move(callback);
      break;
    case Callback::Update:
      node->onUpdate = std::move(callback);
      break;
    case Callback::StepComplete:
      node->onStepComplete = std::move(callback);
      break;
    case Callback::Complete:
      node->onComplete = std::move(callback);
      break;
    case Callback::Kill:
      node->onKill = std::move(callback);
      break;
  }
}

void TweenHandle::ApplyPaused(bool paused) {
  // Only the flag changes: Advance skips a paused node and leaves its position alone, so Play goes
  // on from there. Advance skips a completed node as well, so replaying one takes Restart, not
  // Play.
  if (detail::TweenNode* node = Settable(paused ? "Pause" : "Play", true)) node->paused = paused;
}

// ---------------------------------------------------------------- value tweens

Tween& Tween::SetRelative(bool relative) {
  if (detail::TweenNode* node = Settable("SetRelative", false)) node->relative = relative;
  return *this;
}

template <class T>
Tween Tween::MakeValue(std::function<T()> getter, std::function<void(T)> setter, std::optional<T> start, T end,
                       float duration) {
  // This test comes first because ForCurrentWorld needs a current world.
  if (!World::HasCurrent()) {
    Log::Error("a tween cannot be made without a running world");
    return {};
  }
  // To passes a getter and no start, FromTo a start and an empty getter; with neither there would
  // be no value to begin from.
  if (!setter || (!start && !getter)) {
    Log::Error("a tween needs a setter, and a getter unless its start value is given");
    return {};
  }
  TweenManager& manager = TweenManager::ForCurrentWorld();
  // The id is drawn before the node is added, because Add files the node under it.
  auto node = std::make_unique<detail::ValueNode<T>>(TweenManager::NextId(), std::move(getter), std::move(setter),
                                                     std::move(start), std::move(end));
  node->duration = ValidTime(duration, "duration");
  return Tween(manager.Add(std::move(node)).id);
}

Tween Tween::Make(std::function<float()> getter, std::function<void(float)> setter, std::optional<float> start,
                  float end, float duration) {
  return MakeValue(std::move(getter), std::move(setter), start, end, duration);
}

Tween Tween::Make(std::function<int()> getter, std::function<void(int)> setter, std::optional<int> start, int end,
                  float duration) {
  return MakeValue(std::move(getter), std::move(setter), start, end, duration);
}

Tween Tween::Make(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                  std::optional<glm::vec2> start, glm::vec2 end, float duration) {
  return MakeValue(std::move(getter), std::move(setter), start, end, duration);
}

Tween Tween::Make(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                  std::optional<glm::vec3> start, glm::vec3 end, float duration) {
  return MakeValue(std::move(getter), std::move(setter), start, end, duration);
}

Tween Tween::Make(std::function<Color()> getter, std::function<void(Color)> setter, std::optional<Color> start,
                  Color end, float duration) {
  return MakeValue(std::move(getter), std::move(setter), start, end, duration);
}

}  // namespace engine
