/*
 * Loads the GameData asset with the assets it refers to and keeps one shared instance. Instance
 * loads on first use, and Use puts a ready-made value in its place. Load reads the JSON's sections
 * first and only then follows the paths in gameSettings, failing as a whole on the first bad
 * asset. The lookups below combine this data with player state, such as the accessory count, which
 * lives in Prefs and PlayerStatistics.
 */
#include "game/config/game_data.h"

#include <algorithm>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/resources/resources.h"
#include "engine/store/store.h"
#include "game/config/asset_refs.h"
#include "game/config/player_statistics.h"

namespace {

// Held inside a function so that it exists whenever it is first asked for, whatever the order of
// static initialisation.
std::shared_ptr<GameData>& Cached() {
  static std::shared_ptr<GameData> instance;
  return instance;
}

// The callback drops the instance, so the next Instance call loads the asset anew. References
// obtained earlier are no longer valid after this, nor after Use.
const bool kRegistered = engine::StaticRegistry::Register("game.GameData", [] { Cached().reset(); });

// Positions in AB_BonusLvls, so the asset must list the ordinary settings first.
constexpr size_t kOrdinaryBonus = 0;
constexpr size_t kHairExtensionBonus = 1;

}  // namespace

// --- The one instance ---

GameData& GameData::Instance() {
  (void)kRegistered;
  auto& cached = Cached();
  if (!cached) {
    auto loaded = Load();
    if (loaded) {
      cached = std::make_shared<GameData>(std::move(loaded.value()));
    } else {
      engine::Log::Error("GameData could not be loaded: " + loaded.error());
      // The empty value is cached like a loaded one, so the error is logged once and later calls
      // do not retry the load.
      cached = std::make_shared<GameData>();
    }
  }
  return *cached;
}

void GameData::Use(GameData data) { Cached() = std::make_shared<GameData>(std::move(data)); }

engine::Result<GameData> GameData::Load(const std::string& resourcePath) {
  using R = engine::Result<GameData>;
  auto json = engine::Resources::LoadJson(resourcePath);
  if (!json) return R::Fail(json.error());
  const std::string file = engine::Resources::FilePath(resourcePath, ".json");
  if (!json->is_object()) return R::Fail(file + ": expected an object");

  GameData data;
  SettingsPaths paths;
  try {
    config_json::Read(*json, "accessories", data.accessories);
    config_json::Read(*json, "chest", data.chest);
    config_json::Read(*json, "gameSettings", paths);
    config_json::Read(*json, "templates", data.templates);
  } catch (const std::exception& e) {
    return R::Fail(file + ": " + e.what());
  }

  // A referenced asset that fails is told from where it is referenced: its own message may name
  // only a resource path that is not a file (one with a backslash, say).
  auto referenced = [&file](const std::string& field, const std::string& error) {
    return R::Fail(file + ": " + field + ": " + error);
  };
  for (size_t i = 0; i < paths.AB_levels.size(); ++i) {
    auto levels = Levels::Load(paths.AB_levels[i]);
    if (!levels) return referenced("gameSettings.AB_levels[" + std::to_string(i) + "]", levels.error());
    data.gameSettings.AB_levels.push_back(std::move(levels.value()));
  }
  if (!paths.characterFaceAnimationSettings.empty()) {
    auto faces = CharacterFaceAnimationSettings::Load(paths.characterFaceAnimationSettings);
    if (!faces) return referenced("gameSettings.characterFaceAnimationSettings", faces.error());
    data.gameSettings.characterFaceAnimationSettings = std::move(faces.value());
  }
  for (size_t i = 0; i < paths.AB_BonusLvls.size(); ++i) {
    auto bonus = BonusLevelSettings::Load(paths.AB_BonusLvls[i]);
    if (!bonus) return referenced("gameSettings.AB_BonusLvls[" + std::to_string(i) + "]", bonus.error());
    data.gameSettings.AB_BonusLvls.push_back(std::move(bonus.value()));
  }
  return data;
}

// --- Settings ---

const Levels& GameData::Settings::levels() const {
  // Static, so the returned reference stays valid when there is no list. Otherwise the first list
  // is the one in use.
  static const Levels kEmpty;
  return AB_levels.empty() ? kEmpty : AB_levels.front();
}

std::shared_ptr<BonusLevelSettings> GameData::Settings::bonusLevelSettings() const {
  const size_t index = PlayerStatistics::IsBonusHairExtensionLevel() ? kHairExtensionBonus : kOrdinaryBonus;
  if (index >= AB_BonusLvls.size()) {
    engine::Log::Error("GameData has no bonus level settings at index " + std::to_string(index));
    return nullptr;
  }
  return AB_BonusLvls[index];
}

// --- Templates ---

engine::TemplateRef GameData::Templates::GetTool(WorkType workType) const {
  auto it = std::find_if(ToolControllers.begin(), ToolControllers.end(),
                         [workType](const ToolControllerDictionary& entry) { return entry.type == workType; });
  // The first entry for a type wins; with none, the caller gets an empty reference to test.
  return it == ToolControllers.end() ? engine::TemplateRef{} : it->tool;
}

// --- Accessories ---

std::shared_ptr<engine::Sprite> GameData::Accessories::Accesory::accessoryImage() const {
  return LoadSpriteOrNull(accessoryImagePath);
}

float GameData::Accessories::Accesory::GetPercent(int collectedStars) const {
  // Guards the division and counts such an accessory as complete. Otherwise 3 stars of 4 give
  // 0.75, and 5 of 4 are capped at 1.
  if (starsToUnlock <= 0) return 1.0f;
  return std::min(1.0f, static_cast<float>(collectedStars) / static_cast<float>(starsToUnlock));
}

std::optional<GameData::Accessories::Accesory> GameData::Accessories::GetCurAccessory() const {
  if (AccessoryPairs.empty()) return std::nullopt;
  // In 64 bits: a stored count of INT_MAX must not overflow on its way to the index.
  const long long next = static_cast<long long>(engine::Prefs::GetInt(AccessoryKey, 0)) + 1;
  const long long count = static_cast<long long>(AccessoryPairs.size());
  // With three accessories, a stored 0 gives index 1, 1 gives 2, and 2 wraps to 0. Adding count
  // before the second remainder keeps a negative value in range: next = -1 gives 2.
  return AccessoryPairs[static_cast<size_t>((next % count + count) % count)];
}

void GameData::Accessories::NextAccessory() const {
  // Taken before the count is raised, since the item to unlock is the one the old count points at.
  auto current = GetCurAccessory();
  if (!current) {
    engine::Log::Error("there is no accessory to unlock: the accessory list is empty");
    return;
  }
  const int unlocked = engine::Prefs::GetInt(AccessoryKey, 0);
  // At the largest count, one past the same index in the list keeps the order going.
  const int count = static_cast<int>(AccessoryPairs.size());
  // With three accessories INT_MAX % 3 is 1, so 2 is stored. The following index is (2 + 1) % 3 =
  // 0, just what INT_MAX + 1 would have given.
  const int next = unlocked < std::numeric_limits<int>::max() ? unlocked + 1 : unlocked % count + 1;
  // The stars paid, the count raised and the item unlocked reach the disk together or not at all.
  PlayerStatistics::OneStep step;
  PlayerStatistics::ResetStars();
  step.SetInt(AccessoryKey, next);
  PlayerStatistics::AddUnlocked(current->accessoryObject.name, true);
  step.Commit();
}

engine::TemplateRef GameData::Accessories::GetAccessoryObject() const { return PlayerStatistics::CurAccessory(); }

void GameData::Accessories::SetOffFlowAccessory(const CustomPair& accessory) const {
  PlayerStatistics::SetCurAccessory(accessory.Accesorie);
}

void GameData::Accessories::UnlockAccessory(const CustomPair& accessory) const {
  const std::string name = accessory.Name();
  if (name.empty()) {
    engine::Log::Warning("UnlockAccessory: the item has no name; nothing unlocked");
    return;
  }
  PlayerStatistics::AddUnlocked(name, true);
}

void to_json(engine::Json& j, const GameData::Accessories::Accesory& value) {
  j = engine::Json::object();
  j["accessoryObject"] = value.accessoryObject;
  // The path is stored, not the picture, under the key that from_json reads back.
  j["accessoryImage"] = value.accessoryImagePath;
  j["starsToUnlock"] = value.starsToUnlock;
}

void from_json(const engine::Json& j, GameData::Accessories::Accesory& value) {
  config_json::RequireObject(j, "an accessory");
  config_json::Read(j, "accessoryObject", value.accessoryObject);
  config_json::Read(j, "accessoryImage", value.accessoryImagePath);
  config_json::Read(j, "starsToUnlock", value.starsToUnlock);
}
