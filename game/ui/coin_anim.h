#pragma once
// CoinAnim: the burst of coins of the flying-coins effect, bigger the more was earned, drawn
// towards the money counter. When its effect object is made it finds the force field (the object
// tagged "ForceField", which sits on the counter) and sizes its burst by the last payment
// (PlayerStatistics::LastEarned): a cycle per 10 money, at most 16, and 15 above 16 (the design's
// cap). Each cycle throws between minCount and maxCount coins, repeatInterval apart; each coin
// flies from around the effect to the force field and ends there. Without a force field the
// coins fly the way the particle system throws them. The effect object goes once its last coin is
// gone, unless it is pooled (destroyWhenOver false): then it waits to be shown again, and each
// showing sizes and throws a new burst.
//
// Lifetime: the particle system and the force field are weak references; the object destroys
// itself when the burst is over.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"

class CoinAnim : public engine::Behaviour {
 public:
  static inline const std::string _forceFieldTag = "ForceField";
  static constexpr float kCyclesPerMoney = 0.1f;
  static constexpr int kMostCycles = 16;
  static constexpr int kCyclesAboveMost = 15;

  // The emission's burst: engine bursts have one count and play once, so the burst is kept here.
  struct Burst {
    float time = 0.0f;  // seconds after the effect starts
    int minCount = 1;
    int maxCount = 1;
    int cycleCount = 1;
    float repeatInterval = 0.05f;  // seconds between cycles
  };

  // --- scene content
  engine::Ref<engine::ParticleSystem> _coins;
  Burst burst;
  float flightSpeed = 12.0f;  // world units per second towards the force field
  float spread = 0.4f;        // coins start this far around the effect's centre
  bool destroyWhenOver = true;

  // --- state
  engine::Ref<engine::Transform> _particleSystemForceField;

  // Sizes the burst for an amount earned.
  void OnMoneyUpdate(int n);
  static int CyclesFor(int n);

  // --- lifecycle
  void OnEnable() override;
  void Update() override;

 private:
  void EmitCycle();
  float elapsed = 0.0f;
  int emittedCycles = 0;
};
