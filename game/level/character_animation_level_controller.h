#pragma once
// CharacterAnimationLevelController: the customer's face follows the trimming state: idle, good
// while cutting right, angry while cutting wrong. A face change that arrives while a face plays,
// or that asks for the face already shown, is dropped (not queued).
//
// Lifetime: subscribes to the static trimming events in Initialize and removes itself in
// Deinitialize (and on destruction, should the level skip it). The customer is a weak reference:
// the level sets it for every new customer, and a customer gone meanwhile is skipped.
#include "engine/core/object.h"
#include "game/config/character_face_animation_type.h"
#include "game/level/level_controller.h"

class Character;

class CharacterAnimationLevelController : public LevelController {
 public:
  // Blending back to the neutral face before a new one, in seconds.
  static constexpr float kResetBlendSeconds = 0.1f;

  ~CharacterAnimationLevelController() override { Unsubscribe(); }

  void SetupCharacter(Character* _character);

  // --- faces
  void PlayIdleAnimation() { Play(CharacterFaceAnimationType::Idle); }
  void PlayGoodAnimation() { Play(CharacterFaceAnimationType::Good); }
  void PlayAngryAnimation() { Play(CharacterFaceAnimationType::Angry); }

  // --- LevelController
  void Initialize() override;
  void Deinitialize() override { Unsubscribe(); }

  engine::Ref<Character> character;
  bool isAnimChangeLock = false;  // blocks face changes; cleared by Initialize

 private:
  void Play(CharacterFaceAnimationType type);
  void Unsubscribe();

  bool subscribed = false;
};
