/*
 * Logs the start and end of a plain-object module, leaving the message type to Push's default.
 */
#include "game/framework/base_non_mono_module.h"

#include "game/framework/log_messager.h"

namespace QUELM::BaseControllers {

void BaseNonMonoModule::ModuleInit() { Logger::LogMessager::Push(moduleId + " initialized"); }

void BaseNonMonoModule::ModuleDestroy() { Logger::LogMessager::Push(moduleId + " destroyed"); }

}  // namespace QUELM::BaseControllers
