#pragma once
// GlobalConfig: where the level assets lie. A configuration asset ("GlobalConfig").
#include <string>

#include "engine/base/result.h"
#include "engine/json/json.h"

struct GlobalConfig {
  static inline const std::string ResourcePath = "GlobalConfig";

  std::string pathLevel = "Levels/";  // resource folder of the LevelSettings assets

  static engine::Result<GlobalConfig> Load(const std::string& resourcePath = ResourcePath);
};

BARBER_JSON_RECORD(GlobalConfig, pathLevel)
