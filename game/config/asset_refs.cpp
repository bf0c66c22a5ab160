/*
 * Turns the Results of the picture, sprite and material loaders into plain pointers. Each function
 * stops at an empty path before any loading, then passes its Result through one shared template
 * that logs a failure and replaces it with null, so callers need only a null check.
 */
#include "game/config/asset_refs.h"

#include "engine/base/log.h"
#include "engine/graphics/material.h"
#include "engine/graphics/pictures.h"
#include "game/config/material_asset.h"

namespace {

template <class T>
std::shared_ptr<T> ValueOrLog(engine::Result<std::shared_ptr<T>> result) {
  if (!result) {
    engine::Log::Error(result.error());
    return nullptr;
  }
  return result.value();
}

}  // namespace

std::shared_ptr<engine::Texture2D> LoadPictureOrNull(const std::string& resourcePath) {
  if (resourcePath.empty()) return nullptr;
  return ValueOrLog(engine::Pictures::Load(resourcePath));
}

std::shared_ptr<engine::Sprite> LoadSpriteOrNull(const std::string& resourcePath) {
  if (resourcePath.empty()) return nullptr;
  return ValueOrLog(engine::Pictures::LoadSprite(resourcePath));
}

std::shared_ptr<engine::Material> LoadMaterialOrNull(const std::string& resourcePath) {
  if (resourcePath.empty()) return nullptr;
  return ValueOrLog(MaterialAsset::Shared(resourcePath));
}
