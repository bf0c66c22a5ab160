#pragma once
// PNG pictures by resource path, cached: "Hair/Bob" loads <assets>/Hair/Bob.png once and returns
// the same shared texture afterwards. Failures name the file and are not cached, so a file that
// appears later loads. The cache is cleared between tests.
#include <memory>
#include <string>

#include "engine/base/result.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"

namespace engine {

class Pictures {
 public:
  static Result<std::shared_ptr<Texture2D>> Load(const std::string& resourcePath);
  // The whole picture as a sprite (pivot at its centre), sharing the cached texture.
  static Result<std::shared_ptr<Sprite>> LoadSprite(const std::string& resourcePath,
                                                    float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit);
  static bool IsCached(const std::string& resourcePath);
  static void ClearCache();
};

}  // namespace engine
