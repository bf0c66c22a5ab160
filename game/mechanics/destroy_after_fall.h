#pragma once
// DestroyAfterFall: on every hair scrap. A scrap whose height leaves the band
// [_minYBeforeDestruction, _maxYBeforeDestruction] is gone: while a vacuum counter is out it
// counts as collected (VacuumCounter::CheckWin may end the stage), otherwise it is destroyed
// uncounted. The level also looks for one when a bonus countdown ends: with no scrap to vacuum,
// the vacuum stage is skipped.
//
// Lifetime: the scrap's own component; `_transform` is its own transform. A scrap the vacuum has
// taken is switched off (vacuumed), so it is never counted twice.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

class DestroyAfterFall : public engine::Behaviour {
 public:
  float _minYBeforeDestruction = 0.0f;
  float _maxYBeforeDestruction = 0.0f;
  engine::Ref<engine::Transform> _transform;

  void Awake() override;
  void Update() override;
};
