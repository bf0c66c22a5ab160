/*
 * Collects the windows under a holder and routes updates, shows and hides to them. ModuleInit
 * fills the list, so lookups by type find nothing before it has run. ShowWindow and HideWindow
 * both rely on GetWindow, so when two windows share a type only the first is reached.
 */
#include "game/framework/ui_controller.h"

#include "engine/core/game_object.h"
#include "game/framework/log_messager.h"

namespace QUELM::UI {

using Logger::LogMessager;
using Type = LogMessager::MessageType;

namespace {
std::string TypeText(WindowData::Type type) { return std::to_string(static_cast<int>(type)); }
}  // namespace

void UIController::ModuleInit() {
  BaseModule::ModuleInit();
  if (!holderWindows) {
    LogMessager::Push(GetModuleId() + " not found holder of windows", Type::Error);
    return;
  }
  engine::GameObject* holder = holderWindows->gameObject();
  // With the holder off, a window left active in the scene stays unseen until Initialization has
  // hidden it.
  holder->SetActive(false);
  windows.clear();
  // Passing true includes inactive windows; otherwise one saved as hidden could not be shown by
  // type.
  for (UIWindow* window : holder->GetComponentsInChildren<UIWindow>(true)) {
    window->Initialization(WindowData::State::Disable);
    windows.emplace_back(window);
  }
  holder->SetActive(true);
  LogMessager::Push(GetModuleId() + " windows loaded", Type::System);
}

void UIController::ModuleUpdate() {
  // The copy keeps the loop valid if an UpdateUI call leads to a change of windows.
  const auto snapshot = windows;
  for (const auto& window : snapshot) {
    if (window) window->UpdateUI();
  }
}

UIWindow* UIController::GetWindow(WindowData::Type _type) const {
  for (const auto& window : windows) {
    if (window && window->data.type == _type) return window.get();
  }
  return nullptr;
}

void UIController::ShowWindow(WindowData::Type _type, std::function<void()> onShowed, std::function<void()> onHided) {
  if (UIWindow* window = GetWindow(_type)) {
    window->Show(std::move(onShowed), std::move(onHided));
  } else {
    LogMessager::Push(GetModuleId() + " has no window of type " + TypeText(_type) + " to show", Type::Error);
  }
}

void UIController::HideWindow(WindowData::Type _type) {
  if (UIWindow* window = GetWindow(_type)) {
    window->Hide();
  } else {
    LogMessager::Push(GetModuleId() + " has no window of type " + TypeText(_type) + " to hide", Type::Error);
  }
}

}  // namespace QUELM::UI
