/*
 * Keeps parameters in maps by name; each setter stores first and raises changed afterwards, so a
 * subscriber that reads back sees the new value, even when it equals the old one.
 */
#include "engine/tween/animator.h"

namespace engine {
namespace {

// Uses find because operator[] would insert the missing name and cannot run on a const map.
template <class Map>
auto Read(const Map& map, const std::string& name) {
  auto it = map.find(name);
  return it == map.end() ? typename Map::mapped_type{} : it->second;
}

}  // namespace

void Animator::SetTrigger(const std::string& name) {
  triggers_[name] = true;
  ++triggerCounts_[name];
  changed(name);
}

void Animator::ResetTrigger(const std::string& name) {
  triggers_[name] = false;
  changed(name);
}

bool Animator::IsTriggerSet(const std::string& name) const { return Read(triggers_, name); }

// Clears the flag without raising changed, and leaves the count in triggerCounts_ as it is.
bool Animator::ConsumeTrigger(const std::string& name) {
  if (!IsTriggerSet(name)) return false;
  triggers_[name] = false;
  return true;
}

int Animator::TriggerCount(const std::string& name) const { return Read(triggerCounts_, name); }

void Animator::SetBool(const std::string& name, bool value) {
  bools_[name] = value;
  changed(name);
}

bool Animator::GetBool(const std::string& name) const { return Read(bools_, name); }

void Animator::SetFloat(const std::string& name, float value) {
  floats_[name] = value;
  changed(name);
}

float Animator::GetFloat(const std::string& name) const { return Read(floats_, name); }

}  // namespace engine
