#pragma once
// MaterialAsset: a material as authored (docs/content.md): a shader name, an optional composer
// name (a CPU composition registered with engine::MaterialComposers, e.g. "Hair/Masked"), named
// textures as picture resource paths, named colours, floats and ints.
//
//   {"shader": "Hair", "composer": "Hair/Masked", "textures": {"mainTexture": "Hair/Bob/mainTexture"},
//    "colors": {"_Color": "#FFFFFF"}, "floats": {"cutoff": 0.5}, "ints": {}}
//
// MaterialAsset::Shared builds an engine::Material from it and shares it by resource path, the
// way renderers share one material: a change to it (the hair-extension bonus swaps "mainTexture")
// is seen by every user. Lifetime: the cache is static and registered with engine::StaticRegistry;
// the reset drops it (materials already handed out live on in their holders).
#include <map>
#include <memory>
#include <string>

#include "engine/base/result.h"
#include "engine/graphics/color.h"
#include "engine/json/json.h"

namespace engine {
class Material;
}

struct MaterialAsset {
  // The shaders materials are authored for: SDL draws every material alike, so the name only
  // says which look a material is for, and a misspelt one would go unnoticed. "" is the default.
  static bool IsKnownShader(const std::string& name);

  std::string shader;
  std::string composer;                         // "" for none
  std::map<std::string, std::string> textures;  // property name -> picture resource path
  std::map<std::string, engine::Color> colors;
  std::map<std::string, float> floats;
  std::map<std::string, int> ints;

  // "" when the material has no texture of that name.
  std::string GetTexture(const std::string& name) const;

  // The record read from the file (content checks read it without loading pictures).
  static engine::Result<MaterialAsset> Read(const std::string& resourcePath);
  // The shared engine material of a material asset, built with its pictures on first use.
  static engine::Result<std::shared_ptr<engine::Material>> Shared(const std::string& resourcePath);
  // A new engine material from this record; fails when a picture cannot be loaded.
  engine::Result<std::shared_ptr<engine::Material>> Build(const std::string& name) const;
};

void to_json(engine::Json& j, const MaterialAsset& value);
void from_json(const engine::Json& j, MaterialAsset& value);
