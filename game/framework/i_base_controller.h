#pragma once
// IBaseController: what every module controller is, whatever its concrete type. A module that
// joins or leaves after the controller has started finds "the scene's controller" through this
// interface (BaseModule::InstanceInit / ModuleDestroy), so it carries the controller operations.
#include <string>

namespace QUELM::BaseControllers {

class BaseModule;

class IBaseController {
 public:
  virtual ~IBaseController() = default;

  // --- driven by the concrete controller
  virtual void ModuleInit() = 0;
  virtual void ModuleUpdate() = 0;
  virtual void ModuleDestroy() = 0;

  // --- modules that join or leave later
  virtual void AddModule(BaseModule* module) = 0;
  virtual void RemoveModule(BaseModule* module) = 0;

  // --- lookup: the first module with exactly this id, or null
  virtual BaseModule* GetModule(const std::string& moduleId) const = 0;
};

}  // namespace QUELM::BaseControllers
