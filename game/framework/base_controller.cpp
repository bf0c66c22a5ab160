/*
 * Holds the controller work that does not depend on the template's type, so BaseController<T> only
 * forwards its own list to these functions. The lists hold weak references, and each function
 * tests or compares them before use.
 */
#include "game/framework/base_controller.h"

#include "engine/core/world.h"
#include "game/framework/log_messager.h"

namespace QUELM::BaseControllers::detail {

std::vector<engine::Ref<BaseModule>> CollectModules() {
  std::vector<engine::Ref<BaseModule>> out;
  for (BaseModule* module : engine::FindObjectsOfType<BaseModule>()) out.emplace_back(module);
  return out;
}

// Both loops run over a copy: a module that joins or leaves meanwhile is not seen until the next
// pass, and never invalidates the loop.
void InitModules(const std::vector<engine::Ref<BaseModule>>& modules) {
  const auto snapshot = modules;
  for (const auto& module : snapshot) {
    // The reference is tested at its turn, so a module destroyed by an earlier one in the same
    // pass is skipped.
    if (module) module->ModuleInit();
  }
}

void UpdateModules(const std::vector<engine::Ref<BaseModule>>& modules) {
  const auto snapshot = modules;
  for (const auto& module : snapshot) {
    if (module) module->ModuleUpdate();
  }
}

BaseModule* FindModule(const std::vector<engine::Ref<BaseModule>>& modules, const std::string& moduleId) {
  for (const auto& module : modules) {
    if (module && module->GetModuleId() == moduleId) return module.get();
  }
  return nullptr;
}

void RemoveFirst(std::vector<engine::Ref<BaseModule>>& modules, const BaseModule* module) {
  // A destroyed module's reference also reads as null, so a null argument would otherwise erase
  // the first dead entry.
  if (!module) return;
  for (auto it = modules.begin(); it != modules.end(); ++it) {
    if (it->get() == module) {
      modules.erase(it);
      // Erasing invalidates the iterator, so the loop must end here; a module listed twice keeps
      // its second entry.
      return;
    }
  }
}

void PushSystem(const std::string& text) { Logger::LogMessager::Push(text, Logger::LogMessager::MessageType::System); }

}  // namespace QUELM::BaseControllers::detail
