#pragma once
// UIWindow: the base of every window under the window holder. It tracks its state, switches its
// own object on (Show) and off (Hide) and calls back: the shown-callback inside a successful
// Show, the hidden-callback inside every successful Hide until a new Show replaces it. Showing a
// shown window or hiding a hidden one only logs; so does either before Initialization.
//
// Lifetime: the window owns the two callbacks it was given and keeps them after it is hidden. A
// callback that reaches another object must guard itself (capture an engine::Ref, not `this`).
// Callbacks may show or hide windows, this one included: they run from a copy.
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/framework/window_data.h"

namespace QUELM::UI {

class UIWindow : public engine::Behaviour {
 public:
  // --- window operations (overrides call the base versions)
  // Once only: takes the window's own transform and object, then hides (Disable) or shows
  // (Enable) it; Init does neither.
  virtual void Initialization(WindowData::State awakeState);
  virtual void UpdateUI() {}
  virtual void Show(std::function<void()> _onShowed, std::function<void()> _onHided);
  virtual void Hide();
  // Calls the stored hidden-callback.
  virtual void Hided();

  // --- lifecycle
  void Awake() override;  // takes localTransform and localObject

  // --- state
  WindowData data;
  std::function<void()> onShowed;
  std::function<void()> onHided;
  bool init = false;
  engine::Ref<engine::Transform> localTransform;
  engine::Ref<engine::GameObject> localObject;

 protected:
  // The name the log lines give this window (its transform's name).
  std::string WindowName() const;
};

}  // namespace QUELM::UI
