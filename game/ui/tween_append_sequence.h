#pragma once
// TweenAppendSequence: a designer's list of tweens played together on an interface element.
// Stand-in: one attention pulse (the element's scale goes up by pulseScale and back, pulses
// times; -1 forever). Unless it waits for PlayAnim (controlableByScript) it starts one frame after
// it is enabled, but not while _blockAnim is set; disabling stops it and puts the scale back. The
// configurable sequence itself is still to be built.
//
// Lifetime: its tweens target its own transform, so they die with the element.
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

class TweenAppendSequence : public engine::Behaviour {
 public:
  // --- scene content
  bool controlableByScript = false;  // starts only through PlayAnim
  bool _blockAnim = false;           // suppresses the start on enable
  float pulseScale = 1.1f;
  float pulseSeconds = 0.35f;  // one way
  int pulses = -1;

  // --- game calls
  void PlayAnim();  // starts at once
  bool playing() const;

  // --- lifecycle (also run by LoadingNoReward as the enable and disable steps)
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine StartNextFrame();
  glm::vec3 _stdScale{1.0f};
};
