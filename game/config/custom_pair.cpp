/*
 * Names a collection item, letting the template win over the texture.
 */
#include "game/config/custom_pair.h"

#include <filesystem>

std::string CustomPair::Name() const {
  if (Accesorie) return Accesorie.name;
  if (!Skin.empty()) return std::filesystem::path(Skin).stem().string();
  return {};
}
