/*
 * Turns three static trimming events into face animations for one customer. Each event leads to
 * Play with a fixed face type, and Play alone decides whether the change goes through. The
 * subscribed flag pairs Initialize with Unsubscribe, so repeating either one adds or removes
 * nothing twice.
 */
#include "game/level/character_animation_level_controller.h"

#include "game/mechanics/character.h"
#include "game/mechanics/trimm_events_manager.h"

void CharacterAnimationLevelController::SetupCharacter(Character* _character) { character = _character; }

void CharacterAnimationLevelController::Initialize() {
  PlayIdleAnimation();
  if (!subscribed) {
    TrimmEventsManager::Idle.Add(this, &CharacterAnimationLevelController::PlayIdleAnimation);
    TrimmEventsManager::StartedTrimmingRight.Add(this, &CharacterAnimationLevelController::PlayGoodAnimation);
    TrimmEventsManager::StartedTrimmingWrong.Add(this, &CharacterAnimationLevelController::PlayAngryAnimation);
    subscribed = true;
  }
  isAnimChangeLock = false;
}

void CharacterAnimationLevelController::Unsubscribe() {
  if (!subscribed) return;
  TrimmEventsManager::Idle.Remove(this, &CharacterAnimationLevelController::PlayIdleAnimation);
  TrimmEventsManager::StartedTrimmingRight.Remove(this, &CharacterAnimationLevelController::PlayGoodAnimation);
  TrimmEventsManager::StartedTrimmingWrong.Remove(this, &CharacterAnimationLevelController::PlayAngryAnimation);
  subscribed = false;
}

void CharacterAnimationLevelController::Play(CharacterFaceAnimationType type) {
  Character* customer = character.get();
  // Once the Good face is current, another right cut asks for Good again and returns here; a wrong
  // cut gets through as soon as isPlaying is false and the lock is off.
  if (!customer || customer->isPlaying || customer->CurrentAnimationType() == type || isAnimChangeLock) return;
  customer->ResetBlendShapes(kResetBlendSeconds);
  customer->PlayFaceAnimation(type);
}
