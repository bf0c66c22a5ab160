/*
 * Keeps only the picture's resource path and loads the picture on request, so converting to or
 * from JSON does not touch the image.
 */
#include "game/config/evaluate_data.h"

#include "engine/graphics/texture2d.h"
#include "game/config/asset_refs.h"
#include "game/config/config_json.h"

std::shared_ptr<engine::Texture2D> EvaluateData::Starting_32() const { return LoadPictureOrNull(Starting_32Path); }

void to_json(engine::Json& j, const EvaluateData& value) {
  j = engine::Json::object();
  j["Starting_32"] = value.Starting_32Path;
}

void from_json(const engine::Json& j, EvaluateData& value) {
  config_json::RequireObject(j, "EvaluateData");
  config_json::Read(j, "Starting_32", value.Starting_32Path);
}
