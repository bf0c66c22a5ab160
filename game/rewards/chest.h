#pragma once
// Chest: one chest of the chest room or the single chest. Closed, it may be given a prize
// (SetPrize shows it in the prize holder, still hidden); Open plays the opening, and after
// _openAnimDuration seconds hides the closed chest, shows the prize and delivers it; the sparkles
// burst after _delay seconds. ResetChest (also on ChestManager::resetChests) closes it again.
//
// The prize is delivered once the opening has run even if the room is left meanwhile: the key was
// spent when it began. The opening's routines are this component's own.
//
// Lifetime: subscribes its ResetChest to ChestManager::resetChests once, when it is created, and
// removes it when destroyed. Scene references are weak; the prize is a shared asset.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class ChestAnimator;
class IPrize;
class UiBurst;

class Chest : public engine::Behaviour {
 public:
  // --- state
  bool opened = false;  // from the start of the opening until the chest is reset

  // --- scene content
  engine::Ref<engine::GameObject> _chestObject;  // the closed chest
  engine::Ref<ChestAnimator> _animator;
  float _openAnimDuration = 0.6f;  // seconds
  std::string _openTrigger = "Open";
  std::string _resetTrigger = "Reset";
  engine::Ref<engine::GameObject> _prizeHolder;  // shows the prize; hidden while closed
  engine::Ref<engine::Image> _prizeImageHolder;
  engine::Ref<engine::Text> _valueHolder;
  std::vector<engine::Ref<UiBurst>> VFXs;  // the burst when the lid opens
  float _delay = 0.45f;                    // seconds from the start of the opening to the burst

  // --- the chest's use
  void SetPrize(std::shared_ptr<IPrize> prize);
  void Open();
  void ResetChest();
  float GetDuration() const { return _openAnimDuration; }
  const std::shared_ptr<IPrize>& prize() const { return _prize; }
  bool delivered() const { return _delivered; }

  // --- lifecycle
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Opening();
  engine::Routine Burst();

  std::shared_ptr<IPrize> _prize;  // none while reset
  bool _delivered = false;
};
