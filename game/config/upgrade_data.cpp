/*
 * Converts the upgrade records to and from JSON and loads the upgrade assets. UpgradeData::Load
 * goes through upgradePairs in file order and loads the IUpgrade each entry points at, so the
 * returned data has its options already in place. The first fault ends the load with a failed
 * Result, and the pairs read so far are dropped.
 */
#include "game/config/upgrade_data.h"

#include "engine/resources/resources.h"
#include "game/config/asset_refs.h"
#include "game/config/config_json.h"
#include "game/config/enum_json.h"

namespace {

// Reading and writing share this table, so a changed spelling also changes what assets must
// contain. A new enumerator needs a row here and a larger count.
constexpr EnumNameTable<UpgradeType, 7> kUpgradeTypeNames{{
    {UpgradeType::green, "green"},
    {UpgradeType::chair, "chair"},
    {UpgradeType::barberChair, "barberChair"},
    {UpgradeType::mirror, "mirror"},
    {UpgradeType::towel, "towel"},
    {UpgradeType::shelf, "shelf"},
    {UpgradeType::final, "final"},
}};

}  // namespace

std::string_view UpgradeTypeName(UpgradeType type) { return EnumName(kUpgradeTypeNames, type); }
void to_json(engine::Json& j, const UpgradeType& value) { j = std::string(UpgradeTypeName(value)); }
void from_json(const engine::Json& j, UpgradeType& value) { EnumFromJson(kUpgradeTypeNames, j, value, "UpgradeType"); }

std::shared_ptr<engine::Sprite> IUpgrade::Upgrade::Image() const { return LoadSpriteOrNull(ImagePath); }

void to_json(engine::Json& j, const IUpgrade::Upgrade& value) {
  j = engine::Json::object();
  j["UpgradeTemplate"] = value.UpgradeTemplate;
  j["Image"] = value.ImagePath;
  j["price"] = value.price;
}

void from_json(const engine::Json& j, IUpgrade::Upgrade& value) {
  config_json::RequireObject(j, "an upgrade option");
  config_json::Read(j, "UpgradeTemplate", value.UpgradeTemplate);
  config_json::Read(j, "Image", value.ImagePath);
  if (auto it = j.find("price"); it != j.end()) {
    // get<int> would quietly cut 12.5 to 12, so a number with a fraction, or a text, is refused.
    // Without a "price" key the value stays as it was, 0 in a fresh Upgrade.
    if (!it->is_number_integer()) throw nlohmann::json::type_error::create(302, "price must be an integer", &*it);
    value.price = it->get<int>();
  }
}

engine::Result<IUpgrade> IUpgrade::Load(const std::string& resourcePath) {
  return engine::Resources::Load<IUpgrade>(resourcePath);
}

engine::Result<UpgradeData> UpgradeData::Load(const std::string& resourcePath) {
  using Loaded = engine::Result<UpgradeData>;
  auto json = engine::Resources::LoadJson(resourcePath);
  if (!json) return Loaded::Fail(json.error());
  const std::string file = engine::Resources::FilePath(resourcePath, ".json");
  auto pairs = json->find("upgradePairs");
  // The order matters: pairs is dereferenced only after the comparison with end().
  if (!json->is_object() || pairs == json->end() || !pairs->is_array())
    return Loaded::Fail(file + ": expected an object with an \"upgradePairs\" array");
  UpgradeData data;
  for (size_t i = 0; i < pairs->size(); ++i) {
    const engine::Json& entry = (*pairs)[i];
    // The index counts from 0, so the third entry is reported as upgradePairs[2].
    const std::string where = file + ": upgradePairs[" + std::to_string(i) + "]";
    UpgradePair pair;
    // The JSON helpers report by throwing; the catch turns that into a failed Result that names
    // the entry.
    try {
      config_json::RequireObject(entry, "an upgrade pair");
      config_json::Read(entry, "upgradeType", pair.upgradeType);
      config_json::Read(entry, "upgrades", pair.upgradesPath);
    } catch (const std::exception& e) {
      return Loaded::Fail(where + ": " + e.what());
    }
    auto upgrades = IUpgrade::Load(pair.upgradesPath);
    if (!upgrades) return Loaded::Fail(where + ": " + upgrades.error());
    pair.upgrades = std::move(upgrades.value());
    data.upgradePairs.push_back(std::move(pair));
  }
  return data;
}
