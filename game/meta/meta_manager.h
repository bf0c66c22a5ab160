#pragma once
// MetaManager: the barbershop scene's entry. It tells the scene controller when the scene has
// started and when it goes (which hides the transition rig), and takes the player back to play.
//
// Lifetime: metaManager is a weak reference, null once the scene has gone (reset between tests).
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class MetaManager : public engine::Behaviour {
 public:
  static engine::Ref<MetaManager> metaManager;

  // Back to the level: the scene controller unloads this scene. Only the first call of a visit
  // does anything.
  void GoToGamePlay();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static const bool resetRegistered;
};
