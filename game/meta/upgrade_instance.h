#pragma once
// UpgradeInstance: on the root of every furnishing model. A model is made from its template
// (the design's prefab) under a build place's root; built or previewed models appear with their
// animation and a puff.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "game/ui/tween_append_sequence.h"

class UpgradeInstance : public engine::Behaviour {
 public:
  // --- scene content
  engine::Ref<engine::ParticleSystem> _poof;
  engine::Ref<TweenAppendSequence> _appendSequence;  // the appearing animation
  engine::TemplateRef _template;                     // what it was made from (set when made)

  // A copy of `upgrade` under `root`; null (and an error) when the template has no UpgradeInstance.
  static UpgradeInstance* SpawnInstance(const engine::TemplateRef& upgrade, engine::Transform* root);
  // The same, then the copy's animation.
  static UpgradeInstance* SpawnNewInstance(const engine::TemplateRef& upgrade, engine::Transform* root);
  void PlayAnim();
  void DestroyInsance();
};
