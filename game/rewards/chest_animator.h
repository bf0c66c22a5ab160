#pragma once
// ChestAnimator: the chest's animator, driven by the triggers "Open" and "Reset". Stand-in for an
// animation state machine: "Open" rocks and squashes the closed chest's picture over
// _openSeconds, as if the lid were being forced; "Reset" puts it back at rest at once. Other
// triggers are ignored.
//
// Lifetime: its tweens target the animated transform, so they die with it.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

class ChestAnimator : public engine::Behaviour {
 public:
  static inline const std::string kOpen = "Open";
  static inline const std::string kReset = "Reset";

  engine::Ref<engine::Transform> _body;  // the closed chest's picture
  float _openSeconds = 0.6f;

  void SetTrigger(const std::string& trigger);
  const std::string& lastTrigger() const { return _last; }

 private:
  std::string _last;
};
