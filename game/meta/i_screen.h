#pragma once
// IScreen: the base of a tab's content. Choose is raised when one of its slots is chosen, so the
// others drop their outline.
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

struct TabData;

class IScreen : public engine::Behaviour {
 public:
  engine::Event<> Choose;

  // --- scene content
  engine::Ref<engine::GameObject> _windowHolder;  // this object when not set

  virtual void Show();
  virtual void Hide();
  virtual void SetUpScreen(TabData& /*data*/) {}
  void InvokeChoose() { Choose(); }
};
