// The hair baker: bakes every hair style described under tools/hair_styles/ into assets/
// (pictures, hair materials, the numbers wired into the level and bonus assets).
//
//   barber_hair_baker [--check] [--styles DIR] [--assets DIR] [--preview FILE.png]
//
// --check writes nothing and exits 1 when a committed file is stale (the test does the same).
// --preview also writes a contact sheet of every look over a plain head.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/hair_baker/bake.h"
#include "tools/hair_baker/preview.h"
#include "tools/hair_baker/small_pictures.h"

namespace {

void PrintNumbers(const BakedContent& content) {
  std::printf("%-16s %-9s %6s %8s %12s\n", "look", "kind", "hair", "changed", "numOfPixels");
  for (const LookNumbers& n : content.numbers)
    std::printf("%-16s %-9s %6d %8d %12d\n", n.look.c_str(), n.kind == StyleKind::Extension ? "extension" : "haircut",
                n.hairPixels, n.changedPixels, n.numOfPixels);
}

int Usage() {
  std::fprintf(stderr, "usage: barber_hair_baker [--check] [--styles DIR] [--assets DIR] [--preview FILE.png]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string styles = BARBER_HAIR_STYLES_DIR, assets = BARBER_ASSETS_DIR, preview;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--check") == 0)
      check = true;
    else if (std::strcmp(argv[i], "--styles") == 0 && i + 1 < argc)
      styles = argv[++i];
    else if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc)
      assets = argv[++i];
    else if (std::strcmp(argv[i], "--preview") == 0 && i + 1 < argc)
      preview = argv[++i];
    else
      return Usage();
  }

  auto descriptions = ReadStyleDescriptions(styles);
  if (!descriptions) {
    std::fprintf(stderr, "%s\n", descriptions.error().c_str());
    return 1;
  }
  auto content = Bake(descriptions.value(), assets);
  if (!content) {
    std::fprintf(stderr, "%s\n", content.error().c_str());
    return 1;
  }
  PrintNumbers(content.value());
  if (!preview.empty()) {
    if (auto saved = ContactSheet(content.value())->SavePNG(preview); !saved) {
      std::fprintf(stderr, "%s\n", saved.error().c_str());
      return 1;
    }
  }

  if (check) {
    const auto stale = StaleContent(content.value(), assets);
    for (const std::string& file : stale) std::fprintf(stderr, "stale: %s\n", file.c_str());
    std::printf("%s\n", stale.empty() ? "the committed hair content is up to date" : "run barber_hair_baker to rebake");
    return stale.empty() ? 0 : 1;
  }
  if (auto written = WriteContent(content.value(), assets); !written) {
    std::fprintf(stderr, "%s\n", written.error().c_str());
    return 1;
  }
  std::printf("baked %zu pictures and %zu asset files under %s\n", content->pictures.size(), content->texts.size(),
              assets.c_str());
  return 0;
}
