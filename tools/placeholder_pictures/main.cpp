// Writes the stand-in pictures under the assets folder from picture_descriptions.cpp:
//   Hair/<Style>/mainTexture.png, OrderedHair.png   hair on a transparent background
//   Hair/<Style>/Starting_32.png, Matching.png      32-pixel versions on opaque white (no hair)
//   Icons/Accessories/*.png, Beards/*.png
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

Coverage Of(const HairShape& shape) {
  return [shape](float x, float y) { return shape.Contains(x, y); };
}

Coverage Disc(float radius) {
  return [radius](float x, float y) {
    const float dx = x - 0.5f, dy = y - 0.5f;
    return dx * dx + dy * dy <= radius * radius;
  };
}

// A beard: the lower half of a disc around the chin, hollow where the mouth is.
Coverage Beard(float radius) {
  return [radius](float x, float y) {
    const float dx = x - 0.5f, dy = y - 0.6f;
    const float d2 = dx * dx + dy * dy;
    const float mouth = radius * 0.35f;
    return y < 0.6f && d2 <= radius * radius && d2 >= mouth * mouth;
  };
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path root = argc > 1 ? argv[1] : BARBER_ASSETS_DIR;
  const engine::Color clear = engine::Color::clear();
  const engine::Color white = engine::Color::white();
  bool ok = true;

  for (const auto& style : HairStyles()) {
    const std::string folder = "Hair/" + style.folder + "/";
    ok &= Save(root, folder + "mainTexture", *Draw(kHairPictureSize, Of(style.before), style.color, clear));
    ok &= Save(root, folder + "OrderedHair", *Draw(kHairPictureSize, Of(style.ordered), style.color, clear));
    ok &= Save(root, folder + "Starting_32", *Draw(kSmallPictureSize, Of(style.before), style.color, white));
    ok &= Save(root, folder + "Matching", *Draw(kSmallPictureSize, Of(style.ordered), style.color, white));
  }
  for (const auto& icon : AccessoryIcons())
    ok &= Save(root, icon.path, *Draw(kIconSize, Disc(icon.radius), icon.color, clear));
  for (const auto& beard : Beards())
    ok &= Save(root, beard.path, *Draw(kBeardSize, Beard(beard.radius), beard.color, clear));

  std::printf("%s pictures under %s\n", ok ? "wrote the" : "failed to write some", root.string().c_str());
  return ok ? 0 : 1;
}
