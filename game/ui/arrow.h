#pragma once
// arrow: a hint arrow that plays once when something enters its 3D trigger volume ("play"
// trigger, "in" false on its animator) and re-arms when it leaves ("in" true). However many
// colliders enter before one leaves, it plays once.
//
// Lifetime: the animator is taken from the same object when it starts.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/tween/animator.h"

class arrow : public engine::Behaviour {
 public:
  // Warning: the animator's parameter names are scene content.
  static inline const std::string kPlayTrigger = "play";
  static inline const std::string kInBool = "in";

  engine::Ref<engine::Animator> _anim;
  bool _in = true;  // armed

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
