/*
 * Turns the particles of one or more systems into a single draw item, so they sort as one object.
 * Emit merges the systems' lists by serial and adds a quad or disc for each particle within the
 * camera's depth range. growingDrawing reports a hash of what affects the existing drawing, plus
 * the last serial in it. While the hash stays equal, passing the earlier end to EmitDrawItemsAfter
 * yields just the newer particles.
 */
#include "engine/particles/particle_system_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <limits>
#include <span>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "engine/particles/particle_system.h"

namespace engine {
namespace {

// Enough rim points for a round look at the sizes particles are drawn at.
constexpr int kDiscSegments = 16;

// Builds a fan around a centre vertex: 17 vertices and 16 triangles per disc, with texture
// coordinates mapping the circle into the unit square.
void AddDisc(DrawItem& item, glm::vec3 center, glm::vec3 right, glm::vec3 up, float radius, Color32 color) {
  // The item may already hold other discs, so indices count from its current vertex total.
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
    // The modulo closes the fan: the last triangle, i = 15, joins rim vertex base + 16 back to
    // base + 1.
    item.indices.push_back(base + 1 + (i + 1) % kDiscSegments);
  }
}

// FNV-1a, enough to tell one drawing state from the next.
class StateHash {
 public:
  // Hashes the raw bytes of the value, so a pointer counts by its address, not by what it points
  // to. Use types without padding, whose stray bytes could make equal values hash differently.
  template <class T>
  void Add(const T& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

// The live particles of one system whose serial is greater than `after` (they are in serial order).
std::span<const Particle> After(const ParticleSystem& system, uint64_t after) {
  // The binary search relies on ascending serials: with 3, 7 and 9, after 7 returns only the 9,
  // and after 9 returns an empty span.
  const std::vector<Particle>& all = system.particles();
  auto first = std::upper_bound(all.begin(), all.end(), after,
                                [](uint64_t serial, const Particle& p) { return serial < p.serial; });
  // Pointer and count rather than two iterators: the web build's standard library has no
  // iterator-pair constructor for span.
  return {all.data() + (first - all.begin()), static_cast<size_t>(all.end() - first)};
}

}  // namespace

ParticleSystem* ParticleSystemRenderer::system() const { return gameObject()->GetComponent<ParticleSystem>(); }

std::vector<const ParticleSystem*> ParticleSystemRenderer::Systems() const {
  std::vector<const ParticleSystem*> systems;
  if (const ParticleSystem* own = system()) systems.push_back(own);
  for (const Ref<ParticleSystem>& other : alsoDraw) {
    const ParticleSystem* ps = other.get();
    // A system listed twice, or listed although it is this object's own, would otherwise have its
    // particles drawn twice.
    if (ps && std::find(systems.begin(), systems.end(), ps) == systems.end()) systems.push_back(ps);
  }
  return systems;
}

void ParticleSystemRenderer::EmitDrawItems(const DrawContext& context, std::vector<DrawItem>& out) {
  // Serials start at 1, so 0 selects every particle.
  Emit(context, 0, out);
}

void ParticleSystemRenderer::EmitDrawItemsAfter(const DrawContext& context, uint64_t end, std::vector<DrawItem>& out) {
  Emit(context, end, out);
}

void ParticleSystemRenderer::Emit(const DrawContext& context, uint64_t after, std::vector<DrawItem>& out) {
  // One system's particles and the position of the next to draw. The span points into the system's
  // own vector, so no system may emit or simulate while Emit runs.
  struct Run {
    const ParticleSystem* system;
    std::span<const Particle> particles;
    size_t next = 0;
  };
  std::vector<Run> runs;
  for (const ParticleSystem* ps : Systems()) {
    std::span<const Particle> particles = After(*ps, after);
    if (!particles.empty()) runs.push_back({ps, particles});
  }
  if (runs.empty()) return;

  DrawItem item;
  item.texture = MaterialTexture(texture);
  item.blend = MaterialBlend();
  item.sortPoint = transform()->position();  // the systems sort as one, particles in emission order
  // Quads face the camera: its right and up axes span them.
  const glm::vec3 right = context.cameraRotation * glm::vec3(1.0f, 0.0f, 0.0f);
  const glm::vec3 up = context.cameraRotation * glm::vec3(0.0f, 1.0f, 0.0f);
  const glm::vec3 forward = context.cameraRotation * glm::vec3(0.0f, 0.0f, 1.0f);
  // Without a camera the limits are infinite, so no particle is dropped for its depth.
  const float nearPlane = context.camera ? context.camera->nearClipPlane() : -std::numeric_limits<float>::infinity();
  const float farPlane = context.camera ? context.camera->farClipPlane() : std::numeric_limits<float>::infinity();
  // Textured particles are drawn as quads whatever renderShape says.
  const bool disc = !item.texture && renderShape == ParticleRenderShape::Disc;

  // Merges the sorted runs: serials 1, 4 in one system and 2, 3 in another come out as 1, 2, 3, 4,
  // and later ones cover earlier ones.
  while (true) {
    // The run whose next particle was emitted first (few runs: a linear pick is cheapest).
    Run* pick = nullptr;
    for (Run& run : runs)
      if (run.next < run.particles.size() &&
          (!pick || run.particles[run.next].serial < pick->particles[pick->next].serial))
        pick = &run;
    if (!pick) break;
    // The run advances before the depth test, so a particle that is skipped cannot be picked
    // again.
    const Particle& p = pick->particles[pick->next++];
    const glm::vec3 c = pick->system->WorldPosition(p);
    const float depth = glm::dot(c - context.cameraPosition, forward);
    if (depth < nearPlane || depth > farPlane) continue;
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
  // If the depth test dropped every particle, no empty item is added.
  if (!item.vertices.empty()) out.push_back(std::move(item));
}

// Emitting changes end but not state. If end goes from 40 to 45 with the state equal, only serials
// above 40 need drawing. Anything new that alters how existing particles look must be added to the
// hash, or a kept picture goes stale.
std::optional<GrowingDrawing> ParticleSystemRenderer::growingDrawing() const {
  const std::shared_ptr<Material>& material = sharedMaterial();
  if (material && !material->composer().empty()) return std::nullopt;
  StateHash state;
  GrowingDrawing drawing;
  for (const ParticleSystem* ps : Systems()) {
    state.Add(ps->handle());
    state.Add(ps->changeCount());
    // The same stored positions mean other places in the other space, so switching it must change
    // the state.
    state.Add(ps->main.simulationSpace);
    // Local particles move with their system's object.
    if (ps->main.simulationSpace == ParticleSimulationSpace::Local) state.Add(ps->transform()->localToWorldMatrix());
    // The last particle has its system's greatest serial. Serials are shared by all systems, so
    // whatever is emitted later in any of them lies above this maximum.
    if (!ps->particles().empty()) drawing.end = std::max(drawing.end, ps->particles().back().serial);
  }
  state.Add(renderShape);
  state.Add(transform()->position());  // where the systems sort
  const std::shared_ptr<Texture> drawn = texture ? texture : (material ? material->mainTexture() : nullptr);
  state.Add(drawn ? drawn->id() : 0);
  state.Add(drawn ? drawn->version() : 0);
  state.Add(material ? material->version() : 0);
  // Another material could have the same version number, so its address is hashed too.
  state.Add(material.get());
  drawing.state = state.value();
  return drawing;
}

Bounds ParticleSystemRenderer::bounds() const {
  // Starts inside out so that the first particle sets both corners. lowest() is needed because
  // min() for float is a tiny positive number.
  Bounds b{glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())};
  bool any = false;
  for (const ParticleSystem* ps : Systems()) {
    for (const Particle& p : ps->particles()) {
      glm::vec3 c = ps->WorldPosition(p);
      glm::vec3 half(p.size * 0.5f);
      b.min = glm::min(b.min, c - half);
      b.max = glm::max(b.max, c + half);
      any = true;
    }
  }
  // With no particles the inside-out box must not escape, so a default Bounds is returned.
  return any ? b : Bounds{};
}

}  // namespace engine
