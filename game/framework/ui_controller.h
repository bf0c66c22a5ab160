#pragma once
// UIController: the module that owns the gameplay scene's windows. At start-up it finds every
// UIWindow under the window holder (inactive ones included, hierarchy order), initialises each
// hidden, refreshes them all every frame and shows or hides a window by its type.
// Reached through GameManager::Instance()->UIController().
//
// Lifetime: windows and holder are weak references into the scene; a destroyed one is skipped.
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/framework/base_module.h"
#include "game/framework/ui_window.h"
#include "game/framework/window_data.h"

namespace QUELM::UI {

class UIController : public BaseControllers::BaseModule {
 public:
  UIController() : BaseModule("UIController") {}

  // --- module operations
  void ModuleInit() override;
  void ModuleUpdate() override;  // UpdateUI on every window, in list order

  // --- windows by type (a type no window has: an error line, nothing else)
  void ShowWindow(WindowData::Type _type, std::function<void()> onShowed, std::function<void()> onHided);
  void HideWindow(WindowData::Type _type);
  // The first window of that type, or null; cast it (dynamic_cast) to the class you expect.
  UIWindow* GetWindow(WindowData::Type _type) const;

  // --- scene content
  engine::Ref<engine::Transform> holderWindows;  // parent of every window

  // --- state
  std::vector<engine::Ref<UIWindow>> windows;  // hierarchy order, filled by ModuleInit
};

}  // namespace QUELM::UI
