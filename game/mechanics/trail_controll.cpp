/*
 * Lays a tool's trail as particles in one of two systems found by tag. SetUP stores both systems,
 * clears them and has the customer's core camera redraw. Spawn then emits one particle per call:
 * with useHelper on, the matching area under the spawn point decides the system and colour,
 * otherwise the trail system and _trailColor are used.
 */
#include "game/mechanics/trail_controll.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/particles/particle_system.h"
#include "game/framework/log_messager.h"
#include "game/mechanics/character.h"
#include "game/mechanics/matching_area_probe.h"
#include "game/mechanics/trail_switcher.h"

namespace {
// Over the matching area means the matching picture is more than half opaque there.
constexpr float kMatchingAlpha = 0.5f;

// The scene's emitters: the particle systems of the object tagged `tag` and of its first child.
struct Emitters {
  engine::ParticleSystem* trail = nullptr;
  engine::ParticleSystem* order = nullptr;
};
// Either result can be null: both when no object has the tag, the second alone when there is no
// child or the child has no particle system. Callers test each one.
Emitters FindEmitters(const std::string& tag) {
  Emitters found;
  engine::GameObject* emitter = engine::GameObject::FindWithTag(tag);
  if (!emitter) return found;
  found.trail = emitter->GetComponent<engine::ParticleSystem>();
  if (emitter->transform()->childCount() > 0)
    found.order = emitter->transform()->GetChild(0)->gameObject()->GetComponent<engine::ParticleSystem>();
  return found;
}
}  // namespace

void TrailControll::SetUP() {
  trailSwitcher = GetComponent<TrailSwitcher>();
  const Emitters emitters = FindEmitters(emitterTag);
  _trailEmitter = emitters.trail;
  _orderTrailEmitter = emitters.order;
  // One missing system is enough for the report, but set-up goes on, and the system that was found
  // is still cleared and used.
  if (!_trailEmitter || !_orderTrailEmitter)
    QUELM::Logger::LogMessager::Push(gameObject()->name() +
                                         ": TrailControll finds no particle systems on the object "
                                         "tagged \"" +
                                         emitterTag + "\" and its first child; the trail cannot cut",
                                     QUELM::Logger::LogMessager::MessageType::Error);
  resetTrail();
  // Must follow resetTrail, so that the redraw no longer contains the cleared particles.
  if (Character* customer = engine::FindObjectOfType<Character>())
    if (engine::Camera* core = customer->CoreCamera()) core->Render();
  if (!painter) _trailColor = kOrderColor;
}

void TrailControll::resetTrail() {
  if (engine::ParticleSystem* trail = _trailEmitter.get()) trail->Clear();
  if (engine::ParticleSystem* order = _orderTrailEmitter.get()) order->Clear();
}

// Looks the emitters up by tag instead of using stored references, so it also works when no
// TrailControll exists.
void TrailControll::ClearEmitters(const std::string& tag) {
  const Emitters emitters = FindEmitters(tag);
  if (emitters.trail) emitters.trail->Clear();
  if (emitters.order) emitters.order->Clear();
}

bool TrailControll::IsOnMatchingArea() const {
  const engine::Transform* point = SpawnPoint.get();
  // The comparison is strict: an alpha of exactly 0.5 counts as outside, as does a missing spawn
  // point.
  return point && MatchingAreaAlpha(point->position(), matchingAreaLayer) > kMatchingAlpha;
}

void TrailControll::Spawn(glm::vec3 direction, float /*delta*/) {
  const engine::Transform* point = SpawnPoint.get();
  if (!point) return;
  engine::ParticleSystem::EmitParams particle;
  // The direction is an offset back along the path, hence the subtraction: with the spawn point at
  // x = 10, offsets of 0, 1 and 2 put particles at 10, 9 and 8.
  particle.position = point->position() - direction;
  particle.velocity = glm::vec3(0.0f);
  particle.startSize = size;
  particle.startLifetime = static_cast<float>(duration);
  engine::ParticleSystem* into = _trailEmitter.get();
  engine::Color32 colour = _trailColor;
  if (useHelper) {
    // Probed at the spawn point itself: every point of one sweep goes the same way.
    const bool matching = IsOnMatchingArea();
    // _trailColor plays no part in this branch. If the chosen system is missing, nothing is
    // emitted; the other one does not stand in for it.
    into = matching ? _orderTrailEmitter.get() : _trailEmitter.get();
    colour = matching ? kOrderColor : kTrailColor;
  }
  if (!into) return;
  particle.startColor = colour.ToColor();
  into->Emit(particle);
}
