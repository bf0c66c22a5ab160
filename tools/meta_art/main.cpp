// Paints the barbershop's interface art and the collection's items (meta_art.h) under the assets
// folder:
//   barber_meta_art [--check] [--preview FILE.png] [assets folder]
// --check writes nothing and exits non-zero when a committed picture differs from a fresh paint;
// --preview also writes every picture side by side into one sheet.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/meta_art/meta_art.h"

namespace {

// Paints the whole set in memory first, then either lists the files that StaleArt reports or saves
// each picture under the root folder. WritePreview works from the same in-memory pictures, not
// from the saved files. Save errors go to stderr and turn the exit code to 1 without stopping the
// rest.
constexpr int kPreviewColumns = 8;
constexpr int kPreviewCell = 136;

bool WritePreview(const std::vector<ArtPicture>& pictures, const std::string& file) {
  // Rounds up, so 9 pictures get 2 rows.
  const int rows = static_cast<int>((pictures.size() + kPreviewColumns - 1) / kPreviewColumns);
  auto sheet = engine::Texture2D::Create(kPreviewColumns * kPreviewCell, rows * kPreviewCell);
  for (int y = 0; y < sheet->height(); ++y)
    for (int x = 0; x < sheet->width(); ++x) sheet->SetPixel(x, y, engine::Color32(90, 100, 110));
  for (size_t i = 0; i < pictures.size(); ++i) {
    const engine::Texture2D& picture = *pictures[i].picture;
    // Takes every step-th pixel so the longer side fits the cell: 128 gives 1, 256 gives (256 +
    // 135) / 136 = 2 and is shown at 128.
    const int step = std::max(1, (std::max(picture.width(), picture.height()) + kPreviewCell - 1) / kPreviewCell);
    const int x0 = static_cast<int>(i) % kPreviewColumns * kPreviewCell;
    // Rows are counted from the bottom, so this puts the first pictures in the top row.
    const int y0 = (rows - 1 - static_cast<int>(i) / kPreviewColumns) * kPreviewCell;
    for (int y = 0; y * step < picture.height() && y < kPreviewCell; ++y)
      for (int x = 0; x * step < picture.width() && x < kPreviewCell; ++x) {
        const engine::Color32 p = picture.GetPixel32(x * step, y * step);
        const engine::Color32 under = sheet->GetPixel32(x0 + x, y0 + y);
        // Lays the picture over the grey by its alpha, which keeps transparent worn items readable
        // on the sheet.
        const auto mix = [&](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * p.a + b * (255 - p.a)) / 255); };
        sheet->SetPixel(x0 + x, y0 + y, engine::Color32(mix(p.r, under.r), mix(p.g, under.g), mix(p.b, under.b)));
      }
  }
  sheet->Apply();
  auto saved = sheet->SavePNG(file);
  if (!saved) std::fprintf(stderr, "%s\n", saved.error().c_str());
  return static_cast<bool>(saved);
}

}  // namespace

int main(int argc, char** argv) {
  bool check = false;
  std::string preview;
  std::filesystem::path root = BARBER_ASSETS_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check")
      check = true;
    else if (arg == "--preview" && i + 1 < argc)
      preview = argv[++i];
    else
      root = arg;
  }
  const auto pictures = PaintMetaArt();
  const auto stale = StaleArt(pictures, root.string());
  // Returns before any write, so a preview asked for together with --check isn't made.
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
  // WritePreview stands first so that the sheet is still written when an earlier save failed.
  if (!preview.empty()) ok = WritePreview(pictures, preview) && ok;
  std::printf("%s %zu pictures under %s\n", ok ? "wrote" : "failed to write some of", pictures.size(),
              root.string().c_str());
  return ok ? 0 : 1;
}
