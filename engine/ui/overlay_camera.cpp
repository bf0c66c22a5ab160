/*
 * Takes over the camera on its object and renders it on request. Awake stores the camera and
 * switches it off, InDrawOrder lists the active overlays that hold one, and RenderOver draws it,
 * or does nothing when there is none.
 */
#include "engine/ui/overlay_camera.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"

namespace engine {

void OverlayCamera::Awake() {
  Camera* camera = gameObject()->GetComponent<Camera>();
  if (!camera) {
    Log::Error("OverlayCamera on '" + gameObject()->name() + "' has no Camera on its object; it draws nothing");
    return;
  }
  camera_ = camera;
  camera->enabled(false);  // out of the screen cameras' pass
  camera->clearFlags(CameraClearFlags::Nothing);
}

void OverlayCamera::RenderOver() {
  if (Camera* camera = camera_.get()) camera->Render();
}

std::vector<OverlayCamera*> OverlayCamera::InDrawOrder() {
  std::vector<OverlayCamera*> out;
  if (!World::HasCurrent()) return out;
  for (OverlayCamera* overlay : FindObjectsOfType<OverlayCamera>())
    if (overlay->isActiveAndEnabled() && overlay->camera_) out.push_back(overlay);
  // A stable sort leaves overlays of equal sortingOrder in the order the search returned them.
  std::stable_sort(out.begin(), out.end(),
                   [](const OverlayCamera* a, const OverlayCamera* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

}  // namespace engine
