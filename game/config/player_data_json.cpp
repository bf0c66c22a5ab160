// The stored form of PlayerStatistics::Data. Warning: this is the save format on players'
// devices; member names and order must not change.
#include <limits>

#include "game/config/config_json.h"
#include "game/config/player_statistics.h"

namespace {

using engine::Json;

void ReadInt(const Json& j, const char* key, int& field) {
  auto it = j.find(key);
  if (it == j.end()) return;
  if (!it->is_number_integer())
    throw nlohmann::json::type_error::create(302, std::string("\"") + key + "\" must be an integer", &*it);
  const auto value = it->get<long long>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    throw nlohmann::json::out_of_range::create(406, std::string("\"") + key + "\" is out of range", &*it);
  field = static_cast<int>(value);
}

void ReadBool(const Json& j, const char* key, bool& field) {
  auto it = j.find(key);
  if (it == j.end()) return;
  if (!it->is_boolean())
    throw nlohmann::json::type_error::create(302, std::string("\"") + key + "\" must be true or false", &*it);
  field = it->get<bool>();
}

void ReadName(const Json& j, const char* key, std::string& field) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (!it->is_string())
    throw nlohmann::json::type_error::create(302, std::string("\"") + key + "\" must be a name", &*it);
  field = it->get<std::string>();
}

void ReadTemplate(const Json& j, const char* key, engine::TemplateRef& field) { ReadName(j, key, field.name); }

}  // namespace

void to_json(Json& j, const PlayerStatistics::UnlockedAccessories& value) {
  j = Json::object();
  j["Opened"] = value.Opened;
}

void from_json(const Json& j, PlayerStatistics::UnlockedAccessories& value) {
  config_json::RequireObject(j, "\"_unlockedAccessories\"");
  ReadName(j, "Opened", value.Opened);
}

void to_json(Json& j, const PlayerStatistics::Data& value) {
  j = Json::object();
  j["level"] = value.level;
  j["totalStars"] = value.totalStars;
  j["money"] = value.money;
  j["lastEarned"] = value.lastEarned;
  j["keys"] = value.keys;
  j["_curAccessory"] = value._curAccessory;
  j["_maskAccessory"] = value._maskAccessory;
  j["_curBlanket"] = value._curBlanket;
  j["_unlockedAccessories"] = value._unlockedAccessories ? Json(*value._unlockedAccessories) : Json(nullptr);
  j["upgradePairGreen"] = value.upgradePairGreen;
  j["upgradePairChair"] = value.upgradePairChair;
  j["upgradePairBarberChair"] = value.upgradePairBarberChair;
  j["upgradePairMirror"] = value.upgradePairMirror;
  j["upgradePairTowel"] = value.upgradePairTowel;
  j["upgradePairShelf"] = value.upgradePairShelf;
  j["sendDeviceIdToAttribution"] = value.sendDeviceIdToAttribution;
}

void from_json(const Json& j, PlayerStatistics::Data& value) {
  config_json::RequireObject(j, "the player's record");
  ReadInt(j, "level", value.level);
  ReadInt(j, "totalStars", value.totalStars);
  ReadInt(j, "money", value.money);
  ReadInt(j, "lastEarned", value.lastEarned);
  ReadInt(j, "keys", value.keys);
  ReadTemplate(j, "_curAccessory", value._curAccessory);
  ReadTemplate(j, "_maskAccessory", value._maskAccessory);
  ReadName(j, "_curBlanket", value._curBlanket);
  if (auto it = j.find("_unlockedAccessories"); it != j.end() && !it->is_null())
    value._unlockedAccessories = it->get<PlayerStatistics::UnlockedAccessories>();
  ReadTemplate(j, "upgradePairGreen", value.upgradePairGreen);
  ReadTemplate(j, "upgradePairChair", value.upgradePairChair);
  ReadTemplate(j, "upgradePairBarberChair", value.upgradePairBarberChair);
  ReadTemplate(j, "upgradePairMirror", value.upgradePairMirror);
  ReadTemplate(j, "upgradePairTowel", value.upgradePairTowel);
  ReadTemplate(j, "upgradePairShelf", value.upgradePairShelf);
  ReadBool(j, "sendDeviceIdToAttribution", value.sendDeviceIdToAttribution);
}
