#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {
namespace {

// Calls visit(group) for each enabled group from the object upwards, honouring ignoreParentGroups.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
  for (const Transform* t = object.transform(); t; t = t->parent()) {
    bool stop = false;
    // Straight over the components: asked for every button and graphic every frame, a list per
    // parent would be made and thrown away each time.
    for (const auto& component : t->gameObject()->components()) {
      if (!detail::IsA<CanvasGroup>(*component)) continue;
      auto* group = dynamic_cast<CanvasGroup*>(component.get());
      if (!group->enabled()) continue;
      visit(*group);
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) return;
  }
}

}  // namespace

float CanvasGroup::AlphaFor(const GameObject& object) {
  float alpha = 1.0f;
  ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
  return allowed;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
  bool blocks = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
  return blocks;
}

}  // namespace engine
