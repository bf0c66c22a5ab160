#pragma once
// PlayerStatistics: the player's saved progress, one static record loaded from the store on first
// use and written back in full after every change.
//
// Stored form: the compact JSON text of PlayerStatistics::Data under the store key "PlayerData"
// (format in docs/content.md). References to engine objects are stored by name so they resolve
// again after a restart: templates by template name, the blanket by its texture resource path;
// "" means none.
//
// Saving: every save commits the record and its last-good copy (BackupKey) in one transaction. A
// change that the design makes as one step (an accessory unlocked: its stars paid, the accessory
// count raised, the item added) is one commit: open a OneStep, change, commit. A save the store
// cannot make (a full disk) is kept by the store and retried, the game goes on with the record in
// memory, and the store reports why nothing is being saved (engine/store/store.h).
//
// Recovery at start (player_record_recovery.h): a missing record, one of another kind, or one that
// cannot be read falls back to the last-good copy; what could not be read is kept under
// UnreadableKey and the fault is logged; only without a readable copy does a new game start.
//
// Lifetime: all state is static and registered with engine::StaticRegistry; the reset forgets
// the record in memory and clears both events, so the next use reloads from the current store.
// The events do not own their subscribers (see engine/core/event.h).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/base/result.h"
#include "engine/core/event.h"
#include "engine/core/scene.h"
#include "engine/json/json.h"
#include "game/config/upgrade_type.h"

class PlayerStatistics {
 public:
  // --- Store keys (warning: coupled to saved data on players' devices) ---
  static inline const std::string DataKey = "PlayerData";
  static inline const std::string BackupKey = "PlayerData.lastGood";
  static inline const std::string UnreadableKey = "PlayerData.unreadable";

  static constexpr int MaxKeys = 3;

  // --- Records ---
  // Names of unlocked collection items, each followed by one space; a trailing "$" on a name
  // means its notification dot is still on.
  struct UnlockedAccessories {
    std::string Opened;
    // Appends `name` + " " unless a token already equals the name or its base (name without "$").
    void AddOpened(const std::string& name);
    bool operator==(const UnlockedAccessories&) const = default;
  };

  // The persistent record. Warning: field names, types and order are the stored format.
  struct Data {
    int level = 0;
    int totalStars = 0;
    int money = 0;
    int lastEarned = 0;
    int keys = 0;
    engine::TemplateRef _curAccessory;
    engine::TemplateRef _maskAccessory;
    std::string _curBlanket;  // texture resource path
    std::optional<UnlockedAccessories> _unlockedAccessories;
    engine::TemplateRef upgradePairGreen;
    engine::TemplateRef upgradePairChair;
    engine::TemplateRef upgradePairBarberChair;
    engine::TemplateRef upgradePairMirror;
    engine::TemplateRef upgradePairTowel;
    engine::TemplateRef upgradePairShelf;
    bool sendDeviceIdToAttribution = false;
    bool operator==(const Data&) const = default;
  };

  // A built upgrade with its kind (not stored as such).
  struct UpgradePairs {
    engine::TemplateRef Instance;
    ::UpgradeType UpgradeType = ::UpgradeType::green;
    UpgradePairs() = default;
    UpgradePairs(engine::TemplateRef instance, ::UpgradeType type) : Instance(std::move(instance)), UpgradeType(type) {}
  };

  // --- Events (raised after the record has been written, or after the OneStep that changed it) ---
  static inline engine::Event<int> KeyUpdated;               // new key count
  static inline engine::Event<int, glm::vec3> MoneyUpdated;  // amount (negative on withdrawal), coin start

  // --- Properties: every setter stores the value and writes the whole record ---
  static int Level();
  static void Level(int value);
  static int TotalStars();
  static void TotalStars(int value);
  static int Money();
  static void Money(int value);
  static int LastEarned();
  static void LastEarned(int value);
  static int Keys();
  static void Keys(int value);
  static engine::TemplateRef CurAccessory();
  static void CurAccessory(const engine::TemplateRef& value);
  static engine::TemplateRef Mask();
  static void Mask(const engine::TemplateRef& value);
  static std::string CurBlanket();  // texture resource path, "" for none
  static void CurBlanket(const std::string& texturePath);
  static bool SendDeviceIdToAttribution();
  static void SendDeviceIdToAttribution(bool value);

  // --- Bonus levels (from the level list of GameData and Level) ---
  static bool IsBonusLevel();
  static bool IsBonusHairCutLevel();        // bonus, Level + 1 a multiple of 5 but not of 10
  static bool IsBonusHairExtensionLevel();  // bonus, Level + 1 a multiple of 10

  // --- Progress ---
  static void UpLevel();
  static void AddKey();     // nothing at MaxKeys
  static bool RemoveKey();  // false at 0 keys
  static void AddStars(int count);
  static void ResetStars();  // subtracts starsToUnlock of the accessory being unlocked

  // --- Money: only MoneyLogic calls these ---
  static void AddMoney(int amount, glm::vec3 position);
  static void RemoveMoney(int amount);  // never below 0; reports -amount

  // --- Cosmetics and upgrades ---
  static void SetCurAccessory(const engine::TemplateRef& accessory);
  static void SetMask(const engine::TemplateRef& mask);
  static void SetTextureBlanket(const std::string& texturePath);
  static std::array<UpgradePairs, 6> GetUpgrades();     // green, chair, barberChair, mirror, towel, shelf
  static void UpdateUpgrade(const UpgradePairs& pair);  // `final` stores nothing; writes in every case
  static void ChangeSendDeviceIdToAttributionState();

  // --- Unlocked collection items ---
  static std::vector<std::string> GetUnlocked();       // split at spaces: "A B " -> "A", "B", ""
  static bool CheckUnlocked(const std::string& name);  // a whole entry, with or without its dot
  static void AddUnlocked(const std::string& name, bool notificationDotState);
  static void DeactivateNotificationDot(const std::string& name);

  // --- Saving ---
  // Writes the record and its last-good copy in one commit (inside a OneStep: at its commit).
  // Ok when they are on disk; the store keeps and retries them when not.
  static engine::Status SaveData();

  // Changes made while a OneStep is open (setters, and other store keys given to SetInt) are
  // committed together by Commit(), or by the destructor if Commit was not called; the events of
  // those changes are raised after that commit. Steps nest: only the outermost one commits.
  class OneStep {
   public:
    OneStep();
    ~OneStep();
    OneStep(const OneStep&) = delete;
    OneStep& operator=(const OneStep&) = delete;
    // Another store key that changes in this step.
    OneStep& SetInt(const std::string& key, int value);
    engine::Status Commit();

   private:
    bool open_ = true;
  };
  // The record in memory (loads it first); for display and tests.
  static const Data& GetData();

 private:
  static Data& Loaded();
};

// The stored form (docs/content.md). Reading is strict: a member of the wrong type, or an int out
// of range, fails instead of being converted.
void to_json(engine::Json& j, const PlayerStatistics::UnlockedAccessories& value);
void from_json(const engine::Json& j, PlayerStatistics::UnlockedAccessories& value);
void to_json(engine::Json& j, const PlayerStatistics::Data& value);
void from_json(const engine::Json& j, PlayerStatistics::Data& value);
