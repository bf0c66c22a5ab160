#pragma once
// The rewards in the gameplay scene: the keys of a level, and the three screens the result window
// opens after a level (the lucky wheel, the single chest, the chest room), built under the
// result window so they cover it; and the object templates the rewards make (the key bubble and
// the barbershop's copy of the wheel).
#include "engine/core/transform.h"
#include "game/scenes/chest_room_screen.h"
#include "game/scenes/single_chest_screen.h"
#include "game/scenes/wheel_screen.h"

class PickUpAbleManager;

namespace scenes {

struct RewardScreens {
  PickUpAbleManager* keys = nullptr;
  WheelScreenParts wheel;
  SingleChestParts singleChest;
  ChestRoomParts chestRoom;
};

// `windows` is the windows' holder, with the in-level and result windows under it.
RewardScreens BuildRewardScreens(engine::Transform* windows);

void RegisterRewardTemplates();

}  // namespace scenes
