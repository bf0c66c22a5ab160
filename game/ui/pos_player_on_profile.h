#pragma once
// PosPlayerOnProfile: when it starts, puts its object in the profile pose (the world position and
// rotation of profileTransform) if the profile A/B switch is on.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

class PosPlayerOnProfile : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> profileTransform;

  void Start() override;
};
