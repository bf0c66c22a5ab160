/*
 * Keeps a window's state in step with its object's active flag and runs the caller's callbacks on
 * a change. Initialization must come first, because Show and Hide only log an error until init is
 * set. A successful Show replaces both callbacks, and the next Hide runs the onHided it stored.
 */
#include "game/framework/ui_window.h"

#include "game/framework/log_messager.h"

namespace QUELM::UI {

using Logger::LogMessager;
using Type = LogMessager::MessageType;

std::string UIWindow::WindowName() const { return gameObject() ? gameObject()->name() : std::string(); }

void UIWindow::Awake() {
  localTransform = transform();
  localObject = gameObject();
}

void UIWindow::Initialization(WindowData::State awakeState) {
  if (init) {
    LogMessager::Push(WindowName() + " window already initialization", Type::Error);
    return;
  }
  // Looked up here as well, so this does not depend on Awake having run.
  localTransform = transform();
  localObject = gameObject();
  // Init is neither Enable nor Disable, so the Hide or Show below passes its "already" check and
  // really switches the object.
  data.state = WindowData::State::Init;
  init = true;
  if (awakeState == WindowData::State::Disable) {
    Hide();
  } else if (awakeState == WindowData::State::Enable) {
    Show(nullptr, nullptr);
  }
  data.state = awakeState;
}

void UIWindow::Show(std::function<void()> _onShowed, std::function<void()> _onHided) {
  if (!init) {
    LogMessager::Push(WindowName() + " window not init", Type::Error);
    return;
  }
  if (data.state == WindowData::State::Enable) {
    LogMessager::Push(WindowName() + " the window is already active", Type::System);
    return;
  }
  onShowed = std::move(_onShowed);
  onHided = std::move(_onHided);
  if (localObject) localObject->SetActive(true);
  data.state = WindowData::State::Enable;
  if (onShowed) {
    // A callback that hides and shows this window again assigns onShowed; running a copy keeps the
    // function alive meanwhile.
    auto callback = onShowed;
    callback();
  }
  LogMessager::Push(WindowName() + " window enable", Type::System);
}

void UIWindow::Hide() {
  if (!init) {
    LogMessager::Push(WindowName() + " window not init", Type::Error);
    return;
  }
  if (data.state == WindowData::State::Disable) {
    LogMessager::Push(WindowName() + " the window is already off", Type::System);
    return;
  }
  if (localObject) localObject->SetActive(false);
  data.state = WindowData::State::Disable;
  // The state is already Disable, so onHided may call Show straight away.
  Hided();
  LogMessager::Push(WindowName() + " window disable", Type::System);
}

void UIWindow::Hided() {
  if (onHided) {
    auto callback = onHided;
    callback();
  }
}

}  // namespace QUELM::UI
