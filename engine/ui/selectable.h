#pragma once
// The base of interface controls (button, slider, toggle): an interactable flag and a tint of
// its target graphic for the normal, pressed and disabled states; a control whose target is an
// Image may also show another picture while it is held down (pressedSprite: a button face with
// its lip pushed in).
//
// A control takes input only while it is interactable, active and enabled, and every canvas
// group above it allows interaction. A control that does not take input still catches the
// pointer through its graphic (so nothing under it gets the click).
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/graphics/color.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Graphic;
class Sprite;

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  };

  // --- settings
  bool interactable = true;
  ColorBlock colors;
  // The graphic tinted by state; the Graphic on the same object when not set.
  Ref<Graphic> targetGraphic;
  // Shown by an Image target while the control is held down; null keeps its own picture.
  std::shared_ptr<Sprite> pressedSprite;

  // --- state
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  // --- pointer
  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

  // --- lifecycle
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 protected:
  Graphic* TargetGraphic() const;
  void ApplyTint();

 private:
  void ShowPressedSprite(bool held);

  bool pressed_ = false;
  std::shared_ptr<Sprite> releasedSprite_;  // the target's own picture while the pressed one shows
};

}  // namespace engine
