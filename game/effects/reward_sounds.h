#pragma once
// The reward screens' sounds, heard from the screens' own state so the chest and the wheel need
// no sound of their own:
//   ChestSound  on a chest: the chest's sound the frame its opening begins (Chest::opened goes up);
//   WheelSound  on the wheel screen: a tick each time another segment passes the pointer while
//               the wheel spins, and the stop sound the frame the spin ends.
// Both play through InterfaceSounds (silent with the sound switch off). A chest that is already
// open, or a wheel already spinning, when the component wakes is taken as it is: no sound.
//
// Lifetime: the chest and the wheel are weak references; nothing is subscribed.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class Chest;
class WheelController;

class ChestSound : public engine::Behaviour {
 public:
  engine::Ref<Chest> chest;

  void OnEnable() override;
  void Update() override;

 private:
  bool wasOpened = false;
};

class WheelSound : public engine::Behaviour {
 public:
  engine::Ref<WheelController> wheel;

  void OnEnable() override;
  void Update() override;

 private:
  bool wasSpinning = false;
  int lastSegment = -1;
};
