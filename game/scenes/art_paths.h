#pragma once
// Resource paths of the interface art the scene builders show.
// Warning: tools/interface_art paints these files (tools/interface_art/pictures.cpp); rename a
// picture in both places.
#include <string>

namespace art_paths {

// --- behind the customer
inline const std::string kRegularBackground = "Backgrounds/Regular";
inline const std::string kBetweenLevelsBackground = "Backgrounds/BetweenLevels";
inline const std::string kHaircutBonusBackground = "Backgrounds/HaircutBonus";
inline const std::string kHairExtensionBonusBackground = "Backgrounds/HairExtensionBonus";

// --- the level strip
inline const std::string kMarkerSmall = "Interface/LevelStrip/MarkerSmall";
inline const std::string kMarkerBig = "Interface/LevelStrip/MarkerBig";
inline const std::string kPointer = "Interface/LevelStrip/Pointer";

// --- icons and buttons
inline const std::string kScissorsIcon = "Interface/Icons/Scissors";
inline const std::string kHairExtensionIcon = "Interface/Icons/HairExtension";
inline const std::string kTimerIcon = "Interface/Icons/Timer";
inline const std::string kNextIcon = "Interface/Icons/Next";
inline const std::string kCameraIcon = "Interface/Icons/Camera";
inline const std::string kPlayIcon = "Interface/Icons/Play";
inline const std::string kGreenButton = "Interface/Buttons/Green";
inline const std::string kOrangeButton = "Interface/Buttons/Orange";
inline const std::string kBlueButton = "Interface/Buttons/Blue";
inline const std::string kBonusBanner = "Interface/BonusBanner";
inline const std::string kMenuPlaque = "Interface/MenuPlaque";

// --- bonus scenery
inline const std::string kHairHeap = "Scenery/HairHeap";
inline const std::string kBunting = "Scenery/Bunting";

// The tools' models and the stage panel are in tool_art.h.

}  // namespace art_paths
