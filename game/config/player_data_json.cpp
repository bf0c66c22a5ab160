// The stored form of PlayerStatistics::Data. Warning: this is the save format on players'
// devices; member names and order must not change.
#include "game/config/config_json.h"
#include "game/config/player_statistics.h"

namespace {

using engine::Json;

// Ints and bools are read strictly (engine/json/json.h): an int must be an integer that fits, so
// 4294967296 or 1e30 make the record unreadable instead of turning into another number.
template <class T>
void ReadStrict(const Json& j, const char* key, T& field) {
  engine::json_detail::ReadField(j, key, field);
}

// A name, or null for none.
void ReadName(const Json& j, const char* key, std::string& field) {
  // An absent key and a null both leave the field as it was. Reading into a fresh record therefore
  // gives "", while reading into a used one would keep its old name. A number or an object throws,
  // so the record counts as unreadable instead of losing the name silently.
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (!it->is_string()) throw engine::json_detail::FieldError(key, "must be a name or null");
  field = it->get<std::string>();
}

// Only the name is restored here; no template is looked up, so a name without a registered
// template still loads.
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
  // Null means that no list was ever created, which differs from a list whose text is empty.
  // Reading keeps that difference.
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
  // Fields are filled one by one, so a throw further down leaves the earlier ones changed. Use the
  // result only when the whole read succeeds.
  ReadStrict(j, "level", value.level);
  ReadStrict(j, "totalStars", value.totalStars);
  ReadStrict(j, "money", value.money);
  ReadStrict(j, "lastEarned", value.lastEarned);
  ReadStrict(j, "keys", value.keys);
  ReadTemplate(j, "_curAccessory", value._curAccessory);
  ReadTemplate(j, "_maskAccessory", value._maskAccessory);
  ReadName(j, "_curBlanket", value._curBlanket);
  // The key is tested for null first because the list's own reader requires an object. The list is
  // read into a local, so a failure leaves the record's optional untouched.
  if (auto it = j.find("_unlockedAccessories"); it != j.end() && !it->is_null()) {
    PlayerStatistics::UnlockedAccessories unlocked;
    ReadStrict(j, "_unlockedAccessories", unlocked);
    value._unlockedAccessories = std::move(unlocked);
  }
  // These keys must stay equal to those in to_json. A renamed one would not be found in an
  // existing save, and that upgrade would come back as none.
  ReadTemplate(j, "upgradePairGreen", value.upgradePairGreen);
  ReadTemplate(j, "upgradePairChair", value.upgradePairChair);
  ReadTemplate(j, "upgradePairBarberChair", value.upgradePairBarberChair);
  ReadTemplate(j, "upgradePairMirror", value.upgradePairMirror);
  ReadTemplate(j, "upgradePairTowel", value.upgradePairTowel);
  ReadTemplate(j, "upgradePairShelf", value.upgradePairShelf);
  ReadStrict(j, "sendDeviceIdToAttribution", value.sendDeviceIdToAttribution);
}
