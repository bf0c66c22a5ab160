/*
 * Names the interface and scenery pictures in one place, so that scene code refers to constants
 * instead of repeating strings. The paths carry no file extension, and the compiler cannot check
 * them: a misspelt one shows only when the picture is looked up. kToolIconFolder differs from the
 * rest: it is a prefix ending in a slash, to which a name is appended. Being inline, each constant
 * is one object shared by the files that include the header.
 */
#pragma once
// Resource paths of the interface art the scene builders show.
// Warning: tools/interface_art paints these files (tools/interface_art/pictures.cpp); rename a
// picture in both places.
#include <string>

namespace art_paths {

// --- behind the customer
inline const std::string kRegularBackground = "Backgrounds/Regular";
// The backgrounds have a folder of their own, outside Interface.
inline const std::string kBetweenLevelsBackground = "Backgrounds/BetweenLevels";
inline const std::string kHaircutBonusBackground = "Backgrounds/HaircutBonus";
inline const std::string kHairExtensionBonusBackground = "Backgrounds/HairExtensionBonus";

// --- the level strip
inline const std::string kMarkerSmall = "Interface/LevelStrip/MarkerSmall";
// Small and big markers are separate pictures, not one picture scaled.
inline const std::string kMarkerBig = "Interface/LevelStrip/MarkerBig";
inline const std::string kPointer = "Interface/LevelStrip/Pointer";

// --- icons and buttons
inline const std::string kScissorsIcon = "Interface/Icons/Scissors";
inline const std::string kHairExtensionIcon = "Interface/Icons/HairExtension";
inline const std::string kTimerIcon = "Interface/Icons/Timer";
inline const std::string kNextIcon = "Interface/Icons/Next";
inline const std::string kCameraIcon = "Interface/Icons/Camera";
inline const std::string kPlayIcon = "Interface/Icons/Play";
inline const std::string kSettingsIcon = "Interface/Icons/Settings";
inline const std::string kSoundIcon = "Interface/Icons/Sound";
inline const std::string kVibrationIcon = "Interface/Icons/Vibration";
inline const std::string kCloseIcon = "Interface/Icons/Close";
// The constant says Mark, yet the file is plain Off and lies among the icons.
inline const std::string kOffMark = "Interface/Icons/Off";
// Each button colour here has a partner further down whose path ends in Pressed; a new colour
// needs both entries to follow the pattern.
inline const std::string kGreenButton = "Interface/Buttons/Green";
inline const std::string kOrangeButton = "Interface/Buttons/Orange";
inline const std::string kBlueButton = "Interface/Buttons/Blue";
// The banner, like the plaque below and the ribbon further on, sits directly under Interface, not
// in a subfolder.
inline const std::string kBonusBanner = "Interface/BonusBanner";
inline const std::string kMenuPlaque = "Interface/MenuPlaque";
inline const std::string kGreenButtonPressed = "Interface/Buttons/GreenPressed";
inline const std::string kOrangeButtonPressed = "Interface/Buttons/OrangePressed";
inline const std::string kBlueButtonPressed = "Interface/Buttons/BluePressed";
// The round button follows the same pairing as the coloured ones.
inline const std::string kRoundButton = "Interface/Buttons/Round";
inline const std::string kRoundButtonPressed = "Interface/Buttons/RoundPressed";

// --- the in-level and result windows
inline const std::string kCoinIcon = "Interface/Icons/Coin";
inline const std::string kStarIcon = "Interface/Icons/Star";
// The empty star is its own picture, so showing a star as not earned means changing the path, not
// the tint.
inline const std::string kStarEmptyIcon = "Interface/Icons/StarEmpty";
inline const std::string kKeyIcon = "Interface/Icons/Key";
inline const std::string kRestartIcon = "Interface/Icons/Restart";
inline const std::string kVideoIcon = "Interface/Icons/Video";
inline const std::string kHandIcon = "Interface/Icons/Hand";
// This ring is filed under Icons, while kAccessoryRing is filed under Panels.
inline const std::string kSwatchRing = "Interface/Icons/SwatchRing";
inline const std::string kDot = "Interface/Icons/Dot";
inline const std::string kCard = "Interface/Panels/Card";
inline const std::string kTutorialCard = "Interface/Panels/Tutorial";
inline const std::string kOrderBubble = "Interface/Panels/OrderBubble";
inline const std::string kPhotoFrame = "Interface/Panels/PhotoFrame";
inline const std::string kPolaroid = "Interface/Panels/Polaroid";
inline const std::string kPill = "Interface/Panels/Pill";
inline const std::string kAccessoryRing = "Interface/Panels/AccessoryRing";
inline const std::string kRibbon = "Interface/Ribbon";
// The bar is split into track, fill and knob, three pictures that can be placed and sized
// separately.
inline const std::string kBarTrack = "Interface/Bars/Track";
inline const std::string kBarFill = "Interface/Bars/Fill";
inline const std::string kBarKnob = "Interface/Bars/Knob";
inline const std::string kConfettiPiece = "Interface/Effects/Confetti";
inline const std::string kSparkle = "Interface/Effects/Sparkle";
// As with kOffMark, the file name leaves out the word Mark.
inline const std::string kPlusOneMark = "Interface/Effects/PlusOne";
// One badge per stage kind: "Interface/Icons/Tools/<WorkType name>".
inline const std::string kToolIconFolder = "Interface/Icons/Tools/";

// --- bonus scenery
inline const std::string kHairHeap = "Scenery/HairHeap";
// Scenery paths start at their own root, beside Backgrounds and Interface.
inline const std::string kBunting = "Scenery/Bunting";

// The tools' models and the stage panel are in tool_art.h.

}  // namespace art_paths
