#pragma once
// Resolving the asset references of configuration records. An empty reference is "none" and
// gives null quietly; a reference that cannot be loaded gives null and an error in the log.
#include <memory>
#include <string>

namespace engine {
class Material;
class Sprite;
class Texture2D;
}  // namespace engine

std::shared_ptr<engine::Texture2D> LoadPictureOrNull(const std::string& resourcePath);
std::shared_ptr<engine::Sprite> LoadSpriteOrNull(const std::string& resourcePath);
std::shared_ptr<engine::Material> LoadMaterialOrNull(const std::string& resourcePath);
