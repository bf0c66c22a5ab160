#include "game/config/player_statistics.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/store/store.h"
#include "game/config/game_data.h"
#include "game/config/save_util.h"

namespace {

constexpr int kHairCutBonusEvery = 5;
constexpr int kHairExtensionBonusEvery = 10;
constexpr char kUnlockedSeparator = ' ';
constexpr char kNotificationDot = '$';

struct State {
  bool loaded = false;
  PlayerStatistics::Data data;
};

State& Current() {
  static State state;
  return state;
}

const bool kRegistered = engine::StaticRegistry::Register("game.PlayerStatistics", [] {
  Current() = State{};
  PlayerStatistics::KeyUpdated.Clear();
  PlayerStatistics::MoneyUpdated.Clear();
});

// Sums that saturate instead of overflowing.
int SaturatingAdd(int a, long long b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<PlayerStatistics::Data> ReadBackup() {
  auto backup = SaveUtil::GetObjectValue<PlayerStatistics::Data>(PlayerStatistics::BackupKey);
  if (!backup) {
    engine::Log::Error("the backup of the player's record cannot be read either: " + backup.error());
    return std::nullopt;
  }
  return backup.value();  // empty when no record was ever read successfully
}

// Loading: a missing record starts a new game; an unreadable one is kept aside and the last record
// read successfully takes its place.
PlayerStatistics::Data LoadRecord() {
  auto stored = SaveUtil::GetObjectValue<PlayerStatistics::Data>(PlayerStatistics::DataKey);
  if (stored && stored.value()) {
    engine::Prefs::SetString(PlayerStatistics::BackupKey, engine::Prefs::GetString(PlayerStatistics::DataKey));
    return *stored.value();
  }
  if (stored) {
    engine::Log::Info("NEW GAME STARTED");
    return {};
  }

  engine::Prefs::SetString(PlayerStatistics::UnreadableKey, engine::Prefs::GetString(PlayerStatistics::DataKey));
  engine::Log::Error("the player's record \"" + PlayerStatistics::DataKey + "\" cannot be read (" + stored.error() +
                     "); its text is kept under \"" + PlayerStatistics::UnreadableKey + "\"");
  if (auto backup = ReadBackup()) {
    engine::Log::Warning("the player's progress continues from the last record read successfully");
    return *backup;
  }
  engine::Log::Error("no readable copy of the player's record exists; NEW GAME STARTED");
  return {};
}

void SanitiseRecord(PlayerStatistics::Data& data) {
  if (data.keys < 0 || data.keys > PlayerStatistics::MaxKeys) {
    engine::Log::Warning("the stored key count " + std::to_string(data.keys) + " is outside 0.." +
                         std::to_string(PlayerStatistics::MaxKeys) + "; clamped");
    data.keys = std::clamp(data.keys, 0, PlayerStatistics::MaxKeys);
  }
}

bool IsStorableName(const std::string& name) {
  return !name.empty() && name.find(kUnlockedSeparator) == std::string::npos;
}

}  // namespace

// --- Loading and saving ---

PlayerStatistics::Data& PlayerStatistics::Loaded() {
  (void)kRegistered;
  State& state = Current();
  if (!state.loaded) {
    state.loaded = true;
    state.data = LoadRecord();
    SanitiseRecord(state.data);
    SaveData();
  }
  return state.data;
}

const PlayerStatistics::Data& PlayerStatistics::GetData() { return Loaded(); }

void PlayerStatistics::SaveData() { SaveUtil::SetObjectValue(DataKey, Loaded()); }

// --- Properties ---

int PlayerStatistics::Level() { return Loaded().level; }
void PlayerStatistics::Level(int value) {
  Loaded().level = value;
  SaveData();
}
int PlayerStatistics::TotalStars() { return Loaded().totalStars; }
void PlayerStatistics::TotalStars(int value) {
  Loaded().totalStars = value;
  SaveData();
}
int PlayerStatistics::Money() { return Loaded().money; }
void PlayerStatistics::Money(int value) {
  Loaded().money = value;
  SaveData();
}
int PlayerStatistics::LastEarned() { return Loaded().lastEarned; }
void PlayerStatistics::LastEarned(int value) {
  Loaded().lastEarned = value;
  SaveData();
}
int PlayerStatistics::Keys() { return Loaded().keys; }
void PlayerStatistics::Keys(int value) {
  Loaded().keys = value;
  SaveData();
}
engine::TemplateRef PlayerStatistics::CurAccessory() { return Loaded()._curAccessory; }
void PlayerStatistics::CurAccessory(const engine::TemplateRef& value) {
  Loaded()._curAccessory = value;
  SaveData();
}
engine::TemplateRef PlayerStatistics::Mask() { return Loaded()._maskAccessory; }
void PlayerStatistics::Mask(const engine::TemplateRef& value) {
  Loaded()._maskAccessory = value;
  SaveData();
}
std::string PlayerStatistics::CurBlanket() { return Loaded()._curBlanket; }
void PlayerStatistics::CurBlanket(const std::string& texturePath) {
  Loaded()._curBlanket = texturePath;
  SaveData();
}
bool PlayerStatistics::SendDeviceIdToAttribution() { return Loaded().sendDeviceIdToAttribution; }
void PlayerStatistics::SendDeviceIdToAttribution(bool value) {
  Loaded().sendDeviceIdToAttribution = value;
  SaveData();
}

// --- Bonus levels ---

bool PlayerStatistics::IsBonusLevel() { return GameData::GetSettings().levels().GetLevelSettings(Level()) == nullptr; }

bool PlayerStatistics::IsBonusHairCutLevel() {
  const long long displayed = static_cast<long long>(Level()) + 1;  // no overflow at the last level number
  return IsBonusLevel() && displayed % kHairCutBonusEvery == 0 && displayed % kHairExtensionBonusEvery != 0;
}

bool PlayerStatistics::IsBonusHairExtensionLevel() {
  return IsBonusLevel() && (static_cast<long long>(Level()) + 1) % kHairExtensionBonusEvery == 0;
}

// --- Progress ---

void PlayerStatistics::UpLevel() { Level(SaturatingAdd(Level(), 1)); }

void PlayerStatistics::AddKey() {
  if (Keys() >= MaxKeys) return;
  Keys(Keys() + 1);
  KeyUpdated(Keys());
  engine::Log::Info("key++ = " + std::to_string(Keys()));
}

bool PlayerStatistics::RemoveKey() {
  if (Keys() <= 0) return false;
  Keys(Keys() - 1);
  KeyUpdated(Keys());
  return true;
}

void PlayerStatistics::AddStars(int count) { TotalStars(SaturatingAdd(TotalStars(), count)); }

void PlayerStatistics::ResetStars() {
  auto accessory = GameData::GetAccessories().GetCurAccessory();
  if (!accessory) return;
  TotalStars(SaturatingAdd(TotalStars(), -static_cast<long long>(accessory->starsToUnlock)));
}

// --- Money ---

void PlayerStatistics::AddMoney(int amount, glm::vec3 position) {
  Money(SaturatingAdd(Money(), amount));
  LastEarned(amount);
  MoneyUpdated(amount, position);
}

void PlayerStatistics::RemoveMoney(int amount) {
  Money(std::max(0, SaturatingAdd(Money(), -static_cast<long long>(amount))));
  MoneyUpdated(-amount, glm::vec3(0.0f));
}

// --- Cosmetics and upgrades ---

void PlayerStatistics::SetCurAccessory(const engine::TemplateRef& accessory) { CurAccessory(accessory); }
void PlayerStatistics::SetMask(const engine::TemplateRef& mask) { Mask(mask); }
void PlayerStatistics::SetTextureBlanket(const std::string& texturePath) { CurBlanket(texturePath); }
void PlayerStatistics::ChangeSendDeviceIdToAttributionState() { SendDeviceIdToAttribution(true); }

std::array<PlayerStatistics::UpgradePairs, 6> PlayerStatistics::GetUpgrades() {
  const Data& d = Loaded();
  return {{
      {d.upgradePairGreen, ::UpgradeType::green},
      {d.upgradePairChair, ::UpgradeType::chair},
      {d.upgradePairBarberChair, ::UpgradeType::barberChair},
      {d.upgradePairMirror, ::UpgradeType::mirror},
      {d.upgradePairTowel, ::UpgradeType::towel},
      {d.upgradePairShelf, ::UpgradeType::shelf},
  }};
}

void PlayerStatistics::UpdateUpgrade(const UpgradePairs& pair) {
  Data& d = Loaded();
  switch (pair.UpgradeType) {
    case ::UpgradeType::green:
      d.upgradePairGreen = pair.Instance;
      break;
    case ::UpgradeType::chair:
      d.upgradePairChair = pair.Instance;
      break;
    case ::UpgradeType::barberChair:
      d.upgradePairBarberChair = pair.Instance;
      break;
    case ::UpgradeType::mirror:
      d.upgradePairMirror = pair.Instance;
      break;
    case ::UpgradeType::towel:
      d.upgradePairTowel = pair.Instance;
      break;
    case ::UpgradeType::shelf:
      d.upgradePairShelf = pair.Instance;
      break;
    case ::UpgradeType::final:
      break;  // no saved slot
  }
  SaveData();
}

// --- Unlocked collection items ---

namespace {

std::string WithoutDot(const std::string& name) {
  return name.find(kNotificationDot) != std::string::npos ? name.substr(0, name.size() - 1) : name;
}

}  // namespace

// An entry is already there when it is the same item with or without its dot, so adding "Cap"
// after "Cap$" keeps the single entry "Cap$".
void PlayerStatistics::UnlockedAccessories::AddOpened(const std::string& name) {
  const std::string base = WithoutDot(name);
  std::istringstream tokens(Opened);
  for (std::string token; std::getline(tokens, token, kUnlockedSeparator);)
    if (token == name || WithoutDot(token) == base) return;
  Opened += name;
  Opened += kUnlockedSeparator;
}

std::vector<std::string> PlayerStatistics::GetUnlocked() {
  const auto& unlocked = Loaded()._unlockedAccessories;
  if (!unlocked) return {};
  std::vector<std::string> names;
  size_t start = 0;
  for (size_t space; (space = unlocked->Opened.find(kUnlockedSeparator, start)) != std::string::npos; start = space + 1)
    names.push_back(unlocked->Opened.substr(start, space - start));
  names.push_back(unlocked->Opened.substr(start));
  return names;
}

bool PlayerStatistics::CheckUnlocked(const std::string& name) {
  const auto& unlocked = Loaded()._unlockedAccessories;
  const bool contains = unlocked && unlocked->Opened.find(name) != std::string::npos;
  engine::Log::Info((contains ? "Contains " : "Doesnt Contain ") + name);
  return contains;
}

void PlayerStatistics::AddUnlocked(const std::string& name, bool notificationDotState) {
  // A space would split the name into two entries of the list.
  if (!IsStorableName(name)) {
    engine::Log::Error("AddUnlocked: \"" + name + "\" cannot be an item name (empty or with a space)");
    return;
  }
  Data& d = Loaded();
  if (!d._unlockedAccessories) d._unlockedAccessories.emplace();
  d._unlockedAccessories->AddOpened(notificationDotState ? name + kNotificationDot : name);
  SaveData();
}

void PlayerStatistics::DeactivateNotificationDot(const std::string& name) {
  Data& d = Loaded();
  if (d._unlockedAccessories) {
    // Whole entries only: "Cap" must not clear the dot of "RedCap".
    const std::string dotted = name + kNotificationDot;
    std::string rebuilt;
    std::istringstream tokens(d._unlockedAccessories->Opened);
    for (std::string token; std::getline(tokens, token, kUnlockedSeparator);) {
      rebuilt += token == dotted ? name : token;
      rebuilt += kUnlockedSeparator;
    }
    d._unlockedAccessories->Opened = rebuilt;
  }
  SaveData();
}
