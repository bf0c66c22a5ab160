#pragma once
// InvokeBlockRaycast: switches an interface canvas off while the barbershop scene is open over
// the level and on again when the level takes over (SceneController::Blocker).
//
// Lifetime: subscribed from its creation until it is destroyed; the canvas is a weak reference
// and may be missing.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"

class InvokeBlockRaycast : public engine::Behaviour {
 public:
  engine::Ref<engine::Canvas> _raycastBlocker;

  void SetBlocker(bool value);

  void Awake() override;
  void OnDestroy() override;
};
