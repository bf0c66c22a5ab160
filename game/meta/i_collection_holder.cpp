/*
 * Drives one slot from locked to chosen. SetItem fills the slot and binds its button, a press then
 * runs Choose, and MarkChosen gives the same look without applying the item. Both raise Selected
 * before drawing their own outline, because listeners may answer it by clearing outlines, this
 * slot's included.
 */
#include "game/meta/i_collection_holder.h"

#include "game/config/player_statistics.h"

void ICollectionHolder::Awake() {
  if (engine::Button* button = _itemButton.get()) button->interactable = item_ != nullptr;
}

void ICollectionHolder::SetItem(std::shared_ptr<CutomizableItem> newItem, bool notificationDotState) {
  item_ = std::move(newItem);
  if (!item_) return;
  item_->Accessorie._unlocked = true;
  if (engine::Image* image = _itemImageHolder.get()) image->sprite = item_->Accessorie._icon();
  if (engine::Button* button = _itemButton.get()) {
    button->interactable = true;
    // Removing first keeps a single binding when SetItem runs again, so one press never applies
    // the item twice.
    button->onClick.Remove(this, &ICollectionHolder::Choose);
    button->onClick.Add(this, &ICollectionHolder::Choose);
  }
  if (engine::GameObject* dot = _notificationDot.get()) dot->SetActive(notificationDotState);
}

void ICollectionHolder::Choose() {
  if (!item_) return;
  Selected();
  item_->ChooseItem();
  ShowChosen();
}

void ICollectionHolder::MarkChosen() {
  if (!item_) return;
  Selected();
  ShowChosen();
}

void ICollectionHolder::ShowChosen() {
  if (engine::GameObject* outline = _outline.get()) outline->SetActive(true);
  // The saved dot is cleared only while it is showing, so choosing the same slot again writes
  // nothing.
  if (engine::GameObject* dot = _notificationDot.get(); dot && dot->activeSelf()) {
    PlayerStatistics::DeactivateNotificationDot(item_->Name());
    dot->SetActive(false);
  }
}

void ICollectionHolder::DeSelect() {
  if (engine::GameObject* outline = _outline.get()) outline->SetActive(false);
}

void ICollectionHolder::ChangeRandomSelectionOutlineState(bool value) {
  if (engine::GameObject* outline = _randomSelectionOutline.get()) outline->SetActive(value);
}
