/*
 * Pointer and code clicks share one path, which checks IsInteractable before raising onClick.
 */
#include "engine/ui/button.h"

namespace engine {

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick();
  return true;
}

void Button::OnPointerClick(const PointerEventData& /*event*/) { Click(); }

}  // namespace engine
