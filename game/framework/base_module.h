#pragma once
// BaseModule: a scene component driven by the scene's controller (BaseController<T>). The
// controller collects the active modules when it starts, calls ModuleInit on each once and
// ModuleUpdate on each every frame; a module's own engine callbacks run independently of that.
//
// The id is the short class name without namespace ("UIController", not
// "QUELM::UI::UIController"), given by the concrete class to the constructor and fixed for life.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"

namespace QUELM::BaseControllers {

class IBaseController;

class BaseModule : public engine::Behaviour {
 public:
  // --- module operations
  // Joins the scene's controller (AddModule), for a module created after the controller started.
  virtual void InstanceInit();
  // Logs "{id} initialized"; overrides call it first.
  virtual void ModuleInit();
  // Per-frame work, called by the controller.
  virtual void ModuleUpdate() {}
  // Leaves the scene's controller (RemoveModule), logs and destroys the module's scene object.
  virtual void ModuleDestroy();

  const std::string& GetModuleId() const { return moduleId; }

  // --- helpers
  // Every active T of the loaded scenes, in hierarchy order.
  template <class T>
  static std::vector<T*> FindObjectsOfType() {
    return engine::FindObjectsOfType<T>();
  }
  // The one active controller of the loaded scenes (whatever its type), or null.
  static IBaseController* FindController();

 protected:
  explicit BaseModule(std::string moduleId) : moduleId(std::move(moduleId)) {}

 private:
  const std::string moduleId;
};

}  // namespace QUELM::BaseControllers
