/*
 * Drives the stage icons by switching objects on and off and recolouring the background. SetUp
 * hides every pair, shows those whose kind is in the given sequence and then has LayOut place
 * them. SetInUse and SetOutOfUse later change only the first pair of a kind.
 */
#include "game/mechanics/tool_panel_controller.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace {

const engine::Color kTransparentWhite{1.0f, 1.0f, 1.0f, 0.0f};

void Show(const engine::Ref<engine::Image>& image, bool shown) {
  if (engine::Image* i = image.get()) i->gameObject()->SetActive(shown);
}
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

bool Contains(const std::vector<WorkType>& types, WorkType type) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

// The result points into toolIconPairs, so it must not be kept across a change to that vector;
// null means the panel has no pair of this kind.
ToolPanelController::ToolIconPair* ToolPanelController::FirstOf(WorkType type) {
  auto it = std::find_if(toolIconPairs.begin(), toolIconPairs.end(),
                         [type](const ToolIconPair& pair) { return pair.type == type; });
  return it == toolIconPairs.end() ? nullptr : &*it;
}

void ToolPanelController::SetUp(const std::vector<WorkType>& types) {
  if (engine::Image* background = bg.get())
    background->color = types.size() > 1 ? _inCompleteColorBG : kTransparentWhite;
  for (ToolIconPair& pair : toolIconPairs) {
    Show(pair.ToolCompleted, false);
    Show(pair.ToolIconInActive, false);
    Show(pair.Outline, false);
    Show(pair.tool, false);
    // Also the active icon: a level that ended in its foam stage left it lit.
    Show(pair.ToolIconActive, false);
    if (!Contains(types, pair.type)) continue;
    Show(pair.ToolIconInActive, true);
    Show(pair.Outline, true);
    Show(pair.tool, true);
  }
  LayOut(types);
}

void ToolPanelController::SetInUse(WorkType type) {
  if (type == WorkType::Shaving) return;
  if (ToolIconPair* pair = FirstOf(type)) Show(pair->ToolIconActive, true);
}

void ToolPanelController::SetOutOfUse(WorkType type) {
  if (type == WorkType::Foam) return;
  ToolIconPair* pair = FirstOf(type);
  if (!pair) return;
  Show(pair->ToolCompleted, true);
  Show(pair->ToolIconActive, false);
  // The first finished stage that has a pair already turns the colour, not just the last one; the
  // next SetUp sets it back.
  if (engine::Image* background = bg.get()) background->color = _completeColorBG;
}

void ToolPanelController::LayOut(const std::vector<WorkType>& types) {
  // The negated test turns away NaN as well as zero and negative spacing.
  if (!(spacing > 0.0f)) return;
  // The places in stage order: a kind sharing another's place takes that one.
  auto placeOf = [this](WorkType type) {
    for (const auto& [kind, host] : sharedPlaces)
      if (kind == type) return host;
    return type;
  };
  std::vector<WorkType> places;
  for (WorkType type : types) {
    const WorkType place = placeOf(type);
    // A kind without a pair gets no place and so leaves no gap in the row, and kinds sharing a
    // place add it once.
    if (FirstOf(type) && !Contains(places, place)) places.push_back(place);
  }
  // Half the row's width left of centre: three places 100 apart start at -100 and continue at 0
  // and 100, while a single place sits at 0. The size check keeps the unsigned subtraction from
  // wrapping on an empty list.
  const float first = -0.5f * spacing * static_cast<float>(places.size() > 0 ? places.size() - 1 : 0);
  for (ToolIconPair& pair : toolIconPairs) {
    engine::Image* icon = pair.ToolIconInActive.get();
    engine::Transform* parent = icon ? icon->transform()->parent() : nullptr;
    auto* place = dynamic_cast<engine::RectTransform*>(parent);
    const auto at = std::find(places.begin(), places.end(), placeOf(pair.type));
    // A pair whose place is not in this sequence, or whose parent is no RectTransform, stays where
    // it was.
    if (!place || at == places.end()) continue;
    place->anchoredPosition.x = first + spacing * static_cast<float>(at - places.begin());
  }
}
