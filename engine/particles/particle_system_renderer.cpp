#include "engine/particles/particle_system_renderer.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"

namespace engine {
namespace {

// Enough rim points for a round look at the sizes particles are drawn at.
constexpr int kDiscSegments = 16;

void AddDisc(DrawItem& item, glm::vec3 center, glm::vec3 right, glm::vec3 up, float radius, Color32 color) {
  auto base = static_cast<uint32_t>(item.vertices.size());
  item.vertices.push_back({center, color, {0.5f, 0.5f}});
  for (int i = 0; i < kDiscSegments; ++i) {
    float a = glm::two_pi<float>() * static_cast<float>(i) / kDiscSegments;
    glm::vec2 unit{std::cos(a), std::sin(a)};
    item.vertices.push_back({center + (right * unit.x + up * unit.y) * radius, color, unit * 0.5f + 0.5f});
  }
  for (uint32_t i = 0; i < kDiscSegments; ++i) {
    item.indices.push_back(base);
    item.indices.push_back(base + 1 + i);
    item.indices.push_back(base + 1 + (i + 1) % kDiscSegments);
  }
}

}  // namespace

ParticleSystem* ParticleSystemRenderer::system() const { return gameObject()->GetComponent<ParticleSystem>(); }

void ParticleSystemRenderer::EmitDrawItems(const DrawContext& context, std::vector<DrawItem>& out) {
  ParticleSystem* ps = system();
  if (!ps || ps->particleCount() == 0) return;

  DrawItem item;
  item.texture = MaterialTexture(texture);
  item.blend = MaterialBlend();
  item.sortPoint = transform()->position();  // the system sorts as one, particles in emission order
  // Quads face the camera: its right and up axes span them.
  const glm::vec3 right = context.cameraRotation * glm::vec3(1.0f, 0.0f, 0.0f);
  const glm::vec3 up = context.cameraRotation * glm::vec3(0.0f, 1.0f, 0.0f);
  const bool disc = !item.texture && renderShape == ParticleRenderShape::Disc;

  for (const Particle& p : ps->particles()) {
    const glm::vec3 c = ps->WorldPosition(p);
    const float half = p.size * 0.5f;
    const Color32 color = VertexColor(p.color);
    if (disc) {
      AddDisc(item, c, right, up, half, color);
      continue;
    }
    const glm::vec3 corners[4] = {c + (-right - up) * half, c + (right - up) * half, c + (right + up) * half,
                                  c + (-right + up) * half};
    const glm::vec2 uvs[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    item.AddQuad(corners, uvs, color);
  }
  out.push_back(std::move(item));
}

Bounds ParticleSystemRenderer::bounds() const {
  ParticleSystem* ps = system();
  if (!ps || ps->particleCount() == 0) return {};
  Bounds b{glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())};
  for (const Particle& p : ps->particles()) {
    glm::vec3 c = ps->WorldPosition(p);
    glm::vec3 half(p.size * 0.5f);
    b.min = glm::min(b.min, c - half);
    b.max = glm::max(b.max, c + half);
  }
  return b;
}

}  // namespace engine
