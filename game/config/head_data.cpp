/*
 * Resolves a head's stored names into materials, a texture and a sprite on demand, and converts
 * the record to and from JSON. The lookups form a chain: the sprite is made from the ordered
 * texture, which is read from the hair material, and a null at one step makes the later steps
 * null. Nothing is kept between calls, so the answer follows the paths and the player's bonus
 * state at the time of the call.
 */
#include "game/config/head_data.h"

#include "engine/base/log.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "game/config/asset_refs.h"
#include "game/config/config_json.h"
#include "game/config/player_statistics.h"

namespace {

// Keys are compared by position and exactly, without tolerance, so the same keys in another order
// count as different. The size test comes first because both loops index b with a's bounds.
bool SameGradient(const engine::Gradient& a, const engine::Gradient& b) {
  if (a.colorKeys.size() != b.colorKeys.size() || a.alphaKeys.size() != b.alphaKeys.size()) return false;
  for (size_t i = 0; i < a.colorKeys.size(); ++i)
    if (!(a.colorKeys[i].color == b.colorKeys[i].color) || a.colorKeys[i].time != b.colorKeys[i].time) return false;
  for (size_t i = 0; i < a.alphaKeys.size(); ++i)
    if (a.alphaKeys[i].alpha != b.alphaKeys[i].alpha || a.alphaKeys[i].time != b.alphaKeys[i].time) return false;
  return true;
}

}  // namespace

std::shared_ptr<engine::Material> HeadData::HairMaterial() const { return LoadMaterialOrNull(HairMaterialPath); }
std::shared_ptr<engine::Material> HeadData::Skins() const { return LoadMaterialOrNull(SkinsPath); }

std::shared_ptr<engine::Texture2D> HeadData::OrderedHair() const {
  auto material = HairMaterial();
  if (!material) return nullptr;
  // Chosen afresh on each call: the same head can give a different picture once the player's level
  // kind changes.
  const std::string& property = PlayerStatistics::IsBonusHairExtensionLevel() ? MainTextureName : OrderedHairName;
  auto texture = material->GetTexture2D(property);
  if (!texture) engine::Log::Error(HairMaterialPath + ": the hair material has no picture \"" + property + "\"");
  return texture;
}

std::shared_ptr<engine::Sprite> HeadData::OrderedSprite() const {
  auto texture = OrderedHair();
  if (!texture) return nullptr;
  return engine::Sprite::Create(texture);
}

// Compares paths, not loaded materials, so it loads nothing. LevelSettings' defaulted comparison
// relies on this operator for its head.
bool HeadData::operator==(const HeadData& other) const {
  return SkinMeshRenderer == other.SkinMeshRenderer && SkinsPath == other.SkinsPath &&
         HairMaterialPath == other.HairMaterialPath && SameGradient(VFXColor, other.VFXColor) &&
         numOfPixels == other.numOfPixels;
}

void to_json(engine::Json& j, const HeadData& value) {
  j = engine::Json::object();
  j["SkinMeshRenderer"] = value.SkinMeshRenderer;
  j["Skins"] = value.SkinsPath;
  j["HairMaterial"] = value.HairMaterialPath;
  j["VFXColor"] = value.VFXColor;
  j["numOfPixels"] = value.numOfPixels;
}

// The keys must stay in step with to_json. "Skins" and "HairMaterial" fill the path fields, whose
// member names differ from the keys.
void from_json(const engine::Json& j, HeadData& value) {
  config_json::RequireObject(j, "HeadData");
  config_json::Read(j, "SkinMeshRenderer", value.SkinMeshRenderer);
  config_json::Read(j, "Skins", value.SkinsPath);
  config_json::Read(j, "HairMaterial", value.HairMaterialPath);
  config_json::Read(j, "VFXColor", value.VFXColor);
  config_json::Read(j, "numOfPixels", value.numOfPixels);
}
