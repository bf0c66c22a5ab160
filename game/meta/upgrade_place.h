#pragma once
// UpgradePlace: one build place of the shop: where its model stands, where the camera goes to
// look at it, and the confetti played when something is built there.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

class UpgradePlace : public engine::Behaviour {
 public:
  // --- scene content
  engine::Ref<engine::Transform> _upgradeRoot;
  engine::Ref<engine::Transform> _cameraRoot;
  engine::Ref<engine::GameObject> _confetti;
  engine::Ref<engine::GameObject> _confetti_2;

  // Clears the place (every model under the root, previews and hidden ones included); with `buy`
  // the confetti plays. Returns the root.
  engine::Transform* GetUpgradeRoot(bool buy);
  engine::Transform* GetPlace() const { return _upgradeRoot.get(); }
  engine::Transform* GetCameraRoot() const { return _cameraRoot.get(); }
};
