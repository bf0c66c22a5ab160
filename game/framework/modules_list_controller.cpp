/*
 * Updates the listed modules from a copy, so updates may edit the list.
 */
#include "game/framework/modules_list_controller.h"

namespace QUELM {

void ModulesListController::Update() {
  const auto snapshot = modules;
  for (const auto& module : snapshot) {
    if (module) module->ModuleUpdate();
  }
}

}  // namespace QUELM
