/*
 * Makes a model from a template under a given root and plays its appearance. SpawnInstance leaves
 * the animation unstarted and SpawnNewInstance starts it; both return null when no model could be
 * made, so callers must check.
 */
#include "game/meta/upgrade_instance.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/framework/log_messager.h"

using QUELM::Logger::LogMessager;

UpgradeInstance* UpgradeInstance::SpawnInstance(const engine::TemplateRef& upgrade, engine::Transform* root) {
  if (!upgrade || !root) return nullptr;
  engine::GameObject* made = engine::Templates::Instantiate(upgrade.name, root);
  if (!made) return nullptr;
  auto* instance = made->GetComponent<UpgradeInstance>();
  if (!instance) {
    LogMessager::Push("UpgradeInstance: the template \"" + upgrade.name + "\" has no UpgradeInstance on its root",
                      LogMessager::MessageType::Error);
    // The copy already hangs under the root, so it is destroyed here; otherwise a model that no
    // caller holds would stay in the scene.
    engine::Destroy(made);
    return nullptr;
  }
  instance->_template = upgrade;
  return instance;
}

UpgradeInstance* UpgradeInstance::SpawnNewInstance(const engine::TemplateRef& upgrade, engine::Transform* root) {
  UpgradeInstance* instance = SpawnInstance(upgrade, root);
  if (instance) instance->PlayAnim();
  return instance;
}

void UpgradeInstance::PlayAnim() {
  if (TweenAppendSequence* animation = _appendSequence.get()) animation->PlayAnim();
  if (engine::ParticleSystem* poof = _poof.get()) poof->Play();
}

void UpgradeInstance::DestroyInsance() { engine::Destroy(gameObject()); }
