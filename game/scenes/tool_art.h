#pragma once
// The pictures of the tools' models and of the stage panel, and where each tool's working head
// lies in its picture. The painter (tools/interface_art/tool_pictures.cpp) draws every tool in a
// box of kPictureSize pixels, head at the top, and reads the head from here; the tool templates
// (tool_templates.cpp) put the head under the finger and size the trail to the head's width.
//
// Warning: coupled to the painter and to the committed pictures under assets/Tools and
// assets/Interface/Stages; change a number here and repaint (barber_interface_art).
#include <glm/vec2.hpp>
#include <string>

namespace tool_art {

// --- tool models: pixels of the picture, (0, 0) its lower left corner, y up
inline constexpr glm::vec2 kPictureSize{160.0f, 400.0f};

struct ToolPicture {
  const char* path;  // resource path
  glm::vec2 head;    // the centre of the working head: what goes under the finger
  float headWidth;   // how wide the head is, in pixels: what the trail covers
};

inline constexpr ToolPicture kClippers{"Tools/Clippers", {80.0f, 372.0f}, 124.0f};
inline constexpr ToolPicture kBrush{"Tools/Brush", {80.0f, 340.0f}, 100.0f};
inline constexpr ToolPicture kBrushTip{"Tools/BrushTip", {80.0f, 340.0f}, 100.0f};  // white: tinted by the dye
inline constexpr ToolPicture kRazor{"Tools/Razor", {80.0f, 362.0f}, 132.0f};
inline constexpr ToolPicture kFoamCan{"Tools/FoamCan", {80.0f, 386.0f}, 40.0f};
inline constexpr ToolPicture kVacuumNozzle{"Tools/VacuumNozzle", {80.0f, 380.0f}, 136.0f};
inline constexpr ToolPicture kExtensionComb{"Tools/ExtensionComb", {80.0f, 370.0f}, 120.0f};
// A blob of lather the foam can leaves on the beard (a particle's picture, square).
inline const std::string kFoam = "Tools/Foam";

// --- the dye picker (Interface/Dye): a swatch painted light, so the dye it is tinted with shows
// with its shading, and the selection mark around the chosen one
inline const std::string kSwatch = "Interface/Dye/Swatch";
inline const std::string kSwatchMark = "Interface/Dye/Mark";

// --- the stage panel (Interface/Stages)
inline const std::string kPanelTray = "Interface/Stages/Tray";
inline const std::string kSlot = "Interface/Stages/Slot";
inline const std::string kSlotActive = "Interface/Stages/SlotActive";
inline const std::string kSlotOutline = "Interface/Stages/Outline";
inline const std::string kStageDone = "Interface/Stages/Done";
inline const std::string kHaircutIcon = "Interface/Stages/Haircut";
inline const std::string kHairColorIcon = "Interface/Stages/HairColor";
inline const std::string kShaveIcon = "Interface/Stages/Shave";  // foam and razor: one step
inline const std::string kVacuumIcon = "Interface/Stages/Vacuum";
inline const std::string kHairExtensionIcon = "Interface/Stages/HairExtension";

}  // namespace tool_art
