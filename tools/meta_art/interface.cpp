// The barbershop's windows: panels, cards, slots and their marks, round buttons and their icons.
// Pictures are painted at the size they show on a 540 x 960 screen (half the canvas's units).
#include <cmath>
#include <numbers>

#include "tools/interface_art/painter.h"
#include "tools/meta_art/meta_art.h"

namespace {

using art::Canvas;
using art::Hex;
using art::Mix;
using engine::Color;
using glm::vec2;

constexpr float kPi = std::numbers::pi_v<float>;

// Light and dark pairs such as these serve as the top and bottom of vertical gradients. The open
// tab is filled with kCream too, so a new shade here changes the panels and the tab together.
const Color kCream = Hex(0xFBF3E4);
const Color kCreamDark = Hex(0xEADCC2);
const Color kWood = Hex(0x9C6B43);
const Color kWoodDark = Hex(0x6E4728);
const Color kGold = Hex(0xE8B64C);
const Color kGoldDark = Hex(0xB8862A);
const Color kInk = Hex(0x2B3440);
const Color kWhite = Color::white();
const Color kRed = Hex(0xE04848);
const Color kTeal = Hex(0x3E7C7B);
// Black at 28 percent. The shadows below share it except the one in Glow, which is a coloured
// halo.
const Color kShadow{0.0f, 0.0f, 0.0f, 0.28f};

// A cream panel in a wooden frame.
std::shared_ptr<engine::Texture2D> Panel(int width, int height, const std::string& name) {
  Canvas c(width, height);
  const vec2 centre = c.centre();
  // The 10 pixels kept free on each side leave room for the blurred shadow. A 500 x 700 panel gets
  // a frame of 480 x 680.
  const vec2 half = centre - vec2(10.0f);
  c.Shadow(art::Box(centre, half, 28.0f), {0.0f, -5.0f}, 8.0f, kShadow);
  c.Fill(art::Box(centre, half, 28.0f),
         art::Linear(centre + vec2(0, half.y), kWood, centre - vec2(0, half.y), kWoodDark));
  // The frame is the part of the wooden box that this smaller one leaves uncovered, 9 pixels wide.
  // The radius shrinks by the same 9, from 28 to 21, so the frame keeps its width round the
  // corners.
  c.Fill(art::Box(centre, half - vec2(9.0f), 21.0f),
         art::Linear(centre + vec2(0, half.y), kCream, centre - vec2(0, half.y), kCreamDark));
  c.Fill(art::Outline(art::Box(centre, half - vec2(14.0f), 17.0f), 2.0f), Color(0.61f, 0.42f, 0.26f, 0.45f));
  return c.ToTexture(name);
}

// An option's card: white, rounded, with a soft edge.
std::shared_ptr<engine::Texture2D> Card() {
  Canvas c(150, 200);
  // Raised by 2 because the shadow falls downwards: y grows upwards, so the card spans 10 to 194
  // of 200, with 10 pixels free below and 6 above.
  const vec2 centre = c.centre() + vec2(0, 2);
  const vec2 half(68.0f, 92.0f);
  c.Shadow(art::Box(centre, half, 16.0f), {0.0f, -4.0f}, 5.0f, kShadow);
  c.Fill(art::Box(centre, half, 16.0f),
         art::Linear(centre + vec2(0, half.y), kWhite, centre - vec2(0, half.y), Hex(0xE6ECF2)));
  c.Fill(art::Outline(art::Box(centre, half, 16.0f), 2.5f), Hex(0xC9D3DD));
  return c.ToTexture("Card");
}

// A collection slot: a sunk, rounded square.
std::shared_ptr<engine::Texture2D> Slot() {
  Canvas c(130, 130);
  const vec2 centre = c.centre();
  c.Fill(art::Box(centre, vec2(60.0f), 18.0f), Hex(0xD9C9AD));
  // Moving the inner square down by 2 makes the rim uneven, 6 pixels at the top and 2 at the
  // bottom. With the darker end of the gradient also at the top, the slot looks pressed in.
  c.Fill(art::Box(centre + vec2(0, -2), vec2(56.0f), 15.0f),
         art::Linear(centre + vec2(0, 56), Hex(0xF3EAD8), centre - vec2(0, 56), kWhite));
  return c.ToTexture("Slot");
}

// A rounded square band on the same 130 x 130 canvas as Slot, so the two line up when laid over
// each other. The box shrinks by half the width: 8 gives a half size of 56 and passes 4 to
// Outline, so a wider ring thickens inwards instead of growing past the slot's edge at 60.
std::shared_ptr<engine::Texture2D> Ring(const Color& colour, float width, const std::string& name) {
  Canvas c(130, 130);
  c.Fill(art::Outline(art::Box(c.centre(), vec2(60.0f - width * 0.5f), 18.0f), width * 0.5f), colour);
  return c.ToTexture(name);
}

std::shared_ptr<engine::Texture2D> Glow() {
  Canvas c(130, 130);
  const vec2 centre = c.centre();
  // With no offset, the shadow of the band spreads evenly to both sides and works as a yellow
  // halo. It has to come before the crisp band, which would otherwise be blurred over.
  c.Shadow(art::Outline(art::Box(centre, vec2(56.0f), 16.0f), 4.0f), {0, 0}, 6.0f, Color(1.0f, 0.85f, 0.25f, 0.9f));
  c.Fill(art::Outline(art::Box(centre, vec2(56.0f), 16.0f), 3.0f), Hex(0xFFE27A));
  return c.ToTexture("Roulette");
}

std::shared_ptr<engine::Texture2D> Dot() {
  Canvas c(40, 40);
  c.Shadow(art::Circle(c.centre(), 15.0f), {0, -2}, 3.0f, kShadow);
  c.Fill(art::Circle(c.centre(), 15.0f), kWhite);
  c.Fill(art::Circle(c.centre(), 12.0f), kRed);
  return c.ToTexture("Dot");
}

std::shared_ptr<engine::Texture2D> Lock() {
  Canvas c(64, 64);
  const Color steel = Hex(0x9AA3AE), steelDark = Hex(0x6C7580);
  // The shackle is a full rounded loop from y 26 to 54. The body, painted next, reaches up to 38
  // and hides the loop's lower part, so the order matters.
  c.Fill(art::Outline(art::Box({32, 40}, {12, 14}, 12), 4.0f), steelDark);
  c.Fill(art::Box({32, 24}, {18, 14}, 4), art::Linear({0, 38}, steel, {0, 10}, steelDark));
  c.Fill(art::Circle({32, 27}, 4.0f), kInk);
  c.Fill(art::Box({32, 20}, {1.8f, 5}, 1.5f), kInk);
  return c.ToTexture("Lock");
}

std::shared_ptr<engine::Texture2D> RoundButton(Color top, Color bottom, const std::string& name) {
  Canvas c(112, 112);
  const vec2 centre = c.centre() + vec2(0, 3);
  c.Shadow(art::Circle(centre, 50.0f), {0, -5}, 5.0f, kShadow);
  // A darker disc 4 pixels lower, painted first. The face covers all of it but a crescent at the
  // bottom, which reads as the button's thickness.
  c.Fill(art::Circle(centre - vec2(0, 4), 50.0f), Mix(bottom, Color::black(), 0.3f));
  c.Fill(art::Circle(centre, 50.0f), art::Linear(centre + vec2(0, 50), top, centre - vec2(0, 50), bottom));
  c.Fill(art::Outline(art::Circle(centre, 48.0f), 2.5f), Color(1, 1, 1, 0.4f));
  return c.ToTexture(name);
}

std::shared_ptr<engine::Texture2D> Hammer() {
  Canvas c(96, 96);
  const vec2 pivot(48, 48);
  const float tilt = -0.7f;
  // The parts are laid out upright and each is turned about the same pivot by the same tilt, which
  // keeps them joined. A new part needs the same Rotate call.
  c.Shadow(art::Rotate(art::Box({48, 36}, {6, 30}, 4), pivot, tilt), {0, -2}, 3, kShadow);
  // Only the shape is turned: the gradient still runs along the canvas's own x, from 40 to 56.
  c.Fill(art::Rotate(art::Box({48, 36}, {6, 30}, 4), pivot, tilt),
         art::Linear({40, 0}, Hex(0xC89B6A), {56, 0}, kWoodDark));
  c.Fill(art::Rotate(art::Box({48, 72}, {22, 10}, 3), pivot, tilt), Hex(0x8D99A6));
  c.Fill(art::Rotate(art::Box({48, 75}, {22, 4}, 2), pivot, tilt), Hex(0xDDE3E8));
  return c.ToTexture("Hammer");
}

// A coat hanger with a little shirt: the collection.
std::shared_ptr<engine::Texture2D> Hanger() {
  Canvas c(96, 96);
  const Color shirt = Hex(0xF06C9B);
  c.Fill(art::Outline(art::Circle({48, 78}, 6), 2.5f), kInk);
  c.Fill(art::Polygon({{48, 70}, {86, 50}, {10, 50}}), Hex(0x2B3440));
  // Smaller than the dark triangle but on the same base line, y 50, so only the two sloping arms
  // stay dark.
  c.Fill(art::Polygon({{48, 66}, {80, 50}, {16, 50}}), Hex(0xF4F0E6));
  // The outline mirrors about x 48: the two x values of a pair add up to 96, as 22 and 74 or 14
  // and 82 do. Move points in pairs to keep the shirt even.
  c.Fill(art::Polygon({{22, 50}, {74, 50}, {82, 36}, {70, 30}, {68, 12}, {28, 12}, {26, 30}, {14, 36}}), shirt);
  c.Fill(art::Polygon({{40, 50}, {56, 50}, {48, 40}}), Hex(0xFFFFFF));
  for (float y : {34.0f, 24.0f}) c.Fill(art::Circle({48, y}, 2.2f), kWhite);
  return c.ToTexture("Hanger");
}

std::shared_ptr<engine::Texture2D> Wheel() {
  Canvas c(96, 96);
  const vec2 centre(48, 46);
  const Color segments[] = {Hex(0xE04848), Hex(0xF7B04A), Hex(0x4CB050), Hex(0x3E8ED0)};
  c.Fill(art::Circle(centre, 38), kGold);
  // Eight wedges of 45 degrees reach 33 of the gold disc's 38, leaving a 5 pixel rim. The extra
  // point halfway along each arc, at 22.5 degrees for the first wedge, makes the edge rounder than
  // a single chord would.
  for (int i = 0; i < 8; ++i) {
    const float a0 = static_cast<float>(i) / 8.0f * 2.0f * kPi, a1 = a0 + 2.0f * kPi / 8.0f;
    c.Fill(art::Polygon({centre, centre + vec2(std::cos(a0), std::sin(a0)) * 33.0f,
                         centre + vec2(std::cos((a0 + a1) * 0.5f), std::sin((a0 + a1) * 0.5f)) * 33.0f,
                         centre + vec2(std::cos(a1), std::sin(a1)) * 33.0f}),
           segments[i % 4]);
  }
  c.Fill(art::Circle(centre, 7), kGold);
  // The pointer comes last because its tip, at y 76, overlaps the wheel, whose top is at 84.
  c.Fill(art::Polygon({{40, 92}, {56, 92}, {48, 76}}), kInk);
  return c.ToTexture("Wheel");
}

std::shared_ptr<engine::Texture2D> Close() {
  Canvas c(80, 80);
  const vec2 centre = c.centre();
  c.Shadow(art::Circle(centre, 34), {0, -3}, 4, kShadow);
  c.Fill(art::Circle(centre, 34),
         art::Linear(centre + vec2(0, 34), Hex(0xF06A6A), centre - vec2(0, 34), Hex(0xC03A3A)));
  c.Fill(art::Outline(art::Circle(centre, 32), 2.5f), Color(1, 1, 1, 0.5f));
  // Flipping the sign of y turns one rising stroke into a falling one, and together they make the
  // cross.
  for (float side : {-1.0f, 1.0f})
    c.Fill(art::Capsule(centre + vec2(-14, side * 14), centre + vec2(14, -side * 14), 5), kWhite);
  return c.ToTexture("Close");
}

std::shared_ptr<engine::Texture2D> Coin(int size, const std::string& name) {
  Canvas c(size, size);
  // Lengths are given for a 64 pixel coin and multiplied by s, so at 128 the radius of 27 becomes
  // 54. A length added without s would not follow the size.
  const float s = static_cast<float>(size) / 64.0f;
  const vec2 centre = c.centre();
  c.Fill(art::Circle(centre - vec2(0, 2 * s), 27 * s), kGoldDark);
  c.Fill(art::Circle(centre, 27 * s), art::Radial(centre + vec2(-8, 10) * s, 34 * s, Hex(0xFFE08A), kGold));
  c.Fill(art::Outline(art::Circle(centre, 20 * s), 2.5f * s), kGoldDark);
  c.Fill(art::Box(centre, vec2(4, 11) * s, 2 * s), kGoldDark);
  return c.ToTexture(name);
}

// A film with a play mark: a rewarded video.
std::shared_ptr<engine::Texture2D> Video() {
  Canvas c(64, 64);
  c.Fill(art::Box({32, 32}, {26, 20}, 7), kWhite);
  c.Fill(art::Box({32, 32}, {22, 16}, 5), Hex(0x2F76BD));
  // Offset grows the triangle by 1.5 pixels on every side.
  c.Fill(art::Offset(art::Polygon({{26, 42}, {42, 32}, {26, 22}}), 1.5f), kWhite);
  return c.ToTexture("Video");
}

std::shared_ptr<engine::Texture2D> Tab(bool open) {
  Canvas c(150, 76);
  const vec2 centre(75, 34);
  // An open tab has the same colour at both ends, so it is flat and matches the cream at the top
  // of a Panel. A closed one is darker and shaded.
  const Color top = open ? kCream : Hex(0xCBB892), bottom = open ? kCream : Hex(0xB09C78);
  c.Fill(art::Box(centre + vec2(0, 4), {70, 36}, 16), open ? kWood : Hex(0x8A6A4E));
  // The inner box spans y 4 to 68 inside an outer 2 to 74, so the rim is 6 pixels at the top and
  // sides but only 2 at the bottom.
  c.Fill(art::Box(centre + vec2(0, 2), {64, 32}, 13),
         art::Linear(centre + vec2(0, 34), top, centre - vec2(0, 30), bottom));
  return c.ToTexture(open ? "TabOpen" : "TabClosed");
}

// The level caption's ribbon.
std::shared_ptr<engine::Texture2D> Caption() {
  Canvas c(360, 92);
  const Color ribbon = kTeal, fold = Hex(0x2A5A59);
  for (float side : {-1.0f, 1.0f}) {
    // Multiplying by side mirrors one tail about x 180. On the right x is 320: the tail runs from
    // 300 to 358 with its notch at 344. On the left it runs from 60 to 2 with the notch at 16.
    const float x = 180.0f + side * 140.0f;
    c.Fill(
        art::Polygon(
            {{x - side * 20, 18}, {x + side * 38, 18}, {x + side * 24, 40}, {x + side * 38, 62}, {x - side * 20, 62}}),
        fold);
  }
  // Painted after the tails, the body ends at x 40 and 320 and so covers the inner 20 pixels of
  // each, which look tucked behind it.
  const auto body = art::Box({180, 50}, {140, 34}, 8);
  c.Shadow(body, {0, -4}, 5, kShadow);
  c.Fill(body, art::Linear({0, 84}, Hex(0x5AA3A1), {0, 16}, ribbon));
  c.Fill(art::Outline(art::Box({180, 50}, {132, 26}, 5), 2.0f), kGold);
  return c.ToTexture("Caption");
}

std::shared_ptr<engine::Texture2D> MoneyPill() {
  Canvas c(190, 58);
  const vec2 centre(95, 30);
  // The corner radius equals the half height, 25, which makes the ends half circles. The fill is
  // translucent, so what lies behind the pill shows through.
  c.Fill(art::Box(centre, {90, 25}, 25), Color(0.08f, 0.1f, 0.14f, 0.55f));
  c.Fill(art::Outline(art::Box(centre, {90, 25}, 25), 2.0f), Color(1, 1, 1, 0.35f));
  return c.ToTexture("MoneyPill");
}

// A speech bubble with its tail pointing down.
std::shared_ptr<engine::Texture2D> Bubble() {
  Canvas c(400, 130);
  // The tail's base at y 28 lies inside the box, whose bottom is at 24, so no gap shows. One
  // united shape also casts a single shadow, with no darker patch at the overlap.
  const auto shape = art::Union(art::Box({200, 74}, {188, 50}, 24), art::Polygon({{180, 28}, {220, 28}, {200, 4}}));
  c.Shadow(shape, {0, -4}, 5, kShadow);
  c.Fill(shape, kWhite);
  // This line follows the box alone, so it passes above the tail instead of running round it.
  c.Fill(art::Outline(art::Box({200, 74}, {186, 48}, 22), 2.0f), Hex(0xF7B04A));
  return c.ToTexture("Bubble");
}

// A pointing hand for the hints.
std::shared_ptr<engine::Texture2D> Hand() {
  Canvas c(96, 96);
  const Color skin = Hex(0xF6D2B0), line = Hex(0x8A5A3C);
  const auto finger = art::Capsule({48, 88}, {48, 50}, 9);
  const auto palm = art::Box({52, 34}, {22, 24}, 12);
  const auto shape = art::Union(finger, palm);
  // The same shape grown by 3 and painted first leaves a dark contour. Uniting finger and palm
  // beforehand keeps that contour from crossing the place where they join.
  c.Fill(art::Offset(shape, 3), line);
  c.Fill(shape, skin);
  for (float x : {44.0f, 56.0f, 66.0f}) c.Fill(art::Capsule({x, 44}, {x, 30}, 1.4f), Mix(skin, line, 0.5f));
  return c.ToTexture("Hand");
}

}  // namespace

// Paints the whole set anew on each call and pairs each picture with its resource path. The name
// given to a texture repeats the last part of its path, so rename both together.
std::vector<ArtPicture> PaintMetaInterface() {
  return {
      {"Meta/Interface/CollectionPanel", Panel(500, 700, "CollectionPanel")},
      {"Meta/Interface/UpgradePanel", Panel(540, 300, "UpgradePanel")},
      {"Meta/Interface/Card", Card()},
      {"Meta/Interface/Slot", Slot()},
      {"Meta/Interface/Outline", Ring(Hex(0x4CB050), 8.0f, "Outline")},
      {"Meta/Interface/Roulette", Glow()},
      {"Meta/Interface/Dot", Dot()},
      {"Meta/Interface/TabOpen", Tab(true)},
      {"Meta/Interface/TabClosed", Tab(false)},
      {"Meta/Interface/Caption", Caption()},
      {"Meta/Interface/MoneyPill", MoneyPill()},
      {"Meta/Interface/Bubble", Bubble()},
      {"Meta/Interface/RoundOrange", RoundButton(Hex(0xF7B04A), Hex(0xE0801F), "RoundOrange")},
      {"Meta/Interface/RoundBlue", RoundButton(Hex(0x5AA6E6), Hex(0x2F76BD), "RoundBlue")},
      {"Meta/Interface/RoundPurple", RoundButton(Hex(0xB65CC6), Hex(0x7E3A90), "RoundPurple")},
      {"Meta/Icons/Hammer", Hammer()},
      {"Meta/Icons/Hanger", Hanger()},
      {"Meta/Icons/Wheel", Wheel()},
      {"Meta/Icons/Close", Close()},
      {"Meta/Icons/Coin", Coin(64, "Coin")},
      {"Meta/Icons/Video", Video()},
      {"Meta/Icons/Lock", Lock()},
      {"Meta/Icons/Hand", Hand()},
  };
}
