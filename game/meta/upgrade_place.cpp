/*
 * Empties a build place and hands back its root for the next model, with confetti when something
 * was bought.
 */
#include "game/meta/upgrade_place.h"

#include "engine/particles/particle_system.h"
#include "game/meta/upgrade_instance.h"

// A place with no root still plays its confetti and returns null.
engine::Transform* UpgradePlace::GetUpgradeRoot(bool buy) {
  engine::Transform* root = _upgradeRoot.get();
  if (root)
    for (UpgradeInstance* model : root->gameObject()->GetComponentsInChildren<UpgradeInstance>(true))
      model->DestroyInsance();
  if (buy) {
    for (const auto& confetti : {_confetti, _confetti_2}) {
      engine::GameObject* holder = confetti.get();
      if (!holder) continue;
      // Switched on first, so the particle systems are under an active holder when they are told
      // to play.
      holder->SetActive(true);
      for (engine::ParticleSystem* particles : holder->GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->Play();
    }
  }
  return root;
}
