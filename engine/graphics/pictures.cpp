/*
 * Loads PNG files as shared textures and wraps them in sprites. Load tries the cache before the
 * disk and stores only textures that were read successfully, so a failed load is tried afresh next
 * time. LoadSprite goes through Load, so sprites of one cached picture share its texture.
 */
#include "engine/graphics/pictures.h"

#include <map>

#include "engine/base/static_registry.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {
constexpr const char* kPictureExtension = ".png";

std::map<std::string, std::shared_ptr<Texture2D>>& Cache() {
  static std::map<std::string, std::shared_ptr<Texture2D>> cache;
  static const bool registered = StaticRegistry::Register("engine.Pictures", [] { cache.clear(); });
  (void)registered;
  return cache;
}
}  // namespace

Result<std::shared_ptr<Texture2D>> Pictures::Load(const std::string& resourcePath) {
  using Loaded = Result<std::shared_ptr<Texture2D>>;
  if (Status valid = Resources::ValidatePath(resourcePath); !valid) return Loaded::Fail(valid.error());
  // Keyed by file, so a change of the assets folder never serves a picture from the old one.
  const std::string file = Resources::FilePath(resourcePath, kPictureExtension);
  auto& cache = Cache();
  if (auto it = cache.find(file); it != cache.end()) return it->second;
  // Comes after the cache lookup, so a cached picture is still served if its file has since gone.
  if (!Resources::Exists(resourcePath, kPictureExtension)) return Loaded::Fail(file + ": no such picture");
  auto loaded = Texture2D::LoadPNG(file);
  if (!loaded) return loaded;
  loaded.value()->name = resourcePath;
  cache[file] = loaded.value();
  return loaded;
}

Result<std::shared_ptr<Sprite>> Pictures::LoadSprite(const std::string& resourcePath, float pixelsPerUnit) {
  auto texture = Load(resourcePath);
  if (!texture) return Result<std::shared_ptr<Sprite>>::Fail(texture.error());
  const Texture2D& t = *texture.value();
  // Each call makes a new sprite spanning the full picture: 64 by 32 pixels give the rectangle 0,
  // 0, 64, 32.
  auto sprite =
      Sprite::Create(texture.value(), Rect(0, 0, static_cast<float>(t.width()), static_cast<float>(t.height())),
                     {0.5f, 0.5f}, pixelsPerUnit);
  sprite->name = resourcePath;
  return sprite;
}

bool Pictures::IsCached(const std::string& resourcePath) {
  // Builds the same key as Load, and loads nothing.
  return Cache().count(Resources::FilePath(resourcePath, kPictureExtension)) > 0;
}

void Pictures::ClearCache() { Cache().clear(); }

}  // namespace engine
