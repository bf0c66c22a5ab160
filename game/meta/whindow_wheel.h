#pragma once
// WhindowWheel: the barbershop's window for the lucky wheel. The wheel itself is made elsewhere;
// this window holds it: _wheelRoot receives a copy of the wheel's template (kWheelTemplate) when
// one is registered, and until then the window has no wheel and the main window keeps its wheel
// button hidden. Its exit goes back to the main window.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "game/meta/i_window.h"

class WhindowWheel : public IWindow {
 public:
  // Warning: the wheel's template registers under this name.
  static inline const std::string kWheelTemplate = "MetaWheelOfFortune";

  // --- scene content
  engine::Ref<engine::Button> _exitButton;
  engine::Ref<engine::Transform> _wheelRoot;

  bool HasWheel() const { return static_cast<bool>(wheel); }

  void Awake() override;
  void Show() override;
  void Hide() override;

 private:
  void Exit();
  engine::Ref<engine::GameObject> wheel;
};
