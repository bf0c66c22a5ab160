#pragma once
// Fades and switches off a whole branch of the interface: every element under a canvas group
// draws with its alpha, and takes no input when the group is not interactable or does not block
// raycasts. Groups nest: alphas multiply, and any group up the chain can switch input off.
#include "engine/core/behaviour.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
 public:
  // --- settings
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  // Stops the walk up the hierarchy here: groups above this one are ignored.
  bool ignoreParentGroups = false;

  // --- what the groups above an object say (its own object included); disabled groups count for nothing
  static float AlphaFor(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool BlocksRaycasts(const GameObject& object);
};

}  // namespace engine
