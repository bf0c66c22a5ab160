#pragma once
// A clickable control. onClick is raised when the pointer goes down and up over the button (or
// its children) while it takes input, or when code calls Click().
//
// Lifetime: onClick does not own its listeners; see engine/core/event.h (listeners that are
// engine objects are skipped once destroyed, others must remove themselves).
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  // Fires a click as the pointer would: only while the button takes input. True when it fired.
  bool Click();

  // --- pointer
  void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace engine
