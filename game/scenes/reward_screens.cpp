#include "game/scenes/reward_screens.h"

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "game/scenes/key_bubbles.h"
#include "game/scenes/mask_templates.h"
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
  return screens;
}

void RegisterRewardTemplates() {
  RegisterKeyBubbleTemplate();
  RegisterMetaWheelTemplate();
  mask_templates::RegisterMaskTemplates();
}

}  // namespace scenes
