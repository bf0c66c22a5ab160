#pragma once
// NormilizePos: every frame from its start, moves its object to where pivotPoint is now over the
// length of the last frame (a tween), so the object trails the pivot by one frame.
//
// Lifetime: the pivot is held weakly; the tweens target this object and die with it.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Transform;
}

class NormilizePos : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> pivotPoint;

  void Start() override { StartCoroutine(Follow()); }

 private:
  engine::Routine Follow();
};
