#pragma once
// The collection's items: what a slot shows and what choosing it does to the customer. Made from
// the tab assets (game/config/collection_data.h) each time the barbershop is loaded; _unlocked
// lives on the item for that visit and is set again from the player's unlocked list.
//
// Choosing an unlocked item makes it the one the customer wears (or, for a blanket, lies under)
// and rebuilds the customer at once; a locked item does nothing.
//
// Lifetime: the level is looked up in the loaded scenes on first use and held weakly.
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "game/config/collection_data.h"
#include "game/config/custom_pair.h"

namespace engine {
class Sprite;
}
class Level;

struct Accessorie {
  CustomPair Accessory;   // its Name is the item's key in the player's unlocked list
  std::string _iconPath;  // "_icon": the slot's picture
  std::string _skin;      // blanket picture resource path
  bool _unlocked = false;
  std::shared_ptr<engine::Sprite> _icon() const;
};

class CutomizableItem {
 public:
  virtual ~CutomizableItem() = default;
  ::Accessorie Accessorie;

  std::string Name() const { return Accessorie.Accessory.Name(); }
  virtual void ChooseItem();

  // The item a tab asset's entry describes.
  static std::shared_ptr<CutomizableItem> From(const CollectionItemData& data);
};

// The three kinds share the level they rebuild the customer of.
class CustomizableWithLevel : public CutomizableItem {
 protected:
  // The customer is rebuilt with the current cosmetics, when there is a level.
  void RestartHead();
  engine::Ref<Level> _level;
};

class CustomizableMask : public CustomizableWithLevel {
 public:
  void ChooseItem() override;
};

class CustomizableBlanket : public CustomizableWithLevel {
 public:
  void ChooseItem() override;
};

class CustomizableAccessory : public CustomizableWithLevel {
 public:
  void ChooseItem() override;
};
