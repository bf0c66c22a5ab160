#pragma once
// The prize family shared by the chest room, the single chest and the lucky wheel: IPrize and its
// kinds. A prize is a configuration asset (assets/Prizes/*.json, format in docs/content.md):
//
//   {"kind": "MoneyPrize", "prizeSprite": "Icons/Prizes/Coins", "moneyValue": 150}
//   {"kind": "AccessoryPrize", "prizeSprite": "Icons/Prizes/Crown",
//    "_accessoryObject": {"Accesorie": "Accessory_Crown", "Skin": ""}}
//
// Kinds: MoneyPrize pays moneyValue; AccessoryPrize unlocks an accessory and puts it on;
// BlanketPrize unlocks a blanket (its Skin picture) and lays it on; MaskPrize unlocks a mask
// template and puts it on. An item prize unlocks and applies its item in one commit.
//
// Lifetime: prizes are immutable after loading and shared by the settings that name them.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/base/result.h"
#include "engine/core/object.h"
#include "engine/json/json.h"
#include "game/config/custom_pair.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class IPrize {
 public:
  virtual ~IPrize() = default;

  // --- what the asset holds
  std::string prizeSprite;  // picture resource path of the prize's picture
  int moneyValue = 0;       // what it pays; 0 for item prizes

  // --- delivering and showing
  // Delivers the prize; `pos` is the world position the coin flight starts from.
  virtual void PickUp(glm::vec3 pos) = 0;
  // Puts the picture into rewardHolder and moneyValue (or "" when it is 0) into valueHolder;
  // a missing holder is skipped.
  virtual void SetUp(const engine::Ref<engine::Image>& rewardHolder, const engine::Ref<engine::Text>& valueHolder);

  // The item's name (its key in the unlocked list), "" for a prize without an item.
  std::string GetName() const { return _accessoryObject.Name(); }
  const CustomPair& Item() const { return _accessoryObject; }
  bool HasItem() const { return !GetName().empty(); }
  std::shared_ptr<engine::Sprite> Sprite() const;  // null when the picture cannot be loaded

  // --- identity
  virtual const char* KindName() const = 0;
  const std::string& ResourcePath() const { return resourcePath_; }

  // --- loading
  // Reads one prize asset. Fails, naming the file and field, on an unknown kind or a malformed
  // member; what the prize names (pictures, templates) is checked by the content check.
  static engine::Result<std::shared_ptr<IPrize>> Load(const std::string& resourcePath);
  // A list of prize paths, each loaded; `what` names the list in messages ("TopPrizes").
  static engine::Result<std::vector<std::shared_ptr<IPrize>>> LoadAll(const std::vector<std::string>& paths,
                                                                      const std::string& what);

 protected:
  CustomPair _accessoryObject;  // the collection item the prize unlocks; empty for money

 private:
  void ReadJson(const engine::Json& j);
  std::string resourcePath_;
};

class MoneyPrize final : public IPrize {
 public:
  static inline const std::string Kind = "MoneyPrize";
  void PickUp(glm::vec3 pos) override;  // pays moneyValue unchanged, coins from pos
  const char* KindName() const override { return Kind.c_str(); }
};

class AccessoryPrize final : public IPrize {
 public:
  static inline const std::string Kind = "AccessoryPrize";
  void PickUp(glm::vec3 pos) override;  // unlocks the accessory (dot on) and wears it
  const char* KindName() const override { return Kind.c_str(); }
};

class BlanketPrize final : public IPrize {
 public:
  static inline const std::string Kind = "BlanketPrize";
  void PickUp(glm::vec3 pos) override;  // unlocks the blanket (dot on) and lays it on
  const char* KindName() const override { return Kind.c_str(); }
};

// Not one of the design's kinds: an AccessoryPrize would put a mask in the accessory's place, so
// masks won as prizes have a kind of their own that puts them where masks go.
class MaskPrize final : public IPrize {
 public:
  static inline const std::string Kind = "MaskPrize";
  void PickUp(glm::vec3 pos) override;  // unlocks the mask (dot on) and puts it on
  const char* KindName() const override { return Kind.c_str(); }
};
