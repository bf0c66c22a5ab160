/*
 * Passes the loader's result, value or error, straight back to the caller.
 */
#include "game/config/global_config.h"

#include "engine/resources/resources.h"

engine::Result<GlobalConfig> GlobalConfig::Load(const std::string& resourcePath) {
  return engine::Resources::Load<GlobalConfig>(resourcePath);
}
