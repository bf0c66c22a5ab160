// The in-level and result windows' art: icons (coin, star, key, restart, video, tutorial hand,
// the six tools), pressed button faces, cards and frames (the order bubble, the photo frames, the
// polaroid), the score bar, the title ribbon and the pieces the effects throw (confetti, sparkles).
#include <cmath>
#include <numbers>

#include "tools/interface_art/painter.h"
#include "tools/interface_art/palette.h"
#include "tools/interface_art/pictures.h"

namespace {

using art::Canvas;
using art::Hex;
using art::Mix;
using engine::Color;
using glm::vec2;
using namespace art::palette;

constexpr float kPi = std::numbers::pi_v<float>;
const Color kSoftShadow{0.0f, 0.0f, 0.0f, 0.22f};
const Color kGloss{1.0f, 1.0f, 1.0f, 0.28f};

// A five-pointed star around `centre`.
art::Sdf StarShape(vec2 centre, float outer, float inner) {
  // Ten corners at 36 degree steps, even ones on the outer radius and odd ones on the inner. The
  // walk starts at 90 degrees, so corner 0 is centre + (0, outer), a tip pointing straight up, and
  // corner 1 is the notch at 126 degrees.
  std::vector<vec2> points;
  for (int i = 0; i < 10; ++i) {
    const float angle = kPi * 0.5f + static_cast<float>(i) * kPi / 5.0f;
    const float r = i % 2 == 0 ? outer : inner;
    points.push_back(centre + vec2(std::cos(angle), std::sin(angle)) * r);
  }
  return art::Polygon(std::move(points));
}

// ------------------------------------------------------------------ icons

std::shared_ptr<engine::Texture2D> Coin(int size) {
  Canvas c(size, size);
  // All lengths are written for a 128 px canvas and scaled by s, so size 128 gives s = 1 and size
  // 256 doubles everything, shadow and outlines included.
  const float s = static_cast<float>(size) / 128.0f;
  const vec2 centre = c.centre();
  c.Shadow(art::Circle(centre, 54.0f * s), {0.0f, -4.0f * s}, 6.0f * s, kSoftShadow);
  c.Fill(art::Circle(centre, 54.0f * s), kCoinDark);
  // The face is 2 units smaller than the dark disc and sits 3 higher. Below, it ends 49 units from
  // the centre against the disc's 54, leaving a 5 unit dark edge that reads as the coin's
  // thickness.
  c.Fill(art::Circle(centre + vec2(0.0f, 3.0f * s), 52.0f * s),
         art::Linear(centre + vec2(0, 50) * s, kCoinLight, centre - vec2(0, 50) * s, kCoin));
  c.Fill(art::Outline(art::Circle(centre + vec2(0.0f, 3.0f * s), 40.0f * s), 5.0f * s), kCoinDark);
  // A bold "$"-less mark: a star keeps it language free.
  c.Fill(StarShape(centre + vec2(0.0f, 3.0f * s), 24.0f * s, 10.0f * s), kCoinDark);
  // The light star is 2 units smaller and 2 higher than the dark one, so their top tips meet (3 +
  // 24 = 5 + 22) and the dark star shows only along the lower sides, like a raised edge.
  c.Fill(StarShape(centre + vec2(0.0f, 5.0f * s), 22.0f * s, 9.0f * s), kCoinLight);
  // The gloss turns about its own centre, so it tilts in place; turning it about the coin's centre
  // would move it along the face.
  c.Fill(art::Rotate(art::Ellipse(centre + vec2(-22, 30) * s, vec2(14, 6) * s), centre + vec2(-22, 30) * s, 0.7f),
         kGloss);
  return c.ToTexture("Coin");
}

// Paints both states on one silhouette, so a lit star covers an empty one exactly when both are
// drawn at the same place and size. The flag also picks the texture's name, while the resource
// path is paired with it separately in PaintScreenArt.
std::shared_ptr<engine::Texture2D> Star(int size, bool lit) {
  Canvas c(size, size);
  const float s = static_cast<float>(size) / 128.0f;
  // A five-pointed star reaches 56 units above its centre but only about 45 below, so the centre
  // is lowered by 4 to make the star look centred in the square.
  const vec2 centre = c.centre() + vec2(0.0f, -4.0f * s);
  const auto shape = art::Offset(StarShape(centre, 56.0f * s, 25.0f * s), 4.0f * s);
  if (lit) {
    c.Shadow(shape, {0.0f, -5.0f * s}, 6.0f * s, kSoftShadow);
    c.Fill(shape, kStarDark);
    // The lit face is raised by 3 units, which leaves more of the dark shape visible below and
    // makes the star stand out.
    c.Fill(art::Offset(StarShape(centre + vec2(0.0f, 3.0f * s), 52.0f * s, 23.0f * s), 3.0f * s),
           art::Linear(centre + vec2(0, 50) * s, kStarLight, centre - vec2(0, 40) * s, kStar));
    c.Fill(art::Rotate(art::Ellipse(centre + vec2(-14, 24) * s, vec2(12, 5) * s), centre + vec2(-14, 24) * s, 0.9f),
           kGloss);
  } else {
    c.Fill(shape, kSlateDark);
    // The empty face is lowered by 2 units and has no shadow under it, so the dark rim is widest
    // at the top and the star looks like a hollow waiting to be filled.
    c.Fill(art::Offset(StarShape(centre + vec2(0.0f, -2.0f * s), 50.0f * s, 22.0f * s), 2.0f * s), kSlate);
  }
  return c.ToTexture(lit ? "Star" : "StarEmpty");
}

std::shared_ptr<engine::Texture2D> Key(int size) {
  Canvas c(size, size);
  const float s = static_cast<float>(size) / 128.0f;
  const vec2 pivot = c.centre();
  // About 43 degrees clockwise. The parts below are laid out with the shaft level and the teeth
  // hanging down, which keeps their coordinates simple; the turn then brings the ring to the top
  // and the shaft down to the right.
  const float tilt = -0.75f;
  const auto bow = art::Outline(art::Circle(vec2(40, 84) * s, 20.0f * s), 12.0f * s);
  const auto shaft = art::Box(vec2(74, 84) * s, vec2(30, 7) * s, 3.0f * s);
  // The teeth reach up to y = 81 while the shaft's lower edge is at 77, so they overlap it by 4
  // units and the union has no gap.
  const auto bit1 = art::Box(vec2(92, 72) * s, vec2(5, 9) * s, 2.0f * s);
  const auto bit2 = art::Box(vec2(78, 74) * s, vec2(4, 7) * s, 2.0f * s);
  // The parts are joined before they are turned and painted, so the shadow and the dark edge
  // follow the whole key and no lines show where the parts meet.
  const auto key = art::Rotate(art::Union(art::Union(bow, shaft), art::Union(bit1, bit2)), pivot, tilt);
  c.Shadow(key, {0.0f, -4.0f * s}, 5.0f * s, kSoftShadow);
  c.Fill(art::Offset(key, 2.0f * s), kGoldDark);
  // The gradient is given in canvas coordinates and does not turn with the key, so the light still
  // comes from above.
  c.Fill(key, art::Linear(vec2(0, 120) * s, kCoinLight, vec2(0, 10) * s, kGold));
  return c.ToTexture("Key");
}

// The shape must already be in pixels for a canvas of this size. The shadow's offset and blur are
// fixed pixel values and do not scale with `size`, unlike those of Coin, Star and Key.
std::shared_ptr<engine::Texture2D> WhiteIcon(int size, const art::Sdf& shape, const std::string& name) {
  Canvas c(size, size);
  c.Shadow(shape, {0.0f, -3.0f}, 4.0f, kShadow);
  c.Fill(shape, kWhite);
  return c.ToTexture(name);
}

// Drawn for a 96 px canvas; s = 1 gives that size.
art::Sdf RestartArrow(float s) {
  const vec2 centre = vec2(48.0f, 46.0f) * s;
  const float radius = 27.0f * s;
  const auto ring = art::Outline(art::Circle(centre, radius), 11.0f * s);
  // The ring runs round counterclockwise from 105 degrees to 45; the head at its end points on.
  auto at = [&](float degrees, float r) {
    const float a = degrees * kPi / 180.0f;
    return centre + vec2(std::cos(a), std::sin(a)) * r;
  };
  // A wedge cut from the ring between 40 and 108 degrees. Its corners lie 80 units out, far enough
  // beyond the ring of radius 27 that the straight sides between them still clear its outer edge.
  const auto gap = art::Polygon({centre, at(40.0f, 80.0f * s), at(75.0f, 80.0f * s), at(108.0f, 80.0f * s)});
  const float end = 45.0f * kPi / 180.0f;
  const vec2 point = at(45.0f, radius);
  // The direction of counterclockwise travel along the circle at the end angle. At 45 degrees it
  // is about (-0.71, 0.71), up and to the left, while `outward` is (0.71, 0.71).
  const vec2 ahead(-std::sin(end), std::cos(end));
  const vec2 outward(std::cos(end), std::sin(end));
  // The point lies 16 units ahead and the base 6 behind, which is about 13 degrees back on a
  // radius of 27. The base therefore starts before the cut at 40 degrees and covers the ring's cut
  // end.
  const auto head = art::Polygon({point + ahead * 16.0f * s, point - ahead * 6.0f * s + outward * 17.0f * s,
                                  point - ahead * 6.0f * s - outward * 17.0f * s});
  // The gap is taken from the ring before the head is added. In the other order it would cut away
  // the head as well, since the head points into the gap.
  return art::Union(art::Subtract(ring, gap), head);
}

art::Sdf VideoMark(float s) {
  const auto screen = art::Box(vec2(42.0f, 48.0f) * s, vec2(30.0f, 22.0f) * s, 7.0f * s);
  const auto lens = art::Polygon({vec2(74, 48) * s, vec2(90, 62) * s, vec2(90, 34) * s});
  // The triangle's centre of area is at x = (35 + 55 + 35) / 3, about 41.7, next to the screen's
  // middle at 42, so it looks centred although its corners span 35 to 55.
  const auto play = art::Polygon({vec2(35, 60) * s, vec2(55, 48) * s, vec2(35, 36) * s});
  // The play mark is a hole in the shape, so the white fill leaves it out and it stays readable in
  // a one-colour icon.
  return art::Subtract(art::Union(screen, lens), play);
}

// A pointing hand, index finger up and leaning left, the other fingers curled under it: the
// tutorials' "drag here".
std::shared_ptr<engine::Texture2D> Hand() {
  // The hand is laid out upright and each part is then turned by the same `lean` about the same
  // `pivot`. A part added without that turn would not line up with the rest.
  Canvas c(180, 220);
  const Color skin = Hex(0xFFD9B8), shade = Hex(0xF2BE98), line = Hex(0xC98E6B);
  const vec2 pivot(90.0f, 90.0f);
  const float lean = 0.32f;
  const auto index = art::Capsule({62, 176}, {62, 104}, 16.0f);
  const auto palm = art::Box({92, 74}, {44, 40}, 24.0f);
  const auto thumb = art::Capsule({44, 62}, {60, 92}, 13.0f);
  // One joined shape gives a single shadow and outer line. It also swallows the thumb's edge over
  // the palm, which is why the thumb is drawn again further down.
  const auto hand = art::Rotate(art::Union(art::Union(index, palm), thumb), pivot, lean);
  c.Shadow(hand, {5.0f, -7.0f}, 8.0f, kShadow);
  // The line colour goes down first on a shape 4 px larger; the skin then covers all but that
  // border.
  c.Fill(art::Offset(hand, 4.0f), line);
  c.Fill(hand, art::Linear({0, 200}, skin, {0, 30}, shade));
  // The curled fingers: three rounded knuckles across the front of the palm.
  for (int i = 0; i < 3; ++i) {
    // Gives (84, 96), (104, 93) and (124, 90), a row that drops slightly to the right. The boxes
    // are 22 wide at a spacing of 20, so neighbours overlap by 2 and each finger's line is drawn
    // over the one before.
    const vec2 knuckle(84.0f + static_cast<float>(i) * 20.0f, 96.0f - static_cast<float>(i) * 3.0f);
    const auto finger = art::Rotate(art::Box(knuckle, {11.0f, 15.0f}, 10.0f), pivot, lean);
    c.Fill(art::Rotate(art::Outline(art::Box(knuckle, {11.0f, 15.0f}, 10.0f), 3.0f), pivot, lean), line);
    // The skin goes on after the line and covers whatever part of it falls inside the finger,
    // leaving only the outer part as the contour.
    c.Fill(finger, skin);
  }
  c.Fill(art::Rotate(art::Outline(art::Capsule({44, 62}, {60, 92}, 13.0f), 3.0f), pivot, lean), line);
  // The skin's radius is 11.5 against the thumb's 13, so a thin rim of line colour remains where
  // the thumb crosses the palm.
  c.Fill(art::Rotate(art::Capsule({44, 62}, {60, 92}, 11.5f), pivot, lean), skin);
  c.Fill(art::Rotate(art::Box({62, 178}, {9, 7}, 5.0f), pivot, lean), Hex(0xFFF1E4));  // the nail
  // The top of the upright index finger: its capsule ends at y = 176 with radius 16, giving 192.
  // Change this point together with the capsule.
  const vec2 tip = vec2(62.0f, 192.0f) - pivot;
  // The same turn as the shapes get, worked out by hand because the circle needs a turned point.
  // (62, 192) is (-28, 102) from the pivot and lands near (31, 178), so the ring stays around the
  // fingertip.
  const vec2 turnedTip(tip.x * std::cos(lean) - tip.y * std::sin(lean),
                       tip.x * std::sin(lean) + tip.y * std::cos(lean));
  c.Fill(art::Outline(art::Circle(pivot + turnedTip, 18.0f), 4.0f), Color(1.0f, 1.0f, 1.0f, 0.85f));  // the touch
  return c.ToTexture("Hand");
}

// A round badge in the tool's colour with the tool's picture on it.
std::shared_ptr<engine::Texture2D> ToolIcon(const engine::Texture2D& tool, Color badge, const std::string& name) {
  // Fixed, because the radii below are plain pixels: a white disc of 58 under a badge of 50 leaves
  // an 8 px white rim.
  constexpr int kSize = 128;
  Canvas c(kSize, kSize);
  const vec2 centre = c.centre();
  c.Shadow(art::Circle(centre, 58.0f), {0.0f, -4.0f}, 5.0f, kSoftShadow);
  c.Fill(art::Circle(centre, 58.0f), kWhite);
  c.Fill(art::Circle(centre, 50.0f),
         art::Linear(centre + vec2(0, 50), Mix(badge, kWhite, 0.35f), centre - vec2(0, 50), badge));
  // Stamped last so the tool lies over the badge's gradient.
  c.Stamp(tool, centre, 0.62f);
  return c.ToTexture(name);
}

// ------------------------------------------------------------------ buttons

// The pill of PillButton (pictures.cpp) pushed in: no lip below, the face a little lower and darker.
std::shared_ptr<engine::Texture2D> PressedPill(Color top, Color bottom, const std::string& name) {
  Canvas c(600, 180);
  const vec2 centre(300.0f, 88.0f);
  // The corner radius used below equals half.y, 74, which makes the two ends full half circles.
  // Keep the two numbers equal if the height changes.
  const vec2 half(284.0f, 74.0f);
  c.Shadow(art::Box(centre, half, 74.0f), {0.0f, -3.0f}, 6.0f, kShadow);
  // Both gradient colours are moved 12 percent towards ink, which darkens the face evenly and
  // keeps its top-to-bottom shading.
  c.Fill(art::Box(centre, half, 74.0f), art::Linear(centre + vec2(0, half.y), Mix(top, kInk, 0.12f),
                                                    centre - vec2(0, half.y), Mix(bottom, kInk, 0.12f)));
  c.Fill(art::Box(centre + vec2(0.0f, 36.0f), vec2(240.0f, 22.0f), 22.0f), Color(1.0f, 1.0f, 1.0f, 0.14f));
  c.Fill(art::Outline(art::Box(centre, half, 74.0f), 4.0f), Color(1.0f, 1.0f, 1.0f, 0.25f));
  return c.ToTexture(name);
}

std::shared_ptr<engine::Texture2D> RoundButton(bool pressed) {
  Canvas c(180, 180);
  // The raised face sits 8 px above its lip, and the pressed face drops by those same 8 px, from
  // 94 to 86, onto the place the lip had. The canvas stays the same, so swapping the pictures
  // moves only the face.
  const vec2 centre(90.0f, pressed ? 86.0f : 94.0f);
  const float r = 74.0f;
  // The pressed button is closer to the surface, so its shadow is shorter and tighter.
  c.Shadow(art::Circle(centre, r), {0.0f, pressed ? -3.0f : -8.0f}, pressed ? 6.0f : 10.0f, kShadow);
  if (!pressed) c.Fill(art::Circle(centre - vec2(0, 8), r), kSkyDark);
  const Color top = pressed ? Mix(kSky, kInk, 0.12f) : kSky;
  const Color bottom = pressed ? Mix(kSkyDark, kInk, 0.12f) : kSkyDark;
  c.Fill(art::Circle(centre, r), art::Linear(centre + vec2(0, r), Mix(top, kWhite, 0.2f), centre - vec2(0, r), bottom));
  c.Fill(art::Ellipse(centre + vec2(0.0f, 36.0f), vec2(46.0f, 18.0f)),
         Color(1.0f, 1.0f, 1.0f, pressed ? 0.12f : 0.22f));
  // The face ends at the bottom in the lip's own colour, so this pale line is what separates the
  // two on the raised button.
  c.Fill(art::Outline(art::Circle(centre, r), 4.0f), Color(1.0f, 1.0f, 1.0f, 0.35f));
  return c.ToTexture(pressed ? "RoundPressed" : "Round");
}

// ------------------------------------------------------------------ cards and frames

std::shared_ptr<engine::Texture2D> Card(int width, int height, float radius, const std::string& name) {
  Canvas c(width, height);
  // Raised by 6 so that more room is left below for the shadow, which falls 10 px. With the 18 px
  // inset this gives 24 px below, 12 above and 18 at each side, whatever the card's size.
  const vec2 centre = c.centre() + vec2(0.0f, 6.0f);
  const vec2 half = c.size() * 0.5f - vec2(18.0f);
  c.Shadow(art::Box(centre, half, radius), {0.0f, -10.0f}, 14.0f, kSoftShadow);
  c.Fill(art::Box(centre, half, radius),
         art::Linear(centre + vec2(0, half.y), kPaper, centre - vec2(0, half.y), kPaperShade));
  // The inset of 8 is taken from the corner radius too, which keeps the line parallel to the
  // card's edge round the corners. The radius must therefore be larger than 8.
  c.Fill(art::Outline(art::Box(centre, half - vec2(8.0f), radius - 8.0f), 3.0f), Hex(0xE3D5BE));
  return c.ToTexture(name);
}

// The customer's wish: a thought bubble with a tail towards the customer (lower right).
std::shared_ptr<engine::Texture2D> OrderBubble() {
  Canvas c(320, 380);
  const vec2 centre(160.0f, 210.0f);
  const auto body = art::Box(centre, {140.0f, 150.0f}, 44.0f);
  // The larger puff reaches y = 72 and overlaps the body, whose lower edge is at 60. The smaller
  // one stands free, about 10 px from the larger, so the tail breaks up as it leads away.
  const auto puffs = art::Union(art::Circle({250, 50}, 22.0f), art::Circle({285, 22}, 13.0f));
  const auto bubble = art::Union(body, puffs);
  // The shadow is cast by the joined shape, so the puffs throw none onto the body.
  c.Shadow(bubble, {0.0f, -8.0f}, 10.0f, kSoftShadow);
  c.Fill(bubble, kWhite);
  // Body and puffs are outlined one by one, so the larger puff keeps its full circle where it
  // overlaps the body.
  c.Fill(art::Outline(body, 5.0f), kSkyDark);
  c.Fill(art::Outline(art::Circle({250, 50}, 22.0f), 5.0f), kSkyDark);
  c.Fill(art::Outline(art::Circle({285, 22}, 13.0f), 4.0f), kSkyDark);
  return c.ToTexture("OrderBubble");
}

// A photo frame for the result's two pictures; the picture goes in the square at the top.
std::shared_ptr<engine::Texture2D> PhotoFrame() {
  Canvas c(420, 480);
  const vec2 centre(210.0f, 246.0f);
  const vec2 half(190.0f, 222.0f);
  c.Shadow(art::Box(centre, half, 26.0f), {0.0f, -8.0f}, 10.0f, kSoftShadow);
  c.Fill(art::Box(centre, half, 26.0f), kWhite);
  // The picture's window is 340 px square, from (40, 120) to (380, 460). It leaves 20 px of white
  // at the sides, 8 at the top and 96 below, so whatever places a picture in the frame has to
  // match these numbers.
  c.Fill(art::Box({210.0f, 290.0f}, {170.0f, 170.0f}, 14.0f), Hex(0xE9EEF3));
  return c.ToTexture("PhotoFrame");
}

// The polaroid: white, a wide margin below the photo, a strip of tape at the top.
std::shared_ptr<engine::Texture2D> Polaroid() {
  Canvas c(780, 920);
  const vec2 centre(390.0f, 470.0f);
  const vec2 half(360.0f, 430.0f);
  c.Shadow(art::Box(centre, half, 10.0f), {10.0f, -16.0f}, 18.0f, kShadow);
  c.Fill(art::Box(centre, half, 10.0f),
         art::Linear(centre + vec2(0, half.y), kWhite, centre - vec2(0, half.y), kPaperShade));
  // The photo area is 640 px square, from (70, 240) to (710, 880), on a card that spans y 40 to
  // 900: 20 px of margin above it and 200 below.
  c.Fill(art::Box({390.0f, 560.0f}, {320.0f, 320.0f}, 2.0f), Hex(0x30363D));
  // Centred just under the card's top edge at y = 900, so the tape lies across the edge. It is
  // painted last and slightly see-through, which lets the card show beneath.
  const auto tape = art::Rotate(art::Box({390.0f, 890.0f}, {110.0f, 34.0f}, 4.0f), {390.0f, 890.0f}, 0.05f);
  c.Fill(tape, Color(0.98f, 0.93f, 0.70f, 0.85f));
  return c.ToTexture("Polaroid");
}

std::shared_ptr<engine::Texture2D> Pill(int width, int height, const std::string& name) {
  Canvas c(width, height);
  const vec2 centre = c.centre();
  const vec2 half = c.size() * 0.5f - vec2(8.0f);
  // Using half the height as the corner radius gives round ends at any size, as long as the width
  // is not less than the height. The fill is translucent, so the scene stays visible behind it.
  c.Fill(art::Box(centre, half, half.y), Color(0.13f, 0.16f, 0.22f, 0.62f));
  c.Fill(art::Outline(art::Box(centre, half - vec2(3.0f), half.y - 3.0f), 3.0f), Color(1.0f, 1.0f, 1.0f, 0.25f));
  return c.ToTexture(name);
}

std::shared_ptr<engine::Texture2D> Ribbon() {
  Canvas c(940, 220);
  const Color body = kSky, fold = kSkyDark, light = Mix(kSky, kWhite, 0.25f);
  for (float side : {-1.0f, 1.0f}) {
    // Mirrors one tail to both sides through the sign of `side`. For +1, x is 820: the tail runs
    // from 760 out to 930 with its notch at 895. For -1 it runs from 180 out to 10.
    const float x = 470.0f + side * 350.0f;
    c.Fill(art::Polygon({{x - side * 60.0f, 50.0f},
                         {x + side * 110.0f, 50.0f},
                         {x + side * 75.0f, 100.0f},
                         {x + side * 110.0f, 150.0f},
                         {x - side * 60.0f, 150.0f}}),
           fold);
  }
  // Spans x 120 to 820 and is painted after the tails, so it hides their inner ends. The tails
  // reach 8 px lower than its bottom edge at 58, which makes them look folded behind.
  const auto front = art::Box({470.0f, 124.0f}, {350.0f, 66.0f}, 12.0f);
  c.Shadow(front, {0.0f, -8.0f}, 10.0f, kShadow);
  c.Fill(front, art::Linear({0, 190}, light, {0, 58}, body));
  c.Fill(art::Outline(art::Box({470.0f, 124.0f}, {334.0f, 50.0f}, 8.0f), 4.0f), Color(1.0f, 1.0f, 1.0f, 0.55f));
  return c.ToTexture("Ribbon");
}

// A gold ring the accessory fills up in.
std::shared_ptr<engine::Texture2D> AccessoryRing() {
  Canvas c(320, 320);
  const vec2 centre = c.centre();
  c.Shadow(art::Circle(centre, 140.0f), {0.0f, -8.0f}, 10.0f, kSoftShadow);
  // The light's middle is moved up and to the left, so the disc looks slightly domed.
  c.Fill(art::Circle(centre, 140.0f), art::Radial(centre + vec2(-40, 40), 220.0f, kPaper, kPaperShade));
  c.Fill(art::Outline(art::Circle(centre, 134.0f), 14.0f),
         art::Linear(centre + vec2(0, 140), kCoinLight, centre - vec2(0, 140), kGoldDark));
  return c.ToTexture("AccessoryRing");
}

// ------------------------------------------------------------------ the score bar

std::shared_ptr<engine::Texture2D> BarTrack() {
  Canvas c(760, 90);
  const vec2 centre = c.centre();
  c.Fill(art::Box(centre, {372.0f, 37.0f}, 37.0f), Hex(0x3A4452));
  // The groove is lowered by 3 px, leaving 10 px of dark rim above and 4 below, so the bar looks
  // sunken.
  c.Fill(art::Box(centre + vec2(0.0f, -3.0f), {364.0f, 30.0f}, 30.0f), Hex(0x566273));
  return c.ToTexture("Track");
}

std::shared_ptr<engine::Texture2D> BarFill() {
  Canvas c(760, 90);
  const vec2 centre = c.centre();
  // Same canvas and same 728 by 60 px pill as the groove in BarTrack, which sits only 3 px lower;
  // change both together. The gradient runs along x over the full canvas width.
  c.Fill(art::Box(centre, {364.0f, 30.0f}, 30.0f), art::Linear({0, 0}, kBerry, {760, 0}, kStar));
  c.Fill(art::Box(centre + vec2(0.0f, 12.0f), {340.0f, 8.0f}, 8.0f), Color(1.0f, 1.0f, 1.0f, 0.35f));
  return c.ToTexture("Fill");
}

std::shared_ptr<engine::Texture2D> Knob() {
  Canvas c(120, 120);
  const vec2 centre = c.centre();
  c.Shadow(art::Circle(centre, 44.0f), {0.0f, -4.0f}, 6.0f, kSoftShadow);
  c.Fill(art::Circle(centre, 44.0f), kWhite);
  c.Fill(art::Circle(centre, 30.0f), art::Radial(centre + vec2(-8, 8), 40.0f, kStarLight, kStar));
  return c.ToTexture("Knob");
}

// ------------------------------------------------------------------ effect pieces (white: tinted per particle)

std::shared_ptr<engine::Texture2D> ConfettiPiece() {
  Canvas c(32, 20);
  // The piece is 28 by 16 px, which leaves 2 px clear on each side for its soft edge.
  c.Fill(art::Box(c.centre(), {14.0f, 8.0f}, 3.0f), kWhite);
  return c.ToTexture("Confetti");
}

std::shared_ptr<engine::Texture2D> Sparkle() {
  Canvas c(64, 64);
  const vec2 centre = c.centre();
  // Two crossed diamonds, each 60 px long and 12 across at the waist, make four thin rays. The
  // half-transparent disc under them is wider than the waist and softens the middle.
  const auto star = art::Union(art::Polygon({{32, 62}, {38, 32}, {32, 2}, {26, 32}}),
                               art::Polygon({{2, 32}, {32, 38}, {62, 32}, {32, 26}}));
  c.Fill(art::Circle(centre, 12.0f), Color(1.0f, 1.0f, 1.0f, 0.5f));
  c.Fill(star, kWhite);
  return c.ToTexture("Sparkle");
}

// The mark of a vacuumed scrap: a bold golden "+1" in a dark outline, lit from above, in full
// colour (the effect does not tint it).
std::shared_ptr<engine::Texture2D> PlusOne() {
  Canvas c(176, 128);
  const auto plus = art::Union(art::Box({50, 64}, {30.0f, 10.0f}, 6.0f), art::Box({50, 64}, {10.0f, 30.0f}, 6.0f));
  const auto one = art::Union(art::Box({124, 62}, {13.0f, 44.0f}, 5.0f), art::Capsule({118, 98}, {96, 82}, 10.0f));
  const auto mark = art::Union(plus, one);
  // The plus and the one stand about 10 px apart, less than twice the 9 px growth, so their
  // outlines flow together and the mark has one dark backing.
  const auto outlined = art::Offset(mark, 9.0f);
  c.Shadow(outlined, {0.0f, -5.0f}, 5.0f, kShadow);
  c.Fill(outlined, kWoodDark);
  c.Fill(mark, art::Linear({0, 110}, kStarLight, {0, 16}, kStarDark));
  // The mark shrunk by 4 px and cut to the band from y 90 to 110. The plus, shrunk, only just
  // reaches 90, so the gloss falls on the top of the one.
  c.Fill(art::Intersect(art::Offset(mark, -4.0f), art::Box({88, 100}, {88.0f, 10.0f})), Color(1.0f, 1.0f, 1.0f, 0.45f));
  return c.ToTexture("PlusOne");
}

// The ordered colour's swatch: a white ring, and a white dot inside it that takes the colour.
std::shared_ptr<engine::Texture2D> SwatchRing() {
  Canvas c(96, 96);
  const vec2 centre = c.centre();
  c.Shadow(art::Circle(centre, 42.0f), {0.0f, -3.0f}, 4.0f, kSoftShadow);
  // A solid disc, not a hollow ring, so the dot has to be drawn over it to be seen.
  c.Fill(art::Circle(centre, 42.0f), kWhite);
  c.Fill(art::Outline(art::Circle(centre, 41.0f), 3.0f), kSkyDark);
  return c.ToTexture("SwatchRing");
}

std::shared_ptr<engine::Texture2D> Dot() {
  Canvas c(64, 64);
  c.Fill(art::Circle(c.centre(), 30.0f), kWhite);
  c.Fill(art::Ellipse(c.centre() + vec2(-8.0f, 12.0f), vec2(10.0f, 5.0f)), Color(1.0f, 1.0f, 1.0f, 0.5f));
  return c.ToTexture("Dot");
}

// Returns the first picture whose path matches exactly, or null when there is none. The pointer is
// borrowed: the entry in `painted` keeps the texture alive.
const engine::Texture2D* Find(const std::vector<ArtPicture>& painted, const std::string& path) {
  for (const ArtPicture& picture : painted)
    if (picture.resourcePath == path) return picture.picture.get();
  return nullptr;
}

}  // namespace

// `painted` must already hold the tool pictures; only the badges at the end read it, the other
// pictures depend on nothing but this code.
std::vector<ArtPicture> PaintScreenArt(const std::vector<ArtPicture>& painted) {
  constexpr int kIcon = 128;
  constexpr int kSmallIcon = 96;
  // The scale that RestartArrow and VideoMark expect, with 96 px as 1. Taking it from kSmallIcon
  // keeps shape and canvas in step: 192 would give 2.
  const float small = static_cast<float>(kSmallIcon) / 96.0f;
  std::vector<ArtPicture> art{
      {"Interface/Icons/Coin", Coin(kIcon)},
      {"Interface/Icons/Star", Star(kIcon, true)},
      {"Interface/Icons/StarEmpty", Star(kIcon, false)},
      {"Interface/Icons/Key", Key(kIcon)},
      {"Interface/Icons/Restart", WhiteIcon(kSmallIcon, RestartArrow(small), "Restart")},
      {"Interface/Icons/Video", WhiteIcon(kSmallIcon, VideoMark(small), "Video")},
      {"Interface/Icons/Hand", Hand()},
      {"Interface/Icons/SwatchRing", SwatchRing()},
      {"Interface/Icons/Dot", Dot()},
      {"Interface/Buttons/GreenPressed", PressedPill(Hex(0x6CCB5F), Hex(0x3E9E45), "GreenPressed")},
      {"Interface/Buttons/OrangePressed", PressedPill(Hex(0xF7B04A), Hex(0xE0801F), "OrangePressed")},
      {"Interface/Buttons/BluePressed", PressedPill(Hex(0x5AA6E6), Hex(0x2F76BD), "BluePressed")},
      {"Interface/Buttons/Round", RoundButton(false)},
      {"Interface/Buttons/RoundPressed", RoundButton(true)},
      {"Interface/Panels/Card", Card(960, 1000, 64.0f, "Card")},
      {"Interface/Panels/Tutorial", Card(860, 440, 56.0f, "Tutorial")},
      {"Interface/Panels/OrderBubble", OrderBubble()},
      {"Interface/Panels/PhotoFrame", PhotoFrame()},
      {"Interface/Panels/Polaroid", Polaroid()},
      {"Interface/Panels/Pill", Pill(380, 120, "Pill")},
      {"Interface/Panels/AccessoryRing", AccessoryRing()},
      {"Interface/Ribbon", Ribbon()},
      {"Interface/Bars/Track", BarTrack()},
      {"Interface/Bars/Fill", BarFill()},
      {"Interface/Bars/Knob", Knob()},
      {"Interface/Effects/Confetti", ConfettiPiece()},
      {"Interface/Effects/Sparkle", Sparkle()},
      {"Interface/Effects/PlusOne", PlusOne()},
  };
  // One badge per stage kind, in the tool's colour.
  const struct {
    // The resource path to look up in `painted`; it has to match the painted entry letter for
    // letter.
    const char* tool;
    // Used both as the new picture's resource path and as its texture name.
    const char* icon;
    Color badge;
  } tools[] = {
      {"Tools/Scissors", "Interface/Icons/Tools/Haircut", kSky},
      {"Tools/Brush", "Interface/Icons/Tools/HairColor", kPlum},
      {"Tools/Razor", "Interface/Icons/Tools/Shaving", kLeaf},
      {"Tools/Vacuum", "Interface/Icons/Tools/Vacuum", kTangerine},
      {"Tools/FoamCan", "Interface/Icons/Tools/Foam", Hex(0x48B8C8)},
      {"Tools/Comb", "Interface/Icons/Tools/HairExtension", kBerry},
  };
  // A tool that is not in `painted` is skipped without a message, so the result then simply lacks
  // that badge.
  for (const auto& tool : tools)
    if (const engine::Texture2D* picture = Find(painted, tool.tool))
      art.push_back({tool.icon, ToolIcon(*picture, tool.badge, tool.icon)});
  return art;
}
