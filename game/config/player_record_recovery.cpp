/*
 * Chooses the record the game starts with. Recover tries the stored text, then the last-good copy,
 * then a default record, and Sanitise corrects the key count of whichever was chosen. The store is
 * only read here; text worth keeping goes into the caller's batch.
 */
#include "game/config/player_record_recovery.h"

#include <algorithm>
#include <optional>

#include "engine/base/log.h"
#include "engine/store/store.h"
#include "game/config/save_util.h"

namespace {

using Data = PlayerStatistics::Data;

std::optional<Data> ReadBackup() {
  auto backup = SaveUtil::GetObjectValue<Data>(PlayerStatistics::BackupKey);
  if (!backup) {
    engine::Log::Error("the last-good copy of the player's record cannot be read either: " + backup.error());
    return std::nullopt;
  }
  return backup.value();  // empty when no record was ever written
}

// Why the stored record cannot be used, or "" when it is fine or absent; `record` gets it if fine.
std::string ReadStored(std::optional<Data>& record) {
  // The kind is checked before parsing, so a number or a blob gets its own message and only text
  // reaches the JSON reader.
  switch (engine::Prefs::KindOf(PlayerStatistics::DataKey)) {
    case engine::StoreValueKind::Missing:
      return {};
    case engine::StoreValueKind::Int:
      return "it holds a number, not a record";
    case engine::StoreValueKind::Other:
      return "it holds a value of another kind, not a record";
    case engine::StoreValueKind::String:
      break;
  }
  auto stored = SaveUtil::GetObjectValue<Data>(PlayerStatistics::DataKey);
  if (!stored) return stored.error();
  record = stored.value();  // empty for an empty text, which stands for no record
  return {};
}

void Sanitise(Data& data) {
  // Applies to the last-good copy too, since both hold the same kind of data. A stored count of 5
  // becomes 3 and -1 becomes 0. The other fields pass unchanged.
  if (data.keys < 0 || data.keys > PlayerStatistics::MaxKeys) {
    engine::Log::Warning("the stored key count " + std::to_string(data.keys) + " is outside 0.." +
                         std::to_string(PlayerStatistics::MaxKeys) + "; clamped");
    data.keys = std::clamp(data.keys, 0, PlayerStatistics::MaxKeys);
  }
}

Data Recover(engine::StoreBatch& save) {
  std::optional<Data> stored;
  const std::string problem = ReadStored(stored);
  // Set only when the text was read as a record. An empty `problem` alone does not prove that, as
  // a missing record also gives "".
  if (stored) return *stored;

  const std::string& key = PlayerStatistics::DataKey;
  if (!problem.empty()) {
    // The caller's write-back replaces the value under DataKey, so the old content has to travel
    // in the same batch or it would be lost.
    save.SetString(PlayerStatistics::UnreadableKey, engine::Prefs::GetAsText(key));
    engine::Log::Error("the player's record \"" + key + "\" cannot be read (" + problem +
                       "); what it holds is kept under \"" + PlayerStatistics::UnreadableKey + "\"");
  }
  if (auto backup = ReadBackup()) {
    engine::Log::Warning(problem.empty() ? "the player's record \"" + key +
                                               "\" is missing; the progress continues from its last-good copy"
                                         : "the player's progress continues from the last record saved successfully");
    return *backup;
  }
  // With no problem and no copy this is a normal first start. Otherwise progress was lost, which
  // is logged as an error.
  if (problem.empty()) {
    engine::Log::Info("NEW GAME STARTED");
  } else {
    engine::Log::Error("no readable copy of the player's record exists; NEW GAME STARTED");
  }
  return {};
}

}  // namespace

PlayerStatistics::Data RecoverPlayerRecord(engine::StoreBatch& save) {
  Data data = Recover(save);
  Sanitise(data);
  return data;
}
