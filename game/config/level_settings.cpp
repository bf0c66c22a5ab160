/*
 * Loads one level record through the resource loader and maps its fields to JSON keys, leaving
 * nested parts such as the head to their own conversions. The beard is kept as a path and turned
 * into a sprite only on request.
 */
#include "game/config/level_settings.h"

#include "engine/graphics/sprite.h"
#include "engine/resources/resources.h"
#include "game/config/asset_refs.h"
#include "game/config/config_json.h"

engine::Result<LevelSettings> LevelSettings::Load(const std::string& resourcePath) {
  return engine::Resources::Load<LevelSettings>(resourcePath);
}

std::shared_ptr<engine::Sprite> LevelSettings::Bread() const { return LoadSpriteOrNull(BreadPath); }

// "Bread" holds the path, not the sprite. A field added to the struct must be added here and in
// from_json, or it is lost in a round trip.
void to_json(engine::Json& j, const LevelSettings& value) {
  j = engine::Json::object();
  j["WorkTypeSequence"] = value.WorkTypeSequence;
  j["Colors"] = value.Colors;
  j["HeadData"] = value.HeadData;
  j["EvalData"] = value.EvalData;
  j["Money"] = value.Money;
  j["Bread"] = value.BreadPath;
}

// RequireObject runs before the reads, which look keys up in j.
void from_json(const engine::Json& j, LevelSettings& value) {
  config_json::RequireObject(j, "LevelSettings");
  config_json::Read(j, "WorkTypeSequence", value.WorkTypeSequence);
  config_json::Read(j, "Colors", value.Colors);
  config_json::Read(j, "HeadData", value.HeadData);
  config_json::Read(j, "EvalData", value.EvalData);
  config_json::Read(j, "Money", value.Money);
  config_json::Read(j, "Bread", value.BreadPath);
}
