/*
 * Generates the model texts and icon pictures in memory and compares such sets with what is on
 * disk. Both generators walk the same Models() list and build each model afresh, so an icon comes
 * from the same description as its OBJ. Nothing is written here; StaleFiles only reads.
 */
#include "tools/shop_models/shop_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/shop_models/icons.h"
#include "tools/shop_models/models.h"
#include "tools/shop_models/palette.h"

namespace shop_models {

std::vector<TextFile> ModelFiles() {
  std::vector<TextFile> files;
  files.push_back({kModelFolder + "/" + kMaterialLibraryName, MaterialLibrary()});
  for (const ModelDescription& description : Models())
    files.push_back({kModelFolder + "/" + description.name + ".obj", Build(description).Obj(kMaterialLibraryName)});
  return files;
}

std::vector<PictureFile> IconFiles() {
  std::vector<PictureFile> icons;
  for (const ModelDescription& description : Models()) {
    if (!description.icon) continue;
    auto picture = RenderIcon(Build(description));
    // The name is set before the push because the same string also becomes the entry's
    // resourcePath.
    picture->name = kIconFolder + "/" + description.name;
    icons.push_back({picture->name, picture});
  }
  return icons;
}

std::vector<std::string> StaleFiles(const std::vector<TextFile>& texts, const std::vector<PictureFile>& pictures,
                                    const std::string& assetsFolder) {
  namespace fs = std::filesystem;
  std::vector<std::string> stale;
  for (const TextFile& file : texts) {
    // Binary mode keeps line endings as they are, so a copy with converted endings counts as
    // stale.
    std::ifstream in(fs::path(assetsFolder) / file.relativePath, std::ios::binary);
    std::stringstream committed;
    committed << in.rdbuf();
    if (!in || committed.str() != file.text) stale.push_back(file.relativePath);
  }
  for (const PictureFile& file : pictures) {
    const std::string path = (fs::path(assetsFolder) / (file.resourcePath + ".png")).string();
    auto committed = engine::Texture2D::LoadPNG(path);
    // The PNG is compared as a loaded picture, not by its file bytes. The missing case must be
    // tested first, since the later operands use value().
    if (!committed || committed.value()->width() != file.picture->width() ||
        committed.value()->height() != file.picture->height() ||
        committed.value()->rawData() != file.picture->rawData())
      stale.push_back(file.resourcePath + ".png");
  }
  return stale;
}

}  // namespace shop_models
