#pragma once
// Tweens: a value moved from a start to an end over time, through a getter and a setter.
//
//   Tween::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.3f)
//       .SetDelay(0.1f).SetEase(Ease::OutBack).OnComplete([&] { shown = true; });
//
// A Tween is a handle: a weak id of a tween owned by the tween manager (see tween_manager.h for
// the lifetime contract). Copies name the same tween. Setters are fluent; they belong before the
// tween first plays (its first tick, normally the frame it was made in). Values: float, int
// (rounded), glm::vec2, glm::vec3, engine::Color.
//
// Timing: the first tick of a tween, and the tick that ends its delay, show the start value;
// each later tick advances it by the frame's time; its last tick shows exactly the end value
// (unless an ease by a curve ends elsewhere). A value tween's default ease is OutQuad.
#include <concepts>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <utility>

#include "engine/graphics/color.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_types.h"

namespace engine {

class Object;
namespace detail {
class TweenNode;
}

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, glm::vec2> ||
    std::same_as<T, glm::vec3> || std::same_as<T, Color>;

// What every tween and sequence handle can read and do.
class TweenHandle {
 public:
  TweenHandle() = default;

  // --- state (an inactive handle reads false and zero)
  bool IsActive() const;                           // alive: not killed, target not destroyed
  bool IsPlaying() const;                          // active, not paused, not complete
  bool IsComplete() const;                         // reached its end (it stays only with autoKill off)
  float Elapsed(bool includeLoops = true) const;   // seconds played, the delay excluded
  float Duration(bool includeLoops = true) const;  // infinity when it loops forever
  int CompletedLoops() const;

  // --- control (a tween inside a sequence is controlled through its sequence only)
  void Kill(bool complete = false);
  // Jumps to the end and runs OnComplete. Callbacks placed on a sequence's timeline run only
  // when asked to.
  void Complete(bool withSequenceCallbacks = false);
  // Back to the start values and playing again; OnStart does not run again.
  void Restart(bool includeDelay = true);

  uint64_t handleId() const { return id_; }
  bool operator==(const TweenHandle&) const = default;

 protected:
  explicit TweenHandle(uint64_t id) : id_(id) {}
  // The live node behind a handle, or null.
  static detail::TweenNode* NodeOf(const TweenHandle& handle);
  // The node when it can still be set up: live and top-level for timing settings.
  detail::TweenNode* Settable(const char* setting, bool timing) const;

  // --- shared settings, wrapped fluently by TweenSettings
  void ApplyDelay(float seconds);
  void ApplyLoops(int loops, LoopType type);
  void ApplyUnscaled(bool unscaled);
  void ApplyAutoKill(bool autoKill);
  void ApplyEase(Ease ease, const EaseShape& shape);
  void ApplyCurve(const AnimationCurve& curve);
  void ApplyTarget(const Object* target);
  void ApplyTarget(const void* target);
  void ApplyId(std::string id);
  void ApplyId(int id);
  enum class Callback { Start, Update, StepComplete, Complete, Kill };
  void ApplyCallback(Callback which, std::function<void()> callback);
  void ApplyPaused(bool paused);

  uint64_t id_ = 0;
};

// The fluent settings of tweens and sequences; each returns the handle it was called on.
template <class Self>
class TweenSettings : public TweenHandle {
 public:
  // --- timing
  Self& SetDelay(float seconds) {
    ApplyDelay(seconds);
    return Me();
  }
  // loops: how many times it plays (-1 forever). A tween inside a sequence cannot loop forever.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    ApplyLoops(loops, type);
    return Me();
  }
  // Unscaled tweens ignore the time scale (a paused game's interface still animates).
  Self& SetUnscaledTime(bool unscaled = true) {
    ApplyUnscaled(unscaled);
    return Me();
  }
  // With autoKill off a completed tween stays (for Restart) until killed.
  Self& SetAutoKill(bool autoKill) {
    ApplyAutoKill(autoKill);
    return Me();
  }

  // --- easing
  Self& SetEase(Ease ease) {
    ApplyEase(ease, EaseShape{});
    return Me();
  }
  // overshootOrAmplitude: the overshoot of Back eases, the amplitude of Elastic ones.
  Self& SetEase(Ease ease, float overshootOrAmplitude, float period = 0) {
    ApplyEase(ease, EaseShape{overshootOrAmplitude, overshootOrAmplitude, period});
    return Me();
  }
  // Progress through the tween maps onto the curve's keys from first to last; the curve's value
  // is the eased progress (so 0 shows the start value and 1 the end).
  Self& SetEase(const AnimationCurve& curve) {
    ApplyCurve(curve);
    return Me();
  }

  // --- finding it again
  // An engine::Object target kills the tween when the object is destroyed.
  Self& SetTarget(const Object* target) {
    ApplyTarget(target);
    return Me();
  }
  Self& SetTarget(const void* target) {
    ApplyTarget(target);
    return Me();
  }
  Self& SetId(std::string id) {
    ApplyId(std::move(id));
    return Me();
  }
  Self& SetId(int id) {
    ApplyId(id);
    return Me();
  }

  // --- callbacks (one of each; setting one again replaces it)
  Self& OnStart(std::function<void()> f) {
    ApplyCallback(Callback::Start, std::move(f));
    return Me();
  }
  Self& OnUpdate(std::function<void()> f) {
    ApplyCallback(Callback::Update, std::move(f));
    return Me();
  }
  // After every loop, the last one included.
  Self& OnStepComplete(std::function<void()> f) {
    ApplyCallback(Callback::StepComplete, std::move(f));
    return Me();
  }
  Self& OnComplete(std::function<void()> f) {
    ApplyCallback(Callback::Complete, std::move(f));
    return Me();
  }
  // Whenever the tween dies: killed, completed with autoKill, or its target destroyed.
  Self& OnKill(std::function<void()> f) {
    ApplyCallback(Callback::Kill, std::move(f));
    return Me();
  }

  // --- playing
  Self& Pause() {
    ApplyPaused(true);
    return Me();
  }
  Self& Play() {
    ApplyPaused(false);
    return Me();
  }

 protected:
  using TweenHandle::TweenHandle;
  TweenSettings() = default;

 private:
  Self& Me() { return static_cast<Self&>(*this); }
};

class Tween final : public TweenSettings<Tween> {
 public:
  Tween() = default;

  // --- making tweens (an inactive handle, and an error logged, when there is no world)
  // From the getter's value when the tween first plays, to `end`. T is the type of `end`.
  template <TweenValue T, class Getter, class Setter>
  static Tween To(Getter&& getter, Setter&& setter, T end, float duration) {
    return Make(std::function<T()>(std::forward<Getter>(getter)), std::function<void(T)>(std::forward<Setter>(setter)),
                std::optional<T>(), end, duration);
  }
  // From `start` to `end`; needs no getter (plain numbers, fades from a known value).
  template <TweenValue T, class Setter>
  static Tween FromTo(Setter&& setter, T start, T end, float duration) {
    return Make(std::function<T()>(), std::function<void(T)>(std::forward<Setter>(setter)), std::optional<T>(start),
                end, duration);
  }

  // --- value settings
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);

 private:
  friend class Tweens;
  explicit Tween(uint64_t id) : TweenSettings<Tween>(id) {}
  template <class T>
  static Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, std::optional<T> start, T end,
                         float duration);
  static Tween Make(std::function<float()> getter, std::function<void(float)> setter, std::optional<float> start,
                    float end, float duration);
  static Tween Make(std::function<int()> getter, std::function<void(int)> setter, std::optional<int> start, int end,
                    float duration);
  static Tween Make(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                    std::optional<glm::vec2> start, glm::vec2 end, float duration);
  static Tween Make(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                    std::optional<glm::vec3> start, glm::vec3 end, float duration);
  static Tween Make(std::function<Color()> getter, std::function<void(Color)> setter, std::optional<Color> start,
                    Color end, float duration);
};

}  // namespace engine
