#include "tools/hair_baker/preview.h"

#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "tools/hair_baker/head_frame.h"

namespace {

using engine::Color32;
using engine::Texture2D;

constexpr int kCell = 256;  // one picture of the sheet
constexpr int kGap = 8;
constexpr int kColumns = 3;  // grown, ordered, small picture
constexpr Color32 kBackground{214, 222, 230, 255};
constexpr Color32 kSkin{236, 196, 160, 255};
constexpr Color32 kFeature{70, 45, 40, 255};
constexpr float kEyeRadius = 0.018f;
constexpr float kMouthHalfWidth = 0.05f, kMouthHalfHeight = 0.008f;

Color32 Over(Color32 under, Color32 over) {
  const float a = over.a / 255.0f;
  auto mix = [a](uint8_t u, uint8_t o) { return static_cast<uint8_t>(u + (o - u) * a + 0.5f); };
  return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), 255};
}

bool InEllipse(glm::vec2 p, glm::vec2 centre, glm::vec2 radii) {
  const glm::vec2 q = (p - centre) / radii;
  return glm::dot(q, q) <= 1.0f;
}

// The plain head of the head frame: silhouette, neck, eyes and mouth.
Color32 HeadAt(glm::vec2 p) {
  using namespace head_frame;
  if (InEllipse(p, kLeftEye, glm::vec2(kEyeRadius)) || InEllipse(p, kRightEye, glm::vec2(kEyeRadius))) return kFeature;
  if (std::abs(p.x - kMouth.x) < kMouthHalfWidth && std::abs(p.y - kMouth.y) < kMouthHalfHeight) return kFeature;
  if (InEllipse(p, kHeadCentre, kHeadRadii)) return kSkin;
  if (std::abs(p.x - 0.5f) < kNeckHalfWidth && p.y < kNeckTop) return kSkin;
  return kBackground;
}

// Draws `picture` scaled to one cell at (left, bottom), over the plain head when asked.
void DrawCell(Texture2D& sheet, const Texture2D* picture, int left, int bottom, bool head) {
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      const glm::vec2 p{(x + 0.5f) / kCell, (y + 0.5f) / kCell};
      Color32 c = head ? HeadAt(p) : kBackground;
      if (picture)
        c = Over(c, picture->GetPixel32(static_cast<int>(p.x * picture->width()),
                                        static_cast<int>(p.y * picture->height())));
      sheet.SetPixel(left + x, bottom + y, c);
    }
}

}  // namespace

std::shared_ptr<Texture2D> ContactSheet(const BakedContent& content) {
  struct Row {
    const Texture2D* cells[kColumns];
  };
  std::vector<Row> rows;
  auto find = [&](const std::string& path) {
    const BakedPicture* p = content.FindPicture(path);
    return p ? p->picture.get() : nullptr;
  };
  for (const LookNumbers& look : content.numbers)
    rows.push_back({{find(HairPicturePath(look.look, "mainTexture")), find(HairPicturePath(look.look, "OrderedHair")),
                     find(HairPicturePath(look.look, "Starting_32"))}});
  for (const BakedPicture& picture : content.pictures)
    if (picture.resourcePath.rfind("Beards/", 0) == 0) rows.push_back({{picture.picture.get(), nullptr, nullptr}});

  const int width = kColumns * (kCell + kGap) + kGap;
  const int height = static_cast<int>(rows.size()) * (kCell + kGap) + kGap;
  auto sheet = Texture2D::Create(width, height, engine::TextureFormat::RGBA32, "contact sheet");
  sheet->Fill(Color32(255, 255, 255, 255));
  for (size_t r = 0; r < rows.size(); ++r) {
    const int bottom = height - static_cast<int>(r + 1) * (kCell + kGap);
    for (int column = 0; column < kColumns; ++column)
      if (rows[r].cells[column] || column < 2)
        DrawCell(*sheet, rows[r].cells[column], kGap + column * (kCell + kGap), bottom, column < 2);
  }
  sheet->Apply();
  return sheet;
}
