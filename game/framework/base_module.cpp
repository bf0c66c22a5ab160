/*
 * Connects a module to whichever controller the scene has, reached only through IBaseController.
 * InstanceInit and ModuleDestroy are the joining and leaving ends, and both look the controller up
 * anew.
 */
#include "game/framework/base_module.h"

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "game/framework/i_base_controller.h"
#include "game/framework/log_messager.h"

namespace QUELM::BaseControllers {

using Logger::LogMessager;

IBaseController* BaseModule::FindController() { return engine::FindObjectOfType<IBaseController>(); }

void BaseModule::InstanceInit() {
  IBaseController* controller = FindController();
  if (controller) {
    // BaseController's AddModule calls ModuleInit itself, so calling it again here would
    // initialise the module twice.
    controller->AddModule(this);
    // IBaseController is not used as an engine object directly, hence the cross-cast to reach
    // ToString.
    if (auto* object = dynamic_cast<engine::Object*>(controller)) engine::Log::Info(object->ToString());
  } else {
    LogMessager::Push(moduleId + " found no controller to join", LogMessager::MessageType::Error);
  }
  LogMessager::Push(moduleId + " instance initialized", LogMessager::MessageType::System);
}

void BaseModule::ModuleInit() { LogMessager::Push(moduleId + " initialized", LogMessager::MessageType::System); }

void BaseModule::ModuleDestroy() {
  if (IBaseController* controller = FindController()) controller->RemoveModule(this);
  LogMessager::Push(moduleId + " destroyed", LogMessager::MessageType::System);
  // The whole scene object goes, along with any other components on it.
  engine::Destroy(gameObject());
}

}  // namespace QUELM::BaseControllers
