/*
 * Builds selectable items from collection data and applies the chosen one. From picks the subclass
 * by kind and copies the shared fields; each subclass's ChooseItem then stores its own setting and
 * restarts the level's head, in that order.
 */
#include "game/meta/customizable_item.h"

#include "engine/core/world.h"
#include "game/config/asset_refs.h"
#include "game/config/game_data.h"
#include "game/config/player_statistics.h"
#include "game/effects/vibration_custom.h"
#include "game/level/level.h"

std::shared_ptr<engine::Sprite> Accessorie::_icon() const { return LoadSpriteOrNull(_iconPath); }

std::shared_ptr<CutomizableItem> CutomizableItem::From(const CollectionItemData& data) {
  std::shared_ptr<CutomizableItem> item;
  switch (data.kind) {
    case CollectionItemData::Kind::mask:
      item = std::make_shared<CustomizableMask>();
      break;
    case CollectionItemData::Kind::blanket:
      item = std::make_shared<CustomizableBlanket>();
      break;
    case CollectionItemData::Kind::accessory:
      item = std::make_shared<CustomizableAccessory>();
      break;
  }
  // _unlocked is not set here; while it is false, the subclasses' ChooseItem returns without
  // effect.
  item->Accessorie.Accessory = data.Accessory;
  item->Accessorie._iconPath = data._icon;
  item->Accessorie._skin = data._skin;
  return item;
}

void CutomizableItem::ChooseItem() { VibrationCustom::Vibrate(VibrationCustom::LightImpact); }

void CustomizableWithLevel::RestartHead() {
  // Found on first use and kept; a lookup that finds no level is tried again next time, and the
  // restart is skipped.
  if (!_level) _level = engine::FindObjectOfType<Level>();
  if (Level* level = _level.get()) level->RestartHead();
}

void CustomizableMask::ChooseItem() {
  // A locked item returns before the vibration, so it gives no feedback.
  if (!Accessorie._unlocked) return;
  CutomizableItem::ChooseItem();
  PlayerStatistics::SetMask(Accessorie.Accessory.Accesorie);
  RestartHead();
}

void CustomizableBlanket::ChooseItem() {
  if (!Accessorie._unlocked) return;
  CutomizableItem::ChooseItem();
  PlayerStatistics::SetTextureBlanket(Accessorie._skin);
  RestartHead();
}

void CustomizableAccessory::ChooseItem() {
  if (!Accessorie._unlocked) return;
  CutomizableItem::ChooseItem();
  GameData::GetAccessories().SetOffFlowAccessory(Accessorie.Accessory);
  RestartHead();
}
