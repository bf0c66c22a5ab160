#pragma once
// UpgradeButton: one option of the upgrade window: its icon and price, a preview button and a buy
// button paid with money or with a rewarded video ("Buy_Building"). An option already built (of
// any kind) shows as sold out.
//
// Lifetime: the reward handlers are member functions, subscribed when the video is shown and
// removed in whichever of the two runs first (the events skip this button once it is freed).
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/config/upgrade_data.h"
#include "game/ui/button_state_handler.h"

class UpgradeButton : public engine::Behaviour {
 public:
  enum class BuyType { money = 0, rewarded = 1 };
  // Warning: analytics reads the placement.
  static inline const std::string kPlacement = "Buy_Building";

  // --- scene content
  engine::Ref<engine::Button> _upgrade;  // buy
  engine::Ref<engine::Button> _show;     // preview
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Text> _value;  // the price
  BuyType _type = BuyType::money;

  // --- state
  IUpgrade::Upgrade _upgradeInstance;
  engine::Ref<ButtonStateHandler> _buttonStateHandler;
  int _price = 0;

  void SetUp(const IUpgrade::Upgrade& upgrade);
  void Show();
  void Buy();
  void BuyForRW();

  void Awake() override;

 private:
  void OnReward();
  void OnRewardDismissed();
  void EndRewardSubscriptions();
  void ShowPrice();
};
