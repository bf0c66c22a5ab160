// Writes the barbershop's models (OBJ, Shop.mtl) and the options' icons under the assets folder:
//   barber_shop_models [--check] [--preview FILE.png] [assets folder]
// --check writes nothing and exits non-zero when a committed file differs from a fresh make;
// --preview also writes every model's picture side by side into one sheet.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/shop_models/icons.h"
#include "tools/shop_models/models.h"
#include "tools/shop_models/shop_files.h"

namespace {

constexpr int kPreviewColumns = 6;
constexpr int kPreviewCell = 160;

bool WritePreview(const std::string& file) {
  const auto& models = shop_models::Models();
  // Rounds up so that a part-filled last row still gets its cells: 30 models need (30 + 5) / 6 = 5
  // rows, and a 31st would need 6.
  const int rows = static_cast<int>((models.size() + kPreviewColumns - 1) / kPreviewColumns);
  auto sheet = engine::Texture2D::Create(kPreviewColumns * kPreviewCell, rows * kPreviewCell);
  for (int y = 0; y < sheet->height(); ++y)
    for (int x = 0; x < sheet->width(); ++x) sheet->SetPixel(x, y, engine::Color32(70, 80, 90));
  for (size_t i = 0; i < models.size(); ++i) {
    auto icon = shop_models::RenderIcon(shop_models::Build(models[i]), kPreviewCell);
    // The row falls as the index grows, so the first six models get the highest y and the last
    // ones start at y 0. With 5 rows, index 7 goes to column 1, row 5 - 1 - 1 = 3.
    const int column = static_cast<int>(i) % kPreviewColumns, row = rows - 1 - static_cast<int>(i) / kPreviewColumns;
    for (int y = 0; y < kPreviewCell; ++y)
      for (int x = 0; x < kPreviewCell; ++x) {
        const engine::Color32 p = icon->GetPixel32(x, y);
        // Fully transparent pixels are skipped, which leaves the sheet's background showing round
        // the model.
        if (p.a) sheet->SetPixel(column * kPreviewCell + x, row * kPreviewCell + y, p);
      }
  }
  sheet->Apply();
  auto saved = sheet->SavePNG(file);
  if (!saved) std::fprintf(stderr, "%s\n", saved.error().c_str());
  return static_cast<bool>(saved);
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  bool check = false;
  std::string preview;
  fs::path root = BARBER_ASSETS_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check") {
      check = true;
    } else if (arg == "--preview" && i + 1 < argc) {
      preview = argv[++i];
    } else {
      root = arg;
    }
  }
  const auto texts = shop_models::ModelFiles();
  const auto icons = shop_models::IconFiles();
  // Returns before the first write, so --check leaves the folder as it was and passes over a
  // requested preview too.
  if (check) {
    const auto stale = shop_models::StaleFiles(texts, icons, root.string());
    for (const auto& file : stale) std::printf("stale: %s\n", file.c_str());
    return stale.empty() ? 0 : 1;
  }
  bool ok = true;
  for (const auto& file : texts) {
    const fs::path path = root / file.relativePath;
    fs::create_directories(path.parent_path());
    // Binary mode stops Windows from turning the line ends into CRLF, so the bytes on disk are
    // those of the text.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << file.text;
  }
  for (const auto& icon : icons) {
    const fs::path path = root / (icon.resourcePath + ".png");
    fs::create_directories(path.parent_path());
    // A failed picture is reported and remembered in the exit code, and the loop goes on to the
    // rest.
    if (auto saved = icon.picture->SavePNG(path.string()); !saved) {
      std::fprintf(stderr, "%s\n", saved.error().c_str());
      ok = false;
    }
  }
  // WritePreview stands to the left of && so that it still runs after an icon has failed.
  if (!preview.empty()) ok = WritePreview(preview) && ok;
  std::printf("%s %zu models and %zu icons under %s\n", ok ? "wrote" : "failed to write some of", texts.size() - 1,
              icons.size(), root.string().c_str());
  return ok ? 0 : 1;
}
