#pragma once
// GlobalManagerModule: a module that updates a hand-made list of other modules. When the
// controller has collected it, each listed module is updated once through this list, in
// addition to any update the controller gives it directly.
// Lifetime: the listed modules are weak references; destroyed ones are skipped.
// moduleInstance names the instance constructed last and is reset between tests.
#include <vector>

#include "engine/core/object.h"
#include "game/framework/base_module.h"

namespace QUELM {

class GlobalManagerModule : public BaseControllers::BaseModule {
 public:
  GlobalManagerModule();

  static GlobalManagerModule* GetInstance();

  // --- module operations
  void ModuleInit() override;
  void ModuleUpdate() override;  // every listed module, in list order

  // Set on the scene object.
  std::vector<engine::Ref<BaseControllers::BaseModule>> modules;

 private:
  static engine::Ref<GlobalManagerModule> moduleInstance;
  static const bool resetRegistered;
};

}  // namespace QUELM
