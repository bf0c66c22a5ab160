#pragma once
// ModulesListController: updates a hand-made list of modules once every frame from its own
// Update, independently of any controller.
// Lifetime: the listed modules are weak references; destroyed ones are skipped.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/framework/base_module.h"

namespace QUELM {

class ModulesListController : public engine::Behaviour {
 public:
  // --- scene content
  void Modules(std::vector<engine::Ref<BaseControllers::BaseModule>> list) { modules = std::move(list); }
  const std::vector<engine::Ref<BaseControllers::BaseModule>>& Modules() const { return modules; }

  // --- lifecycle
  void Update() override;

 private:
  std::vector<engine::Ref<BaseControllers::BaseModule>> modules;
};

}  // namespace QUELM
