/*
 * The value is drawn once per object; enabling it again keeps it.
 */
#include "game/ui/randomize_speed.h"

#include "engine/core/time.h"

void RandomizeSpeed::Start() {
  if (engine::Animator* animator = _animator.get())
    animator->SetFloat(_paramentr, engine::Random::Range(kMinSpeed, kMaxSpeed));
}
