#pragma once
// The chest room (ChestManager): nine chests under a panel that covers the result window, the
// visit's top prize above them, the keys held, and the two ways on that the result window
// drives (continue, and three more keys for a video). Built hidden; the result window shows it.
//
// The chests are interface pictures; each has a touch box on layer 18 that follows its picture
// (RectRayTarget) and carries its Chest, in a rig of world objects with the room's ray camera
// (ChestRoomRig). The camera only casts rays: it is disabled and draws nothing.
//
//   ChestRoom                  ChestManager, the backdrop (the room's touch area)
//     Title, TopPrize, KeyCounter, Chests/Chest0..8, ChestContinue, MoreKeys, Next
//   ChestRoomRig               the ray camera and the touch boxes, Chest0..8 (Chest, BoxCollider)
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"

class ChestManager;
class ResultUI;

namespace scenes {

// Stands in for a top prize the player owns already (warning: an asset path).
inline const std::string kChestRoomDefaultPrize = "Prizes/Coins_500";
inline constexpr int kChestRoomChests = 9;

struct ChestRoomParts {
  engine::GameObject* root = nullptr;  // hidden until the result window shows it
  ChestManager* manager = nullptr;
  engine::Button* continueButton = nullptr;  // the result window's _ChestContinue
  engine::Button* moreKeysButton = nullptr;  // the result window's _moreKeys
  engine::Button* nextButton = nullptr;      // the result window's _Next: the way on after the last refill
};

// `resultUI` (may be null) is asked for more keys when a chest is touched without one.
ChestRoomParts BuildChestRoom(engine::Transform* parent, ResultUI* resultUI);

}  // namespace scenes
