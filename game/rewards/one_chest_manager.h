#pragma once
// OneChestManager: the single chest. Each offer (from enabling to disabling the screen) shows the
// chest's item in advance (OneChestSettings::GetPrize); the chest itself and the open button
// play a rewarded video ("get_loot_from_chest"), and its reward opens the chest, moves the offer
// to the next item and, once the opening has run, shows the prize screen and raises ChestOpened.
// A declined or dismissed offer leaves the item where it is, so it is offered again next time.
//
// Lifetime: ChestOpened is static and cleared between tests. The reward and dismissal handlers
// are added when the video is shown and both removed in whichever runs first; the button
// bindings are made on enable and removed on disable. References are weak.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine
class Chest;
class IPrize;
class OneChestSettings;

class OneChestManager : public engine::Behaviour {
 public:
  static inline const std::string kPlacement = "get_loot_from_chest";

  // --- events
  static engine::Event<> ChestOpened;  // the opened chest has finished its opening

  // --- scene content
  engine::Ref<engine::Button> _openButton;   // open for a video
  engine::Ref<engine::Button> _ChestButton;  // the chest itself, the same action
  engine::Ref<engine::Button> _noThx;        // decline; its action is the result window's
  engine::Ref<Chest> _chest;
  engine::Ref<engine::GameObject> _prizeScreen;  // the won prize
  engine::Ref<engine::Image> _topPrize;          // the prize shown in advance

  // --- state of the offer
  std::shared_ptr<IPrize> _topPrizeForRound;
  std::shared_ptr<OneChestSettings> _chestPrizeSettings;
  bool _once = true;  // false once the chest has been opened in this offer

  // --- actions and handlers
  void Open();
  void OpenChest();
  void Dissmised();
  void SetPrizeToChest(Chest& chest);

  // --- lifecycle
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EndVideo();
  engine::Routine AnnounceWhenOpen();
  static const bool resetRegistered;
};
