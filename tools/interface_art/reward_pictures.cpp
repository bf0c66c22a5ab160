/*
 * Paints the reward art: keys, chests, glow and backdrop, the parts of a prize wheel, two button
 * icons and two prize icons. PaintRewardArt calls one painter per resource path; each makes its
 * own canvas, lays shapes on it from back to front and turns it into a texture, so later fills
 * cover earlier ones. Painters share only constants and shape helpers and never read each other's
 * pictures, so entries can be added or reordered freely. Coordinates are pixels with y pointing
 * up.
 */
#include "tools/interface_art/reward_pictures.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/interface_art/painter.h"

namespace {

using art::Canvas;
using art::Hex;
using art::Mix;
using art::Sdf;
using engine::Color;
using glm::vec2;

constexpr float kPi = std::numbers::pi_v<float>;

// --- palette
const Color kGold = Hex(0xF2C14E);
// The palette here is separate from the one pictures_screens.cpp uses, although names such as
// kGoldDark occur in both; a change here recolours only the reward art.
const Color kGoldLight = Hex(0xFFE39A);
const Color kGoldDark = Hex(0xB07A1E);
const Color kWood = Hex(0x9C5B2E);
const Color kWoodLight = Hex(0xC47A3F);
const Color kWoodDark = Hex(0x5E3418);
const Color kInk = Hex(0x2B3440);
const Color kWhite = Color::white();
const Color kRed = Hex(0xD64545);
const Color kRedDark = Hex(0x9E2F2F);
const Color kShadow{0.0f, 0.0f, 0.0f, 0.3f};

// A repeatable scatter: the same points on every paint.
struct Scatter {
  // Holds the seed at first, then the last value drawn. Each painter makes its own Scatter, so one
  // picture's draws do not disturb another's.
  uint32_t state;
  // Gives a value from 0 up to but not including 1. The multiplication wraps at 32 bits, which is
  // well defined for unsigned numbers. The low 8 bits, the least random in this kind of generator,
  // are dropped, and the remaining 24 fit a float exactly, so rounding cannot produce 1. Seed 5
  // gives 1022226848 and then 0.238.
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

// Because it uses floor, the result is in 0 to 1 for negative input too: -0.25 gives 0.75, so a
// repeating pattern carries on unbroken below zero.
float Fract(float v) { return v - std::floor(v); }

// Points of a regular star: `points` tips at `outer`, notches at `inner`, the first tip up.
std::vector<vec2> StarPoints(vec2 centre, float outer, float inner, int points, float turn = 0.0f) {
  // Two corners per tip, spaced pi / points apart: 36 degrees for five tips, 45 for four. It
  // returns bare corners, which the callers pass to art::Polygon.
  std::vector<vec2> corners;
  for (int i = 0; i < points * 2; ++i) {
    const float angle = kPi * 0.5f + turn + static_cast<float>(i) * kPi / static_cast<float>(points);
    const float radius = i % 2 == 0 ? outer : inner;
    corners.push_back(centre + vec2(std::cos(angle), std::sin(angle)) * radius);
  }
  return corners;
}

// A wedge of a disc between two angles (radians, counterclockwise from +x).
Sdf Wedge(vec2 centre, float radius, float from, float to) {
  // The disc's centre comes first, then 25 points along the arc, so the polygon closes back
  // through the centre. For a wheel segment each step is under 2 degrees and the straight pieces
  // stay within 0.05 px of the true arc.
  std::vector<vec2> points{centre};
  constexpr int kSteps = 24;
  for (int i = 0; i <= kSteps; ++i) {
    const float a = from + (to - from) * static_cast<float>(i) / kSteps;
    points.push_back(centre + vec2(std::cos(a), std::sin(a)) * radius);
  }
  return art::Polygon(points);
}

// ------------------------------------------------------------------ keys

// A gold key lying from upper left (its ring) to lower right (its bit), in a `size` square.
Sdf KeyShape(float size) {
  // Laid out on a 128 unit square and scaled to `size`.
  const float s = size / 128.0f;
  const vec2 ring = vec2(38.0f, 88.0f) * s;
  const auto bow = art::Subtract(art::Circle(ring, 27.0f * s), art::Circle(ring, 12.0f * s));
  const vec2 tip = vec2(108.0f, 18.0f) * s;
  // The shaft starts about 25 units from the ring's centre. With its radius of 8 it reaches in to
  // about 17, so it joins the ring, whose outer radius is 27, without poking into the hole of
  // radius 12.
  const auto shaft = art::Capsule(ring + vec2(18.0f, -18.0f) * s, tip, 8.0f * s);
  // The bit: two teeth hanging below the shaft near its end.
  const vec2 along = glm::normalize(tip - ring);
  // `along` turned a quarter clockwise. The shaft runs down to the right, so this points down to
  // the left, the side on which the teeth hang.
  const vec2 down(along.y, -along.x);
  // Teeth are measured back from the tip: this one covers 8 to 20 units and is 20 long, the next
  // covers 28 to 38 and is 14 long. Both start on the shaft's middle line, so 8 units of each are
  // hidden in the shaft and no gap can open.
  auto teeth = art::Polygon({tip - along * 8.0f * s, tip - along * 20.0f * s,
                             tip - along * 20.0f * s + down * 20.0f * s, tip - along * 8.0f * s + down * 20.0f * s});
  teeth = art::Union(
      teeth, art::Polygon({tip - along * 28.0f * s, tip - along * 38.0f * s, tip - along * 38.0f * s + down * 14.0f * s,
                           tip - along * 28.0f * s + down * 14.0f * s}));
  return art::Union(art::Union(bow, shaft), teeth);
}

std::shared_ptr<engine::Texture2D> Key() {
  Canvas c(128, 128);
  const auto key = KeyShape(128.0f);
  c.Shadow(key, {3.0f, -4.0f}, 4.0f, kShadow);
  // The dark border is 3 px wide; KeySlot grows the shape by the same 3 px, so keep the two equal.
  c.Fill(art::Offset(key, 3.0f), kGoldDark);
  c.Fill(key, art::Linear({20, 110}, kGoldLight, {110, 10}, kGold));
  c.Fill(art::Circle({38.0f, 88.0f}, 4.0f), Color(1.0f, 1.0f, 1.0f, 0.0f));
  c.Fill(art::Capsule({30, 104}, {44, 110}, 3.0f), Color(1.0f, 1.0f, 1.0f, 0.7f));  // a glint on the ring
  return c.ToTexture("Key");
}

std::shared_ptr<engine::Texture2D> KeySlot() {
  Canvas c(128, 128);
  // The slot is Key's silhouette including its border, on a canvas of the same size, so a key
  // drawn at the slot's position fills it exactly.
  c.Fill(art::Offset(KeyShape(128.0f), 3.0f), Color(0.0f, 0.0f, 0.0f, 0.35f));
  c.Fill(art::Outline(art::Offset(KeyShape(128.0f), 3.0f), 3.0f), Color(1.0f, 1.0f, 1.0f, 0.35f));
  return c.ToTexture("KeySlot");
}

std::shared_ptr<engine::Texture2D> Bubble() {
  Canvas c(256, 256);
  const vec2 centre = c.centre();
  // Leaves 10 px clear around the bubble. The large reflection further down is a piece of an inner
  // ring cut by a box that covers only the upper left quarter, from 118 to 2 px left of the
  // centre.
  const float r = 118.0f;
  c.Fill(art::Circle(centre, r), [=](vec2 p) {
    const float t = glm::length(p - centre) / r;  // 0 at the centre, 1 at the rim
    const Color inner(0.75f, 0.92f, 1.0f, 0.10f), rim(0.55f, 0.85f, 1.0f, 0.55f);
    // Cubing keeps the middle nearly clear and gathers the colour at the edge: halfway out, t =
    // 0.5 gives 0.125, only an eighth of the way to the rim colour.
    return Mix(inner, rim, t * t * t);
  });
  c.Fill(art::Outline(art::Circle(centre, r - 2.0f), 4.0f), Color(1.0f, 1.0f, 1.0f, 0.6f));
  // The window's reflection and a small second glint.
  c.Fill(art::Intersect(art::Outline(art::Circle(centre, r - 22.0f), 16.0f),
                        art::Box(centre + vec2(-60.0f, 60.0f), vec2(58.0f, 58.0f))),
         Color(1.0f, 1.0f, 1.0f, 0.75f));
  // Placed opposite the large reflection, as if light left the bubble on the far side.
  c.Fill(art::Circle(centre + vec2(58.0f, -62.0f), 9.0f), Color(1.0f, 1.0f, 1.0f, 0.6f));
  return c.ToTexture("Bubble");
}

std::shared_ptr<engine::Texture2D> Spark() {
  Canvas c(64, 64);
  const vec2 centre = c.centre();
  c.Fill(art::Circle(centre, 20.0f), art::Radial(centre, 22.0f, Color(1.0f, 0.95f, 0.7f, 0.6f), Color(1, 1, 1, 0)));
  // Four tips with notches at a fifth of their length give thin rays. They are painted over the
  // halo, which fades outwards.
  c.Fill(art::Polygon(StarPoints(centre, 30.0f, 6.0f, 4)), art::Radial(centre, 30.0f, kWhite, kGoldLight));
  return c.ToTexture("Spark");
}

// ------------------------------------------------------------------ chests

constexpr float kChestHalfWidth = 140.0f;

// The box of a chest: wood planks, gold corners and a band, in a canvas `c` with its bottom at y.
void ChestBody(Canvas& c, float bottom, float height) {
  // Draws onto the caller's canvas, centred across it, so what the caller painted before ends up
  // behind the box and what it paints after ends up in front. Both chests pass bottom 14 and
  // height 150, so the box fills y 14 to 164 in each picture.
  const float x = c.centre().x;
  const vec2 centre(x, bottom + height * 0.5f);
  const vec2 half(kChestHalfWidth, height * 0.5f);
  c.Shadow(art::Box(centre, half, 14.0f), {0.0f, -8.0f}, 10.0f, kShadow);
  c.Fill(art::Box(centre, half, 14.0f), kWoodDark);
  // Inset by 6 px, which leaves the dark box showing as an edge.
  c.Fill(art::Box(centre, half - vec2(6.0f), 10.0f), [=](vec2 p) {
    // Planks are 34 px high and the first 8 percent of each, about 2.7 px, is the dark seam. The
    // seam at the very bottom falls within the 6 px inset and is not seen.
    const bool seam = Fract((p.y - bottom) / 34.0f) < 0.08f;
    return seam ? kWoodDark : Mix(kWoodLight, kWood, (p.y - bottom) / height);
  });
  // One gold strip on each side, 28 px wide and 8 px in from the box's edge.
  for (float side : {-1.0f, 1.0f})
    c.Fill(art::Box({x + side * (kChestHalfWidth - 22.0f), centre.y}, {14.0f, half.y}, 4.0f),
           art::Linear({0, bottom}, kGoldDark, {0, bottom + height}, kGold));
}

std::shared_ptr<engine::Texture2D> ChestClosed() {
  // The lid is painted after the box and overlaps its top, which ends at y = 164. It is also 6 px
  // wider on each side, so it overhangs.
  Canvas c(320, 280);
  const float x = c.centre().x;
  ChestBody(c, 14.0f, 150.0f);
  // The lid: a rounded top over the box, with its own band.
  const auto lid = art::Union(art::Box({x, 190.0f}, {kChestHalfWidth + 6.0f, 32.0f}, 8.0f),
                              art::Ellipse({x, 214.0f}, {kChestHalfWidth + 6.0f, 52.0f}));
  // Cuts the lid off at y = 258, while the ellipse alone would rise to 266; this flattens the
  // crown a little. The sides are not touched, since the cutting box is wider than the lid.
  const auto lidShape = art::Intersect(lid, art::Box({x, 208.0f}, {kChestHalfWidth + 10.0f, 50.0f}));
  c.Fill(lidShape, kWoodDark);
  c.Fill(art::Offset(lidShape, -6.0f), art::Linear({0, 250}, kWoodLight, {0, 160}, kWood));
  // Covers y 156 to 176, hiding the joint between lid and box.
  c.Fill(art::Box({x, 166.0f}, {kChestHalfWidth + 8.0f, 10.0f}, 4.0f),
         art::Linear({0, 156}, kGoldDark, {0, 176}, kGold));
  // The strips continue those on the box at the same x. Intersecting them with the lid makes them
  // end along its curve.
  for (float side : {-1.0f, 1.0f})
    c.Fill(art::Intersect(lidShape, art::Box({x + side * (kChestHalfWidth - 22.0f), 210.0f}, {14.0f, 60.0f})),
           kGoldDark);
  // The lock plate with its keyhole.
  c.Fill(art::Box({x, 150.0f}, {28.0f, 34.0f}, 8.0f), art::Linear({0, 184}, kGoldLight, {0, 116}, kGoldDark));
  // A round hole with a slot below; the two overlap between y 149 and 152, so they read as one
  // opening.
  c.Fill(art::Union(art::Circle({x, 156.0f}, 7.0f), art::Box({x, 142.0f}, {3.5f, 10.0f})), kInk);
  return c.ToTexture("ChestClosed");
}

std::shared_ptr<engine::Texture2D> ChestOpen() {
  // Painted strictly from back to front: lid, light, coins, then the box. The canvas is 20 px
  // taller than the closed chest's to make room for the raised lid, and the box keeps its place
  // above the bottom edge.
  Canvas c(320, 300);
  const float x = c.centre().x;
  // The lid thrown back, seen from inside, behind the box.
  const auto lid =
      art::Polygon({{x - 150.0f, 170.0f}, {x + 150.0f, 170.0f}, {x + 132.0f, 268.0f}, {x - 132.0f, 268.0f}});
  // The lid narrows from 300 px at the hinge to 264 at the top, which makes it appear to lean
  // away.
  c.Fill(art::Offset(lid, 4.0f), kWoodDark);
  c.Fill(lid, art::Linear({0, 268}, Hex(0x7A4524), {0, 170}, Hex(0x4A2A12)));
  c.Fill(art::Box({x, 262.0f}, {134.0f, 8.0f}, 3.0f), kGold);
  // Light from the treasure inside.
  c.Fill(art::Ellipse({x, 170.0f}, {150.0f, 90.0f}),
         art::Radial({x, 170.0f}, 150.0f, Color(1.0f, 0.95f, 0.6f, 0.9f), Color(1.0f, 0.85f, 0.3f, 0.0f)));
  // Coins heaped in the box's mouth.
  Scatter scatter{5u};
  // Later coins cover earlier ones. Every coin draws from the same sequence, so an extra draw in
  // the loop would move all the coins after it.
  for (int i = 0; i < 26; ++i) {
    // Coin centres spread over x 42 to 278 and y 158 to 180. With a half width of 15 they stay
    // between the box's sides at 20 and 300.
    const vec2 at(x - 118.0f + scatter.Next() * 236.0f, 158.0f + scatter.Next() * 22.0f);
    c.Fill(art::Ellipse(at, {15.0f, 8.0f}), kGoldDark);
    c.Fill(art::Ellipse(at + vec2(0, 2), {13.0f, 6.5f}),
           art::Linear(at - vec2(10, 0), kGold, at + vec2(10, 0), kGoldLight));
  }
  // Has to come after the coins and the light: the box covers everything below y = 164, so the
  // coins seem to lie inside it.
  ChestBody(c, 14.0f, 150.0f);
  c.Fill(art::Box({x, 166.0f}, {kChestHalfWidth + 8.0f, 8.0f}, 4.0f),
         art::Linear({0, 158}, kGoldDark, {0, 174}, kGold));
  c.Fill(art::Box({x, 140.0f}, {28.0f, 26.0f}, 8.0f), art::Linear({0, 166}, kGoldLight, {0, 114}, kGoldDark));
  return c.ToTexture("ChestOpen");
}

std::shared_ptr<engine::Texture2D> Glow() {
  Canvas c(400, 400);
  const vec2 centre = c.centre();
  constexpr int kRays = 16;
  c.Wash([=](vec2 p) {
    const vec2 d = p - centre;
    const float t = glm::length(d) / 200.0f;
    // Needed for the fade as well as the shape: (1 - t) squared grows again past t = 1, so without
    // this the corners of the canvas would light up.
    if (t >= 1.0f) return Color::clear();
    // Maps the direction from -pi..pi to 0..1, one full turn.
    const float angle = std::atan2(d.y, d.x) / (2.0f * kPi) + 0.5f;
    // Sixteen full waves per turn, one ray every 22.5 degrees. The count must be a whole number,
    // or the wave would break where the angle jumps from 1 back to 0.
    const float ray = 0.5f + 0.5f * std::cos(angle * kRays * 2.0f * kPi);
    const float fade = (1.0f - t) * (1.0f - t);
    // Between rays the light is weaker but not gone. Halfway out the fade is 0.25, so opacity is
    // 0.2 on a ray and about 0.09 between two.
    return Color(1.0f, 0.92f, 0.55f, fade * (0.35f + 0.45f * ray));
  });
  return c.ToTexture("Glow");
}

// Behind the chest room and the single chest: a vault of deep violet with a glow in the middle.
std::shared_ptr<engine::Texture2D> TreasureBackdrop() {
  Canvas c(720, 960);
  const vec2 centre(360.0f, 520.0f);
  c.Wash([=](vec2 p) {
    // Distance in an ellipse taller than it is wide, to suit the canvas. The limit keeps the mix
    // from running past the dark colour: the lower left corner comes to about 1.26 and is held at
    // 1.
    const float t = std::min(1.0f, glm::length((p - centre) / vec2(420.0f, 560.0f)));
    return Mix(Hex(0x6A3FA0), Hex(0x24123F), t);
  });
  // Stone blocks, faintly.
  c.Wash([](vec2 p) {
    const float row = std::floor(p.y / 60.0f);
    // Every other row is shifted by 45, half a block, so the upright joints alternate as in
    // brickwork.
    const float x = p.x + (static_cast<int>(row) % 2 == 0 ? 0.0f : 45.0f);
    // The two limits give joints of equal thickness: 5 percent of 60 is 3 px, and 3.5 percent of
    // 90 is about 3.
    const bool joint = Fract(p.y / 60.0f) < 0.05f || Fract(x / 90.0f) < 0.035f;
    // Away from the joints the colour is fully transparent, which leaves the violet underneath as
    // it was.
    return Color(0.0f, 0.0f, 0.0f, joint ? 0.16f : 0.0f);
  });
  Scatter scatter{17u};
  // Each star takes four draws: two for its place, one for size and one for brightness. Changing
  // that number rearranges all the stars that follow.
  for (int i = 0; i < 60; ++i) {
    const vec2 at(scatter.Next() * 720.0f, scatter.Next() * 960.0f);
    const float size = 3.0f + scatter.Next() * 6.0f;
    c.Fill(art::Polygon(StarPoints(at, size * 1.6f, size * 0.35f, 4)),
           Color(1.0f, 0.9f, 0.6f, 0.35f + 0.4f * scatter.Next()));
  }
  return c.ToTexture("TreasureBackdrop");
}

// ------------------------------------------------------------------ the wheel

constexpr int kWheelSegments = 8;

std::shared_ptr<engine::Texture2D> WheelDisc() {
  Canvas c(720, 720);
  const vec2 centre = c.centre();
  // The face of radius 320 holds the segments; the remaining 36 px are the gold rim for the bulbs.
  // The disc stays 4 px inside the canvas.
  const float outer = 356.0f, rim = 36.0f, face = outer - rim;
  // One colour per segment, read by index, so the list needs at least kWheelSegments entries.
  // Every second one is cream, which keeps neighbours distinct, also where the last meets the
  // first.
  const Color segmentColours[] = {Hex(0xE85D5D), Hex(0xFFF1D6), Hex(0x4C9BE8), Hex(0xFFF1D6),
                                  Hex(0x5CC46A), Hex(0xFFF1D6), Hex(0xF2A33A), Hex(0xFFF1D6)};
  c.Shadow(art::Circle(centre, outer), {0.0f, -10.0f}, 12.0f, kShadow);
  c.Fill(art::Circle(centre, outer), art::Linear({0, 720}, kGoldLight, {0, 0}, kGoldDark));
  // Segment k is centred on k x 45 degrees counterclockwise from the top.
  const float step = 2.0f * kPi / kWheelSegments;
  for (int k = 0; k < kWheelSegments; ++k) {
    // Segment 0 is centred at 90 degrees and covers 67.5 to 112.5; segment 1 is centred at 135, to
    // its upper left.
    const float middle = kPi * 0.5f + step * static_cast<float>(k);
    const Color colour = segmentColours[k];
    // Darkens outwards: at the rim the colour goes 60 percent of the way to a tone that is itself
    // a quarter ink, so 15 percent ink in all.
    c.Fill(Wedge(centre, face, middle - step * 0.5f, middle + step * 0.5f),
           [=](vec2 p) { return Mix(colour, Mix(colour, kInk, 0.25f), glm::length(p - centre) / face * 0.6f); });
  }
  // The dividers get a pass of their own. Drawn along with the segments, half of each would be
  // covered by the next wedge.
  for (int k = 0; k < kWheelSegments; ++k) {
    const float edge = kPi * 0.5f + step * (static_cast<float>(k) + 0.5f);
    c.Fill(art::Capsule(centre, centre + vec2(std::cos(edge), std::sin(edge)) * face, 4.0f), kGoldDark);
  }
  // Covers the dividers' round ends and the segments' outer edge, giving the face a clean border.
  c.Fill(art::Outline(art::Circle(centre, face), 8.0f), kGoldDark);
  // Bulbs round the rim, one on each border and one in each segment's middle.
  for (int k = 0; k < kWheelSegments * 2; ++k) {
    // Half a segment per step, 22.5 degrees: even k falls on a segment's middle, odd k on a
    // border.
    const float a = kPi * 0.5f + step * 0.5f * static_cast<float>(k);
    // The middle of the rim, at radius 338. The rim extends 18 px to each side and a bulb only 11,
    // so bulbs stay on the gold.
    const vec2 at = centre + vec2(std::cos(a), std::sin(a)) * (outer - rim * 0.5f);
    c.Fill(art::Circle(at, 11.0f), kGoldDark);
    c.Fill(art::Circle(at, 8.0f), art::Radial(at + vec2(-2, 2), 9.0f, kWhite, Hex(0xFFE08A)));
  }
  return c.ToTexture("WheelDisc");
}

std::shared_ptr<engine::Texture2D> WheelPointer() {
  Canvas c(120, 160);
  // The tip points down to (60, 10). At the triangle's top, y = 84, the circle is about 37 px wide
  // on each side and the triangle 36, so its corners are tucked inside and the outline runs on
  // smoothly.
  const auto drop = art::Union(art::Circle({60.0f, 104.0f}, 42.0f), art::Polygon({{24, 84}, {96, 84}, {60, 10}}));
  c.Shadow(drop, {0.0f, -5.0f}, 6.0f, kShadow);
  c.Fill(art::Offset(drop, 5.0f), kGoldDark);
  c.Fill(drop, art::Linear({0, 150}, Hex(0xF07070), {0, 10}, kRedDark));
  c.Fill(art::Circle({60.0f, 104.0f}, 16.0f), art::Radial({54, 110}, 18.0f, kGoldLight, kGoldDark));
  return c.ToTexture("WheelPointer");
}

std::shared_ptr<engine::Texture2D> WheelHub() {
  Canvas c(180, 180);
  const vec2 centre = c.centre();
  c.Shadow(art::Circle(centre, 80.0f), {0.0f, -5.0f}, 6.0f, kShadow);
  c.Fill(art::Circle(centre, 80.0f), art::Linear({0, 170}, kGoldLight, {0, 10}, kGoldDark));
  // The red disc is 16 px smaller than the gold one, which leaves a gold rim of that width.
  c.Fill(art::Circle(centre, 64.0f), art::Radial(centre + vec2(-14, 14), 70.0f, Hex(0xF07070), kRedDark));
  c.Fill(art::Polygon(StarPoints(centre, 44.0f, 18.0f, 5)), art::Linear({0, 140}, kGoldLight, {0, 40}, kGold));
  return c.ToTexture("WheelHub");
}

std::shared_ptr<engine::Texture2D> WheelStand() {
  Canvas c(420, 300);
  const auto legs = art::Polygon({{150, 290}, {270, 290}, {360, 30}, {60, 30}});
  c.Shadow(legs, {0.0f, -6.0f}, 8.0f, kShadow);
  c.Fill(legs, art::Linear({0, 290}, kWoodLight, {0, 30}, kWoodDark));
  // Painted over the legs to hide their lower edge at y = 30, so the stand appears to rest in its
  // foot.
  c.Fill(art::Box({210.0f, 30.0f}, {190.0f, 24.0f}, 12.0f), art::Linear({0, 54}, kWood, {0, 6}, kWoodDark));
  c.Fill(art::Box({210.0f, 44.0f}, {176.0f, 5.0f}, 2.5f), kGold);
  return c.ToTexture("WheelStand");
}

// ------------------------------------------------------------------ button icons (white)

std::shared_ptr<engine::Texture2D> WhiteIcon(const Sdf& shape, const std::string& name) {
  // The canvas is fixed at 96 px, so shapes passed in must be laid out for that size.
  Canvas c(96, 96);
  c.Shadow(shape, {0.0f, -3.0f}, 4.0f, kShadow);
  c.Fill(shape, kWhite);
  return c.ToTexture(name);
}

Sdf CloseShape() {
  const vec2 c(48.0f, 48.0f);
  // Two round-ended bars across the diagonals. Each arm reaches 26 + 9 = 35 px from the middle,
  // leaving 13 px around the cross for the shadow.
  return art::Union(art::Capsule(c + vec2(-26, -26), c + vec2(26, 26), 9.0f),
                    art::Capsule(c + vec2(-26, 26), c + vec2(26, -26), 9.0f));
}

Sdf SpinShape() {
  const vec2 c(48.0f, 48.0f);
  // Most of a ring, and an arrowhead at its open end.
  const auto ring = art::Subtract(art::Outline(art::Circle(c, 30.0f), 12.0f), Wedge(c, 48.0f, -0.2f, 0.9f));
  // The angle at which the gap ends. It must equal the wedge's last argument, or the head would
  // come away from the ring.
  const float a = 0.9f;
  const vec2 end = c + vec2(std::cos(a), std::sin(a)) * 30.0f;
  const vec2 along(-std::sin(a), std::cos(a));
  const vec2 out(std::cos(a), std::sin(a));
  // The base lies right on the cut, 18 px to either side of the ring's line, and the point goes 20
  // px against `along`, which is counterclockwise. The arrow therefore points clockwise, into the
  // gap.
  return art::Union(ring, art::Polygon({end + out * 18.0f, end - out * 18.0f, end - along * 20.0f}));
}

// ------------------------------------------------------------------ prize icons

constexpr int kPrizeIcon = 160;

// A coin lying flat, its height squeezed to 55 percent of its width. The dark copy 0.18 r lower is
// its edge: about 6 px at r = 34.
void Coin(Canvas& c, vec2 at, float r) {
  c.Fill(art::Ellipse(at - vec2(0.0f, r * 0.18f), {r, r * 0.55f}), kGoldDark);
  c.Fill(art::Ellipse(at, {r, r * 0.55f}), art::Linear(at - vec2(r, 0), kGold, at + vec2(r, 0), kGoldLight));
  c.Fill(art::Outline(art::Ellipse(at, {r * 0.7f, r * 0.38f}), 3.0f), kGoldDark);
}

std::shared_ptr<engine::Texture2D> Coins() {
  Canvas c(kPrizeIcon, kPrizeIcon);
  c.Shadow(art::Ellipse({80, 34}, {64, 16}), {0.0f, -3.0f}, 8.0f, kShadow);
  // Built from the bottom up, 12 px per coin, so each coin covers the back of the one below. The
  // left pile's centres go from y 36 to 84, the right one's from 32 to 56.
  for (int level = 0; level < 5; ++level) Coin(c, {62.0f, 36.0f + level * 12.0f}, 34.0f);
  for (int level = 0; level < 3; ++level) Coin(c, {108.0f, 32.0f + level * 12.0f}, 30.0f);
  // One standing coin in front.
  const vec2 at(84.0f, 58.0f);
  // Painted after both piles, and as a full circle rather than an ellipse, so it seems to stand
  // upright before them.
  c.Fill(art::Circle(at, 30.0f), kGoldDark);
  c.Fill(art::Circle(at, 26.0f), art::Linear(at + vec2(-20, 20), kGoldLight, at + vec2(20, -20), kGold));
  c.Fill(art::Outline(art::Circle(at, 17.0f), 4.0f), kGoldDark);
  c.Fill(art::Polygon(StarPoints(at, 11.0f, 5.0f, 5)), kGoldDark);
  return c.ToTexture("Coins");
}

std::shared_ptr<engine::Texture2D> CoinBag() {
  Canvas c(kPrizeIcon, kPrizeIcon);
  const auto bag =
      art::Union(art::Ellipse({80, 62}, {58, 52}), art::Polygon({{58, 110}, {102, 110}, {92, 80}, {68, 80}}));
  c.Shadow(bag, {3.0f, -5.0f}, 6.0f, kShadow);
  // The dark edge follows the bag and its neck only; the flared cloth above the tie is added later
  // without one.
  c.Fill(art::Offset(bag, 4.0f), Hex(0x6B4A2A));
  c.Fill(bag, art::Radial({64, 80}, 90.0f, Hex(0xD9A866), Hex(0x9C6B36)));
  // The tie covers y 101 to 115, over the neck's top edge at 110. The cloth begins at 116 and
  // widens from 36 to 56 px, so the bag looks pinched by the tie.
  c.Fill(art::Box({80, 108}, {26, 7}, 3), kRed);
  c.Fill(art::Polygon({{62, 116}, {98, 116}, {108, 140}, {52, 140}}), Hex(0xC28E55));
  const vec2 coin(80.0f, 58.0f);
  c.Fill(art::Circle(coin, 24.0f), kGoldDark);
  c.Fill(art::Circle(coin, 20.0f), art::Linear(coin + vec2(-16, 16), kGoldLight, coin + vec2(16, -16), kGold));
  c.Fill(art::Polygon(StarPoints(coin, 12.0f, 5.0f, 5)), kGoldDark);
  return c.ToTexture("CoinBag");
}

}  // namespace

// Needs no other pictures and paints everything anew on each call; the returned list shares
// ownership of the textures. The path is what tells pictures apart: the key here and the one in
// PaintScreenArt both name their texture "Key" but have different paths.
std::vector<ArtPicture> PaintRewardArt() {
  return {
      {"Interface/Rewards/Key", Key()},
      {"Interface/Rewards/KeySlot", KeySlot()},
      {"Interface/Rewards/Bubble", Bubble()},
      {"Interface/Rewards/Spark", Spark()},
      {"Interface/Rewards/ChestClosed", ChestClosed()},
      {"Interface/Rewards/ChestOpen", ChestOpen()},
      {"Interface/Rewards/Glow", Glow()},
      {"Interface/Rewards/TreasureBackdrop", TreasureBackdrop()},
      {"Interface/Rewards/WheelDisc", WheelDisc()},
      {"Interface/Rewards/WheelPointer", WheelPointer()},
      {"Interface/Rewards/WheelHub", WheelHub()},
      {"Interface/Rewards/WheelStand", WheelStand()},
      {"Interface/Icons/Close", WhiteIcon(CloseShape(), "Close")},
      {"Interface/Icons/Spin", WhiteIcon(SpinShape(), "Spin")},
      {"Icons/Prizes/Coins", Coins()},
      {"Icons/Prizes/CoinBag", CoinBag()},
  };
}
