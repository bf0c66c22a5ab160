#pragma once
// BaseController<T>: the module controller of a scene, a ComponentSingleton of its concrete type.
// ModuleInit collects every active BaseModule of the loaded scenes (once; the list is not pruned
// afterwards), initialises each and logs "{id} initialized"; ModuleUpdate updates each in list
// order. The concrete controller decides when these run (GameManager: Start and Update).
//
// The id is the short class name of the concrete controller ("GameManager"), given to the
// constructor. Lifetime: modules are held by weak reference; a destroyed module is skipped, and
// a module that leaves should call RemoveModule (its ModuleDestroy does).
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/framework/base_module.h"
#include "game/framework/component_singleton.h"
#include "game/framework/i_base_controller.h"

namespace QUELM::BaseControllers {

namespace detail {
// The shared, type-independent work of every controller (base_controller.cpp).
std::vector<engine::Ref<BaseModule>> CollectModules();
void InitModules(const std::vector<engine::Ref<BaseModule>>& modules);
void UpdateModules(const std::vector<engine::Ref<BaseModule>>& modules);
BaseModule* FindModule(const std::vector<engine::Ref<BaseModule>>& modules, const std::string& moduleId);
void RemoveFirst(std::vector<engine::Ref<BaseModule>>& modules, const BaseModule* module);
void PushSystem(const std::string& text);
}  // namespace detail

template <class T>
class BaseController : public ComponentSingleton<T>, public IBaseController {
 public:
  // --- driven by the concrete controller
  void ModuleInit() override {
    modules = detail::CollectModules();
    detail::InitModules(modules);
    detail::PushSystem(moduleId + " initialized");
  }
  void ModuleUpdate() override { detail::UpdateModules(modules); }
  void ModuleDestroy() override { detail::PushSystem(moduleId + " destroyed"); }

  // --- modules that join or leave later (never from inside a module's ModuleInit/ModuleUpdate)
  // Appends and initialises the module; the line names the controller, not the module.
  void AddModule(BaseModule* module) override {
    if (!module) return;
    modules.push_back(module);
    module->ModuleInit();
    detail::PushSystem(moduleId + " instance added");
  }
  void RemoveModule(BaseModule* module) override {
    detail::RemoveFirst(modules, module);
    detail::PushSystem(moduleId + " remove");
  }

  // --- lookup
  // The first module in collection order whose id equals moduleId exactly; null when none.
  BaseModule* GetModule(const std::string& moduleId) const override { return detail::FindModule(modules, moduleId); }
  const std::string& GetModuleId() const { return moduleId; }

 protected:
  explicit BaseController(std::string moduleId) : moduleId(std::move(moduleId)) {}

  std::vector<engine::Ref<BaseModule>> modules;  // collection order

 private:
  const std::string moduleId;
};

}  // namespace QUELM::BaseControllers
