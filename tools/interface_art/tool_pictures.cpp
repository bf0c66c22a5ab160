// The tools' models and the stage panel's pictures. Every tool is drawn once, in design pixels of
// a tool_art::kPictureSize box with its working head at the top (tool_art.h says where), through
// a Pen that maps design pixels onto a canvas: upright and full size for the model, turned and
// shrunk for its stage icon, so a tool and its icon never drift apart.
#include "tools/interface_art/tool_pictures.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "game/scenes/tool_art.h"
#include "tools/interface_art/painter.h"

namespace {

using art::Canvas;
using art::Hex;
using art::Paint;
using art::Sdf;
using engine::Color;
using glm::vec2;

// --- palette
const Color kWhite = Color::white();
const Color kSteelLight = Hex(0xF2F5F8);
const Color kSteel = Hex(0xC9D1D9);
const Color kSteelDark = Hex(0x7F8B97);
const Color kInk = Hex(0x22262C);
const Color kCharcoal = Hex(0x3A404A);
const Color kCharcoalDark = Hex(0x1F2329);
const Color kRed = Hex(0xD64545);
const Color kGold = Hex(0xE8B64C);
const Color kGoldDark = Hex(0xB8862A);
const Color kGloss{1.0f, 1.0f, 1.0f, 0.28f};
const Color kEdge{0.0f, 0.0f, 0.0f, 0.35f};

constexpr float kDesignCentreX = tool_art::kPictureSize.x * 0.5f;

// Design pixels onto a canvas: canvas = origin + R(angle) * design * scale.
struct Frame {
  vec2 origin{0.0f};
  float scale = 1.0f;
  float angle = 0.0f;
  vec2 ToDesign(vec2 canvas) const {
    const vec2 d = (canvas - origin) / scale;
    const float c = std::cos(-angle), s = std::sin(-angle);
    return {c * d.x - s * d.y, s * d.x + c * d.y};
  }
};

class Pen {
 public:
  Pen(Canvas& canvas, Frame frame) : canvas_(canvas), frame_(frame) {}
  void Fill(const Sdf& shape, const Paint& paint) {
    const Frame f = frame_;
    canvas_.Fill([shape, f](vec2 p) { return shape(f.ToDesign(p)) * f.scale; },
                 [paint, f](vec2 p) { return paint(f.ToDesign(p)); });
  }
  void Fill(const Sdf& shape, const Color& color) { Fill(shape, art::Solid(color)); }
  // A thin dark rim under a part, so parts of one tool read apart on any hair.
  void Rimmed(const Sdf& shape, const Paint& paint, float rim = 2.0f) {
    Fill(art::Offset(shape, rim), kEdge);
    Fill(shape, paint);
  }
  void Rimmed(const Sdf& shape, const Color& color, float rim = 2.0f) { Rimmed(shape, art::Solid(color), rim); }

 private:
  Canvas& canvas_;
  Frame frame_;
};

Paint Across(float left, const Color& a, float right, const Color& b) {
  return art::Linear({left, 0}, a, {right, 0}, b);
}
Paint Down(float top, const Color& a, float bottom, const Color& b) { return art::Linear({0, top}, a, {0, bottom}, b); }

// ------------------------------------------------------------------ the tools (design pixels)

// Clippers: a steel blade with teeth along its top edge, a charcoal body with a red band and a
// gold switch. The head is the blade.
void Clippers(Pen& pen) {
  const float x = kDesignCentreX;
  const Sdf body =
      art::Union(art::Polygon({{14, 338}, {146, 338}, {132, 52}, {28, 52}}), art::Ellipse({x, 52}, {52, 30}));
  pen.Rimmed(body, Across(14, Hex(0x4C5463), 146, kCharcoalDark));
  pen.Fill(art::Intersect(body, art::Box({x, 262}, {80, 16})), Across(14, Hex(0xE25A5A), 146, Hex(0xA93535)));
  pen.Fill(art::Capsule({36, 318}, {46, 78}, 5.0f), kGloss);
  pen.Fill(art::Box({x, 196}, {11, 26}, 9), kGoldDark);
  pen.Fill(art::Box({x, 204}, {7, 12}, 5), kGold);
  pen.Fill(art::Capsule({x, 24}, {x, 2}, 8.0f), kInk);  // the cord
  pen.Rimmed(art::Box({x, 344}, {60, 11}, 3), Across(20, Hex(0x575F6C), 140, Hex(0x2A2F37)));
  const Sdf blade = art::Box({x, 371}, {62, 17}, 4);
  pen.Rimmed(blade, Across(18, kSteelLight, 142, kSteelDark));
  pen.Fill(art::Box({x, 366}, {60, 1.6f}), kSteelDark);  // between the two blades
  for (int tooth = 0; tooth < 13; ++tooth) {
    const float tx = 26.0f + static_cast<float>(tooth) * 9.0f;
    pen.Rimmed(art::Box({tx, 392}, {2.8f, 7.5f}, 1.5f), Down(398, kSteelLight, 386, kSteel), 1.0f);
  }
}

// The brush's bristles, flat and wide with a rounded top, in white shades: the dye tints them.
Sdf BristlesShape() { return art::Box({kDesignCentreX, 340}, {50, 52}, 22); }
void Bristles(Pen& pen, const Color& dye) {
  const auto tinted = [dye](const Color& shade) {
    return Color(shade.r * dye.r, shade.g * dye.g, shade.b * dye.b, shade.a);
  };
  pen.Rimmed(BristlesShape(), Across(30, tinted(kWhite), 130, tinted(Hex(0xBFC4CC))));
  for (int strand = 0; strand < 9; ++strand) {
    const float sx = 40.0f + static_cast<float>(strand) * 10.0f;
    pen.Fill(art::Intersect(BristlesShape(), art::Capsule({sx, 296}, {sx + 2.0f, 388}, 0.8f)),
             tinted(Color(0.55f, 0.57f, 0.62f, 0.55f)));
  }
}

// Brush: a steel ferrule on a long black handle with a red ring; the bristles are their own picture.
void BrushBody(Pen& pen) {
  const float x = kDesignCentreX;
  const Sdf handle =
      art::Union(art::Polygon({{36, 262}, {124, 262}, {94, 74}, {66, 74}}), art::Capsule({x, 74}, {x, 20}, 15));
  pen.Rimmed(handle, Across(36, Hex(0x4A4A55), 124, Hex(0x17171C)));
  pen.Fill(art::Intersect(handle, art::Box({x, 226}, {80, 9})), kRed);
  pen.Fill(art::Capsule({50, 250}, {72, 90}, 4.0f), kGloss);
  pen.Rimmed(art::Box({x, 276}, {55, 20}, 4), Across(25, kSteelLight, 135, kSteelDark));
  for (float y : {268.0f, 284.0f}) pen.Fill(art::Box({x, y}, {55, 1.4f}), kSteelDark);
}

// Razor: a safety razor, a wide steel head on a knurled handle.
void Razor(Pen& pen) {
  const float x = kDesignCentreX;
  const Sdf handle = art::Box({x, 182}, {16, 136}, 14);
  pen.Rimmed(handle, Across(64, Hex(0x9AA5B1), 96, Hex(0x3E4650)));
  for (float y = 86.0f; y < 280.0f; y += 8.0f) pen.Fill(art::Intersect(handle, art::Box({x, y}, {20, 1.2f})), kEdge);
  pen.Rimmed(art::Ellipse({x, 44}, {21, 13}), Across(59, kSteel, 101, kSteelDark));
  pen.Rimmed(art::Box({x, 328}, {13, 14}, 4), Across(67, kSteel, 93, kSteelDark));
  const Sdf head = art::Box({x, 362}, {66, 20}, 8);
  pen.Rimmed(head, Across(14, kSteelLight, 146, kSteelDark));
  pen.Fill(art::Box({x, 381}, {64, 2.5f}), kSteelLight);  // the blade's edge
  pen.Fill(art::Box({x, 343}, {64, 2.5f}), kSteelDark);
  pen.Fill(art::Box({x, 362}, {52, 4}, 2), Hex(0x5E6A76));
}

// Foam can: a white and blue can, a red cap with the nozzle on top and a puff of foam at its tip.
void FoamCan(Pen& pen) {
  const float x = kDesignCentreX;
  const Sdf can = art::Box({x, 170}, {60, 142}, 16);
  pen.Rimmed(can, Across(20, kWhite, 140, Hex(0xB9C7D6)));
  pen.Fill(art::Intersect(can, art::Box({x, 186}, {70, 56})), Across(20, Hex(0x4FA0E0), 140, Hex(0x2E6FAE)));
  pen.Fill(art::Intersect(can, art::Capsule({10, 170}, {150, 206}, 7)), kWhite);
  pen.Fill(art::Capsule({34, 296}, {38, 44}, 5), kGloss);
  pen.Rimmed(art::Ellipse({x, 312}, {58, 16}), Across(22, kSteelLight, 138, kSteelDark));
  pen.Rimmed(art::Box({x, 338}, {26, 20}, 6), Across(54, Hex(0xF06262), 106, Hex(0xB83A3A)));
  pen.Rimmed(art::Box({x, 366}, {9, 14}, 3), kCharcoal);
  for (const auto& [at, r] : {std::pair{vec2(x, 388), 11.0f}, {vec2(x - 12, 382), 8.0f}, {vec2(x + 12, 384), 9.0f}})
    pen.Rimmed(art::Circle(at, r), art::Radial(at + vec2(-3, 3), r * 1.6f, kWhite, Hex(0xD5DEE8)), 1.2f);
}

// Vacuum nozzle: a wide rubber mouth on a yellow neck, a ribbed grey hose below.
void VacuumNozzle(Pen& pen) {
  const float x = kDesignCentreX;
  const Sdf hose = art::Capsule({x, 300}, {x, 6}, 22);
  pen.Rimmed(hose, Across(58, Hex(0xA3ADB8), 102, Hex(0x5B6470)));
  for (float y = 20.0f; y < 300.0f; y += 13.0f) pen.Fill(art::Intersect(hose, art::Box({x, y}, {30, 2.2f})), kEdge);
  const Sdf neck = art::Polygon({{16, 368}, {144, 368}, {102, 296}, {58, 296}});
  pen.Rimmed(neck, Down(368, Hex(0xF2C45E), 296, Hex(0xC98F2A)));
  pen.Fill(art::Capsule({34, 362}, {64, 302}, 3.0f), kGloss);
  pen.Rimmed(art::Box({x, 380}, {68, 14}, 6), Across(12, Hex(0x4A4F57), 148, kCharcoalDark));
  pen.Fill(art::Box({x, 386}, {60, 3}, 1.5f), kInk);  // the mouth
}

// Extension comb: a row of pink teeth on a spine with a long tail.
void ExtensionComb(Pen& pen) {
  const float x = kDesignCentreX;
  pen.Rimmed(art::Polygon({{73, 330}, {87, 330}, {82, 34}, {78, 34}}), Across(73, Hex(0xFF8DB0), 87, Hex(0xD9487A)));
  pen.Rimmed(art::Circle({x, 32}, 5), Hex(0xD9487A));
  for (int tooth = 0; tooth < 13; ++tooth) {
    const float tx = 26.0f + static_cast<float>(tooth) * 9.0f;
    pen.Rimmed(art::Box({tx, 370}, {3.0f, 24}, 2.5f), Down(394, Hex(0xFF9CBB), 346, Hex(0xE85C88)), 1.0f);
  }
  pen.Rimmed(art::Box({x, 340}, {62, 12}, 6), Across(18, Hex(0xFF7AA2), 142, Hex(0xD9487A)));
  pen.Fill(art::Capsule({26, 344}, {134, 344}, 1.6f), kGloss);
}

// ------------------------------------------------------------------ pictures

using DrawTool = std::function<void(Pen&)>;

std::shared_ptr<engine::Texture2D> Model(const DrawTool& draw, const std::string& name) {
  Canvas canvas(static_cast<int>(tool_art::kPictureSize.x), static_cast<int>(tool_art::kPictureSize.y));
  Pen pen(canvas, {});
  draw(pen);
  return canvas.ToTexture(name);
}

// --- the stage panel

constexpr int kIcon = 128;
constexpr float kIconTilt = -0.6f;  // radians: the tool leans right, head up
constexpr float kIconScale = 0.29f;

std::shared_ptr<engine::Texture2D> Icon(const DrawTool& draw, const std::string& name) {
  Canvas canvas(kIcon, kIcon);
  const vec2 centre(kIcon * 0.5f, kIcon * 0.5f);
  Frame frame{{}, kIconScale, kIconTilt};
  // The design box's centre onto the canvas centre.
  const vec2 middle = tool_art::kPictureSize * 0.5f * kIconScale;
  const float c = std::cos(kIconTilt), s = std::sin(kIconTilt);
  frame.origin = centre - vec2(c * middle.x - s * middle.y, s * middle.x + c * middle.y);
  Pen pen(canvas, frame);
  draw(pen);
  return canvas.ToTexture(name);
}

std::shared_ptr<engine::Texture2D> Tray() {
  Canvas c(600, 170);
  c.Shadow(art::Box({300, 90}, {286, 70}, 70), {0, -6}, 10, Color(0, 0, 0, 0.25f));
  c.Fill(art::Box({300, 88}, {290, 74}, 74), Down(162, kWhite, 14, Hex(0xE3E7EC)));
  c.Fill(art::Outline(art::Box({300, 88}, {282, 66}, 66), 3), Color(1, 1, 1, 0.8f));
  return c.ToTexture("StageTray");
}

std::shared_ptr<engine::Texture2D> Disc(const Paint& paint, float radius, const std::string& name) {
  Canvas c(kIcon, kIcon);
  const vec2 centre(kIcon * 0.5f, kIcon * 0.5f);
  c.Shadow(art::Circle(centre, radius), {0, -3}, 5, Color(0, 0, 0, 0.22f));
  c.Fill(art::Circle(centre, radius), paint);
  return c.ToTexture(name);
}

std::shared_ptr<engine::Texture2D> Ring() {
  Canvas c(kIcon, kIcon);
  c.Fill(art::Outline(art::Circle({kIcon * 0.5f, kIcon * 0.5f}, 58), 6), kWhite);
  return c.ToTexture("StageOutline");
}

std::shared_ptr<engine::Texture2D> DoneBadge() {
  Canvas c(kIcon, kIcon);
  const vec2 at(98, 30);
  c.Shadow(art::Circle(at, 24), {0, -2}, 4, Color(0, 0, 0, 0.3f));
  c.Fill(art::Circle(at, 24), art::Radial(at + vec2(-6, 6), 34, Hex(0x74D36A), Hex(0x3E9E45)));
  c.Fill(art::Outline(art::Circle(at, 24), 3), kWhite);
  c.Fill(art::Union(art::Capsule(at + vec2(-11, 1), at + vec2(-3, -8), 3.6f),
                    art::Capsule(at + vec2(-3, -8), at + vec2(12, 9), 3.6f)),
         kWhite);
  return c.ToTexture("StageDone");
}

void BrushWithDye(Pen& pen) {
  BrushBody(pen);
  Bristles(pen, Hex(0xB04AA0));
}

void RazorWithFoam(Pen& pen) {
  Razor(pen);
  for (const auto& [at, r] : {std::pair{vec2(40, 392), 16.0f}, {vec2(66, 398), 13.0f}, {vec2(118, 392), 15.0f}})
    pen.Rimmed(art::Circle(at, r), art::Radial(at + vec2(-4, 4), r * 1.6f, kWhite, Hex(0xD5DEE8)), 1.5f);
}

// A blob of lather: soft puffs of foam heaped together, lit from the upper left, with a few faint
// bubbles. Blobs are laid about a blob's half width apart, so they run together into one lather.
std::shared_ptr<engine::Texture2D> FoamBlob() {
  constexpr int kSize = 64;
  Canvas c(kSize, kSize);
  struct Puff {
    vec2 at;
    float radius;
  };
  const Puff puffs[] = {{{33, 30}, 16}, {{20, 36}, 11}, {{45, 37}, 11}, {{24, 20}, 10},
                        {{42, 20}, 11}, {{33, 45}, 10}, {{14, 25}, 7},  {{51, 27}, 7}};
  Sdf heap = art::Circle(puffs[0].at, puffs[0].radius);
  for (const Puff& puff : puffs) heap = art::Union(heap, art::Circle(puff.at, puff.radius));
  c.Shadow(heap, {1, -2}, 3, Color(0.30f, 0.36f, 0.44f, 0.22f));
  for (const Puff& puff : puffs)
    c.Fill(art::Circle(puff.at, puff.radius),
           art::Radial(puff.at + vec2(-0.45f, 0.5f) * puff.radius, puff.radius * 1.8f, kWhite, Hex(0xE1E8F0)));
  const vec2 bubbles[] = {{26, 31}, {39, 27}, {34, 41}};
  for (const vec2& at : bubbles) {
    c.Fill(art::Outline(art::Circle(at, 2.4f), 0.8f), Color(0.66f, 0.74f, 0.84f, 0.4f));
    c.Fill(art::Circle(at + vec2(-0.8f, 0.8f), 0.7f), kWhite);
  }
  return c.ToTexture("Foam");
}

// A drop of dye on a round palette cup: painted in light greys so that the dye it is tinted with
// keeps a lit top and a shaded rim.
std::shared_ptr<engine::Texture2D> Swatch() {
  Canvas c(kIcon, kIcon);
  const vec2 centre(kIcon * 0.5f, kIcon * 0.5f);
  c.Shadow(art::Circle(centre, 50), {0, -4}, 6, Color(0, 0, 0, 0.28f));
  c.Fill(art::Circle(centre, 50), art::Radial(centre + vec2(-14, 16), 78, kWhite, Hex(0x9AA1AA)));
  c.Fill(art::Outline(art::Circle(centre, 50), 2.5f), Color(0, 0, 0, 0.18f));
  c.Fill(art::Circle(centre + vec2(-17, 19), 11), Color(1, 1, 1, 0.55f));
  c.Fill(art::Circle(centre + vec2(-4, 28), 4.5f), Color(1, 1, 1, 0.45f));
  return c.ToTexture("DyeSwatch");
}

// The mark around the chosen swatch: a white ring with a dark rim, and a tick below it.
std::shared_ptr<engine::Texture2D> SwatchMark() {
  Canvas c(kIcon, kIcon);
  const vec2 centre(kIcon * 0.5f, kIcon * 0.5f);
  c.Fill(art::Outline(art::Circle(centre, 59), 5.5f), Color(0.12f, 0.14f, 0.18f, 0.55f));
  c.Fill(art::Outline(art::Circle(centre, 59), 3.5f), kWhite);
  const vec2 at(kIcon * 0.5f, 14);
  c.Fill(art::Circle(at, 12), art::Radial(at + vec2(-3, 3), 18, Hex(0x74D36A), Hex(0x3E9E45)));
  c.Fill(art::Outline(art::Circle(at, 12), 2), kWhite);
  c.Fill(art::Union(art::Capsule(at + vec2(-6, 0.5f), at + vec2(-1.5f, -4), 2.0f),
                    art::Capsule(at + vec2(-1.5f, -4), at + vec2(6.5f, 5), 2.0f)),
         kWhite);
  return c.ToTexture("DyeMark");
}

}  // namespace

std::vector<ArtPicture> PaintToolArt() {
  return {
      {tool_art::kClippers.path, Model(Clippers, "Clippers")},
      {tool_art::kBrush.path, Model(BrushBody, "Brush")},
      {tool_art::kBrushTip.path, Model([](Pen& pen) { Bristles(pen, kWhite); }, "BrushTip")},
      {tool_art::kRazor.path, Model(Razor, "Razor")},
      {tool_art::kFoamCan.path, Model(FoamCan, "FoamCan")},
      {tool_art::kVacuumNozzle.path, Model(VacuumNozzle, "VacuumNozzle")},
      {tool_art::kExtensionComb.path, Model(ExtensionComb, "ExtensionComb")},
      {tool_art::kFoam, FoamBlob()},
      {tool_art::kSwatch, Swatch()},
      {tool_art::kSwatchMark, SwatchMark()},
      {tool_art::kPanelTray, Tray()},
      {tool_art::kSlot, Disc(art::Solid(kWhite), 56, "StageSlot")},
      {tool_art::kSlotActive,
       Disc(art::Radial({kIcon * 0.45f, kIcon * 0.58f}, 70, Hex(0xFFE58A), Hex(0xF5A623)), 60, "StageSlotActive")},
      {tool_art::kSlotOutline, Ring()},
      {tool_art::kStageDone, DoneBadge()},
      {tool_art::kHaircutIcon, Icon(Clippers, "HaircutIcon")},
      {tool_art::kHairColorIcon, Icon(BrushWithDye, "HairColorIcon")},
      {tool_art::kShaveIcon, Icon(RazorWithFoam, "ShaveIcon")},
      {tool_art::kVacuumIcon, Icon(VacuumNozzle, "VacuumIcon")},
      {tool_art::kHairExtensionIcon, Icon(ExtensionComb, "HairExtensionIcon")},
  };
}
