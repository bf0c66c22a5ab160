#pragma once
// WindowManager: the barbershop scene's one window switch. Show(w, false) leaves exactly the
// windows of kind w shown; Show(w, true) shows them and leaves the others as they are.
//
// Lifetime: windowManager is set when the manager starts and reads as null once the scene has
// gone (a weak reference; reset between tests).
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/meta/i_window.h"
#include "game/meta/windows.h"

class WindowManager : public engine::Behaviour {
 public:
  static engine::Ref<WindowManager> windowManager;

  // --- scene content
  std::vector<engine::Ref<IWindow>> _windows;

  void Show(Windows kind, bool additive);
  void Hide(Windows kind);
  // The first window of a kind, or null.
  IWindow* Find(Windows kind) const;

  void Awake() override;
  void Start() override;

 private:
  static const bool resetRegistered;
};
