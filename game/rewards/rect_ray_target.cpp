/*
 * Carries a picture's rectangle from canvas to screen to world space and fits a box collider to
 * it, computing everything afresh on each Sync.
 */
#include "game/rewards/rect_ray_target.h"

#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"

void RectRayTarget::Sync() {
  engine::RectTransform* rect = _follow.get();
  engine::Camera* camera = _camera.get();
  engine::BoxCollider* box = _box.get();
  if (!rect || !camera || !box) return;
  const bool shown = rect->gameObject()->activeInHierarchy();
  // Must come before the early return, or a hidden picture would leave its box enabled. The setter
  // is called only on a change.
  if (box->enabled() != shown) box->enabled(shown);
  if (!shown) return;
  engine::Canvas* canvas = engine::Canvas::RootOf(*rect->gameObject());
  if (!canvas) return;
  const auto area = rect->WorldRect();
  const glm::vec2 low = canvas->CanvasToScreen({area.x, area.y});
  const glm::vec2 high = canvas->CanvasToScreen({area.x + area.width, area.y + area.height});
  const glm::vec3 worldLow = camera->ScreenToWorldPoint({low, _depth});
  const glm::vec3 worldHigh = camera->ScreenToWorldPoint({high, _depth});
  transform()->position((worldLow + worldHigh) * 0.5f);
  // Turning the box with the camera keeps its thickness along the view.
  transform()->rotation(camera->transform()->rotation());
  const glm::vec3 size = glm::abs(worldHigh - worldLow);
  box->size({size.x, size.y, kBoxThickness});
  box->center(glm::vec3(0.0f));
}
