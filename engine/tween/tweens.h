#pragma once
// Shortcuts for the common tweens of scene objects, and control of many tweens at once.
//
//   Tweens::Move(transform, {0, 2, 0}, 0.4f).SetEase(Ease::OutBack);
//   Tweens::Kill(transform);             // everything moving it
//   Tweens::Complete("coins-fly");       // by id: jump to the end, OnComplete runs
//
// Each shortcut targets the object it animates, so its tween dies with that object. A null
// object logs an error and gives an inactive handle.
//
// Kill, Complete and IsTweening look at top-level tweens and sequences only: a tween inside a
// sequence belongs to its sequence (give the sequence the target or id). Ids are strings or ints;
// a string literal is an id, never a target address.
#include <string>

#include <glm/glm.hpp>

#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_types.h"

namespace engine {

class Object;
class Transform;
class RectTransform;

class Tweens {
 public:
  // --- transforms
  static Tween Move(Transform* transform, glm::vec3 to, float duration);       // world position
  static Tween LocalMove(Transform* transform, glm::vec3 to, float duration);  // local position
  static Tween Scale(Transform* transform, glm::vec3 to, float duration);      // local scale
  static Tween Scale(Transform* transform, float uniform, float duration);
  // World Euler angles in degrees.
  static Tween Rotate(Transform* transform, glm::vec3 toDegrees, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform* transform, glm::vec3 toDegrees, float duration,
                           RotateMode mode = RotateMode::Fast);
  static Tween AnchorPos(RectTransform* rect, glm::vec2 to, float duration);

  // --- by target (returns how many tweens were affected)
  // complete: jump to the end first (OnComplete runs), then kill.
  static int Kill(const Object* target, bool complete = false);
  static int Kill(const void* target, bool complete = false);
  static int Complete(const Object* target);
  static int Complete(const void* target);
  // A tween that is alive and not yet complete (playing, paused or waiting out its delay).
  static bool IsTweening(const Object* target);
  static bool IsTweening(const void* target);

  // --- by id
  static int Kill(const std::string& id, bool complete = false);
  static int Kill(const char* id, bool complete = false);
  static int Kill(int id, bool complete = false);
  static int Complete(const std::string& id);
  static int Complete(const char* id);
  static int Complete(int id);
  static bool IsTweening(const std::string& id);
  static bool IsTweening(const char* id);
  static bool IsTweening(int id);

  // --- everything
  static int KillAll(bool complete = false);
  static int CompleteAll();
  static int PlayingCount();  // active, not paused, not complete
  static int ActiveCount();   // alive, whatever their state
};

}  // namespace engine
