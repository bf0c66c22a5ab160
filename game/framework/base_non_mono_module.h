#pragma once
// BaseNonMonoModule: a module that is a plain object rather than a scene component. Its id is the
// full type name of the concrete class, namespace included (unlike BaseModule), given to the
// constructor. Nothing collects these: whoever owns one drives it.
#include <string>

namespace QUELM::BaseControllers {

class BaseNonMonoModule {
 public:
  virtual ~BaseNonMonoModule() = default;

  // --- module operations
  virtual void ModuleInit();  // logs "{id} initialized" as Debug
  virtual void ModuleUpdate() {}
  virtual void ModuleDestroy();  // logs "{id} destroyed" as Debug

  const std::string& GetModuleId() const { return moduleId; }

 protected:
  explicit BaseNonMonoModule(std::string fullTypeName) : moduleId(std::move(fullTypeName)) {}

 private:
  const std::string moduleId;
};

}  // namespace QUELM::BaseControllers
