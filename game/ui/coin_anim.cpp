/*
 * Throws coins in timed cycles towards a target object. OnEnable resets the clock, looks for the
 * target and sizes the burst from the last payment. Update then emits each cycle that is due and,
 * if destroyWhenOver is set, destroys the object once no cycle and no particle is left. EmitCycle
 * aims the coins itself when a target was found.
 */
#include "game/ui/coin_anim.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/config/player_statistics.h"

int CoinAnim::CyclesFor(int n) {
  // The cast drops the fraction: 99 money gives 9 cycles, and less than 10 gives none. 160 gives
  // 16, which is kept, while 170 gives 17 and falls back to 15.
  const int cycles = static_cast<int>(static_cast<float>(n) * kCyclesPerMoney);
  return cycles > kMostCycles ? kCyclesAboveMost : cycles;
}

void CoinAnim::OnEnable() {
  elapsed = 0.0f;
  emittedCycles = 0;
  if (engine::GameObject* field = engine::GameObject::FindWithTag(_forceFieldTag))
    _particleSystemForceField = field->transform();
  OnMoneyUpdate(PlayerStatistics::LastEarned());
}

void CoinAnim::OnMoneyUpdate(int n) { burst.cycleCount = CyclesFor(n); }

void CoinAnim::Update() {
  elapsed += engine::Time::deltaTime();
  // Catches up after a long frame: with time 0, interval 0.05 and 0.12 s elapsed, cycles 0, 1 and
  // 2 are all due at once.
  while (emittedCycles < burst.cycleCount &&
         elapsed >= burst.time + static_cast<float>(emittedCycles) * burst.repeatInterval) {
    EmitCycle();
    ++emittedCycles;
  }
  engine::ParticleSystem* coins = _coins.get();
  if (destroyWhenOver && emittedCycles >= burst.cycleCount && (!coins || coins->particleCount() == 0))
    engine::Destroy(gameObject());
}

void CoinAnim::EmitCycle() {
  engine::ParticleSystem* coins = _coins.get();
  if (!coins) return;
  const int count = engine::Random::Range(burst.minCount, burst.maxCount + 1);
  const engine::Transform* field = _particleSystemForceField.get();
  if (!field) {
    coins->Emit(count);
    return;
  }
  const glm::vec3 target = field->position();
  const glm::vec3 centre = coins->transform()->position();
  for (int i = 0; i < count; ++i) {
    const float angle = engine::Random::Range(0.0f, glm::two_pi<float>());
    const float radius = engine::Random::Range(0.0f, spread);
    glm::vec3 from = centre + glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * radius;
    from.z = target.z;  // fly in the plane of the counter
    const glm::vec3 way = target - from;
    const float distance = glm::length(way);
    // A coin already at the target has no direction, and the division below would be by zero.
    if (distance <= 0.0f) continue;
    engine::ParticleSystem::EmitParams coin;
    coin.position = coins->main.simulationSpace == engine::ParticleSimulationSpace::World
                        ? from
                        : glm::vec3(coins->transform()->InverseTransformPoint(from));
    coin.velocity = way / distance * flightSpeed;
    // The lifetime ends the coin on arrival: 6 units at 12 units per second last 0.5 s.
    coin.startLifetime = distance / flightSpeed;
    coins->Emit(coin);
  }
}
