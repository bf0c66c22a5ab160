#pragma once
// Recording test doubles for the module framework: modules and a controller that write what
// happens to them, in order, into one shared journal.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/framework/base_controller.h"
#include "game/framework/base_module.h"

namespace framework_test {

using Journal = std::shared_ptr<std::vector<std::string>>;
inline Journal MakeJournal() { return std::make_shared<std::vector<std::string>>(); }

// Ids are given explicitly, as every concrete module does.
class ProbeModule : public QUELM::BaseControllers::BaseModule {
 public:
  explicit ProbeModule(Journal journal, std::string name, std::string id = "ProbeModule")
      : BaseModule(std::move(id)), journal_(std::move(journal)), name_(std::move(name)) {}
  void ModuleInit() override {
    BaseModule::ModuleInit();
    journal_->push_back("init " + name_);
  }
  void ModuleUpdate() override { journal_->push_back("update " + name_); }
  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& e : *journal_) n += e == what + " " + name_;
    return n;
  }

 private:
  Journal journal_;
  std::string name_;
};

// A second module class, for "first of its class" lookups.
class OtherModule : public ProbeModule {
 public:
  OtherModule(Journal journal, std::string name) : ProbeModule(std::move(journal), std::move(name), "OtherModule") {}
};

// A controller other than the game's, driven like the game's (Start / Update).
class ProbeController : public QUELM::BaseControllers::BaseController<ProbeController> {
 public:
  static constexpr const char* kFullTypeName = "framework_test::ProbeController";
  ProbeController() : BaseController("ProbeController") {}
  void Start() override { ModuleInit(); }
  void Update() override { ModuleUpdate(); }
  const std::vector<engine::Ref<QUELM::BaseControllers::BaseModule>>& Modules() const { return modules; }
};

// One object per module so each can be switched off on its own.
template <class M, class... Args>
M* AddModuleObject(const std::string& name, Args&&... args) {
  return engine::GameObject::Create(name)->AddComponent<M>(std::forward<Args>(args)...);
}

}  // namespace framework_test
