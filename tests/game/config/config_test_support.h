#pragma once
// Small fixtures for the configuration tests: level lists built in code, a scratch folder, and a
// "program session" that reopens the same store after every static has been reset.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/store/store.h"
#include "game/config/game_data.h"
#include "tests/support/test_world.h"

namespace config_test {

// A level list where `bonus[i]` marks entry i as a bonus level; regular entries carry their
// index as moneyForRound so a test can tell them apart.
inline GameData GameDataWithLevels(const std::vector<bool>& bonus) {
  std::vector<Levels::Entry> entries;
  for (size_t i = 0; i < bonus.size(); ++i) {
    if (bonus[i]) {
      entries.push_back(nullptr);
    } else {
      auto level = std::make_shared<LevelSettings>();
      level->Money.moneyForRound = static_cast<int>(i);
      entries.push_back(level);
    }
  }
  GameData data;
  data.gameSettings.AB_levels.push_back(Levels(std::move(entries)));
  data.gameSettings.AB_BonusLvls = {std::make_shared<ShavingOffBonusLevelSettings>(),
                                    std::make_shared<HairExtensionBonusLevelSettings>()};
  return data;
}

// A folder under the system temp folder, removed when the object goes.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / ("barber_config_" + name + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// One run of the program: a fresh test world (every static reset) using the given store.
class Session {
 public:
  explicit Session(std::shared_ptr<engine::KeyValueStore> store) { engine::Prefs::Use(std::move(store)); }
  testing_support::TestWorld& world() { return world_; }

 private:
  testing_support::TestWorld world_;  // constructed first: it installs a memory store we replace
};

}  // namespace config_test
