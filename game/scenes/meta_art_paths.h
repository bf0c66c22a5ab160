#pragma once
// Resource paths of the barbershop's pictures the scene builders show.
// Warning: tools/meta_art paints these files (tools/meta_art/interface.cpp); rename a picture in
// both places.
#include <string>

namespace meta_art_paths {

// --- windows
inline const std::string kCollectionPanel = "Meta/Interface/CollectionPanel";
inline const std::string kUpgradePanel = "Meta/Interface/UpgradePanel";
inline const std::string kCard = "Meta/Interface/Card";
inline const std::string kSlot = "Meta/Interface/Slot";
inline const std::string kOutline = "Meta/Interface/Outline";
inline const std::string kRoulette = "Meta/Interface/Roulette";
inline const std::string kDot = "Meta/Interface/Dot";
inline const std::string kTabOpen = "Meta/Interface/TabOpen";
inline const std::string kTabClosed = "Meta/Interface/TabClosed";
inline const std::string kCaption = "Meta/Interface/Caption";
inline const std::string kMoneyPill = "Meta/Interface/MoneyPill";
inline const std::string kBubble = "Meta/Interface/Bubble";
inline const std::string kRoundOrange = "Meta/Interface/RoundOrange";
inline const std::string kRoundBlue = "Meta/Interface/RoundBlue";
inline const std::string kRoundPurple = "Meta/Interface/RoundPurple";

// --- icons
inline const std::string kHammer = "Meta/Icons/Hammer";
inline const std::string kHanger = "Meta/Icons/Hanger";
inline const std::string kWheel = "Meta/Icons/Wheel";
inline const std::string kClose = "Meta/Icons/Close";
inline const std::string kCoin = "Meta/Icons/Coin";
inline const std::string kVideo = "Meta/Icons/Video";
inline const std::string kLock = "Meta/Icons/Lock";
inline const std::string kHand = "Meta/Icons/Hand";
// The tab buttons show one item of their tab.
inline const std::string kMasksTab = "Meta/Icons/Masks/Hero";
inline const std::string kBlanketsTab = "Meta/Icons/Blankets/Stripes";
inline const std::string kAccessoriesTab = "Meta/Icons/Accessories/Cap";

// --- what the customer wears: "<folder><Name>"
inline const std::string kWornMasks = "Meta/Worn/Masks/";
inline const std::string kWornAccessories = "Meta/Worn/Accessories/";

}  // namespace meta_art_paths
