/*
 * Reads, writes and searches the list of face animations. Loading goes through the resource
 * loader, which relies on from_json below, and lookups scan the list in file order, so an earlier
 * entry hides a later one of the same type.
 */
#include "game/config/character_face_animation_settings.h"

#include "engine/resources/resources.h"
#include "game/config/config_json.h"

std::optional<CharacterFaceAnimationSettings::Data> CharacterFaceAnimationSettings::FindData(
    CharacterFaceAnimationType type) const {
  for (const auto& entry : data)
    if (entry.type == type) return entry;
  return std::nullopt;
}

engine::Result<CharacterFaceAnimationSettings> CharacterFaceAnimationSettings::Load(const std::string& resourcePath) {
  return engine::Resources::Load<CharacterFaceAnimationSettings>(resourcePath);
}

void to_json(engine::Json& j, const CharacterFaceAnimationSettings& value) {
  j = engine::Json::object();
  j["data"] = value.data;
}

void from_json(const engine::Json& j, CharacterFaceAnimationSettings& value) {
  config_json::RequireObject(j, "the face animation settings");
  // Read leaves a field alone when its key is missing, so without this a reused object would keep
  // its old entries.
  value.data.clear();
  config_json::Read(j, "data", value.data);
}
