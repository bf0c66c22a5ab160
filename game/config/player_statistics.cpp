/*
 * Keeps the player's record in memory and writes it to the store after changes. Loaded() fetches
 * it on first use, and the accessors go through it. A setter changes memory and calls SaveData,
 * which writes at once or, while a OneStep is open, only marks the record as changed. The
 * outermost Commit then writes the record with the step's other keys and afterwards raises the
 * waiting events. All of this shares one State without any locking, so calls must not overlap
 * between threads.
 */
#include "game/config/player_statistics.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/store/store.h"
#include "game/config/game_data.h"
#include "game/config/player_record_recovery.h"

namespace {

constexpr int kHairCutBonusEvery = 5;
// Every multiple of 10 is also one of 5, so the haircut test has to exclude these levels
// explicitly.
constexpr int kHairExtensionBonusEvery = 10;
// Both characters are part of the saved list, as in "Cap$ Hat ". Changing either would make
// existing saves split or match differently.
constexpr char kUnlockedSeparator = ' ';
constexpr char kNotificationDot = '$';

// Everything that changes sits in one struct, so the reset can replace it with a single
// assignment.
struct State {
  bool loaded = false;
  PlayerStatistics::Data data;
  // The open steps: how many, what they changed, and the events waiting for their commit.
  int openSteps = 0;
  // Tells Commit whether the record must be written or only the keys given to SetInt.
  bool recordChanged = false;
  engine::StoreBatch stepKeys;
  std::vector<std::function<void()>> waitingEvents;
};

State& Current() {
  // Created on first use, so it does not depend on the order in which static objects are
  // initialised.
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
  // Added in 64 bits and then clamped: 2147483647 + 1 stays 2147483647 instead of wrapping to a
  // negative number.
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The record and its last-good copy, with the other keys of the same step, in one commit.
engine::Status Write(engine::StoreBatch batch) {
  // Uses the record in memory directly, so it must be loaded before this is called. The same text
  // goes under both keys.
  const std::string text = engine::ToJson(Current().data);
  batch.SetString(PlayerStatistics::DataKey, text).SetString(PlayerStatistics::BackupKey, text);
  return engine::Prefs::Commit(batch);
}

// Events follow the commit of the change they announce.
void Announce(std::function<void()> event) {
  // A waiting event runs later and reads its values then. Two AddKey calls from 0 keys inside one
  // step raise two events that both report 2.
  if (Current().openSteps > 0) {
    Current().waitingEvents.push_back(std::move(event));
  } else {
    event();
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
    // Set before the recovery, so a nested call would get the record in memory and not start a
    // second recovery.
    state.loaded = true;
    engine::StoreBatch save;
    state.data = RecoverPlayerRecord(save);
    // Written back at once, with whatever recovery kept aside, as one commit.
    Write(std::move(save));
  }
  return state.data;
}

const PlayerStatistics::Data& PlayerStatistics::GetData() { return Loaded(); }

engine::Status PlayerStatistics::SaveData() {
  // Without this, a save before the first read would write a default record over the player's
  // progress.
  Loaded();
  State& state = Current();
  if (state.openSteps > 0) {
    state.recordChanged = true;
    // Ok here means postponed, not stored. The result of the write comes from the outermost
    // Commit.
    return engine::Status::Ok();
  }
  return Write({});
}

PlayerStatistics::OneStep::OneStep() {
  // Loading comes before the step is counted, so the write-back after recovery is a commit of its
  // own.
  Loaded();
  ++Current().openSteps;
}

PlayerStatistics::OneStep::~OneStep() {
  // An early return or an exception still commits: the changes are already in memory and there is
  // no rollback. The status is dropped here, so call Commit to learn the result.
  if (open_) Commit();
}

PlayerStatistics::OneStep& PlayerStatistics::OneStep::SetInt(const std::string& key, int value) {
  // Keys go into the shared batch, so those of an inner step also wait for the outermost commit.
  Current().stepKeys.SetInt(key, value);
  return *this;
}

engine::Status PlayerStatistics::OneStep::Commit() {
  // A second call does nothing, which also lets the destructor follow an explicit Commit.
  if (!open_) return engine::Status::Ok();
  open_ = false;
  State& state = Current();
  // For example, AddMoney inside a caller's step raises the count from 1 to 2. Its own step brings
  // it back to 1 and writes nothing; the caller's commit reaches 0 and writes once.
  if (--state.openSteps > 0) return engine::Status::Ok();  // the outermost step commits
  // The shared state is emptied before the write and the events, so a handler that opens a new
  // step starts clean and cannot commit these changes again.
  engine::StoreBatch keys = std::exchange(state.stepKeys, {});
  const bool recordChanged = std::exchange(state.recordChanged, false);
  auto events = std::exchange(state.waitingEvents, {});
  engine::Status status = recordChanged ? Write(std::move(keys)) : engine::Prefs::Commit(keys);
  // Events run even when the commit failed, because the game continues with the values in memory.
  for (auto& event : events) event();
  return status;
}

// --- Properties ---

int PlayerStatistics::Level() { return Loaded().level; }
void PlayerStatistics::Level(int value) {
  // The new value is visible to getters at once, even inside an open step. The setters below
  // follow the same pattern and drop the save's status.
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
  // Level 4 is displayed as 5 and qualifies; level 9 is displayed as 10 and belongs to the hair
  // extension bonus.
  return IsBonusLevel() && displayed % kHairCutBonusEvery == 0 && displayed % kHairExtensionBonusEvery != 0;
}

bool PlayerStatistics::IsBonusHairExtensionLevel() {
  return IsBonusLevel() && (static_cast<long long>(Level()) + 1) % kHairExtensionBonusEvery == 0;
}

// --- Progress ---

void PlayerStatistics::UpLevel() { Level(SaturatingAdd(Level(), 1)); }

void PlayerStatistics::AddKey() {
  // At the limit nothing is saved and no event is raised.
  if (Keys() >= MaxKeys) return;
  Keys(Keys() + 1);
  Announce([] { KeyUpdated(Keys()); });
  engine::Log::Info("key++ = " + std::to_string(Keys()));
}

bool PlayerStatistics::RemoveKey() {
  if (Keys() <= 0) return false;
  Keys(Keys() - 1);
  Announce([] { KeyUpdated(Keys()); });
  return true;
}

void PlayerStatistics::AddStars(int count) { TotalStars(SaturatingAdd(TotalStars(), count)); }

void PlayerStatistics::ResetStars() {
  auto accessory = GameData::GetAccessories().GetCurAccessory();
  if (!accessory) return;
  // Widened before the minus sign, because negating the smallest int would overflow.
  TotalStars(SaturatingAdd(TotalStars(), -static_cast<long long>(accessory->starsToUnlock)));
}

// --- Money ---

void PlayerStatistics::AddMoney(int amount, glm::vec3 position) {
  {
    // The inner block ends before Announce, so outside any other step the payment is committed
    // when the event is raised. With a balance of 100, a payment of 50 stores 150 and a last
    // pay-out of 50.
    OneStep payment;  // the balance and the last pay-out are one change
    Money(SaturatingAdd(Money(), amount));
    LastEarned(amount);
  }
  Announce([amount, position] { MoneyUpdated(amount, position); });
}

void PlayerStatistics::RemoveMoney(int amount) {
  // Withdrawing 80 from a balance of 50 leaves 0, yet the event still reports -80. MoneyLogic
  // checks the balance beforehand.
  Money(std::max(0, SaturatingAdd(Money(), -static_cast<long long>(amount))));
  // -INT_MIN does not exist; such an amount is reported as the largest withdrawal.
  const int reported = amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : amount;
  Announce([reported] { MoneyUpdated(-reported, glm::vec3(0.0f)); });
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
  // A new kind with a saved slot needs a case here, a field in Data, a key in both JSON functions
  // and an entry in GetUpgrades.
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
  // Expects the dot as the last character, where AddUnlocked puts it: "Cap$" gives "Cap".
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
  // The name goes in as given, dot included: adding "Bow$" to "Cap$ Hat " gives "Cap$ Hat Bow$ ".
  Opened += name;
  Opened += kUnlockedSeparator;
}

std::vector<std::string> PlayerStatistics::GetUnlocked() {
  const auto& unlocked = Loaded()._unlockedAccessories;
  // No list gives an empty vector, while a list with empty text gives one empty name.
  if (!unlocked) return {};
  std::vector<std::string> names;
  size_t start = 0;
  for (size_t space; (space = unlocked->Opened.find(kUnlockedSeparator, start)) != std::string::npos; start = space + 1)
    names.push_back(unlocked->Opened.substr(start, space - start));
  // Each entry ends with a space, so this last piece is normally "". Names keep their "$", so
  // callers must allow for both.
  names.push_back(unlocked->Opened.substr(start));
  return names;
}

// Whole entries, as DeactivateNotificationDot matches them: "Hat" is not unlocked because "Hat1"
// is. An entry with its dot still on ("Hat$") is the same item.
bool PlayerStatistics::CheckUnlocked(const std::string& name) {
  const auto& unlocked = Loaded()._unlockedAccessories;
  bool contains = false;
  // An empty name is ruled out first, as it could otherwise match an empty entry.
  if (unlocked && !name.empty()) {
    std::istringstream tokens(unlocked->Opened);
    for (std::string token; !contains && std::getline(tokens, token, kUnlockedSeparator);)
      contains = token == name || token == name + kNotificationDot;
  }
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
  // The list is created with the first unlocked item; until then the record stores null.
  if (!d._unlockedAccessories) d._unlockedAccessories.emplace();
  // An item already listed stays as it is, so unlocking "Cap" again with a dot does not bring back
  // a dot that was cleared.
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
      // Only the exact dotted entry changes and the order is kept: for "Cap", the text "Cap$
      // RedCap$ " becomes "Cap RedCap$ ".
      rebuilt += token == dotted ? name : token;
      rebuilt += kUnlockedSeparator;
    }
    d._unlockedAccessories->Opened = rebuilt;
  }
  // Runs even when no entry matched or no list exists, so each call costs a write unless a step is
  // open.
  SaveData();
}
