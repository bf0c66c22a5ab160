/*
 * Reads the alpha of the texture under a point by following a ray's hit to its renderer, material
 * and picture. A break anywhere in that chain returns 0, so a caller cannot tell a miss from a
 * fully transparent pixel.
 */
#include "game/mechanics/matching_area_probe.h"

#include <algorithm>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture2d.h"
#include "engine/physics/physics.h"

namespace {
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
}

float MatchingAreaAlpha(glm::vec3 from, engine::LayerMask layer) {
  const engine::RaycastHit hit = engine::Physics::Raycast(from, kForward, engine::Physics::kUnlimited, layer);
  if (!hit) return 0.0f;
  auto* renderer = hit.gameObject()->GetComponent<engine::MeshRenderer>();
  const std::shared_ptr<engine::Material>& material = renderer ? renderer->sharedMaterial() : nullptr;
  const std::shared_ptr<engine::Texture2D> picture =
      material ? material->GetTexture2D(engine::Material::kMainTexture) : nullptr;
  if (!picture || picture->width() <= 0 || picture->height() <= 0) return 0.0f;
  // A coordinate of exactly 1 would index one past the last column, so the result is clamped: at
  // width 256, u = 0.5 reads column 128 and u = 1 reads column 255.
  const int x =
      std::clamp(static_cast<int>(hit.textureCoord.x * static_cast<float>(picture->width())), 0, picture->width() - 1);
  const int y = std::clamp(static_cast<int>(hit.textureCoord.y * static_cast<float>(picture->height())), 0,
                           picture->height() - 1);
  return static_cast<float>(picture->GetPixel32(x, y).a) / 255.0f;
}
