#pragma once
// ResetPos: puts `mask` and `Trimmer` back where they sat (their local positions at start) in
// every frame in which the primary pointer is pressed.
//
// Lifetime: both are held weakly; a missing one is skipped.
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

class ResetPos : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> mask, Trimmer;
  glm::vec3 defaultposMask{0.0f}, defaultposTrimmer{0.0f};

  void Awake() override;
  void Update() override;
};
