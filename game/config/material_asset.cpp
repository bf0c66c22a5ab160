/*
 * Turns authored material records into engine materials and shares them by resource path. A
 * request through Shared looks in the cache first, and on a miss reads the record, builds the
 * material with its pictures and stores it. Read and Build work without the cache, so a material
 * built directly is separate from the shared one. The static reset empties the cache, after which
 * the next request builds a new instance.
 */
#include "game/config/material_asset.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/base/static_registry.h"
#include "engine/graphics/material.h"
#include "engine/graphics/pictures.h"
#include "engine/resources/resources.h"
#include "game/config/config_json.h"

namespace {

using MaterialResult = engine::Result<std::shared_ptr<engine::Material>>;

// A function-local static is created on first use, so it is ready whichever file's static
// initialisers run first.
std::map<std::string, std::shared_ptr<engine::Material>>& Cache() {
  static std::map<std::string, std::shared_ptr<engine::Material>> cache;
  return cache;
}

// Registered during static initialisation. Clearing drops only the cache's own references.
const bool kRegistered = engine::StaticRegistry::Register("game.MaterialAsset", [] { Cache().clear(); });

// Warning: coupled to the material assets (assets/Materials, written by the hair baker).
constexpr std::array<std::string_view, 3> kShaders{engine::Material::kDefaultShader, "Hair", "Skin"};

}  // namespace

// The empty name is accepted because Build replaces it with the default shader.
bool MaterialAsset::IsKnownShader(const std::string& name) {
  return name.empty() || std::find(kShaders.begin(), kShaders.end(), name) != kShaders.end();
}

// Uses find rather than operator[], which would insert a missing name and cannot be called on a
// const map.
std::string MaterialAsset::GetTexture(const std::string& name) const {
  auto it = textures.find(name);
  return it == textures.end() ? std::string() : it->second;
}

engine::Result<MaterialAsset> MaterialAsset::Read(const std::string& resourcePath) {
  return engine::Resources::Load<MaterialAsset>(resourcePath);
}

// The name becomes the material's name and the prefix of error messages; Shared passes the
// resource path.
MaterialResult MaterialAsset::Build(const std::string& name) const {
  auto material = engine::Material::Create(shader.empty() ? engine::Material::kDefaultShader : shader);
  material->name = name;
  material->composer(composer);
  // The map iterates in key order, so when several pictures are broken the error names the first
  // property alphabetically. The half-built material is then released.
  for (const auto& [property, picturePath] : textures) {
    auto picture = engine::Pictures::Load(picturePath);
    if (!picture) return MaterialResult::Fail(name + ": texture \"" + property + "\": " + picture.error());
    material->SetTexture(property, picture.value());
  }
  for (const auto& [property, color] : colors) material->SetColor(property, color);
  for (const auto& [property, value] : floats) material->SetFloat(property, value);
  for (const auto& [property, value] : ints) material->SetInt(property, value);
  return material;
}

// Only a successful build is stored. A failure leaves the cache unchanged, so the next call for
// that path tries the file again.
MaterialResult MaterialAsset::Shared(const std::string& resourcePath) {
  (void)kRegistered;
  auto& cache = Cache();
  // A hit returns the same instance, including any changes its holders have made since it was
  // built.
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  auto asset = Read(resourcePath);
  if (!asset) return MaterialResult::Fail(asset.error());
  auto material = asset->Build(resourcePath);
  if (!material) return material;
  cache[resourcePath] = material.value();
  return material;
}

void to_json(engine::Json& j, const MaterialAsset& value) {
  j = engine::Json::object();
  j["shader"] = value.shader;
  // Left out when empty, unlike the other keys, which are written even when they hold nothing.
  if (!value.composer.empty()) j["composer"] = value.composer;
  j["textures"] = value.textures;
  j["colors"] = value.colors;
  j["floats"] = value.floats;
  j["ints"] = value.ints;
}

// Shader names are not checked here: an unknown one loads, and IsKnownShader is there for callers
// that want to test it.
void from_json(const engine::Json& j, MaterialAsset& value) {
  config_json::RequireObject(j, "a material");
  config_json::Read(j, "shader", value.shader);
  config_json::Read(j, "composer", value.composer);
  config_json::Read(j, "textures", value.textures);
  config_json::Read(j, "colors", value.colors);
  config_json::Read(j, "floats", value.floats);
  config_json::Read(j, "ints", value.ints);
}
