// The committed interface art against a fresh paint of tools/interface_art: nothing stale, and
// every picture the scene builders name exists.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/scenes/art_paths.h"
#include "game/scenes/tool_art.h"
#include "tools/interface_art/pictures.h"

namespace {

// Painted once for the whole program: painting takes a moment under the sanitizers.
const std::vector<ArtPicture>& Painted() {
  // Filled on the first call and then shared by the tests below, which get a reference and so copy
  // no pictures.
  static const std::vector<ArtPicture> pictures = PaintInterfaceArt();
  return pictures;
}

TEST(CommittedInterfaceArt, MatchesAFreshPaint) {
  // Collects every stale file before failing, so one run names all the art that must be painted
  // again.
  const auto stale = StaleArt(Painted(), BARBER_ASSETS_DIR);
  std::string list;
  for (const auto& file : stale) list += "\n  " + file;
  EXPECT_TRUE(stale.empty()) << "stale interface art (run barber_interface_art):" << list;
}

TEST(CommittedInterfaceArt, EveryPictureTheScenesNameIsPainted) {
  // The check goes one way: a path the scenes name must be among the painted ones, while a painted
  // picture that is not listed below passes unnoticed.
  std::set<std::string> painted;
  for (const auto& art : Painted()) painted.insert(art.resourcePath);
  using namespace art_paths;
  // The list holds pointers, so the strings are not copied. It is kept by hand: a new path
  // constant is checked only once it is added here. The names from tool_art stay qualified because
  // both namespaces have a kHairExtensionIcon. EXPECT lets the loop go on, so one run names every
  // missing picture.
  for (const std::string* path : {&kRegularBackground,
                                  &kBetweenLevelsBackground,
                                  &kHaircutBonusBackground,
                                  &kHairExtensionBonusBackground,
                                  &kMarkerSmall,
                                  &kMarkerBig,
                                  &kPointer,
                                  &kScissorsIcon,
                                  &kHairExtensionIcon,
                                  &kTimerIcon,
                                  &kNextIcon,
                                  &kCameraIcon,
                                  &kPlayIcon,
                                  &kSettingsIcon,
                                  &kSoundIcon,
                                  &kVibrationIcon,
                                  &kCloseIcon,
                                  &kOffMark,
                                  &kGreenButton,
                                  &kOrangeButton,
                                  &kBlueButton,
                                  &kBonusBanner,
                                  &kMenuPlaque,
                                  &kHairHeap,
                                  &kBunting,
                                  &tool_art::kPanelTray,
                                  &tool_art::kSlot,
                                  &tool_art::kSlotActive,
                                  &tool_art::kSlotOutline,
                                  &tool_art::kStageDone,
                                  &tool_art::kHaircutIcon,
                                  &tool_art::kHairColorIcon,
                                  &tool_art::kShaveIcon,
                                  &tool_art::kVacuumIcon,
                                  &tool_art::kHairExtensionIcon})
    EXPECT_TRUE(painted.count(*path)) << *path;
  // Tool pictures are structures that carry their path as a member, so they need a loop of their
  // own. As above, a new tool has to be added to the list by hand.
  for (const tool_art::ToolPicture& tool :
       {tool_art::kClippers, tool_art::kBrush, tool_art::kBrushTip, tool_art::kRazor, tool_art::kFoamCan,
        tool_art::kVacuumNozzle, tool_art::kExtensionComb})
    EXPECT_TRUE(painted.count(tool.path)) << tool.path;
}

}  // namespace
