#pragma once
// The collection window's items (docs/content.md, "The barbershop"): one asset per tab
// ("Meta/Collection/Masks", "Blankets", "Accessories"), its items in slot order. An item names
// what it dresses the customer with (a mask or accessory template, or a blanket picture), the
// icon of its slot and, for a blanket, the picture laid on the customer.
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "engine/json/json.h"
#include "game/config/custom_pair.h"

// The tabs of the collection window. Warning: stored by member name in the tab assets.
enum class Tabs { masks = 0, blankets = 1, accessories = 2 };
std::string_view TabsName(Tabs tab);
void to_json(engine::Json& j, const Tabs& value);
void from_json(const engine::Json& j, Tabs& value);

struct CollectionItemData {
  enum class Kind { mask, blanket, accessory };
  Kind kind = Kind::accessory;
  CustomPair Accessory;  // the item; its Name is the item's key in the unlocked list
  std::string _icon;     // picture resource path shown in the slot
  std::string _skin;     // blanket picture resource path; "" for other kinds
};

struct TabDataAsset {
  // Each tab's screen has this many slots (the scene builds them); a tab has at most as many items.
  static constexpr size_t kSlots = 6;

  Tabs _type = Tabs::masks;
  std::vector<CollectionItemData> _customizableItems;  // in slot order

  static inline const std::string MasksPath = "Meta/Collection/Masks";
  static inline const std::string BlanketsPath = "Meta/Collection/Blankets";
  static inline const std::string AccessoriesPath = "Meta/Collection/Accessories";
  static engine::Result<TabDataAsset> Load(const std::string& resourcePath);
};

void to_json(engine::Json& j, const CustomPair& value);
void from_json(const engine::Json& j, CustomPair& value);
void to_json(engine::Json& j, const CollectionItemData& value);
void from_json(const engine::Json& j, CollectionItemData& value);
void to_json(engine::Json& j, const TabDataAsset& value);
void from_json(const engine::Json& j, TabDataAsset& value);
