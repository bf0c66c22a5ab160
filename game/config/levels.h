#pragma once
// Levels: the level list in playing order. An empty entry marks a bonus level. Level numbers past
// the end repeat the list from the first entry. A configuration asset (docs/content.md).
#include <memory>
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "game/config/level_settings.h"

class Levels {
 public:
  using Entry = std::shared_ptr<const LevelSettings>;  // null: a bonus level

  Levels() = default;
  explicit Levels(std::vector<Entry> entries) : configs(std::move(entries)) {}

  // --- Level rules ---
  // configs[level mod n]; null for a bonus entry and for an empty list.
  Entry GetLevelSettings(int level) const;
  // Bonus entries among the levels 0..index, counting every earlier pass through the list when
  // index is past its end, so Level - GetFinishedBonusLevelsCount(Level) + 1 counts regular levels.
  int GetFinishedBonusLevelsCount(int index) const;
  int Count() const { return static_cast<int>(configs.size()); }

  // --- Loading ---
  // Reads {"configs": ["Levels/Level_01", null, ...]} and loads every level it names.
  static engine::Result<Levels> Load(const std::string& resourcePath);
  // Every LevelSettings asset directly under a resource folder (GlobalConfig::pathLevel), by name.
  static engine::Result<std::vector<LevelSettings>> LoadAllUnder(const std::string& folder);

 private:
  std::vector<Entry> configs;
};
