#pragma once
// CommonAnimation and NumberAnimation: the description of one number tween, as designers put it
// on a component or in an asset (the customer's faces), and the call that plays it.
//
// Lifetime: Play hands `setter` and `callback` to the tween, which keeps them until it dies; the
// tween is targeted at `handler`, so it dies with the handler's object and the handler can kill
// all its tweens at once (engine::Tweens::Kill(handler)). Setters must not outlive what they write.
#include <functional>

#include "engine/tween/easing.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_types.h"

namespace engine {
class Object;
}
struct NumberAnimationData;

class CommonAnimation {
 public:
  virtual ~CommonAnimation() = default;

  float duration = 0.1f;
  engine::Easing curve;  // the ease: a preset or a curve of keys
  float delay = 0.0f;
  bool loop = false;  // repeat forever
  engine::LoopType loopType = engine::LoopType::Restart;
  bool shouldUseUnscaledDeltaTime = false;

  // Seconds from start to end of one run.
  virtual float Time() const { return duration + delay; }
};

class NumberAnimation : public CommonAnimation {
 public:
  float beginValue = 0.0f;
  float endValue = 0.0f;

  // Tweens from beginValue to endValue (the other way when reversed), each value to `setter`.
  // `callback` (may be empty) runs when the tween completes.
  engine::Tween Play(std::function<void(float)> setter, const engine::Object* handler,
                     std::function<void()> callback = {}, bool reversed = false) const;
  // Copies another description, its loop settings excepted.
  void SetupData(const NumberAnimation& other);

  // From the asset record.
  static NumberAnimation FromData(const NumberAnimationData& data);
};
