#pragma once
// CoinFlyTrigger: every change of the balance (a payment or a spending) asks for the flying-coins
// effect where the money came from, 10 world units towards the camera so it shows in front.
//
// Lifetime: subscribed to PlayerStatistics::MoneyUpdated from its start until it is destroyed;
// the game manager is a weak reference.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/graphics/camera.h"

class GameManager;

class CoinFlyTrigger : public engine::Behaviour {
 public:
  static constexpr float kTowardsTheCamera = 10.0f;  // world units

  engine::Ref<GameManager> gameManager;   // found in the scene when it starts
  engine::Ref<engine::Camera> _UiCamera;  // not used by the logic

  // Handler of PlayerStatistics::MoneyUpdated.
  void MoneyUpdated(int n, glm::vec3 pos);

  // --- lifecycle
  void Start() override;
  void OnDestroy() override;

 private:
  bool subscribed = false;
};
