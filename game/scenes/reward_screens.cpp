#include "game/scenes/reward_screens.h"

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "game/scenes/key_bubbles.h"
#include "game/ui/result_ui.h"

namespace scenes {

RewardScreens BuildRewardScreens(engine::Transform* windows) {
  RewardScreens screens;
  screens.keys = BuildKeyBubbles(windows);
  ResultUI* result = windows ? windows->gameObject()->GetComponentInChildren<ResultUI>(true) : nullptr;
  if (!result) {
    engine::Log::Warning("the reward screens have no result window to open from");
    return screens;
  }
  // Later siblings draw on top: the chest room over the single chest over the wheel, all over
  // the result window's own content.
  engine::Transform* at = result->transform();
  screens.wheel = BuildWheelScreen(at);
  screens.singleChest = BuildSingleChest(at);
  screens.chestRoom = BuildChestRoom(at, result);

  // The result window's hand-offs work through these fields.
  result->_wheelScreenHolder = screens.wheel.root;
  result->_OneChestRoot = screens.singleChest.root;
  result->_newItemRoot = screens.singleChest.newItem;
  result->_OneChestButtonOpen = screens.singleChest.openButton;
  result->_OneChestOpen = screens.singleChest.chestButton;
  result->_OneChestButtonContinue = screens.singleChest.noThanks;
  result->_GetItemButton = screens.singleChest.getItem;
  result->_chestRoot = screens.chestRoom.root;
  result->_ChestContinue = screens.chestRoom.continueButton;
  result->_moreKeys = screens.chestRoom.moreKeysButton;
  result->_Next = screens.chestRoom.nextButton;
  return screens;
}

void RegisterRewardTemplates() {
  RegisterKeyBubbleTemplate();
  RegisterMetaWheelTemplate();
}

}  // namespace scenes
