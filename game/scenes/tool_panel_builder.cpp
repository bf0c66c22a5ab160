/*
 * Builds the tray and one object per entry of kPlaces, and fills a ToolPanelController with the
 * picture layers of each work type. BuildPlace makes the layers and records them in toolIconPairs,
 * adding to sharedPlaces the kinds that use another kind's place. The controller's SetUp is called
 * last, once its colours, spacing and pairs are filled in.
 */
#include "game/scenes/tool_panel_builder.h"

#include <string>
#include <vector>

#include "game/config/work_type.h"
#include "game/mechanics/tool_panel_controller.h"
#include "game/scenes/tool_art.h"
#include "game/scenes/ui_content.h"

namespace scenes {
namespace {

using engine::Color;
using glm::vec2;

// --- layout (canvas units from the window's centre, 1080 x 1920)
constexpr float kPanelY = 735.0f;  // below the level number, above the hair
// Centred at 735, the tray covers 650 to 820 in height, which leaves 140 units to the top edge at
// 960. A slot of 150 has 10 units of tray above and below it.
constexpr vec2 kTraySize{600.0f, 170.0f};
constexpr float kPlaceSpacing = 180.0f;
constexpr vec2 kSlotSize{150.0f, 150.0f};
constexpr vec2 kToolIconSize{118.0f, 118.0f};

// --- colours
const Color kTrayWorking{1.0f, 1.0f, 1.0f, 0.55f};
const Color kTrayDone{0.72f, 0.93f, 0.70f, 0.75f};
const Color kSlotIdle{0.86f, 0.89f, 0.93f, 1.0f};
const Color kOutline{1.0f, 1.0f, 1.0f, 0.9f};

struct Place {
  std::vector<WorkType> kinds;  // the first is the place's own kind
  const std::string& icon;
};

// Order within a place matters: the first kind gives the object its name and is the one the others
// are registered under. Foam and shaving also get the same icon.
const Place kPlaces[] = {
    {{WorkType::Haircut}, tool_art::kHaircutIcon},
    {{WorkType::HairColor}, tool_art::kHairColorIcon},
    {{WorkType::Foam, WorkType::Shaving}, tool_art::kShaveIcon},
    {{WorkType::HairExtension}, tool_art::kHairExtensionIcon},
    {{WorkType::Vacuum}, tool_art::kVacuumIcon},
};

engine::Image* Layer(const std::string& name, engine::Transform* place, const std::string& picture, vec2 size,
                     const Color& colour) {
  engine::Image* image = CreatePicture(name, place, LoadArt(picture), size, {});
  image->color = colour;
  return image;
}

void BuildPlace(ToolPanelController& panel, engine::Transform* holder, const Place& place) {
  const std::string own(WorkTypeName(place.kinds.front()));
  // No position is set here, since the controller lays the places out using its spacing.
  engine::GameObject* object = engine::GameObject::CreateUI("Place_" + own, holder);
  engine::Transform* at = object->transform();
  std::vector<ToolPanelController::ToolIconPair> pairs(place.kinds.size());
  // Calls make once per kind with that kind's pair and name. Each layer gets a pass of its own, so
  // a shared place is stacked as both slots, both active discs, both outlines and so on. A single
  // pass per kind would put the shaving slot over the foam's active disc.
  auto each = [&](auto make) {
    for (size_t i = 0; i < pairs.size(); ++i) make(pairs[i], std::string(WorkTypeName(place.kinds[i])));
  };
  each([&](auto& pair, const std::string& kind) {
    pair.ToolIconInActive = Layer("Slot_" + kind, at, tool_art::kSlot, kSlotSize, kSlotIdle);
  });
  each([&](auto& pair, const std::string& kind) {
    pair.ToolIconActive = Layer("Active_" + kind, at, tool_art::kSlotActive, kSlotSize, Color::white());
  });
  each([&](auto& pair, const std::string& kind) {
    pair.Outline = Layer("Outline_" + kind, at, tool_art::kSlotOutline, kSlotSize, kOutline);
  });
  each([&](auto& pair, const std::string& kind) {
    pair.tool = Layer("Tool_" + kind, at, place.icon, kToolIconSize, Color::white());
  });
  each([&](auto& pair, const std::string& kind) {
    pair.ToolCompleted = Layer("Done_" + kind, at, tool_art::kStageDone, kSlotSize, Color::white())->gameObject();
  });
  // The pairs are handed over only after the five passes, when all their layers are set.
  for (size_t i = 0; i < pairs.size(); ++i) {
    pairs[i].type = place.kinds[i];
    // Index 0 is the place's own kind and needs no entry. The beard's place adds one, (Shaving,
    // Foam), and places with a single kind add none.
    if (i > 0) panel.sharedPlaces.emplace_back(place.kinds[i], place.kinds.front());
    panel.toolIconPairs.push_back(pairs[i]);
  }
}

}  // namespace

engine::GameObject* BuildToolPanel(engine::Transform* ingameWindow) {
  engine::GameObject* root = engine::GameObject::CreateUI("StageHolder", ingameWindow);
  root->rectTransform()->anchoredPosition = {0.0f, kPanelY};
  root->rectTransform()->sizeDelta = kTraySize;
  auto* panel = root->AddComponent<ToolPanelController>();
  panel->bg = CreatePicture("Tray", root->transform(), LoadArt(tool_art::kPanelTray), kTraySize, {});
  panel->_inCompleteColorBG = kTrayWorking;
  panel->_completeColorBG = kTrayDone;
  panel->spacing = kPlaceSpacing;
  for (const Place& place : kPlaces) BuildPlace(*panel, root->transform(), place);
  // Nothing shows until a level sets the panel up.
  panel->SetUp({});
  return root;
}

}  // namespace scenes
