#pragma once
// ScreenAccessories: the content of one collection tab: its slots, unlocked from the player's list
// when set up, and the roulette of a random purchase, which passes a highlight over the locked
// slots for a while, then lands on the bought item's slot and unlocks it.
//
// Lifetime: its slots subscribe to its Choose, and it to theirs, as they are unlocked; all of them
// belong to the barbershop scene and go with it. Routines are this component's.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/meta/i_collection_holder.h"
#include "game/meta/i_screen.h"
#include "game/meta/tab_data.h"

class ScreenAccessories : public IScreen {
 public:
  engine::Event<> OnFinishRandomAnimation;

  // --- scene content: the slots, in the order of the tab's items (those under the screen, in
  // hierarchy order, when left empty)
  std::vector<engine::Ref<ICollectionHolder>> Holders;

  // --- state
  std::vector<engine::Ref<ICollectionHolder>> _lockHolders;
  bool _isSelecting = false;

  void SetUpScreen(TabData& data) override;
  void UnlockAccessory(ICollectionHolder& holder, std::shared_ptr<CutomizableItem> item, bool notificationDotState);
  void ChooseCurrentAccessory(const TabData& data, int i, const std::string& unlockedAccessoryName);
  void ActiveRandom(const TabData& data, const std::shared_ptr<CutomizableItem>& item, float randomEffectLifeTime,
                    float delay);
  // Name -> dot flag, from the unlocked list ("Cap$" is "Cap" with its dot on).
  static std::map<std::string, bool> CheckAccessoryNotificationDotState(const std::vector<std::string>& unlocked);

 private:
  engine::Routine Timer(float lifetime);
  engine::Routine Selection(std::shared_ptr<CutomizableItem> item, int index, float delay);
  void Finish();
};
