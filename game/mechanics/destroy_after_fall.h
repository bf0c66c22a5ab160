#pragma once
// DestroyAfterFall: on every fallen hair scrap. The level looks for one when a bonus countdown
// ends: with no scrap to vacuum, the vacuum stage is skipped.
// Stand-in: the scraps' fall band only; counting a scrap that leaves the band is still to be built
// (with the scrap spawner and the vacuum counter).
#include "engine/core/behaviour.h"

class DestroyAfterFall : public engine::Behaviour {
 public:
  float _minYBeforeDestruction = 0.0f;
  float _maxYBeforeDestruction = 0.0f;
};
