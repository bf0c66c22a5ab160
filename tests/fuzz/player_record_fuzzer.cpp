// The player's record as the store hands it over: any text under "PlayerData", with and without
// a good last-good copy. The game must start from it, write back a record that reads again, and
// keep its rules (keys 0..3, money never negative after a purchase) at the edges of the numbers.
#include <climits>
#include <cstdint>

#include "engine/json/json.h"
#include "engine/store/store.h"
#include "game/config/game_data.h"
#include "game/config/player_statistics.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using Data = PlayerStatistics::Data;

void RequireRules(const engine::KeyValueStore& store) {
  const Data& data = PlayerStatistics::GetData();
  fuzz::Require(data.keys >= 0 && data.keys <= PlayerStatistics::MaxKeys, "keys stay within 0..3");
  const std::string saved = store.GetString(PlayerStatistics::DataKey);
  fuzz::Require(saved == engine::ToJson(data), "the record in use is what the store holds");
  fuzz::Require(store.GetString(PlayerStatistics::BackupKey) == saved, "the copy is the record");
  auto back = engine::FromJson<Data>(saved);
  fuzz::Require(back && back.value() == data, "the saved record reads back as itself");
}

void StartWith(const std::string& text, bool withCopy) {
  fuzz::ResetEngine();
  GameData::Use(GameData{});
  auto store = engine::MakeMemoryStore();
  engine::Prefs::Use(store);
  store->SetString(PlayerStatistics::DataKey, text);
  Data copy;
  copy.level = 12;
  copy.money = 30;
  if (withCopy) store->SetString(PlayerStatistics::BackupKey, engine::ToJson(copy));

  auto direct = engine::FromJson<Data>(text);
  const Data loaded = PlayerStatistics::GetData();
  if (!text.empty() && direct) {
    fuzz::Require(loaded.level == direct->level && loaded.money == direct->money, "a record that reads is used");
  } else if (withCopy) {
    fuzz::Require(loaded == copy, "without a usable record the game goes on from the copy");
  }
  if (!text.empty() && !direct) {
    fuzz::Require(store->GetString(PlayerStatistics::UnreadableKey) == text, "an unreadable record is kept aside");
  }
  RequireRules(*store);

  // The edges of every number the record carries.
  PlayerStatistics::AddKey();
  PlayerStatistics::RemoveKey();
  PlayerStatistics::AddMoney(INT_MAX, {});
  PlayerStatistics::AddMoney(INT_MIN, {});
  PlayerStatistics::RemoveMoney(INT_MAX);
  fuzz::Require(PlayerStatistics::Money() >= 0, "money is never negative after a withdrawal");
  PlayerStatistics::AddStars(INT_MIN);
  PlayerStatistics::AddStars(INT_MAX);
  PlayerStatistics::UpLevel();
  PlayerStatistics::IsBonusHairCutLevel();
  PlayerStatistics::IsBonusHairExtensionLevel();
  PlayerStatistics::GetUnlocked();
  PlayerStatistics::CheckUnlocked("Cap");
  PlayerStatistics::AddUnlocked("Cap", true);
  PlayerStatistics::DeactivateNotificationDot("Cap");
  RequireRules(*store);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Text(data, size);
  auto read = engine::FromJson<Data>(text);
  if (read) {
    auto again = engine::FromJson<Data>(engine::ToJson(read.value()));
    fuzz::Require(again && again.value() == read.value(), "a record read from its own text is the same record");
  }
  StartWith(text, false);
  StartWith(text, true);
  fuzz::ResetEngine();
  return 0;
}
