#pragma once
// Animator: the named parameters an object's animations follow (triggers, bools and floats), the
// way content drives a looping or one-shot animation without knowing how it is drawn. Whatever
// plays the animation (tweens, a sprite flip-book) reads the parameters or listens to changed.
//
//   animator->SetTrigger("play");       // one-shot: set until ResetTrigger or ConsumeTrigger
//   animator->SetBool("in", false);
//   animator->SetFloat("Speed", 0.2f);
//
// Lifetime: changed does not own its subscribers (see engine/core/event.h).
#include <map>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace engine {

class Animator : public Behaviour {
 public:
  // Raised with the parameter's name after every change.
  Event<const std::string&> changed;

  // --- triggers (set until consumed)
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const;
  // True once for a set trigger, which it clears.
  bool ConsumeTrigger(const std::string& name);
  // How many times a trigger has been set, consumed or not.
  int TriggerCount(const std::string& name) const;

  // --- values (a name never set reads false / 0)
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

 private:
  std::map<std::string, bool> triggers_;
  std::map<std::string, int> triggerCounts_;
  std::map<std::string, bool> bools_;
  std::map<std::string, float> floats_;
};

}  // namespace engine
