// The collection's items. Masks and accessories are painted once per item into a frame: what the
// customer wears is the item alone in the head frame of the hair pictures (256 x 256 over the hair
// rectangle, tools/hair_baker/head_frame.h), and the slot icon is the same item on a plain face,
// zoomed on the head. Blankets are cloth patterns: the cape's picture (with the paper strip round
// the neck the plain cape has) and a swatch for the slot.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "tools/interface_art/painter.h"
#include "tools/meta_art/meta_art.h"

namespace {

using art::Canvas;
using art::Hex;
using art::Mix;
using engine::Color;
using glm::vec2;

// Builds the pictures of masks, accessories and blankets as a list of paths and textures. A worn
// item is one function that places shapes through a Frame, so AddWornItems can run it twice: on an
// empty canvas in the worn frame, then over Face in the zoomed icon frame. Blankets are functions
// from a pixel to a colour, which CapeCloth and Swatch call with their own cell sizes. Shapes are
// laid in paint order, later ones covering earlier ones, and a plain function of the point can
// serve as a shape when it is negative inside.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kWornSize = 256;
constexpr int kIconSize = 128;
const Color kInk = Hex(0x2B3440);
const Color kWhite = Color::white();
const Color kShadow{0.0f, 0.0f, 0.0f, 0.25f};

// Head-frame points ((0, 0) the lower left of the hair square, 1 its side) to canvas pixels.
struct Frame {
  vec2 origin{0.0f};
  float scale = 1.0f;
  // A position goes through P, which adds the origin; a radius or an offset between two points
  // goes through L, which must not.
  vec2 P(float x, float y) const { return origin + vec2(x, y) * scale; }
  float L(float length) const { return length * scale; }
};
Frame WornFrame() { return {{0.0f, 0.0f}, static_cast<float>(kWornSize)}; }
// The head (chin 0.14, crown items up to about 0.93) fills the icon.
Frame IconFrame() {
  // Frame point (0.5, 0.54) lands on the icon's middle: the scale is 128 * 1.3 = 166.4 and the
  // origin about (-19.2, -25.9). The picture then covers roughly 0.115 to 0.885 across and 0.155
  // to 0.925 upwards.
  constexpr float kZoom = 1.3f;
  const float scale = kIconSize * kZoom;
  return {vec2(kIconSize * 0.5f) - vec2(0.5f, 0.54f) * scale, scale};
}

// Where the face is, as the hair baker's head frame has it.
constexpr vec2 kHeadCentre{0.50f, 0.47f};
constexpr vec2 kHeadRadii{0.25f, 0.33f};
// Cucumbers, the holes in the clay and hero masks, the sleep mask's lids and the lenses all sit on
// these points, so moving an eye moves them together with the face's own eyes.
constexpr vec2 kEyeLeft{0.41f, 0.48f}, kEyeRight{0.59f, 0.48f};
constexpr vec2 kNose{0.50f, 0.395f};
constexpr vec2 kMouth{0.50f, 0.305f};

using ItemPainter = std::function<void(Canvas&, const Frame&)>;

// The plain face under an icon's item.
void Face(Canvas& c, const Frame& f) {
  const Color skin = Hex(0xF2C9A0), skinDark = Hex(0xD9A77C);
  c.Fill(art::Ellipse(f.P(kHeadCentre.x, 0.06f), vec2(f.L(0.3f), f.L(0.12f))), Hex(0x3E8ED0));  // shoulders
  // Ears go down before the head, which then covers their inner part; only what lies beyond the
  // head's side stays visible.
  for (float side : {-1.0f, 1.0f})
    c.Fill(art::Ellipse(f.P(0.5f + side * 0.245f, 0.46f), vec2(f.L(0.04f), f.L(0.06f))), skinDark);
  c.Fill(art::Ellipse(f.P(kHeadCentre.x, kHeadCentre.y), f.L(1.0f) * kHeadRadii),
         art::Radial(f.P(0.42f, 0.58f), f.L(0.45f), skin, skinDark));
  // The lambda is a half-plane: negative above 0.62, so the intersection keeps only the ellipse's
  // upper part.
  c.Fill(art::Intersect(art::Ellipse(f.P(0.5f, 0.55f), vec2(f.L(0.26f), f.L(0.27f))),
                        [&](vec2 p) { return f.P(0, 0.62f).y - p.y; }),
         Hex(0x6B4226));  // hair on top
  for (const vec2 eye : {kEyeLeft, kEyeRight}) c.Fill(art::Circle(f.P(eye.x, eye.y), f.L(0.018f)), kInk);
  // Here the sign is turned round to keep what is below 0.325. The ring's centre is at 0.345 and
  // its radius 0.06, so a smile remains between about 0.285 and 0.325.
  c.Fill(art::Intersect(art::Outline(art::Circle(f.P(kMouth.x, kMouth.y + 0.04f), f.L(0.06f)), f.L(0.008f)),
                        [&](vec2 p) { return p.y - f.P(0, kMouth.y + 0.02f).y; }),
         Hex(0x9E4A3A));
}

// --- masks (in front of the face, under the hair)

void Cucumbers(Canvas& c, const Frame& f) {
  for (const vec2 eye : {kEyeLeft, kEyeRight}) {
    const vec2 at = f.P(eye.x, eye.y);
    c.Shadow(art::Circle(at, f.L(0.068f)), {0, -f.L(0.006f)}, f.L(0.01f), kShadow);
    c.Fill(art::Circle(at, f.L(0.068f)), Hex(0x3F7D2E));
    // A slightly smaller disc leaves the darker one showing as a rind 0.01 wide.
    c.Fill(art::Circle(at, f.L(0.058f)), art::Radial(at, f.L(0.06f), Hex(0xE4F5C8), Hex(0xB5DB8C)));
    // Six seeds at 60 degree steps on a circle of 0.027, inside the 0.058 of flesh.
    for (int seed = 0; seed < 6; ++seed) {
      const float a = static_cast<float>(seed) / 6.0f * 2.0f * kPi;
      c.Fill(art::Ellipse(at + vec2(std::cos(a), std::sin(a)) * f.L(0.027f), vec2(f.L(0.007f), f.L(0.004f))),
             Hex(0xF6FBEA));
    }
  }
}

void Clay(Canvas& c, const Frame& f) {
  // The eye and mouth openings are cut from the shape itself rather than painted over, so in the
  // worn picture they stay transparent and the customer's own face shows through.
  auto face = art::Ellipse(f.P(0.5f, 0.42f), vec2(f.L(0.2f), f.L(0.24f)));
  for (const vec2 eye : {kEyeLeft, kEyeRight})
    face = art::Subtract(face, art::Ellipse(f.P(eye.x, eye.y), vec2(f.L(0.05f), f.L(0.035f))));
  face = art::Subtract(face, art::Ellipse(f.P(kMouth.x, kMouth.y), vec2(f.L(0.06f), f.L(0.028f))));
  c.Fill(face, [&](vec2 p) {
    // The product of sines lies in -1 to 1 and is brought to 0 to 1 for Mix. Dividing by a frame
    // length makes the speckles grow with the frame, so they keep their size relative to the face
    // in both pictures.
    const float speckle = 0.5f + 0.5f * std::sin(p.x * 0.9f / f.L(0.01f)) * std::sin(p.y * 1.1f / f.L(0.01f));
    return Mix(Hex(0x8FBF7A, 0.94f), Hex(0xA8D192, 0.94f), speckle);
  });
}

void Hero(Canvas& c, const Frame& f) {
  const float y = kEyeLeft.y + 0.005f;
  // A rounded bar from 0.33 to 0.67 with a pointed tip added at each side, reaching 0.25 and 0.75.
  // The eye holes come off after the unions, since a later union could fill them again.
  auto band = art::Union(art::Box(f.P(0.5f, y), vec2(f.L(0.17f), f.L(0.05f)), f.L(0.04f)),
                         art::Polygon({f.P(0.31f, y + 0.03f), f.P(0.25f, y + 0.05f), f.P(0.33f, y - 0.04f)}));
  band = art::Union(band, art::Polygon({f.P(0.69f, y + 0.03f), f.P(0.75f, y + 0.05f), f.P(0.67f, y - 0.04f)}));
  for (const vec2 eye : {kEyeLeft, kEyeRight})
    band = art::Subtract(band, art::Ellipse(f.P(eye.x, eye.y), vec2(f.L(0.035f), f.L(0.022f))));
  c.Shadow(band, {0, -f.L(0.006f)}, f.L(0.01f), kShadow);
  c.Fill(band, art::Linear(f.P(0, y + 0.05f), Hex(0x2F3A4A), f.P(0, y - 0.05f), Hex(0x151A22)));
}

void Sleep(Canvas& c, const Frame& f) {
  const float y = kEyeLeft.y;
  // Painted before the mask, which hides the strap's middle and leaves the two ends running to the
  // sides of the head.
  c.Fill(art::Box(f.P(0.5f, y + 0.01f), vec2(f.L(0.25f), f.L(0.012f))), Hex(0x7A5FA8));  // the strap
  const auto mask = art::Box(f.P(0.5f, y), vec2(f.L(0.165f), f.L(0.055f)), f.L(0.05f));
  c.Shadow(mask, {0, -f.L(0.006f)}, f.L(0.01f), kShadow);
  c.Fill(mask, art::Linear(f.P(0, y + 0.05f), Hex(0xC7B2F0), f.P(0, y - 0.05f), Hex(0x9A80D0)));
  for (const vec2 eye : {kEyeLeft, kEyeRight}) {
    const vec2 at = f.P(eye.x, eye.y - 0.005f);
    // The part of a ring below the eye point makes a closed lid: the centre is 0.02 above it and
    // the radius 0.035, so the lid hangs 0.015 below.
    c.Fill(art::Intersect(art::Outline(art::Circle(at + vec2(0, f.L(0.02f)), f.L(0.035f)), f.L(0.005f)),
                          [&](vec2 p) { return p.y - at.y; }),
           kInk);
    // Three lashes start near the lid's curve. Their lower ends use a larger factor, 0.045 against
    // 0.03, which spreads the outer two apart.
    for (float k : {-0.6f, 0.0f, 0.6f})
      c.Fill(
          art::Capsule(at + vec2(k * f.L(0.03f), -f.L(0.012f)), at + vec2(k * f.L(0.045f), -f.L(0.03f)), f.L(0.003f)),
          kInk);
  }
}

void Clown(Canvas& c, const Frame& f) {
  for (float side : {-1.0f, 1.0f})
    c.Fill(art::Circle(f.P(0.5f + side * 0.13f, 0.38f), f.L(0.04f)), Hex(0xFF6F8A, 0.55f));
  const vec2 nose = f.P(kNose.x, kNose.y + 0.005f);
  c.Shadow(art::Circle(nose, f.L(0.048f)), {0, -f.L(0.008f)}, f.L(0.01f), kShadow);
  // The gradient's centre is moved up and left to the same point as the white highlight below; the
  // two offsets have to change together.
  c.Fill(art::Circle(nose, f.L(0.048f)),
         art::Radial(nose + vec2(-f.L(0.015f), f.L(0.018f)), f.L(0.06f), Hex(0xFF6B6B), Hex(0xC81E1E)));
  c.Fill(art::Circle(nose + vec2(-f.L(0.015f), f.L(0.018f)), f.L(0.011f)), Color(1, 1, 1, 0.8f));
}

void Moustache(Canvas& c, const Frame& f) {
  const vec2 at = f.P(0.5f, 0.352f);
  const Color brown = Hex(0x4A2C17);
  // The two halves reach 0.01 past the middle each (0.055 - 0.045), so they join without a gap.
  auto shape = art::Union(art::Ellipse(at + vec2(-f.L(0.045f), 0), vec2(f.L(0.055f), f.L(0.022f))),
                          art::Ellipse(at + vec2(f.L(0.045f), 0), vec2(f.L(0.055f), f.L(0.022f))));
  // The curled tips join the same shape, so a single shadow and a single fill cover the whole
  // moustache and no part casts a shadow on another.
  for (float side : {-1.0f, 1.0f})
    shape =
        art::Union(shape, art::Outline(art::Circle(at + vec2(side * f.L(0.1f), f.L(0.018f)), f.L(0.02f)), f.L(0.007f)));
  c.Shadow(shape, {0, -f.L(0.005f)}, f.L(0.008f), kShadow);
  c.Fill(shape, brown);
}

// --- accessories (in front of the hair)

void Cap(Canvas& c, const Frame& f) {
  const Color red = Hex(0xD64545), redDark = Hex(0x9E2F2F);
  // Only the ellipse above 0.69 is kept. The brim, painted later from 0.65 to 0.72, covers that
  // straight cut.
  const auto dome = art::Intersect(art::Ellipse(f.P(0.5f, 0.70f), vec2(f.L(0.265f), f.L(0.19f))),
                                   [&](vec2 p) { return f.P(0, 0.69f).y - p.y; });
  c.Shadow(dome, {0, -f.L(0.01f)}, f.L(0.012f), kShadow);
  c.Fill(dome, art::Linear(f.P(0, 0.89f), Hex(0xE86464), f.P(0, 0.69f), red));
  c.Fill(art::Capsule(f.P(0.5f, 0.7f), f.P(0.5f, 0.88f), f.L(0.006f)), redDark);
  c.Fill(art::Ellipse(f.P(0.5f, 0.685f), vec2(f.L(0.3f), f.L(0.035f))), redDark);
  c.Fill(art::Circle(f.P(0.5f, 0.888f), f.L(0.018f)), redDark);
  c.Fill(art::Circle(f.P(0.58f, 0.77f), f.L(0.04f)), kWhite);
  c.Fill(art::Circle(f.P(0.58f, 0.77f), f.L(0.025f)), Hex(0x2F5EA8));
}

void Glasses(Canvas& c, const Frame& f) {
  for (const vec2 eye : {kEyeLeft, kEyeRight}) {
    // The tint is mostly transparent so the eyes show through, and the rim is drawn after it to
    // cover its edge.
    c.Fill(art::Circle(f.P(eye.x, eye.y), f.L(0.066f)), Color(0.7f, 0.88f, 1.0f, 0.35f));
    c.Fill(art::Outline(art::Circle(f.P(eye.x, eye.y), f.L(0.066f)), f.L(0.011f)), kInk);
  }
  // The bridge spans the gap between the lenses: their inner edges are at 0.41 + 0.066 = 0.476 and
  // 0.59 - 0.066 = 0.524.
  c.Fill(art::Capsule(f.P(0.475f, 0.492f), f.P(0.525f, 0.492f), f.L(0.009f)), kInk);
  c.Fill(art::Capsule(f.P(0.345f, 0.5f), f.P(0.255f, 0.51f), f.L(0.009f)), kInk);
  c.Fill(art::Capsule(f.P(0.655f, 0.5f), f.P(0.745f, 0.51f), f.L(0.009f)), kInk);
  c.Fill(art::Capsule(f.P(0.39f, 0.51f), f.P(0.41f, 0.525f), f.L(0.007f)), Color(1, 1, 1, 0.7f));
  c.Fill(art::Capsule(f.P(0.57f, 0.51f), f.P(0.59f, 0.525f), f.L(0.007f)), Color(1, 1, 1, 0.7f));
}

void Headphones(Canvas& c, const Frame& f) {
  const Color blue = Hex(0x2F76BD), blueLight = Hex(0x5AA6E6);
  // The upper half of a ring, cut at 0.5. The cups are painted after it and reach from 0.395 to
  // 0.545, which hides both cut ends.
  const auto band =
      art::Intersect(art::Outline(art::Ellipse(f.P(0.5f, 0.5f), vec2(f.L(0.275f), f.L(0.37f))), f.L(0.022f)),
                     [&](vec2 p) { return f.P(0, 0.5f).y - p.y; });
  c.Fill(band, kInk);
  for (float side : {-1.0f, 1.0f}) {
    const vec2 at = f.P(0.5f + side * 0.265f, 0.47f);
    c.Shadow(art::Box(at, vec2(f.L(0.04f), f.L(0.075f)), f.L(0.035f)), {0, -f.L(0.006f)}, f.L(0.01f), kShadow);
    c.Fill(art::Box(at, vec2(f.L(0.04f), f.L(0.075f)), f.L(0.035f)),
           art::Linear(at + vec2(0, f.L(0.07f)), blueLight, at - vec2(0, f.L(0.07f)), blue));
    c.Fill(art::Box(at, vec2(f.L(0.016f), f.L(0.05f)), f.L(0.015f)), Hex(0x1F5288));
  }
}

void Bow(Canvas& c, const Frame& f) {
  const vec2 at = f.P(0.66f, 0.79f);
  const Color pink = Hex(0xF06C9B), pinkDark = Hex(0xC94B7A);
  for (float side : {-1.0f, 1.0f}) {
    const auto wing =
        art::Polygon({at, at + vec2(side * f.L(0.09f), f.L(0.055f)), at + vec2(side * f.L(0.1f), -f.L(0.045f))});
    c.Shadow(wing, {0, -f.L(0.006f)}, f.L(0.01f), kShadow);
    // Offset grows the triangle by 0.01 on its outside, so the painted wing is a little larger
    // than the shape that cast the shadow.
    c.Fill(art::Offset(wing, f.L(0.01f)),
           art::Linear(at + vec2(0, f.L(0.06f)), pink, at - vec2(0, f.L(0.05f)), pinkDark));
  }
  // The knot comes after both wings because it hides the point where they meet.
  c.Fill(art::Circle(at, f.L(0.025f)), pinkDark);
  c.Fill(art::Circle(at + vec2(-f.L(0.006f), f.L(0.007f)), f.L(0.009f)), Hex(0xFFB3CC));
}

void Crown(Canvas& c, const Frame& f) {
  const Color gold = Hex(0xE8B64C), goldDark = Hex(0xB8862A);
  std::vector<vec2> outline{f.P(0.35f, 0.76f), f.P(0.65f, 0.76f)};
  constexpr int kPoints = 5;
  // The outline starts along the base from left to right, so the points must follow from right to
  // left or its edges would cross. For i = 4 it adds the point at x = 0.65 and the valley at
  // 0.6125; i = 0 adds only the point at 0.35, and the polygon closes down to the base.
  for (int i = kPoints - 1; i >= 0; --i) {
    const float x = 0.35f + 0.3f * static_cast<float>(i) / (kPoints - 1);
    outline.push_back(f.P(x, 0.93f));
    // 0.0375 is half the spacing of five points, 0.3 / 4 = 0.075. The balls on the tips below use
    // 0.075 directly, so both numbers must change with kPoints.
    if (i > 0) outline.push_back(f.P(x - 0.0375f, 0.84f));
  }
  const auto crown = art::Polygon(outline);
  c.Shadow(crown, {0, -f.L(0.008f)}, f.L(0.01f), kShadow);
  c.Fill(crown, art::Linear(f.P(0, 0.93f), Hex(0xFFE08A), f.P(0, 0.76f), gold));
  c.Fill(art::Box(f.P(0.5f, 0.775f), vec2(f.L(0.155f), f.L(0.018f)), f.L(0.008f)), goldDark);
  const Color jewels[] = {Hex(0xD64545), Hex(0x3E8ED0), Hex(0x4CB050)};
  for (int i = 0; i < 3; ++i)
    c.Fill(art::Circle(f.P(0.43f + 0.07f * static_cast<float>(i), 0.8f), f.L(0.016f)), jewels[i]);
  for (int i = 0; i < kPoints; ++i)
    c.Fill(art::Circle(f.P(0.35f + 0.075f * static_cast<float>(i), 0.935f), f.L(0.012f)), Hex(0xFFF3C4));
}

void Flower(Canvas& c, const Frame& f) {
  const vec2 at = f.P(0.72f, 0.66f);
  constexpr int kPetals = 6;
  for (int i = 0; i < kPetals; ++i) {
    const float a = static_cast<float>(i) / kPetals * 2.0f * kPi;
    // Neighbouring petals are 0.038 apart with a radius of 0.03, so they overlap, and each new
    // petal's shadow falls on the one before and separates them.
    const vec2 petal = at + vec2(std::cos(a), std::sin(a)) * f.L(0.038f);
    c.Shadow(art::Circle(petal, f.L(0.03f)), {0, -f.L(0.005f)}, f.L(0.008f), kShadow);
    c.Fill(art::Circle(petal, f.L(0.03f)), art::Radial(petal, f.L(0.035f), Hex(0xFFFFFF), Hex(0xF5B8D0)));
  }
  // Painted after the petals to cover the gap they leave round the centre.
  c.Fill(art::Circle(at, f.L(0.024f)), art::Radial(at, f.L(0.03f), Hex(0xFFE066), Hex(0xE8A020)));
  c.Fill(art::Ellipse(at + vec2(-f.L(0.06f), -f.L(0.05f)), vec2(f.L(0.03f), f.L(0.012f))), Hex(0x4CB050));
}

// --- blankets: cloth patterns over a picture's pixels

using Pattern = std::function<Color(vec2 pixel, float cell)>;
// Unlike fmod this keeps repeating the same way below zero: -0.25 gives 0.75.
float Fract(float v) { return v - std::floor(v); }

Color Stripes(vec2 p, float cell) { return Fract(p.x / cell) < 0.5f ? Hex(0xD64545) : Hex(0xF7F3EA); }
Color Dots(vec2 p, float cell) {
  // Position inside the cell, measured from its centre. Each row moves half a cell along: in row 1
  // the dots sit at x = 36 rather than 18 for a cell of 36, and row 2 lines up with row 0 again.
  const vec2 local(Fract(p.x / cell + 0.5f * std::floor(p.y / cell)) - 0.5f, Fract(p.y / cell) - 0.5f);
  return glm::length(local) < 0.22f ? Hex(0xF4F4F2) : Hex(0x2F4A7A);
}
Color Tartan(vec2 p, float cell) {
  Color c = Hex(0x2E6B3C);
  // The sett repeats every two cells. With a cell of 36 a red band is 0.22 * 72 = 15.8 pixels
  // wide.
  auto band = [&](float v, float width) { return Fract(v / (cell * 2.0f)) < width; };
  if (band(p.x, 0.22f)) c = Mix(c, Hex(0xB8322F), 0.55f);
  // Tested apart from the upright band, so where the two cross red is mixed in twice and comes out
  // stronger, as in woven cloth.
  if (band(p.y, 0.22f)) c = Mix(c, Hex(0xB8322F), 0.55f);
  // Adding one cell shifts the thin lines half a repeat, so they start at 36 where the red bands
  // start at 0. The single test keeps their crossings from being mixed twice.
  if (band(p.x + cell, 0.06f) || band(p.y + cell, 0.06f)) c = Mix(c, Hex(0xF1D36B), 0.6f);
  return c;
}
Color Stars(vec2 p, float cell) {
  // The same staggered rows as in Dots.
  const vec2 local(Fract(p.x / cell + 0.5f * std::floor(p.y / cell)) - 0.5f, Fract(p.y / cell) - 0.5f);
  const float angle = std::atan2(local.y, local.x);
  // The edge's distance swings between 0.06 and 0.26 of a cell five times per turn, which makes
  // five points, the first one towards +x.
  const float radius = 0.16f + 0.1f * std::cos(5.0f * angle);
  return glm::length(local) < radius ? Hex(0xF1C94B) : Hex(0x55307A);
}
Color Zigzag(vec2 p, float cell) {
  // A triangle wave from 0 to half a cell. It rises one pixel per pixel across, so the bands run
  // at 45 degrees; they repeat every 0.8 of a cell upwards.
  const float wave = std::fabs(Fract(p.x / cell) - 0.5f) * cell;
  return Fract((p.y + wave) / (cell * 0.8f)) < 0.38f ? Hex(0xF2C14E) : Hex(0x2C8C8A);
}
Color Royal(vec2 p, float cell) {
  const vec2 local(Fract(p.x / cell) - 0.5f, Fract(p.y / cell) - 0.5f);
  // The sum of both distances is constant along a diamond. Gold falls where it is 0.33 to 0.43, a
  // frame that closes inside its cell, and below 0.12, a small core.
  const float diamond = std::fabs(local.x) + std::fabs(local.y);
  if (std::fabs(diamond - 0.38f) < 0.05f) return Hex(0xE8B64C);
  return diamond < 0.12f ? Hex(0xE8B64C) : Hex(0x8C1C2C);
}

// The cape's picture: the cloth, soft pleats, and the paper strip at the neck (the plain cape's).
std::shared_ptr<engine::Texture2D> CapeCloth(const Pattern& pattern, const std::string& name) {
  constexpr float kCell = 36.0f;
  constexpr float kStripHeight = 0.07f;    // of the height, at the top
  constexpr float kStripHalfWidth = 0.3f;  // of the width
  Canvas c(kWornSize, kWornSize);
  c.Wash([&](vec2 p) {
    // Five pleats across the width, the brightness moving between 0.8 and 1.0.
    const float pleat = 0.9f + 0.1f * std::sin(p.x / kWornSize * 10.0f * kPi);
    const Color cloth = pattern(p, kCell);
    return Color(cloth.r * pleat, cloth.g * pleat, cloth.b * pleat, 1.0f);
  });
  const float w = static_cast<float>(kWornSize);
  // The box takes half sizes: with these fractions the strip runs from about 51 to 205 across and
  // from 238 up to the top edge at 256. It is painted after the cloth, so the pleats don't shade
  // it.
  c.Fill(art::Box({w * 0.5f, w * (1.0f - kStripHeight * 0.5f)}, {w * kStripHalfWidth, w * kStripHeight * 0.5f}),
         Hex(0xF5F5F0));
  return c.ToTexture(name);
}

std::shared_ptr<engine::Texture2D> Swatch(const Pattern& pattern, const std::string& name) {
  Canvas c(kIconSize, kIconSize);
  const vec2 centre = c.centre();
  const auto cloth = art::Box(centre, vec2(50.0f), 14.0f);
  c.Shadow(cloth, {0, -4}, 5, kShadow);
  c.Fill(cloth, [&](vec2 p) {
    const Color fabric = pattern(p, 26.0f);
    // Light falls from the upper left: 1.05 in that corner of the picture, down to 0.85 in the
    // lower right one.
    const float light = 1.05f - 0.2f * (p.x + (kIconSize - p.y)) / (2.0f * kIconSize);
    return Color(fabric.r * light, fabric.g * light, fabric.b * light, 1.0f);
  });
  c.Fill(art::Polygon({centre + vec2(50, -22), centre + vec2(50, -50), centre + vec2(22, -50)}), Color(0, 0, 0, 0.18f));
  c.Fill(art::Outline(cloth, 2.0f), Color(1, 1, 1, 0.35f));
  return c.ToTexture(name);
}

struct Item {
  std::string name;
  ItemPainter paint;
};

// Appends two pictures per item, the worn one first. A painter must take every position and size
// from the frame it is given; a fixed pixel number would fit only one of the two canvases.
void AddWornItems(std::vector<ArtPicture>& out, const std::string& kind, const std::vector<Item>& items) {
  for (const Item& item : items) {
    Canvas worn(kWornSize, kWornSize);
    item.paint(worn, WornFrame());
    out.push_back({"Meta/Worn/" + kind + "/" + item.name, worn.ToTexture(item.name)});
    Canvas icon(kIconSize, kIconSize);
    Face(icon, IconFrame());
    item.paint(icon, IconFrame());
    out.push_back({"Meta/Icons/" + kind + "/" + item.name, icon.ToTexture(item.name)});
  }
}

}  // namespace

// Names become file paths, so renaming an item writes a new PNG and leaves the old one in place.
// The six masks, six accessories and six blankets give two pictures each, 36 in all.
std::vector<ArtPicture> PaintCollectionItems() {
  std::vector<ArtPicture> out;
  AddWornItems(out, "Masks",
               {{"Cucumbers", Cucumbers},
                {"Clay", Clay},
                {"Hero", Hero},
                {"Sleep", Sleep},
                {"Clown", Clown},
                {"Moustache", Moustache}});
  AddWornItems(out, "Accessories",
               {{"Cap", Cap},
                {"Glasses", Glasses},
                {"Headphones", Headphones},
                {"Bow", Bow},
                {"Crown", Crown},
                {"Flower", Flower}});
  const std::pair<std::string, Pattern> blankets[] = {{"Stripes", Stripes}, {"Dots", Dots},     {"Tartan", Tartan},
                                                      {"Stars", Stars},     {"Zigzag", Zigzag}, {"Royal", Royal}};
  for (const auto& [name, pattern] : blankets) {
    out.push_back({"Meta/Blankets/" + name, CapeCloth(pattern, name)});
    out.push_back({"Meta/Icons/Blankets/" + name, Swatch(pattern, name)});
  }
  return out;
}
