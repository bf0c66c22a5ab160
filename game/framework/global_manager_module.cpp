/*
 * Passes each update on to the modules in a hand-made list and remembers the latest instance for
 * GetInstance.
 */
#include "game/framework/global_manager_module.h"

#include "engine/base/static_registry.h"

namespace QUELM {

engine::Ref<GlobalManagerModule> GlobalManagerModule::moduleInstance;
const bool GlobalManagerModule::resetRegistered =
    engine::StaticRegistry::Register("QUELM::GlobalManagerModule", [] { moduleInstance.reset(); });

GlobalManagerModule::GlobalManagerModule() : BaseModule("GlobalManagerModule") { moduleInstance = this; }

GlobalManagerModule* GlobalManagerModule::GetInstance() { return moduleInstance.get(); }

void GlobalManagerModule::ModuleInit() { BaseModule::ModuleInit(); }

void GlobalManagerModule::ModuleUpdate() {
  // Walks a copy, because an update that edits modules would invalidate the iterators; such an
  // edit counts from the next call.
  const auto snapshot = modules;
  for (const auto& module : snapshot) {
    if (module) module->ModuleUpdate();
  }
}

}  // namespace QUELM
