/*
 * Turns a tab's asset into its runtime items, one per entry and in the asset's order; a failed
 * asset load is passed on with its error.
 */
#include "game/meta/tab_data.h"

TabData TabData::From(const TabDataAsset& asset) {
  TabData data;
  data._type = asset._type;
  for (const CollectionItemData& item : asset._customizableItems)
    data._customizableItems.push_back(CutomizableItem::From(item));
  return data;
}

engine::Result<std::shared_ptr<TabData>> TabData::Load(const std::string& resourcePath) {
  auto asset = TabDataAsset::Load(resourcePath);
  if (!asset) return engine::Result<std::shared_ptr<TabData>>::Fail(asset.error());
  return std::make_shared<TabData>(From(asset.value()));
}
