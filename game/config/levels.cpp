/*
 * Answers level-number questions on a repeating list and loads such lists from assets. Load
 * follows an authored list, where a null entry marks a bonus level, while LoadAllUnder gathers the
 * levels in a folder and knows no bonus entries. Both stop at the first level that fails and
 * return its error instead of a partial list.
 */
#include "game/config/levels.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "engine/base/log.h"
#include "engine/resources/resources.h"

namespace {

// Mathematical modulo: never negative for a positive divisor.
int Wrap(int value, int count) { return ((value % count) + count) % count; }

}  // namespace

// The empty test must come before Wrap, which would otherwise divide by zero. With five entries,
// level 7 gives entry 2 and level -1 gives entry 4.
Levels::Entry Levels::GetLevelSettings(int level) const {
  if (configs.empty()) {
    engine::Log::Error("the level list is empty");
    return nullptr;
  }
  return configs[Wrap(level, Count())];
}

// Whole passes and the unfinished pass are counted separately. With five entries, the last a
// bonus, index 12 is two full passes (2 x 1) plus entries 0..2 (0), so 2; index 14 gives 3.
int Levels::GetFinishedBonusLevelsCount(int index) const {
  if (configs.empty() || index < 0) return 0;
  auto bonusAmong = [this](int last) {
    return static_cast<long long>(std::count(configs.begin(), configs.begin() + last + 1, nullptr));
  };
  // In 64 bits: a list of only bonus entries counts index + 1 of them, one more than an int holds
  // at the last level number.
  const long long fullPasses = index / Count();
  const long long count = fullPasses * bonusAmong(Count() - 1) + bonusAmong(index % Count());
  // The clamp keeps the narrowing to int from overflowing.
  return static_cast<int>(std::min<long long>(count, std::numeric_limits<int>::max()));
}

engine::Result<Levels> Levels::Load(const std::string& resourcePath) {
  auto json = engine::Resources::LoadJson(resourcePath);
  if (!json) return engine::Result<Levels>::Fail(json.error());
  const std::string file = engine::Resources::FilePath(resourcePath, ".json");
  auto it = json->find("configs");
  if (!json->is_object() || it == json->end() || !it->is_array())
    return engine::Result<Levels>::Fail(file + ": expected an object with a \"configs\" array");

  // Each accepted element adds exactly one entry, so entries.size() is the index of the element
  // being read and serves as such in messages.
  std::vector<Entry> entries;
  for (const auto& config : *it) {
    const std::string entry = file + ": configs[" + std::to_string(entries.size()) + "]: ";
    // An empty string means the same as null: a bonus level.
    if (config.is_null() || (config.is_string() && config.get<std::string>().empty())) {
      entries.push_back(nullptr);
      continue;
    }
    if (!config.is_string()) return engine::Result<Levels>::Fail(entry + "must be a resource path or null");
    auto level = LevelSettings::Load(config.get<std::string>());
    if (!level) return engine::Result<Levels>::Fail(entry + level.error());
    entries.push_back(std::make_shared<const LevelSettings>(std::move(level.value())));
  }
  return Levels(std::move(entries));
}

engine::Result<std::vector<LevelSettings>> Levels::LoadAllUnder(const std::string& folder) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(engine::Resources::Root()) / folder;
  std::error_code error;
  if (!fs::is_directory(dir, error))
    return engine::Result<std::vector<LevelSettings>>::Fail(dir.string() + ": no such folder");

  std::vector<std::string> names;
  for (const auto& file : fs::directory_iterator(dir, error))
    if (file.is_regular_file() && file.path().extension() == ".json") names.push_back(file.path().stem().string());
  // Directory iteration has no defined order, so sorting makes the result repeatable. The order is
  // by character: "Level_10" comes before "Level_2".
  std::sort(names.begin(), names.end());

  std::vector<LevelSettings> levels;
  std::string prefix = folder;
  // "Levels" and "Levels/" thus give the same resource paths; an empty folder gets no slash.
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  for (const auto& name : names) {
    auto level = LevelSettings::Load(prefix + name);
    if (!level) return engine::Result<std::vector<LevelSettings>>::Fail(level.error());
    levels.push_back(std::move(level.value()));
  }
  return levels;
}
