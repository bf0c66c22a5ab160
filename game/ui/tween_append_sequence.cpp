#include "game/ui/tween_append_sequence.h"

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace {
constexpr int kThereAndBack = 2;  // loops of one pulse
}

void TweenAppendSequence::Awake() { _stdScale = transform()->localScale(); }

void TweenAppendSequence::PlayAnim() {
  engine::Tweens::Kill(transform());
  transform()->localScale(_stdScale);
  const int loops = pulses < 0 ? -1 : pulses * kThereAndBack;
  engine::Tweens::Scale(transform(), _stdScale * pulseScale, pulseSeconds)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(loops, engine::LoopType::Yoyo);
}

bool TweenAppendSequence::playing() const { return engine::Tweens::IsTweening(transform()); }

void TweenAppendSequence::OnEnable() {
  if (!controlableByScript && !_blockAnim) StartCoroutine(StartNextFrame());
}

void TweenAppendSequence::OnDisable() {
  engine::Tweens::Kill(transform());
  transform()->localScale(_stdScale);
}

engine::Routine TweenAppendSequence::StartNextFrame() {
  co_await engine::NextFrame{};
  if (!_blockAnim) PlayAnim();
}
