#pragma once
// TabData: the items of one tab of the collection window, in slot order, made from its asset.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "game/config/collection_data.h"
#include "game/meta/customizable_item.h"

struct TabData {
  std::vector<std::shared_ptr<CutomizableItem>> _customizableItems;
  Tabs _type = Tabs::masks;

  static TabData From(const TabDataAsset& asset);
  static engine::Result<std::shared_ptr<TabData>> Load(const std::string& resourcePath);
};
