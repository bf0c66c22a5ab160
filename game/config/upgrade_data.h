#pragma once
// The barbershop's furnishing options (docs/content.md, "The barbershop"):
//   UpgradeData  ("Meta/Upgrades/UpgradeData"): the order in which kinds are offered, each with the
//                resource path of its IUpgrade;
//   IUpgrade     ("Meta/Upgrades/<Kind>"): the options of one kind, in the upgrade window's button
//                order, each a model template, an icon and a money price.
// Load resolves every IUpgrade, so a fault in any of them fails the load with a message naming
// the file.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "engine/core/scene.h"
#include "engine/json/json.h"
#include "game/config/upgrade_type.h"

namespace engine {
class Sprite;
}

// Member names as stored: "green", "chair", "barberChair", "mirror", "towel", "shelf", "final".
std::string_view UpgradeTypeName(UpgradeType type);
void to_json(engine::Json& j, const UpgradeType& value);
void from_json(const engine::Json& j, UpgradeType& value);

struct IUpgrade {
  // The upgrade window has this many option buttons (the scene builds them); every IUpgrade must
  // have at least as many options.
  static constexpr size_t kWindowButtons = 3;

  struct Upgrade {
    engine::TemplateRef UpgradeTemplate;            // the model: a template with an UpgradeInstance on its root
    std::string ImagePath;                          // "Image": picture resource path of the button's icon
    int price = 0;                                  // money price, used by money buttons
    std::shared_ptr<engine::Sprite> Image() const;  // null when none
    bool operator==(const Upgrade&) const = default;
  };
  std::vector<Upgrade> Upgrades;

  static engine::Result<IUpgrade> Load(const std::string& resourcePath);
};

struct UpgradeData {
  static inline const std::string ResourcePath = "Meta/Upgrades/UpgradeData";

  struct UpgradePair {
    UpgradeType upgradeType = UpgradeType::green;
    std::string upgradesPath;  // "upgrades": resource path of the IUpgrade
    IUpgrade upgrades;         // resolved by Load
  };
  std::vector<UpgradePair> upgradePairs;  // the order in which kinds are offered; it repeats

  static engine::Result<UpgradeData> Load(const std::string& resourcePath = ResourcePath);
};

void to_json(engine::Json& j, const IUpgrade::Upgrade& value);
void from_json(const engine::Json& j, IUpgrade::Upgrade& value);
BARBER_JSON_RECORD(IUpgrade, Upgrades)
