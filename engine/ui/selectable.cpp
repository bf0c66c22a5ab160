/*
 * Keeps a control's look in step with its state. Pointer events set or clear pressed_, and
 * ApplyTint derives the tint and the pressed picture from it and from IsInteractable. Disabling
 * the control drops the press and restores the normal look.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*gameObject());
}

Graphic* Selectable::TargetGraphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return gameObject()->GetComponent<Graphic>();
}

void Selectable::ApplyTint() {
  Graphic* g = TargetGraphic();
  if (!g) return;
  if (!IsInteractable()) {
    g->CrossFadeColor(colors.disabledColor);
  } else {
    g->CrossFadeColor(pressed_ ? colors.pressedColor : colors.normalColor);
  }
  ShowPressedSprite(pressed_ && IsInteractable());
}

void Selectable::ShowPressedSprite(bool held) {
  auto* image = dynamic_cast<Image*>(TargetGraphic());
  if (!image) return;
  // ApplyTint comes here every frame, so the swap is made only while another picture shows;
  // otherwise the pressed sprite would be saved as the released one.
  if (held && pressedSprite && image->sprite != pressedSprite) {
    releasedSprite_ = image->sprite;
    image->sprite = pressedSprite;
  } else if (!held && releasedSprite_) {
    // A sprite that other code has assigned in the meantime is left in place.
    if (image->sprite == pressedSprite) image->sprite = releasedSprite_;
    releasedSprite_.reset();
  }
}

void Selectable::OnPointerDown(const PointerEventData& /*event*/) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData& /*event*/) {
  // Cleared even when the control stopped being interactable during the press, so it cannot stay
  // held.
  pressed_ = false;
  ApplyTint();
}

void Selectable::Awake() { ApplyTint(); }

// Interactability can change from outside (a canvas group, the flag), so the tint follows each frame.
void Selectable::LateUpdate() { ApplyTint(); }

void Selectable::OnDisable() {
  pressed_ = false;
  if (Graphic* g = TargetGraphic()) g->CrossFadeColor(colors.normalColor);
  ShowPressedSprite(false);
}

}  // namespace engine
