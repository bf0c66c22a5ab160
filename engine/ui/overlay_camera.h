#pragma once
// OverlayCamera: puts a camera's picture among the screen canvases, for effects that must show in
// front of the interface (confetti over a result window, coins flying into a counter).
//
// The camera on the same object leaves the screen cameras' pass (Awake disables it and makes it
// clear nothing); the canvases' overlay renders it instead, after every screen canvas whose
// sortingOrder is at most this one's and before the canvases above it (an ad page, say). Nothing
// draws while no screen canvas is enabled.
//
// Lifetime: the camera is found on the object when it wakes; the canvases find enabled overlay
// cameras each frame, so one that is disabled or destroyed simply stops drawing.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {

class Camera;

class OverlayCamera : public Behaviour {
 public:
  int sortingOrder = 0;  // draws over canvases up to this order

  Camera* camera() const { return camera_.get(); }
  // Renders the camera over what the screen holds now (the canvases call it).
  void RenderOver();

  // Enabled overlay cameras on active objects, by sortingOrder (then hierarchy order).
  static std::vector<OverlayCamera*> InDrawOrder();

  // --- lifecycle
  void Awake() override;

 private:
  Ref<Camera> camera_;
};

}  // namespace engine
