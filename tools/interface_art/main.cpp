// Paints the interface art (pictures.cpp) under the assets folder:
//   barber_interface_art [--check] [assets folder]
// --check writes nothing and exits non-zero when a committed picture differs from a fresh paint.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/interface_art/pictures.h"

int main(int argc, char** argv) {
  bool check = false;
  std::filesystem::path root = BARBER_ASSETS_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check")
      check = true;
    else
      root = arg;
  }
  const auto pictures = PaintInterfaceArt();
  const auto stale = StaleArt(pictures, root.string());
  if (check) {
    for (const auto& file : stale) std::printf("stale: %s\n", file.c_str());
    return stale.empty() ? 0 : 1;
  }
  bool ok = true;
  for (const auto& art : pictures) {
    const auto file = root / (art.resourcePath + ".png");
    std::filesystem::create_directories(file.parent_path());
    if (auto saved = art.picture->SavePNG(file.string()); !saved) {
      std::fprintf(stderr, "%s\n", saved.error().c_str());
      ok = false;
    }
  }
  std::printf("%s %zu pictures under %s\n", ok ? "wrote" : "failed to write some of", pictures.size(),
              root.string().c_str());
  return ok ? 0 : 1;
}
