#pragma once
// A particle system: emits, moves and ages simple particles on the CPU. Drawing is the job of a
// ParticleSystemRenderer on the same object (particle_system_renderer.h).
//
//   auto* ps = go->AddComponent<ParticleSystem>();
//   ps->main.startLifetime = 0.5f;
//   ps->emission.bursts = {{0.0f, 20}};
//   ps->Play();
//
// The simulation ticks in Update with scaled time (main.useUnscaledTime switches to real time).
// Each cycle lasts main.duration seconds; a looping system starts the next cycle, a one-shot stops
// emitting and stays playing until its last particle has died.
//
// Shapes work in the system's local x/y plane (this is a 2D game): the cone opens around local +y.
//
// Kill zones: with killZones.enabled, a particle dies in the step in which it is inside an enabled
// 3D collider (box, sphere; a mesh counts as its box) on one of killZones.layers: a razor wiping
// foam off. A zone that moved at most maxSweep since the previous step kills along the whole way
// it came, so a quick stroke leaves no gaps; a longer move is taken for a jump (a finger lifted
// and put down elsewhere) and kills only where the zone is now.
//
// Change tracking: every particle carries a serial, its place in the order in which particles of
// every system were emitted, and changeCount() moves on whenever a live particle dies, is
// cleared or moves. While it stays, the particles only grew at the end (in serial order), which
// lets a renderer draw just the new ones over a picture it kept (particle_system_renderer.h).
//
// Lifetime: onFinished does not own its subscribers (see engine/core/event.h).
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/graphics/color.h"
#include "engine/physics/layer_mask.h"

namespace engine {

class Collider;

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShapeType { Point, Circle, Cone };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// One live particle. position and velocity are in the simulation space of its system.
struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  float size = 1.0f;
  float startLifetime = 1.0f;
  float age = 0.0f;  // seconds lived; the particle dies when age reaches startLifetime
  Color color = Color::white();
  // Emission order across every system of the process: a later particle has a greater serial.
  uint64_t serial = 0;
  float remainingLifetime() const { return startLifetime - age; }
};

class ParticleSystem : public Behaviour {
 public:
  // --- settings
  struct MainModule {
    float duration = 5.0f;  // seconds per emission cycle
    bool looping = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    // Each new particle takes a colour sampled from the gradient at a random point.
    Gradient startColor = Gradient::Solid(Color::white());
    float gravityModifier = 0.0f;  // multiplies kGravity
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int maxParticles = 1000;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
  };
  struct Burst {
    float time = 0.0f;  // seconds into the cycle
    int count = 1;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<Burst> bursts;
  };
  struct ShapeModule {
    bool enabled = true;
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    float radius = 1.0f;  // circle radius; cone base radius (along local x)
    float angle = 25.0f;  // cone half-angle in degrees
  };
  struct KillZoneModule {
    bool enabled = false;
    LayerMask layers;          // the colliders that kill
    float radiusScale = 0.0f;  // 0: the particle's centre must be inside; 1: any of its disc
    float maxSweep = 0.0f;     // world units: a zone that moved farther since the last step jumped
  };
  // Per-particle emission: every field left empty takes the system's setting.
  struct EmitParams {
    std::optional<glm::vec3> position;  // in simulation space
    std::optional<glm::vec3> velocity;
    std::optional<float> startSize;
    std::optional<float> startLifetime;
    std::optional<Color> startColor;  // used exactly, not sampled
  };

  static constexpr glm::vec3 kGravity{0.0f, -9.81f, 0.0f};

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  KillZoneModule killZones;

  // --- control
  // Starts (or resumes after Pause). Starting a stopped system begins a new cycle at time 0.
  void Play();
  // Stops emitting; live particles finish their lives unless asked to clear.
  void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  // Freezes emission and simulation; Play resumes.
  void Pause();
  // Removes every live particle (emission state unchanged).
  void Clear();
  // Emits now, whether or not the system is playing, up to maxParticles (per-particle emission
  // beyond the cap logs one warning per system).
  void Emit(int count);
  void Emit(const EmitParams& params, int count = 1);
  // Advances emission and simulation by a number of seconds (what Update does each frame).
  void Simulate(float seconds);

  // --- state
  // Playing: from Play until Stop, or, for a one-shot, until its last particle has died.
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const { return emitting_ && !paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  // Playing or still showing particles.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }  // seconds into the current cycle
  // Live particles in emission order (ascending serial).
  const std::vector<Particle>& particles() const { return particles_; }
  // Moves on when a live particle died, was cleared or moved; new particles leave it alone.
  uint64_t changeCount() const { return changes_; }
  // Position of a particle in world space, whatever the simulation space.
  glm::vec3 WorldPosition(const Particle& p) const;

  // Raised once when a playing system has stopped emitting and its last particle has died.
  Event<> onFinished;

  // --- lifecycle
  void Awake() override;
  void Update() override;

 private:
  void SpawnOne(const EmitParams* params);
  void AdvanceParticles(float dt);
  void AdvanceEmission(float dt);
  void EmitBurstsIn(float from, float to);
  void EmitOverTime(float seconds);
  void KillInZones();
  void FinishIfDone();

  // Where each kill zone was at the last step, so the next one can kill along its way.
  struct ZoneSeen {
    Ref<Collider> zone;
    glm::vec3 center{0.0f};
  };
  std::vector<ZoneSeen> zonesSeen_;

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  bool finishPending_ = false;
  bool capWarned_ = false;  // onFinished still owed for the current play or emission
  float time_ = 0.0f;
  float rateCarry_ = 0.0f;  // fractional particles owed by rateOverTime
  uint64_t changes_ = 0;
};

}  // namespace engine
