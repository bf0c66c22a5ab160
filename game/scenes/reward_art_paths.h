#pragma once
// Resource paths of the reward screens' art: keys, chests, the lucky wheel and their icons.
// Warning: tools/interface_art paints these files (tools/interface_art/reward_pictures.cpp);
// rename a picture in both places. Prize pictures are named by the prize assets (assets/Prizes).
#include <string>

namespace reward_art {

// --- keys
inline const std::string kKey = "Interface/Rewards/Key";
inline const std::string kKeySlot = "Interface/Rewards/KeySlot";  // an empty key place
inline const std::string kBubble = "Interface/Rewards/Bubble";
inline const std::string kSpark = "Interface/Rewards/Spark";

// --- chests
inline const std::string kChestClosed = "Interface/Rewards/ChestClosed";
inline const std::string kChestOpen = "Interface/Rewards/ChestOpen";
inline const std::string kGlow = "Interface/Rewards/Glow";
inline const std::string kTreasureBackdrop = "Interface/Rewards/TreasureBackdrop";

// --- the wheel
inline const std::string kWheelDisc = "Interface/Rewards/WheelDisc";
inline const std::string kWheelPointer = "Interface/Rewards/WheelPointer";
inline const std::string kWheelHub = "Interface/Rewards/WheelHub";
inline const std::string kWheelStand = "Interface/Rewards/WheelStand";

// --- button icons (the rewarded-video icon is the result window's, art_paths.h)
inline const std::string kCloseIcon = "Interface/Icons/Close";
inline const std::string kSpinIcon = "Interface/Icons/Spin";

}  // namespace reward_art
