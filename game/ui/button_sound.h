#pragma once
// ButtonSound: the click of an interface control, on the object of a Button or a Toggle. A button
// clicks at once (its handler may hide the button, and the click must still sound); a toggle
// clicks at the end of its frame, after its handlers ran, so switching the sound off is silent
// and switching it on is heard.
//
// Lifetime: the control's event holds this component as a member-function listener from its
// waking until it is destroyed; the control is found on the same object.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

class ButtonSound : public engine::Behaviour {
 public:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnClick();
  void OnToggled(bool value);
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Toggle> toggle;
  bool toggled = false;  // a toggle changed this frame
};
