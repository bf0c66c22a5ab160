/*
 * Holds the button in a waiting state while the ads service has no rewarded ad. EnableStep enters
 * that state and raises _once; Update polls the service only while _once is up, then lowers it, so
 * the button and animation are restored once per wait.
 */
#include "game/ui/loading_no_reward.h"

#include "engine/core/game_object.h"
#include "engine/services/ads.h"
#include "engine/services/services.h"
#include "game/ui/tween_append_sequence.h"

namespace {
bool RewardedReady() { return engine::Services::Ads().IsRewardedReady(); }
}  // namespace

void LoadingNoReward::Start() {
  _transform = gameObject()->rectTransform();
  EnableStep();
}

void LoadingNoReward::EnableStep() {
  if (RewardedReady()) return;
  transform()->localScale(glm::vec3(1.0f));
  // The block flag goes up at once, but the animator's own OnDisable is called a frame later by
  // the routine.
  if (TweenAppendSequence* animator = _animator.get()) animator->_blockAnim = true;
  StartCoroutine(StopAnimatorNextFrame());
  if (engine::Button* button = _button.get()) button->interactable = false;
  _once = true;
}

engine::Routine LoadingNoReward::StopAnimatorNextFrame() {
  co_await engine::NextFrame{};
  if (TweenAppendSequence* animator = _animator.get()) animator->OnDisable();
}

void LoadingNoReward::Update() {
  if (!_once || !RewardedReady()) return;
  _once = false;
  if (engine::Button* button = _button.get()) button->interactable = true;
  if (TweenAppendSequence* animator = _animator.get()) {
    animator->_blockAnim = false;
    animator->OnEnable();
  }
}

void LoadingNoReward::OnDisable() {
  // The lock is undone here whether or not an ad arrived, so nothing outside this component finds
  // the button stuck.
  if (engine::Button* button = _button.get()) button->interactable = true;
  if (TweenAppendSequence* animator = _animator.get()) animator->_blockAnim = false;
}
