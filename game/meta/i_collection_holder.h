#pragma once
// ICollectionHolder: one slot of a collection screen. Locked, it shows its lock picture and its
// button takes no input; unlocked, it shows the item's icon, choosing it applies the item, an
// outline marks it as the chosen one and a dot marks an item the player has not chosen yet.
//
// Lifetime: its button is bound to Choose (a member function) once the slot holds an item.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/meta/customizable_item.h"

class ICollectionHolder : public engine::Behaviour {
 public:
  engine::Event<> Selected;

  // --- scene content
  engine::Ref<engine::Image> _itemImageHolder;
  engine::Ref<engine::Button> _itemButton;
  engine::Ref<engine::GameObject> _outline;
  engine::Ref<engine::GameObject> _randomSelectionOutline;
  engine::Ref<engine::GameObject> _notificationDot;

  // --- state
  const std::shared_ptr<CutomizableItem>& item() const { return item_; }
  void item(std::shared_ptr<CutomizableItem> value) { item_ = std::move(value); }

  void SetItem(std::shared_ptr<CutomizableItem> item, bool notificationDotState);
  // The player's choice: the item is applied to the customer, the slot outlined, its dot gone.
  void Choose();
  // The same without applying the item: the slot of what the customer already wears.
  void MarkChosen();
  void DeSelect();
  void ChangeRandomSelectionOutlineState(bool value);
  bool IsLocked() const { return !item_; }

  void Awake() override;

 private:
  void ShowChosen();  // the outline on, the dot off (and saved so)
  std::shared_ptr<CutomizableItem> item_;
};
