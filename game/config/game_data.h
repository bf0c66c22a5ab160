#pragma once
// GameData: the global configuration asset ("GameData"): accessories unlocked by stars, reward
// asset paths, level lists, bonus settings, face animations and the object templates.
//
// The file names the other assets by resource path (docs/content.md); Load resolves them all, so
// a fault in any of them fails the load with a message naming the file.
//
// Lifetime: Instance() loads once and keeps the asset for the life of the app; the static reset
// (engine::StaticRegistry) forgets it. A failed load logs the fault and leaves an empty GameData.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "engine/core/scene.h"
#include "game/config/bonus_level_settings.h"
#include "game/config/character_face_animation_settings.h"
#include "game/config/config_json.h"
#include "game/config/custom_pair.h"
#include "game/config/levels.h"
#include "game/config/work_type.h"

namespace engine {
class Sprite;
}

class GameData {
 public:
  static inline const std::string ResourcePath = "GameData";

  // --- Accessories unlocked one after another with stars ---
  struct Accessories {
    // Store key: number of accessories unlocked by stars so far (warning: saved on devices).
    static inline const std::string AccessoryKey = "accessory";

    struct Accesory {
      engine::TemplateRef accessoryObject;
      std::string accessoryImagePath;  // "accessoryImage": picture resource path of the icon
      int starsToUnlock = 0;
      std::shared_ptr<engine::Sprite> accessoryImage() const;  // null when none
      // collectedStars / starsToUnlock, capped at 1 (1 when starsToUnlock is not positive).
      float GetPercent(int collectedStars) const;
    };

    std::vector<Accesory> AccessoryPairs;  // in unlocking order

    // The accessory the stars count towards: AccessoryPairs[(accessory + 1) mod m]; empty for an
    // empty list.
    std::optional<Accesory> GetCurAccessory() const;
    // Unlocks the current accessory: ResetStars, accessory + 1, AddUnlocked(its name, dot on), all
    // in one commit.
    void NextAccessory() const;
    engine::TemplateRef GetAccessoryObject() const;               // PlayerStatistics::CurAccessory, or none
    void SetOffFlowAccessory(const CustomPair& accessory) const;  // an empty pair means none
    void UnlockAccessory(const CustomPair& accessory) const;
  };

  // --- Reward assets (resource paths; their formats belong to the reward screens) ---
  struct Chests {
    std::string ChestPrizes;
    std::string OneChestSettings;
    std::string WheelOfFortuneSettings;
  };

  // --- Level lists, bonus settings, faces ---
  struct Settings {
    std::vector<Levels> AB_levels;  // only the first is used
    CharacterFaceAnimationSettings characterFaceAnimationSettings;
    // [0] ordinary (haircut) bonus, [1] hair-extension bonus.
    std::vector<std::shared_ptr<BonusLevelSettings>> AB_BonusLvls;

    const Levels& levels() const;  // AB_levels[0]; an empty list when there is none
    // AB_BonusLvls[1] on a hair-extension bonus level, [0] otherwise; null when missing.
    std::shared_ptr<BonusLevelSettings> bonusLevelSettings() const;
  };
  // The same section as written in the file: resource paths.
  struct SettingsPaths {
    std::vector<std::string> AB_levels;
    std::string characterFaceAnimationSettings;
    std::vector<std::string> AB_BonusLvls;
  };

  // --- Object templates ---
  struct Templates {
    struct ToolControllerDictionary {
      WorkType type = WorkType::None;
      engine::TemplateRef tool;
    };
    engine::TemplateRef character;
    std::vector<ToolControllerDictionary> ToolControllers;
    // The tool of the first entry of that kind; none when there is no entry.
    engine::TemplateRef GetTool(WorkType workType) const;
  };

  Accessories accessories;
  Chests chest;
  Settings gameSettings;
  Templates templates;

  // --- The one instance ---
  static GameData& Instance();
  static const Chests& GetChests() { return Instance().chest; }
  static const Accessories& GetAccessories() { return Instance().accessories; }
  static const Settings& GetSettings() { return Instance().gameSettings; }
  static const Templates& GetTemplates() { return Instance().templates; }
  // Installs a GameData in place of the asset (tests, tools).
  static void Use(GameData data);

  // --- Loading ---
  static engine::Result<GameData> Load(const std::string& resourcePath = ResourcePath);
};

BARBER_JSON_RECORD(GameData::Chests, ChestPrizes, OneChestSettings, WheelOfFortuneSettings)
BARBER_JSON_RECORD(GameData::SettingsPaths, AB_levels, characterFaceAnimationSettings, AB_BonusLvls)
BARBER_JSON_RECORD(GameData::Templates::ToolControllerDictionary, type, tool)
BARBER_JSON_RECORD(GameData::Templates, character, ToolControllers)
void to_json(engine::Json& j, const GameData::Accessories::Accesory& value);
void from_json(const engine::Json& j, GameData::Accessories::Accesory& value);
BARBER_JSON_RECORD(GameData::Accessories, AccessoryPairs)
