#pragma once
// KeyCounter: the key display, one icon per key slot (three, the first slot first). It shows the
// first Keys icons when created and follows PlayerStatistics::KeyUpdated from then on.
//
// Lifetime: subscribes to PlayerStatistics::KeyUpdated when created and removes it when destroyed;
// the icons are weak references.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

class KeyCounter : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> _enabledKeys;  // one icon per key slot
  int _prevKeys = 0;                                          // the count last shown

  void Awake() override;
  void OnDestroy() override;
  void OnKeyUpdated(int keys);

 private:
  void Show(int keys);
};
