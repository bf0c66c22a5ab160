/*
 * Each scene picture is painted back to front on its own Canvas and turned into a texture, then
 * paired with a resource path that has no extension. PaintSceneArt gathers these and hands the
 * list to PaintScreenArt, whose pictures are appended; PaintInterfaceArt then adds the tool and
 * reward pictures. StaleArt compares such a list with the PNG files under an assets folder. The
 * painters share colours and layout constants but no changing state: random-looking details come
 * from a Scatter that each painter seeds itself.
 */
#include "tools/interface_art/pictures.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>

#include "tools/interface_art/painter.h"
#include "tools/interface_art/palette.h"
#include "tools/interface_art/reward_pictures.h"
#include "tools/interface_art/tool_pictures.h"

namespace {

using art::Canvas;
using art::Hex;
using art::Mix;
using engine::Color;
using glm::vec2;

constexpr float kPi = std::numbers::pi_v<float>;

using namespace art::palette;

// A repeatable scatter: the same points on every bake.
struct Scatter {
  // The starting value is the seed, and changing it, or adding or removing a Next call, shifts all
  // later points of that picture.
  uint32_t state;
  float Next() {
    // Unsigned arithmetic wraps at 32 bits by definition, so the overflow is part of the sequence.
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result is at least 0
    // and below 1.
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

float Fract(float v) { return v - std::floor(v); }

// ------------------------------------------------------------------ backgrounds

constexpr int kBackgroundWidth = 720;  // 3:4, wide enough for screens up to that aspect
constexpr int kBackgroundHeight = 960;
// Top of the wall panelling, and also the lowest height at which BonusBackground scatters
// confetti, so moving it changes both kinds of background.
constexpr float kRailY = 330.0f;
// Top of the tiled floor and bottom of the panelling; Floor and Wainscot must agree on it to meet
// without a gap.
constexpr float kFloorY = 70.0f;

void Floor(Canvas& c) {
  constexpr float kTile = 48.0f;
  c.Fill(art::Box({c.centre().x, kFloorY * 0.5f}, {c.size().x * 0.5f, kFloorY * 0.5f}), [](vec2 p) {
    // Column plus row decides the colour. The point (100, 10) is in column 2, row 0, an even sum
    // and so light; (100, 50) is in row 1 and so dark. With 48 pixel tiles under a 70 pixel floor,
    // the upper row is cut to 22 pixels.
    const bool dark = (static_cast<int>(std::floor(p.x / kTile)) + static_cast<int>(std::floor(p.y / kTile))) % 2 != 0;
    return dark ? Hex(0x33363B) : Hex(0xE9E6E0);
  });
}

void BarberPole(Canvas& c, float x) {
  constexpr float kBottom = 560.0f, kTop = 860.0f, kHalfWidth = 22.0f, kStripe = 70.0f;
  const vec2 centre(x, (kBottom + kTop) * 0.5f);
  c.Shadow(art::Box(centre, {kHalfWidth, (kTop - kBottom) * 0.5f}, kHalfWidth), {6.0f, -6.0f}, 8.0f, kShadow);
  c.Fill(art::Box(centre, {kHalfWidth, (kTop - kBottom) * 0.5f}, 6.0f), [=](vec2 p) {
    const float across = (p.x - x) / kHalfWidth;  // -1..1
    // Adding the sideways offset to the height slants the stripes: moving 10 pixels right has the
    // same effect as moving 14 up, so they fall towards the right. Each repeat is 70 pixels tall.
    const float band = Fract((p.y + (p.x - x) * 1.4f) / kStripe);
    // Red and blue each take about a third of the repeat and the two white bands share the rest,
    // roughly 23, 12, 23 and 12 pixels in height.
    const Color stripe = band < 0.33f ? kPoleRed : band < 0.5f ? kWhite : band < 0.83f ? kPoleBlue : kWhite;
    // Squaring makes both sides darken alike: no ink in the middle, 35 percent at either edge.
    return Mix(stripe, kInk, 0.35f * across * across);  // rounded shading
  });
  // The caps come after the pole because they cover its cut ends.
  for (float capY : {kBottom, kTop})
    c.Fill(art::Box({x, capY}, {kHalfWidth + 8.0f, 12.0f}, 8.0f),
           art::Linear({x, capY - 12.0f}, kGoldDark, {x, capY + 12.0f}, kGold));
  // The gradient's centre sits up and left of the ball's own centre, which reads as light from
  // that side.
  c.Fill(art::Circle({x, kTop + 26.0f}, 14.0f), art::Radial({x - 4.0f, kTop + 30.0f}, 16.0f, kGold, kGoldDark));
}

void Wallpaper(Canvas& c, Color base, Color stripe) {
  constexpr float kStripeWidth = 36.0f;
  // The opaque wash replaces the whole canvas, so it has to be the first layer. A pair of stripes
  // is 72 pixels wide, which fits ten times into the 720 pixel background.
  c.Wash([=](vec2 p) { return Fract(p.x / (2.0f * kStripeWidth)) < 0.5f ? base : stripe; });
}

void Wainscot(Canvas& c) {
  c.Fill(art::Box({c.centre().x, (kFloorY + kRailY) * 0.5f}, {c.size().x * 0.5f, (kRailY - kFloorY) * 0.5f}), kTeal);
  constexpr float kPanelWidth = 150.0f, kGap = 30.0f;
  // The first centre works out at 75, so that panel begins at the left border. Steps of 180 put
  // the others at 255, 435 and 615; the last one ends at 690, leaving one gap at the right.
  for (float x = kGap * 0.5f + kPanelWidth * 0.5f - 15.0f; x < c.size().x; x += kPanelWidth + kGap) {
    const vec2 centre(x, (kFloorY + kRailY) * 0.5f);
    // Taking 36 off the half height leaves the panel between y 106 and 294, clear of the skirting
    // below and the rail above.
    const vec2 half(kPanelWidth * 0.5f, (kRailY - kFloorY) * 0.5f - 36.0f);
    c.Fill(art::Box(centre, half, 10.0f), kTealDark);
    c.Fill(art::Outline(art::Box(centre, half, 10.0f), 4.0f), Hex(0x5A9A98));
  }
  // The rail spans y 328 to 352 and is painted after the teal, whose upper edge at 330 it hides.
  // Its gradient uses the same two heights, so they need to move together.
  c.Fill(art::Box({c.centre().x, kRailY + 10.0f}, {c.size().x * 0.5f, 12.0f}),
         art::Linear({0.0f, kRailY - 2.0f}, kWoodDark, {0.0f, kRailY + 22.0f}, kWoodLight));
  c.Fill(art::Box({c.centre().x, kFloorY + 8.0f}, {c.size().x * 0.5f, 8.0f}), kWoodDark);
}

void CrownMoulding(Canvas& c) {
  const float top = c.size().y;
  c.Fill(art::Box({c.centre().x, top - 20.0f}, {c.size().x * 0.5f, 20.0f}),
         art::Linear({0.0f, top - 40.0f}, kWoodDark, {0.0f, top}, kWood));
}

void Vignette(Canvas& c, float strength) {
  const vec2 centre = c.centre();
  // The length of the centre point is half the diagonal, so t reaches 1 just at the corners. On a
  // 720 by 960 canvas that is 600 pixels; 300 pixels out, t squared is 0.25 and a quarter of
  // `strength` applies.
  const float radius = glm::length(centre);
  c.Wash([=](vec2 p) {
    const float t = glm::length(p - centre) / radius;
    return Color(0.0f, 0.0f, 0.0f, strength * t * t);
  });
}

std::shared_ptr<engine::Texture2D> RegularBackground(bool withSign);

// Rays from behind the customer's head, alternating two colours, with confetti or sparkles.
std::shared_ptr<engine::Texture2D> BonusBackground(Color rayA, Color rayB, Color glow, bool sparkles,
                                                   const std::string& name) {
  Canvas c(kBackgroundWidth, kBackgroundHeight);
  const vec2 centre(c.centre().x, 620.0f);
  constexpr int kRays = 24;
  c.Wash([=](vec2 p) {
    // atan2 is brought from -pi..pi to 0..1, which kRays then cuts into 24 wedges of 15 degrees.
    // The ray count must stay even, or two wedges of the same colour would meet where the angle
    // wraps.
    const float angle = std::atan2(p.y - centre.y, p.x - centre.x) / (2.0f * kPi) + 0.5f;
    const Color ray = static_cast<int>(std::floor(angle * kRays)) % 2 == 0 ? rayA : rayB;
    // The glow fades into the rays over 260 pixels; beyond that Mix clamps and the ray colour is
    // plain.
    return Mix(glow, ray, glm::length(p - centre) / 260.0f);
  });
  Vignette(c, 0.35f);
  Scatter scatter{sparkles ? 7u : 3u};
  const Color confetti[] = {Hex(0xFFFFFF), Hex(0xFFE066), Hex(0x6EC6FF), Hex(0xFF7AA2)};
  for (int i = 0; i < 70; ++i) {
    const vec2 at(scatter.Next() * c.size().x, kRailY + scatter.Next() * (c.size().y - kRailY));
    const float size = 5.0f + scatter.Next() * 7.0f;
    // Next stays below 1, so the product stays below 4 and the index fits the four colours.
    const Color colour = confetti[static_cast<int>(scatter.Next() * 4.0f) % 4];
    if (sparkles) {
      // Four-pointed sparkles.
      const auto star = art::Union(art::Box(at, {size * 0.25f, size * 1.4f}, size * 0.25f),
                                   art::Box(at, {size * 1.4f, size * 0.25f}, size * 0.25f));
      c.Fill(star, Color(1.0f, 1.0f, 1.0f, 0.85f));
    } else {
      // Half a turn is enough to reach every slant, since a rectangle looks the same after 180
      // degrees.
      c.Fill(art::Rotate(art::Box(at, {size, size * 0.45f}, 2.0f), at, scatter.Next() * kPi), colour);
    }
  }
  // The floor goes on last, over any confetti hanging below its edge and after the vignette, so
  // here it keeps its full brightness. RegularBackground darkens its floor along with the rest.
  Floor(c);
  return c.ToTexture(name);
}

std::shared_ptr<engine::Texture2D> RegularBackground(bool withSign) {
  Canvas c(kBackgroundWidth, kBackgroundHeight);
  // The layers run from the wall outwards: the wash would erase anything painted before it, and
  // the poles must cover the moulding and wallpaper behind them.
  Wallpaper(c, kCream, kCreamStripe);
  CrownMoulding(c);
  Wainscot(c);
  Floor(c);
  BarberPole(c, 130.0f);
  BarberPole(c, 590.0f);
  if (withSign) {
    // The shop's sign hangs from two chains above the chair.
    const vec2 sign(c.centre().x, 790.0f);
    // Chains precede the sign because the lowest link, centred at y 850, must vanish behind the
    // board's upper edge at 860. Links are 18 pixels apart but 23 tall with their stroke, so they
    // overlap.
    for (float side : {-1.0f, 1.0f})
      for (float y = sign.y + 60.0f; y < c.size().y - 30.0f; y += 18.0f)
        c.Fill(art::Outline(art::Ellipse({sign.x + side * 150.0f, y}, {6.0f, 10.0f}), 3.0f), kSilverDark);
    c.Shadow(art::Box(sign, {200.0f, 70.0f}, 22.0f), {8.0f, -10.0f}, 12.0f, kShadow);
    c.Fill(art::Box(sign, {200.0f, 70.0f}, 22.0f),
           art::Linear(sign - vec2(0, 70), kWoodDark, sign + vec2(0, 70), kWood));
    c.Fill(art::Outline(art::Box(sign, {186.0f, 56.0f}, 16.0f), 5.0f), kGold);
    // Scissors and comb, crossed.
    const float tilt = 0.5f;
    c.Fill(art::Rotate(art::Box(sign, {110.0f, 14.0f}, 6.0f), sign, -tilt), kSilver);
    // The nineteen teeth reach 99 pixels to either side, within the bar's 110. Each is placed as
    // if the comb lay level and then turned about the sign's centre, not its own, which keeps it
    // attached to the bar.
    for (int tooth = -9; tooth <= 9; ++tooth) {
      const vec2 at = sign + vec2(static_cast<float>(tooth) * 11.0f, -22.0f);
      c.Fill(art::Rotate(art::Box(at, {3.0f, 14.0f}, 2.0f), sign, -tilt), kSilver);
    }
    // The opposite sign of the tilt makes this piece cross the comb, and painting it later puts it
    // in front.
    c.Fill(art::Rotate(art::Capsule(sign + vec2(-90, 0), sign + vec2(60, 0), 9.0f), sign, tilt), kSilverDark);
    c.Fill(art::Rotate(art::Outline(art::Circle(sign + vec2(84, 0), 18.0f), 9.0f), sign, tilt), kPoleRed);
  }
  Vignette(c, 0.18f);
  return c.ToTexture(withSign ? "BetweenLevels" : "Regular");
}

// ------------------------------------------------------------------ icons

std::shared_ptr<engine::Texture2D> Scissors(int size, const std::string& name) {
  Canvas c(size, size);
  // Positions are written for a 128 pixel picture and multiplied by s, so the drawing keeps its
  // proportions at other sizes.
  const float s = static_cast<float>(size) / 128.0f;
  const vec2 pivot = vec2(64.0f, 70.0f) * s;
  for (float side : {-1.0f, 1.0f}) {
    // A positive angle leans the blade left while its ring sits on the right, and the other way
    // round, so each half crosses over at the pivot.
    const float angle = side * 0.32f;
    // Blade: a long thin wedge pointing up from the pivot.
    const auto blade = art::Polygon(
        {pivot + vec2(-7, -4) * s, pivot + vec2(7, -4) * s, pivot + vec2(2.5f, 54) * s, pivot + vec2(-1.5f, 54) * s});
    // The enlarged dark blade goes down first and shows as a rim around the lighter one.
    c.Fill(art::Rotate(art::Offset(blade, 1.5f * s), pivot, angle), kSilverDark);
    // Only the shape is turned; the gradient stays upright and spans 8 units either side of the
    // pivot. The tip leaning left therefore ends up white and the one leaning right dark silver.
    c.Fill(art::Rotate(blade, pivot, angle),
           art::Linear(pivot + vec2(-8, 0) * s, kWhite, pivot + vec2(8, 0) * s, kSilverDark));
    // Handle: a ring below the pivot.
    const vec2 ring = pivot + vec2(side * 20.0f, -38.0f) * s;
    c.Fill(art::Rotate(art::Capsule(pivot, ring + vec2(-side * 4.0f, 12.0f) * s, 5.0f * s), pivot, 0.0f), kPoleRed);
    c.Fill(art::Outline(art::Ellipse(ring, vec2(15.0f, 13.0f) * s), 8.0f * s), kPoleRed);
  }
  // The pivot covers the place where blades and handles meet, so it follows both halves.
  c.Fill(art::Circle(pivot, 6.0f * s), kGold);
  c.Fill(art::Circle(pivot, 2.5f * s), kGoldDark);
  return c.ToTexture(name);
}

std::shared_ptr<engine::Texture2D> HairLock(int size, const std::string& name) {
  Canvas c(size, size);
  const float s = static_cast<float>(size) / 128.0f;
  const Color hairA = Hex(0xB8743A), hairB = Hex(0xE0A35C);
  for (int strand = 0; strand < 5; ++strand) {
    // Offsets run from -14 to 14 in steps of 7, centring the five strands on x 64.
    const float offset = (static_cast<float>(strand) - 2.0f) * 7.0f;
    vec2 previous(64.0f + offset, 104.0f);
    for (int i = 1; i <= 24; ++i) {
      const float t = static_cast<float>(i) / 24.0f;
      // From root to tip the strands draw together to 60 percent of their spread while swinging
      // through 1.3 waves, all in step. The height drops from 104 to 18.
      const vec2 point(64.0f + offset * (1.0f - 0.4f * t) + 14.0f * std::sin(t * 2.6f * kPi), 104.0f - t * 86.0f);
      // Each piece starts where the last one ended, and the round ends hide the joints. The radius
      // tapers from about 5.5 to 2.5, and the colour runs from hairA to hairB twice along a
      // strand, shifted per strand so neighbours differ.
      c.Fill(art::Capsule(previous * s, point * s, (5.5f - 3.0f * t) * s),
             Mix(hairA, hairB, Fract(t * 2.0f + strand * 0.3f)));
      previous = point;
    }
  }
  // The ribbon spans y 100 to 116 and is painted last to cover the strands' blunt starts at 104.
  c.Fill(art::Box(vec2(64.0f, 108.0f) * s, vec2(26.0f, 8.0f) * s, 6.0f * s), Hex(0xFF7AA2));
  c.Fill(art::Box(vec2(64.0f, 111.0f) * s, vec2(20.0f, 2.5f) * s, 2.0f * s), Hex(0xFFC2D4));
  return c.ToTexture(name);
}

std::shared_ptr<engine::Texture2D> Stopwatch(int size) {
  Canvas c(size, size);
  const float s = static_cast<float>(size) / 128.0f;
  const vec2 centre = vec2(64.0f, 58.0f) * s;
  // The button's lower end at y 104 is tucked under the case, whose top is at 106, so the case has
  // to be painted after it.
  c.Fill(art::Box(vec2(64.0f, 112.0f) * s, vec2(12.0f, 8.0f) * s, 3.0f * s), kPoleRed);
  c.Fill(art::Circle(centre, 48.0f * s), kPoleRed);
  c.Fill(art::Circle(centre, 39.0f * s), kWhite);
  for (int tick = 0; tick < 12; ++tick) {
    const float a = static_cast<float>(tick) / 12.0f * 2.0f * kPi;
    // Sine for x and cosine for y start the ticks at twelve o'clock and run clockwise: tick 3
    // gives (1, 0), the right-hand side.
    const vec2 dir(std::sin(a), std::cos(a));
    c.Fill(art::Capsule(centre + dir * 31.0f * s, centre + dir * 35.0f * s, 1.8f * s), kInk);
  }
  c.Fill(art::Capsule(centre, centre + vec2(14.0f, 20.0f) * s, 3.5f * s), kInk);
  c.Fill(art::Circle(centre, 5.0f * s), kInk);
  return c.ToTexture("Timer");
}

std::shared_ptr<engine::Texture2D> WhiteIcon(int size, const art::Sdf& shape, const std::string& name) {
  Canvas c(size, size);
  // The shadow's offset and softness are in plain pixels and do not grow with `size`, unlike the
  // shapes passed in.
  c.Shadow(shape, {0.0f, -3.0f}, 4.0f, kShadow);
  c.Fill(shape, kWhite);
  return c.ToTexture(name);
}

art::Sdf NextArrow(float s) {
  // The shaft runs to x 56 while the head begins at 48; the overlap keeps a seam from showing
  // between them.
  return art::Union(art::Box(vec2(34.0f, 48.0f) * s, vec2(22.0f, 10.0f) * s, 4.0f * s),
                    art::Polygon({vec2(48, 76) * s, vec2(84, 48) * s, vec2(48, 20) * s}));
}

art::Sdf Camera(float s) {
  const auto body = art::Box(vec2(48.0f, 44.0f) * s, vec2(38.0f, 26.0f) * s, 8.0f * s);
  const auto bump = art::Box(vec2(40.0f, 72.0f) * s, vec2(14.0f, 8.0f) * s, 4.0f * s);
  const auto lens = art::Outline(art::Circle(vec2(48.0f, 44.0f) * s, 14.0f * s), 5.0f * s);
  // The inner Subtract leaves the part of the disc not covered by the lens ring, and that part is
  // cut from the body. What stays is a ring from radius 11.5 to 16.5 around a see-through middle.
  return art::Subtract(art::Union(body, bump), art::Subtract(art::Circle(vec2(48.0f, 44.0f) * s, 17.0f * s), lens));
}

art::Sdf Gear(float s) {
  const vec2 centre = vec2(48.0f, 48.0f) * s;
  art::Sdf gear = art::Circle(centre, 26.0f * s);
  constexpr int kTeeth = 8;
  for (int i = 0; i < kTeeth; ++i) {
    const float turn = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kTeeth;
    // Each tooth is the top one turned about the gear's centre by a multiple of 45 degrees. It
    // starts 21 units out, inside the disc of radius 26, so no gap opens at its root. The union
    // wraps the previous shape, so every step adds to the cost of a sample.
    gear =
        art::Union(gear, art::Rotate(art::Box(vec2(48.0f, 78.0f) * s, vec2(7.0f, 9.0f) * s, 2.5f * s), centre, turn));
  }
  return art::Subtract(gear, art::Circle(centre, 11.0f * s));
}

art::Sdf Speaker(float s) {
  const auto box = art::Box(vec2(26.0f, 48.0f) * s, vec2(9.0f, 12.0f) * s, 2.0f * s);
  const auto cone = art::Polygon({vec2(32, 60) * s, vec2(54, 80) * s, vec2(54, 16) * s, vec2(32, 36) * s});
  // A mask from x 62 to 98 that trims the full circles down to the arcs on the speaker's right.
  const auto right = art::Box(vec2(80.0f, 48.0f) * s, vec2(18.0f, 40.0f) * s);
  const auto waves = art::Union(art::Outline(art::Circle(vec2(52.0f, 48.0f) * s, 16.0f * s), 3.5f * s),
                                art::Outline(art::Circle(vec2(52.0f, 48.0f) * s, 28.0f * s), 3.5f * s));
  return art::Union(art::Union(box, cone), art::Intersect(waves, right));
}

art::Sdf Vibration(float s) {
  const auto phone = art::Outline(art::Box(vec2(48.0f, 48.0f) * s, vec2(15.0f, 27.0f) * s, 6.0f * s), 3.5f * s);
  const auto button = art::Circle(vec2(48.0f, 29.0f) * s, 3.5f * s);
  art::Sdf shakes = art::Union(phone, button);
  for (const float x : {14.0f, 22.0f, 74.0f, 82.0f}) {
    // The outer bars at 14 and 82 are shorter than the inner ones at 22 and 74, so the shaking
    // seems to fade away from the phone.
    const float reach = (x < 20.0f || x > 80.0f) ? 10.0f : 16.0f;
    shakes = art::Union(shakes, art::Capsule(vec2(x, 48.0f - reach) * s, vec2(x, 48.0f + reach) * s, 3.0f * s));
  }
  return shakes;
}

// The mark over a switched-off feature's icon: a red bar with a white rim.
std::shared_ptr<engine::Texture2D> OffMark(int size, float s) {
  // `size` is in pixels and `s` is the scale of a 96 unit layout, so the caller has to pass a
  // matching pair: 96 goes with 1.
  Canvas c(size, size);
  const auto bar = art::Capsule(vec2(18, 18) * s, vec2(78, 78) * s, 6.0f * s);
  c.Shadow(bar, {0.0f, -3.0f}, 4.0f, kShadow);
  c.Fill(art::Offset(bar, 3.0f * s), kWhite);
  c.Fill(bar, Hex(0xE0463A));
  return c.ToTexture("Off");
}

art::Sdf PlayTriangle(float s) {
  // Growing the triangle by 3 units also rounds its corners, because the distance around a corner
  // is circular.
  return art::Offset(art::Polygon({vec2(32, 78) * s, vec2(78, 48) * s, vec2(32, 18) * s}), 3.0f * s);
}

// ------------------------------------------------------------------ level strip

std::shared_ptr<engine::Texture2D> Marker(int size, bool big) {
  Canvas c(size, size);
  const vec2 centre = c.centre();
  // The margin has to hold the shadow. At size 64 the radius is 26.88, and the shadow reaches 3 +
  // 2 pixels further down, to 31.88 of the 32 available.
  const float r = static_cast<float>(size) * 0.42f;
  c.Shadow(art::Circle(centre, r), {0.0f, -3.0f}, 4.0f, kShadow);
  c.Fill(art::Circle(centre, r), art::Radial(centre + vec2(-r, r) * 0.35f, r * 1.6f, kWhite, Hex(0xC9CED6)));
  c.Fill(art::Outline(art::Circle(centre, r - 1.0f), 3.0f), Hex(0x9AA3AE));
  if (big) c.Fill(art::Outline(art::Circle(centre, r * 0.62f), 5.0f), Hex(0xE1E5EA));
  return c.ToTexture(big ? "MarkerBig" : "MarkerSmall");
}

// A round badge with a tail pointing down at its marker; white so it takes its tint.
std::shared_ptr<engine::Texture2D> Pointer() {
  Canvas c(112, 128);
  const vec2 centre(56.0f, 72.0f);
  // The tail's upper edge at y 40 lies wholly inside the circle, so only its point shows. Joining
  // the two first gives them one shadow and one gradient without a seam.
  const auto badge = art::Union(art::Circle(centre, 48.0f), art::Polygon({{34, 40}, {78, 40}, {56, 6}}));
  c.Shadow(badge, {0.0f, -3.0f}, 5.0f, kShadow);
  c.Fill(badge, art::Linear({0, 120}, kWhite, {0, 10}, Hex(0xD5DAE0)));
  c.Fill(art::Circle(centre, 38.0f), Hex(0xFFFFFF, 0.9f));
  return c.ToTexture("Pointer");
}

// ------------------------------------------------------------------ buttons and banner

std::shared_ptr<engine::Texture2D> PillButton(Color top, Color bottom, Color lip, const std::string& name) {
  Canvas c(600, 180);
  const vec2 centre(300.0f, 96.0f);
  // The half height equals the corner radius of 74 used below, which turns the ends into half
  // circles; change one and the other must follow.
  const vec2 half(284.0f, 74.0f);
  c.Shadow(art::Box(centre, half, 74.0f), {0.0f, -8.0f}, 10.0f, kShadow);
  // The same pill, 8 pixels lower, remains visible only as a strip under the face painted next,
  // giving the button its thickness.
  c.Fill(art::Box(centre - vec2(0, 8), half, 74.0f), lip);
  c.Fill(art::Box(centre, half, 74.0f), art::Linear(centre + vec2(0, half.y), top, centre - vec2(0, half.y), bottom));
  c.Fill(art::Box(centre + vec2(0.0f, 36.0f), vec2(240.0f, 22.0f), 22.0f), Color(1.0f, 1.0f, 1.0f, 0.22f));
  c.Fill(art::Outline(art::Box(centre, half, 74.0f), 4.0f), Color(1.0f, 1.0f, 1.0f, 0.35f));
  return c.ToTexture(name);
}

std::shared_ptr<engine::Texture2D> Banner() {
  Canvas c(960, 240);
  const Color red = Hex(0xD64545), fold = Hex(0x9E2F2F), light = Hex(0xE86464);
  for (float side : {-1.0f, 1.0f}) {
    // The ribbon's ends, behind, with a notch; then the fold that tucks them under.
    const float x = 480.0f + side * 360.0f;
    // Multiplying by `side` mirrors the points, which also reverses their winding; Polygon accepts
    // either. The outer edge steps in from 110 to 70 for the notch, and the inner 60 pixels
    // disappear under the body.
    c.Fill(art::Polygon({{x - side * 60.0f, 60.0f},
                         {x + side * 110.0f, 60.0f},
                         {x + side * 70.0f, 110.0f},
                         {x + side * 110.0f, 160.0f},
                         {x - side * 60.0f, 160.0f}}),
           fold);
    c.Fill(art::Polygon(
               {{480.0f + side * 300.0f, 60.0f}, {480.0f + side * 360.0f, 40.0f}, {480.0f + side * 360.0f, 60.0f}}),
           Hex(0x6E1F1F));
  }
  const auto body = art::Box({480.0f, 130.0f}, {360.0f, 70.0f}, 10.0f);
  // Body and shadow follow both ends so that they lie in front of the ribbon's tails.
  c.Shadow(body, {0.0f, -8.0f}, 10.0f, kShadow);
  c.Fill(body, art::Linear({0, 200}, light, {0, 60}, red));
  c.Fill(art::Outline(art::Box({480.0f, 130.0f}, {344.0f, 54.0f}, 6.0f), 4.0f), kGold);
  return c.ToTexture("BonusBanner");
}

// The menu's header: a wooden plaque behind the title and the level strip.
std::shared_ptr<engine::Texture2D> MenuPlaque() {
  Canvas c(1000, 400);
  const vec2 centre(500.0f, 204.0f);
  const vec2 half(480.0f, 180.0f);
  c.Shadow(art::Box(centre, half, 40.0f), {0.0f, -10.0f}, 14.0f, kShadow);
  c.Fill(art::Box(centre, half, 40.0f),
         art::Linear(centre + vec2(0, half.y), Hex(0x7A5233), centre - vec2(0, half.y), Hex(0x4E3220)));
  constexpr float kGrain = 26.0f;
  c.Fill(art::Box(centre, half - vec2(6.0f), 34.0f), [](vec2 p) {
    // Half of each 26 pixel repeat is darkened by 6 percent. The sine shifts the bands by up to
    // 0.15 of a repeat, about 4 pixels, so the grain waves instead of running straight.
    return Color(0.0f, 0.0f, 0.0f, Fract(p.y / kGrain + 0.15f * std::sin(p.x / 90.0f)) < 0.5f ? 0.06f : 0.0f);
  });
  c.Fill(art::Outline(art::Box(centre, half - vec2(14.0f), 28.0f), 5.0f), kGold);
  for (float side : {-1.0f, 1.0f})
    for (float up : {-1.0f, 1.0f}) c.Fill(art::Circle(centre + vec2(side * 440.0f, up * 140.0f), 8.0f), kGoldDark);
  return c.ToTexture("MenuPlaque");
}

// ------------------------------------------------------------------ bonus scenery

std::shared_ptr<engine::Texture2D> HairHeap() {
  Canvas c(640, 200);
  const Color browns[] = {Hex(0x5C3A1F), Hex(0x7A4E2A), Hex(0x9C6B36), Hex(0xC28E55), Hex(0x3E2614)};
  c.Shadow(art::Ellipse({320.0f, 40.0f}, {290.0f, 30.0f}), {0.0f, -4.0f}, 14.0f, kShadow);
  // The box keeps only what lies above y 20, giving the mound a flat foot. This solid base lies
  // under the loose hairs, so gaps between them show brown rather than nothing.
  c.Fill(art::Intersect(art::Ellipse({320.0f, 40.0f}, {280.0f, 130.0f}), art::Box({320, 100}, {320, 80})),
         art::Linear({0, 160}, browns[2], {0, 30}, browns[0]));
  Scatter scatter{11u};
  for (int i = 0; i < 420; ++i) {
    const float x = 60.0f + scatter.Next() * 520.0f;
    // Height of the mound's ellipse at this x: 170 in the middle, about 88 at x 60. The hairs
    // start between 24 and this height, so the pile keeps its outline.
    const float ceiling = 40.0f + 130.0f * std::sqrt(std::max(0.0f, 1.0f - std::pow((x - 320.0f) / 280.0f, 2.0f)));
    const float y = 24.0f + scatter.Next() * (ceiling - 24.0f);
    // A quarter turn either way covers all slants, since a hair has no front or back.
    const float angle = (scatter.Next() - 0.5f) * kPi;
    const float length = 10.0f + scatter.Next() * 22.0f;
    const vec2 from(x, y), to = from + vec2(std::cos(angle), std::sin(angle)) * length;
    c.Fill(art::Capsule(from, to, 1.6f), browns[static_cast<int>(scatter.Next() * 5.0f) % 5]);
  }
  return c.ToTexture("HairHeap");
}

std::shared_ptr<engine::Texture2D> Bunting() {
  Canvas c(720, 160);
  const Color flags[] = {Hex(0xD64545), Hex(0xE8B64C), Hex(0x3E8ED0), Hex(0x4CB050), Hex(0xC86DD7)};
  // The string hangs from 140 at both ends to 100 in the middle. String and flags both take their
  // heights from here, which keeps the flags attached.
  auto sag = [](float x) { return 140.0f - 40.0f * std::sin(x / 720.0f * kPi); };
  for (float x = 0.0f; x < 720.0f; x += 4.0f) c.Fill(art::Capsule({x, sag(x)}, {x + 4.0f, sag(x + 4.0f)}, 2.0f), kInk);
  int index = 0;
  // Twelve flags fit, from x 30 to 690. Each is 48 pixels wide on a 60 pixel step, leaving 12
  // between neighbours, and the colours repeat after five.
  for (float x = 30.0f; x < 700.0f; x += 60.0f, ++index) {
    const vec2 left(x - 24.0f, sag(x - 24.0f)), right(x + 24.0f, sag(x + 24.0f));
    const vec2 tip(x, sag(x) - 58.0f);
    c.Shadow(art::Polygon({left, right, tip}), {3.0f, -4.0f}, 4.0f, kShadow);
    c.Fill(art::Polygon({left, right, tip}), flags[index % 5]);
  }
  return c.ToTexture("Bunting");
}

std::vector<ArtPicture> PaintSceneArt() {
  constexpr int kIcon = 128;
  constexpr int kSmallIcon = 96;
  // The small icons are laid out on a 96 unit grid, so the scale is 1 now and follows kSmallIcon
  // if that changes.
  const float smallScale = static_cast<float>(kSmallIcon) / 96.0f;
  std::vector<ArtPicture> all{
      {"Backgrounds/Regular", RegularBackground(false)},
      {"Backgrounds/BetweenLevels", RegularBackground(true)},
      {"Backgrounds/HaircutBonus", BonusBackground(Hex(0xF6A623), Hex(0xF8BE5A), Hex(0xFFE7A8), false, "HaircutBonus")},
      {"Backgrounds/HairExtensionBonus",
       BonusBackground(Hex(0xB65CC6), Hex(0xCF86DB), Hex(0xF5D6FA), true, "HairExtensionBonus")},
      {"Interface/LevelStrip/MarkerSmall", Marker(64, false)},
      {"Interface/LevelStrip/MarkerBig", Marker(96, true)},
      {"Interface/LevelStrip/Pointer", Pointer()},
      {"Interface/Icons/Scissors", Scissors(kIcon, "Scissors")},
      {"Interface/Icons/HairExtension", HairLock(kIcon, "HairExtension")},
      {"Interface/Icons/Timer", Stopwatch(kIcon)},
      {"Interface/Icons/Next", WhiteIcon(kSmallIcon, NextArrow(smallScale), "Next")},
      {"Interface/Icons/Camera", WhiteIcon(kSmallIcon, Camera(smallScale), "Camera")},
      {"Interface/Icons/Play", WhiteIcon(kSmallIcon, PlayTriangle(smallScale), "Play")},
      {"Interface/Icons/Settings", WhiteIcon(kSmallIcon, Gear(smallScale), "Settings")},
      {"Interface/Icons/Sound", WhiteIcon(kSmallIcon, Speaker(smallScale), "Sound")},
      {"Interface/Icons/Vibration", WhiteIcon(kSmallIcon, Vibration(smallScale), "Vibration")},
      {"Interface/Icons/Off", OffMark(kSmallIcon, smallScale)},
      {"Interface/Buttons/Green", PillButton(Hex(0x6CCB5F), Hex(0x3E9E45), Hex(0x2A7031), "Green")},
      {"Interface/Buttons/Orange", PillButton(Hex(0xF7B04A), Hex(0xE0801F), Hex(0xA95A12), "Orange")},
      {"Interface/Buttons/Blue", PillButton(Hex(0x5AA6E6), Hex(0x2F76BD), Hex(0x1F5288), "Blue")},
      {"Interface/BonusBanner", Banner()},
      {"Interface/MenuPlaque", MenuPlaque()},
      {"Scenery/HairHeap", HairHeap()},
      {"Scenery/Bunting", Bunting()},
  };
  // This call receives the pictures gathered so far, so it has to come after the list is filled.
  // Its results are kept in a separate vector, so growing `all` below does not disturb the loop.
  std::vector<ArtPicture> screens = PaintScreenArt(all);
  for (ArtPicture& picture : screens) all.push_back(std::move(picture));
  return all;
}

}  // namespace

std::vector<ArtPicture> PaintInterfaceArt() {
  std::vector<ArtPicture> pictures = PaintSceneArt();
  // The loop keeps the returned vector alive until it ends, so its pictures can be moved out
  // rather than copied. The order of these loops is the order of the final list.
  for (ArtPicture& tool : PaintToolArt()) pictures.push_back(std::move(tool));
  for (ArtPicture& reward : PaintRewardArt()) pictures.push_back(std::move(reward));
  return pictures;
}

std::vector<std::string> StaleArt(const std::vector<ArtPicture>& fresh, const std::string& assetsFolder) {
  std::vector<std::string> stale;
  for (const auto& art : fresh) {
    const std::filesystem::path file = std::filesystem::path(assetsFolder) / (art.resourcePath + ".png");
    // A file that does not exist becomes a failed result, so missing and unreadable pictures take
    // the same path and both count as stale.
    auto committed = std::filesystem::exists(file)
                         ? engine::Texture2D::LoadPNG(file.string())
                         : engine::Result<std::shared_ptr<engine::Texture2D>>::Fail("missing");
    // The failure test comes first because the others need a loaded picture. Sizes are compared as
    // well since equal data can have another shape: 2 by 8 and 4 by 4 hold the same number of
    // pixels.
    if (!committed || committed.value()->rawData() != art.picture->rawData() ||
        committed.value()->width() != art.picture->width() || committed.value()->height() != art.picture->height())
      stale.push_back(file.string());
  }
  // Empty means every picture in `fresh` matched. Files in the folder that have no counterpart in
  // `fresh` are not looked at.
  return stale;
}
