/*
 * Steps particles on the CPU and tells listeners when an effect has run out. Simulate ages and
 * moves the living, applies kill zones, emits, and then checks for the end, so a particle born in
 * a step is neither moved nor tested against zones until the next one. Bursts, rate and both Emit
 * calls go through SpawnOne, which enforces the cap and appends with a rising serial. Removal
 * keeps the order, so the list stays sorted by serial, and a renderer searches it on that basis.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

// A cycle shorter than this would make the emission loop spin; one-shot bursts still fire.
constexpr float kMinDuration = 1.0e-3f;

glm::vec3 OnUnitCircle(float radians) { return {std::cos(radians), std::sin(radians), 0.0f}; }

// One count for the whole process, so serials order particles across systems and worlds.
uint64_t NextSerial() {
  static uint64_t last = 0;
  return ++last;
}

}  // namespace

// --- lifecycle

void ParticleSystem::Awake() {
  if (main.playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

// --- control

void ParticleSystem::Play() {
  if (paused_) {
    paused_ = false;
    // A system paused while playing resumes where it was. One paused after Stop, with only
    // leftover particles alive, falls through and starts a new cycle.
    if (playing_) return;
  }
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  // Set here as well as in SpawnOne, so a play that emits nothing still raises onFinished.
  finishPending_ = true;
  time_ = 0.0f;
  rateCarry_ = 0.0f;
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
  playing_ = false;
  emitting_ = false;
  // Simulate does nothing while paused, so leaving this set would freeze the remaining particles.
  // onFinished is not raised here but by a later Simulate that finds the list empty.
  paused_ = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Pause() {
  if (IsAlive()) paused_ = true;
}

void ParticleSystem::Clear() {
  // Clearing an empty system leaves the change count alone, so a kept picture stays valid.
  if (particles_.empty()) return;
  particles_.clear();
  ++changes_;
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) SpawnOne(nullptr);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
  for (int i = 0; i < count; ++i) SpawnOne(&params);
}

void ParticleSystem::Simulate(float seconds) {
  // Zero seconds passes through: nothing ages or moves, but kill zones still act and the end is
  // still checked.
  if (paused_ || seconds < 0.0f) return;
  AdvanceParticles(seconds);
  if (killZones.enabled) KillInZones();
  if (emitting_) AdvanceEmission(seconds);
  FinishIfDone();
}

// --- state

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
  if (main.simulationSpace == ParticleSimulationSpace::World) return p.position;
  return transform()->TransformPoint(p.position);
}

// --- simulation

void ParticleSystem::SpawnOne(const EmitParams* params) {
  if (particleCount() >= main.maxParticles) {
    // Effects emitting by rate simply saturate; particles placed one by one (a trail) are content
    // being lost, which deserves a word once.
    if (params && !capWarned_) {
      capWarned_ = true;
      Log::Warning("ParticleSystem on '" + gameObject()->name() + "' is full (maxParticles " +
                   std::to_string(main.maxParticles) + "); particles emitted beyond it are dropped");
    }
    return;
  }

  glm::vec3 position{0.0f};
  glm::vec3 direction{0.0f, 1.0f, 0.0f};
  if (shape.enabled) {
    switch (shape.shapeType) {
      case ParticleShapeType::Point:
        direction = OnUnitCircle(Random::Range(0.0f, glm::two_pi<float>()));
        break;
      case ParticleShapeType::Circle: {
        direction = OnUnitCircle(Random::Range(0.0f, glm::two_pi<float>()));
        // sqrt spreads points evenly over the disc instead of crowding the centre
        position = direction * (shape.radius * std::sqrt(Random::value()));
        break;
      }
      case ParticleShapeType::Cone: {
        float half = glm::radians(shape.angle);
        float a = Random::Range(-half, half);
        direction = {std::sin(a), std::cos(a), 0.0f};
        // The cone starts on a segment along local x, and its angle is measured from +y: 25
        // degrees gives directions between -25 and 25 degrees, where angle 0 is (0, 1, 0).
        position = {Random::Range(-shape.radius, shape.radius), 0.0f, 0.0f};
        break;
      }
    }
  }

  Particle p;
  p.position = position;
  p.velocity = direction * main.startSpeed;
  if (main.simulationSpace == ParticleSimulationSpace::World) {
    p.position = transform()->TransformPoint(position);
    // World particles are converted once, at birth, and no longer follow the object. Velocity is
    // only rotated, so the object's scale does not change its speed.
    p.velocity = transform()->rotation() * p.velocity;
  }
  p.size = main.startSize;
  p.startLifetime = main.startLifetime;
  p.color = main.startColor.Evaluate(Random::value());

  // Overrides come after the conversion to world space, so a given position or velocity is stored
  // as it is and must already be in simulation space.
  if (params) {
    if (params->position) p.position = *params->position;
    if (params->velocity) p.velocity = *params->velocity;
    if (params->startSize) p.size = *params->startSize;
    if (params->startLifetime) p.startLifetime = *params->startLifetime;
    if (params->startColor) p.color = *params->startColor;
  }
  p.serial = NextSerial();
  particles_.push_back(p);
  // Particles emitted by hand on a stopped system also owe an onFinished once the last one is
  // gone.
  finishPending_ = true;
}

void ParticleSystem::AdvanceParticles(float dt) {
  glm::vec3 gravity = kGravity * main.gravityModifier;
  if (main.simulationSpace == ParticleSimulationSpace::Local) {
    gravity = glm::inverse(transform()->rotation()) * gravity;  // gravity pulls down in the world
  }
  const glm::vec3 pull = gravity * dt;
  // One pass (a trail holds thousands): age first, so a particle whose life ends inside this step
  // does not move again; the living keep their order.
  bool changed = false;
  size_t kept = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.startLifetime) {
      changed = true;
      continue;
    }
    // Velocity changes before position, so gravity acts within the same step: from rest with
    // modifier 1 and dt 0.1, y velocity becomes -0.981 and the particle moves -0.0981.
    p.velocity += pull;
    if (p.velocity != glm::vec3(0.0f) && dt != 0.0f) {  // still particles (a trail) stay put
      p.position += p.velocity * dt;
      changed = true;
    }
    // Survivors slide down over the dead. kept never passes i, so no unread particle is
    // overwritten.
    if (kept != i) particles_[kept] = p;
    ++kept;
  }
  particles_.resize(kept);
  if (changed) ++changes_;
}

void ParticleSystem::AdvanceEmission(float dt) {
  const float duration = std::max(main.duration, kMinDuration);
  float from = time_;
  float to = time_ + dt;
  while (true) {
    float end = std::min(to, duration);
    if (emission.enabled) {
      EmitBurstsIn(from, end);
      EmitOverTime(end - from);
    }
    if (to < duration) {
      time_ = to;
      return;
    }
    if (!main.looping) {
      time_ = duration;
      // playing_ stays set, so FinishIfDone can end the play once the last particle has died.
      emitting_ = false;
      return;
    }
    from = 0.0f;
    to -= duration;
  }
}

void ParticleSystem::EmitBurstsIn(float from, float to) {
  // Half-open [from, to): a burst at the boundary of two frames fires exactly once.
  for (const Burst& b : emission.bursts) {
    // AdvanceEmission caps the range at the cycle's duration, so a burst timed at or after it does
    // not fire.
    if (b.time >= from && b.time < to) Emit(b.count);
  }
}

void ParticleSystem::EmitOverTime(float seconds) {
  if (emission.rateOverTime <= 0.0f) return;
  // The fraction carries over between steps: at 10 per second and 0.016 s steps, each adds 0.16,
  // so the seventh reaches 1.12, emits one and keeps 0.12.
  rateCarry_ += emission.rateOverTime * seconds;
  int whole = static_cast<int>(std::floor(rateCarry_));
  rateCarry_ -= static_cast<float>(whole);
  Emit(whole);
}

void ParticleSystem::KillInZones() {
  struct Zone {
    ColliderVolume volume;
    glm::vec3 move;
  };
  std::vector<Zone> zones;
  std::vector<ZoneSeen> seen;
  for (Collider* collider : Physics::CollidersOn(killZones.layers)) {
    Zone zone{collider->WorldVolume(), glm::vec3(0.0f)};
    for (const ZoneSeen& before : zonesSeen_) {
      if (before.zone.get() != collider) continue;
      const glm::vec3 move = zone.volume.center - before.center;
      // A zone not seen in the previous pass, or one that moved too far, keeps a zero move and
      // kills only where it stands.
      if (glm::length(move) <= killZones.maxSweep) zone.move = move;
      break;
    }
    seen.push_back({Ref<Collider>(collider), zone.volume.center});
    zones.push_back(zone);
  }
  // Stored before the early return, so zones are tracked even while there are no particles. A
  // collider missing from this pass is forgotten and does not sweep when it returns.
  zonesSeen_ = std::move(seen);
  if (zones.empty() || particles_.empty()) return;
  const size_t before = particles_.size();
  std::erase_if(particles_, [&](const Particle& p) {
    const glm::vec3 at = WorldPosition(p);
    // Widens the zone by part of the particle's radius: size 0.4 gives 0.2 at scale 1 and nothing
    // at scale 0.
    const float margin = p.size * 0.5f * killZones.radiusScale;
    return std::any_of(zones.begin(), zones.end(),
                       [&](const Zone& z) { return z.volume.SweptContains(at, z.move, margin); });
  });
  if (particles_.size() != before) ++changes_;
}

void ParticleSystem::FinishIfDone() {
  if (!particles_.empty()) return;
  if (playing_ && !emitting_) playing_ = false;  // a one-shot whose last particle died
  if (playing_ || !finishPending_) return;
  // Cleared before the event, so a subscriber that calls Play or Emit can set it again for the
  // next finish.
  finishPending_ = false;
  onFinished();
}

}  // namespace engine
