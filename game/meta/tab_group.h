#pragma once
// TabGroup: the collection window's tabs (masks, blankets, accessories), the random purchase of a
// locked item of the open tab with its roulette, and money for a rewarded video
// ("get_money_in_shop").
//
// A random purchase is modal: clickBlocker stays up from the draw to the end of the roulette. It
// takes the price only when the open tab still has a locked item, and starts no roulette when the
// player cannot pay.
//
// Lifetime: OpenedTab is static and cleared between tests; the group subscribes ChangeTab when
// made and removes it when destroyed. The reward handlers are member functions ended in whichever
// runs first.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/config/collection_data.h"
#include "game/ui/button_state_handler.h"
#include "game/meta/i_tab.h"
#include "game/meta/tab_data.h"

class ScreenAccessories;

class TabGroup : public engine::Behaviour {
 public:
  static engine::Event<Tabs> OpenedTab;
  // Warning: analytics reads the placement.
  static inline const std::string kPlacement = "get_money_in_shop";

  // --- scene content
  std::shared_ptr<TabData> _blankets, _accessories, _masks;
  std::vector<engine::Ref<ITab>> _tabs;  // the first is open at start
  std::vector<engine::Ref<ButtonStateHandler>> _buyRandomButton;
  std::vector<engine::Ref<engine::Button>> _buttonsReward;
  int _reward = 1500;
  int _price = 500;
  engine::Ref<engine::GameObject> clickBlocker;
  float randomAnimationTime = 2.0f;
  float timeBetweenItemsAtAnimation = 0.25f;

  // --- state
  engine::Ref<ITab> _openScreen;

  static void InvokeTabOpened(Tabs tab) { OpenedTab(tab); }
  void SetUp();
  void ChangeTab(Tabs tab);
  ITab* FindTab(Tabs tab) const;
  void OpenRandom();
  // A random item of `data` that is still locked; null when every one is unlocked.
  static std::shared_ptr<CutomizableItem> GetRandomUnlocked(const TabData& data);
  void MoreMoney();
  // The data of a tab, or null when not set.
  TabData* DataOf(Tabs tab) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnRandomFinished();
  void OnReward();
  void OnRewardDismissed();
  void EndRewardSubscriptions();
  engine::Ref<ScreenAccessories> rouletteScreen;
  static const bool resetRegistered;
};

// ScreensGroup: the parent of the tabs' screens; no behaviour.
class ScreensGroup : public engine::Behaviour {};
