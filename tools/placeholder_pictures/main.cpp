// Writes the stand-in accessory icons under the assets folder from picture_descriptions.cpp:
//   Icons/Accessories/*.png
// (Hair, ordered looks, their small pictures and beards are baked by tools/hair_baker.)
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/graphics/texture2d.h"
#include "picture_descriptions.h"

namespace {

using Coverage = std::function<bool(float x, float y)>;

// Samples the shape at pixel centres: `color` where it covers, `background` elsewhere.
std::shared_ptr<engine::Texture2D> Draw(int size, const Coverage& covers, engine::Color color,
                                        engine::Color background) {
  auto picture = engine::Texture2D::Create(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
      picture->SetPixel(x, y, covers(u, v) ? color : background);
    }
  return picture;
}

bool Save(const std::filesystem::path& root, const std::string& resourcePath, const engine::Texture2D& picture) {
  const auto file = root / (resourcePath + ".png");
  std::filesystem::create_directories(file.parent_path());
  auto saved = picture.SavePNG(file.string());
  if (!saved) std::fprintf(stderr, "%s\n", saved.error().c_str());
  return saved.ok();
}

Coverage Disc(float radius) {
  return [radius](float x, float y) {
    const float dx = x - 0.5f, dy = y - 0.5f;
    return dx * dx + dy * dy <= radius * radius;
  };
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path root = argc > 1 ? argv[1] : BARBER_ASSETS_DIR;
  const engine::Color clear = engine::Color::clear();
  bool ok = true;

  for (const auto& icon : AccessoryIcons())
    ok &= Save(root, icon.path, *Draw(kIconSize, Disc(icon.radius), icon.color, clear));

  std::printf("%s pictures under %s\n", ok ? "wrote the" : "failed to write some", root.string().c_str());
  return ok ? 0 : 1;
}
