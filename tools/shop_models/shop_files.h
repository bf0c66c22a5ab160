#pragma once
// Everything barber_shop_models writes under assets/, made afresh in memory, and the check that
// the committed files are those.
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/texture2d.h"

namespace shop_models {

struct TextFile {
  std::string relativePath;  // under assets/, with extension
  std::string text;
};
struct PictureFile {
  std::string resourcePath;  // under assets/, without ".png"
  std::shared_ptr<engine::Texture2D> picture;
};

std::vector<TextFile> ModelFiles();    // every OBJ and the material library
std::vector<PictureFile> IconFiles();  // one icon per option
// Committed files under `assetsFolder` that are missing or differ from these.
std::vector<std::string> StaleFiles(const std::vector<TextFile>& texts, const std::vector<PictureFile>& pictures,
                                    const std::string& assetsFolder);

}  // namespace shop_models
