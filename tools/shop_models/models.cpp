/*
 * Describes the barbershop's house pieces, furnishings and rugs as functions that draw into a
 * Model, and lists them by name in one table. Build runs an entry's function on a fresh Model, so
 * a function starts from the identity transform and leaves nothing behind for the next. Inside a
 * function the colour stays in force until it is changed, which makes the order of Colour calls
 * and parts matter; helpers shared by several models, such as Legs, may rely on the caller's
 * colour. Parts that would lie in one plane are set a few thousandths or hundredths apart so that
 * the depth test can tell them apart.
 */
#include "tools/shop_models/models.h"

#include <cmath>

namespace shop_models {

namespace {

using glm::vec3;

// --- the house: measures shared with the scene (game/scenes/meta_scene_layout.h)
constexpr float kRoomHalf = 6.0f;    // the floor inside the walls spans -6..6
constexpr float kWallThick = 0.3f;   // walls stand outside that
constexpr float kWallHeight = 4.2f;  // floor to top of wall
// Half of 6.0 + 0.3, so two pieces side by side measure 12.6, the full outer length of a wall from
// corner to corner.
constexpr float kPieceHalf = 3.15f;  // a wall piece is half a wall, corners included
constexpr float kWainscot = 1.4f;    // the panelling's top
constexpr float kSlabDepth = 0.4f;   // floor slab under the floor
constexpr int kTiles = 8;            // floor tiles per side
// The house's outer corners lie about 6.3 * 1.414 = 8.9 from the middle, so the ground reaches
// well past them.
constexpr float kGroundRadius = 11.5f;

// Inner skin of a wall piece (facing +z at z = 0): panelling below, cream above, a rail between.
void WallPiece(Model& m) {
  m.Colour("WallOutside");
  m.Box({0, kWallHeight * 0.5f, -kWallThick * 0.5f}, {2 * kPieceHalf, kWallHeight, kWallThick});
  // The wall box has its front exactly at z = 0; the coloured faces stand this far before it, or
  // the two would flicker through each other.
  constexpr float skin = 0.01f;
  m.Colour("WallTeal");
  m.Face(
      {{-kPieceHalf, 0, skin}, {kPieceHalf, 0, skin}, {kPieceHalf, kWainscot, skin}, {-kPieceHalf, kWainscot, skin}});
  m.Colour("WallCream");
  m.Face({{-kPieceHalf, kWainscot, skin},
          {kPieceHalf, kWainscot, skin},
          {kPieceHalf, kWallHeight, skin},
          {-kPieceHalf, kWallHeight, skin}});
  m.Colour("Trim");
  // The rail spans y 1.33 to 1.47 and so covers the seam between the teal and the cream at 1.4.
  m.Box({0, kWainscot, 0.04f}, {2 * kPieceHalf, 0.14f, 0.1f});
  // The coping sits on the wall's top edge, from 4.2 to 4.36, and overhangs the wall by 0.06 at
  // the front and the back.
  m.Box({0, kWallHeight + 0.08f, -kWallThick * 0.5f}, {2 * kPieceHalf + 0.02f, 0.16f, kWallThick + 0.12f});
  m.Box({0, 0.12f, 0.03f}, {2 * kPieceHalf, 0.24f, 0.08f});
}

// Lays a window on both sides of an uncut wall, centred at x along it. The sill at 1.9 leaves the
// rail below it free.
void Window(Model& m, float x) {
  constexpr float w = 1.2f, y0 = 1.9f, y1 = 3.5f;
  for (float z : {0.03f, -kWallThick - 0.03f}) {
    m.Colour("Glass");
    // The outer pane takes its corners in the opposite order, so that it faces -z, away from the
    // room.
    if (z > 0)
      m.Face({{x - w, y0, z}, {x + w, y0, z}, {x + w, y1, z}, {x - w, y1, z}});
    else
      m.Face({{x + w, y0, z}, {x - w, y0, z}, {x - w, y1, z}, {x + w, y1, z}});
    m.Colour("White");
    // The frame bars reach 0.1 out from the wall while the pane stands at 0.03, so the glass looks
    // set back in its frame.
    const float zc = z > 0 ? 0.05f : -kWallThick - 0.05f;
    m.Box({x, y0, zc}, {2 * w + 0.3f, 0.15f, 0.1f});
    m.Box({x, y1, zc}, {2 * w + 0.3f, 0.15f, 0.1f});
    m.Box({x - w, (y0 + y1) * 0.5f, zc}, {0.15f, y1 - y0, 0.1f});
    m.Box({x + w, (y0 + y1) * 0.5f, zc}, {0.15f, y1 - y0, 0.1f});
    m.Box({x, (y0 + y1) * 0.5f, zc}, {0.08f, y1 - y0, 0.08f});
  }
}

// Stacks the pole upwards from `at`: foot to 0.2, six bands of 0.3 to 2.0, cap to 2.15. The ball's
// centre at 2.3 with radius 0.18 lets it sink slightly into the cap.
void BarberPole(Model& m, vec3 at) {
  m.Colour("Chrome");
  m.Cylinder(at, 0.22f, 0.2f, 8);
  constexpr int kBands = 6;
  constexpr float kBand = 0.3f;
  const char* colours[] = {"PoleRed", "White", "PoleBlue", "White"};
  for (int i = 0; i < kBands; ++i) {
    // White sits at both odd places of the cycle of four, so red and blue bands never touch.
    m.Colour(colours[i % 4]);
    m.Cylinder(at + vec3(0, 0.2f + kBand * static_cast<float>(i), 0), 0.16f, kBand, 8);
  }
  m.Colour("Chrome");
  m.Cylinder(at + vec3(0, 0.2f + kBand * kBands, 0), 0.22f, 0.15f, 8);
  m.Ball(at + vec3(0, 0.5f + kBand * kBands, 0), vec3(0.18f), 8, 4);
}

// Like the window, the door is a leaf on each side of a whole wall, with a knob on each. The glass
// and the pole are on the outside only.
void Door(Model& m) {
  constexpr float w = 0.95f, h = 3.2f;
  m.Colour("WoodDark");
  m.Box({0, h * 0.5f, 0.02f}, {2 * w, h, 0.12f});
  m.Box({0, h * 0.5f, -kWallThick - 0.02f}, {2 * w, h, 0.12f});
  m.Colour("Glass");
  // Going up the left edge first winds the pane to face -z; it stands 0.01 beyond the outer leaf,
  // whose surface is at -kWallThick - 0.08.
  m.Face({{-0.55f, 1.9f, -kWallThick - 0.09f},
          {-0.55f, 2.9f, -kWallThick - 0.09f},
          {0.55f, 2.9f, -kWallThick - 0.09f},
          {0.55f, 1.9f, -kWallThick - 0.09f}});
  m.Colour("Gold");
  m.Ball({0.7f, 1.5f, 0.1f}, vec3(0.08f), 6, 3);
  m.Ball({0.7f, 1.5f, -kWallThick - 0.1f}, vec3(0.08f), 6, 3);
  BarberPole(m, {1.7f, 0.0f, -kWallThick - 0.35f});
}

void Floor(Model& m) {
  const float outer = kRoomHalf + kWallThick;
  m.Colour("Foundation");
  // The extra 0.001 drops the slab's top just under the tiles, which lie at y = 0 and would
  // otherwise share its plane.
  m.Box({0, -kSlabDepth * 0.5f - 0.001f, 0}, {2 * outer, kSlabDepth, 2 * outer});
  const float tile = 2.0f * kRoomHalf / kTiles;
  for (int i = 0; i < kTiles; ++i)
    for (int j = 0; j < kTiles; ++j) {
      // Neighbouring tiles differ by one in i or j, so the parity of the sum gives a chequerboard.
      // A tile is 12 / 8 = 1.5 wide; tile 0, 0 spans -6 to -4.5 both ways.
      m.Colour((i + j) % 2 ? "TileDark" : "TileLight");
      const float x0 = -kRoomHalf + tile * static_cast<float>(i), z0 = -kRoomHalf + tile * static_cast<float>(j);
      m.Face({{x0, 0, z0 + tile}, {x0 + tile, 0, z0 + tile}, {x0 + tile, 0, z0}, {x0, 0, z0}});
    }
}

void Ground(Model& m) {
  constexpr int kSides = 20;
  m.Colour("GrassDark");
  // The earth begins 0.6 below the slab's underside and widens upwards, from 11.2 to 11.5, ending
  // level with that underside.
  m.Frustum({0, -kSlabDepth - 0.6f, 0}, kGroundRadius - 0.3f, kGroundRadius, 0.6f, kSides);
  m.Colour("Grass");
  m.Cylinder({0, -kSlabDepth - 0.02f, 0}, kGroundRadius - 0.4f, 0.02f, kSides);
  m.Colour("Stone");
  // The three path stones are centred at z 7.3, 8.7 and 10.1, which leaves gaps of 0.4. The first
  // begins at 6.8, clear of the outer wall at 6.3, and the last ends on the grass at 10.6.
  for (int i = 0; i < 3; ++i)
    m.Box({0.0f, -kSlabDepth + 0.01f, kRoomHalf + 1.3f + 1.4f * static_cast<float>(i)}, {1.6f, 0.06f, 1.0f});
}

// --- furnishings, front towards +z, standing on y = 0

void Legs(Model& m, float halfX, float halfZ, float height, float thick) {
  for (float x : {-halfX, halfX})
    for (float z : {-halfZ, halfZ}) m.Box({x, height * 0.5f, z}, {thick, height, thick});
}

void OldStool(Model& m) {
  m.Colour("WoodDark");
  for (int i = 0; i < 3; ++i) {
    m.Push();
    // Read from the last step back: the leg is tipped 8 degrees about its own middle, moved 0.3
    // out from the axis, then swung round to its third of the circle. Push and Pop keep the three
    // legs from adding up their turns.
    m.RotateY(120.0f * static_cast<float>(i));
    m.Translate({0.3f, 0.55f, 0});
    m.RotateZ(-8.0f);
    m.Box({0, 0, 0}, {0.12f, 1.1f, 0.12f});
    m.Pop();
  }
  m.Colour("Wood");
  m.Cylinder({0, 1.08f, 0}, 0.55f, 0.14f, 8);
}

// The foot, column and footrest that the classic and royal chairs share. It leaves the metal as
// the current colour, so the caller must choose the upholstery's colour afterwards.
void ChairBase(Model& m, const char* metal, float radius) {
  m.Colour(metal);
  m.Cylinder({0, 0, 0}, radius, 0.12f, 10);
  m.Cylinder({0, 0.12f, 0}, 0.16f, 0.6f, 8);
  m.Box({0, 1.9f * 0.0f + 0.2f, 0.85f}, {0.5f, 0.08f, 0.35f});  // footrest
  m.Box({0, 0.45f, 0.7f}, {0.1f, 0.5f, 0.1f});
}

void BarberChairClassic(Model& m) {
  ChairBase(m, "Chrome", 0.75f);
  m.Colour("LeatherRed");
  m.Box({0, 0.92f, 0}, {1.3f, 0.34f, 1.2f});
  m.Box({0, 1.85f, -0.52f}, {1.2f, 1.6f, 0.24f});
  m.Box({0, 2.85f, -0.52f}, {0.6f, 0.35f, 0.22f});
  // The colour is switched twice per side because each pass draws a metal post and then its padded
  // rest. The post ends at 1.4, just inside the pad, which starts at 1.39.
  for (float x : {-0.72f, 0.72f}) {
    m.Colour("Chrome");
    m.Box({x, 1.2f, 0.35f}, {0.08f, 0.4f, 0.08f});
    m.Colour("LeatherRed");
    m.Box({x, 1.45f, 0.0f}, {0.2f, 0.12f, 1.0f});
  }
  m.Colour("Chrome");
  // The neck runs from 2.4 to 2.7 and joins the back, which ends at 2.65, to the headrest, which
  // starts at 2.675.
  m.Box({0, 2.55f, -0.52f}, {0.1f, 0.3f, 0.1f});
}

void BarberChairModern(Model& m) {
  m.Colour("Black");
  m.Box({0, 0.08f, 0}, {1.3f, 0.16f, 1.3f});
  m.Cylinder({0, 0.16f, 0}, 0.2f, 0.55f, 8);
  m.Colour("LeatherTeal");
  m.Box({0, 0.88f, 0.05f}, {1.25f, 0.3f, 1.25f});
  m.Box({0, 1.6f, -0.52f}, {1.25f, 1.2f, 0.2f});
  m.Colour("Black");
  // Solid side panels stand in for post and pad; the footrest after them is still in the same
  // black.
  for (float x : {-0.7f, 0.7f}) m.Box({x, 1.25f, 0.05f}, {0.16f, 0.5f, 1.2f});
  m.Box({0, 0.3f, 0.8f}, {0.6f, 0.08f, 0.4f});
}

void BarberChairRoyal(Model& m) {
  ChairBase(m, "Gold", 0.8f);
  m.Colour("Purple");
  m.Box({0, 0.95f, 0}, {1.4f, 0.4f, 1.25f});
  m.Box({0, 2.05f, -0.55f}, {1.3f, 1.9f, 0.26f});
  m.Colour("Gold");
  m.Box({0, 3.05f, -0.55f}, {1.45f, 0.16f, 0.34f});
  m.Ball({0, 3.3f, -0.55f}, vec3(0.22f), 8, 4);
  // A top radius of 0 makes these cones. They start at 3.13, the upper edge of the gold rail (3.05
  // + 0.08).
  for (float x : {-0.62f, 0.62f}) m.Frustum({x, 3.13f, -0.55f}, 0.14f, 0.0f, 0.35f, 6);
  for (float x : {-0.78f, 0.78f}) {
    m.Colour("Gold");
    m.Box({x, 1.25f, 0.35f}, {0.1f, 0.45f, 0.1f});
    m.Colour("Purple");
    m.Box({x, 1.52f, 0.0f}, {0.24f, 0.14f, 1.1f});
  }
}

// Mirrors hang with their back on the wall (z = 0) and face +z.
void MirrorRound(Model& m) {
  m.Push();
  m.Translate({0, 2.6f, 0});
  // Turning by 90 degrees about x sends the cylinder's up axis to +z, so heights inside this block
  // are distances from the wall: the frame spans 0 to 0.14 and the glass lies on it. The little
  // shelf comes after Pop because it is placed upright.
  m.RotateX(90.0f);
  m.Colour("Wood");
  m.Cylinder({0, 0, 0}, 1.15f, 0.14f, 14);
  m.Colour("Mirror");
  m.Cylinder({0, 0.14f, 0}, 0.95f, 0.03f, 14);
  m.Pop();
  m.Colour("WoodDark");
  m.Box({0, 1.35f, 0.2f}, {1.6f, 0.1f, 0.4f});
}

void MirrorLights(Model& m) {
  m.Colour("White");
  m.Box({0, 2.55f, 0.06f}, {2.4f, 2.8f, 0.12f});
  m.Colour("Mirror");
  // The glass lies 0.005 before the panel's front at 0.12.
  m.Face({{-0.95f, 1.35f, 0.125f}, {0.95f, 1.35f, 0.125f}, {0.95f, 3.75f, 0.125f}, {-0.95f, 3.75f, 0.125f}});
  m.Colour("Bulb");
  for (int i = 0; i < 5; ++i) {
    // Five bulbs from y 1.5 to 3.7 on each side. At x 1.08 with radius 0.1 they fit between the
    // glass edge at 0.95 and the panel edge at 1.2.
    const float y = 1.5f + 0.55f * static_cast<float>(i);
    m.Ball({-1.08f, y, 0.18f}, vec3(0.1f), 6, 3);
    m.Ball({1.08f, y, 0.18f}, vec3(0.1f), 6, 3);
  }
  m.Colour("Steel");
  m.Box({0, 1.2f, 0.25f}, {2.2f, 0.1f, 0.5f});
}

void MirrorGold(Model& m) {
  m.Colour("Gold");
  m.Box({0, 2.2f, 0.06f}, {2.2f, 2.0f, 0.12f});
  m.Push();
  // The disc's centre is on the box's top edge and its radius is half the box's width, so its
  // upper half forms a round arch.
  m.Translate({0, 3.2f, 0});
  m.RotateX(90.0f);
  m.Cylinder({0, 0, 0}, 1.1f, 0.12f, 16);
  m.Pop();
  m.Colour("Mirror");
  m.Face({{-0.9f, 1.35f, 0.125f}, {0.9f, 1.35f, 0.125f}, {0.9f, 3.2f, 0.125f}, {-0.9f, 3.2f, 0.125f}});
  m.Push();
  m.Translate({0, 3.2f, 0});
  m.RotateX(90.0f);
  // The glass repeats the arch with radius 0.9 about the same centre. The disc's lower half
  // overlaps the flat pane, which does not show as both have one colour.
  m.Cylinder({0, 0.12f, 0}, 0.9f, 0.01f, 16);
  m.Pop();
  m.Colour("Gold");
  m.Ball({0, 4.45f, 0.1f}, vec3(0.2f), 8, 4);
  m.Box({0, 1.15f, 0.25f}, {2.0f, 0.12f, 0.5f});
}

// Piles `count` towels upwards from `at`, the first colour lowest; `colours` must hold at least
// that many names. Towel 0 spans 0.02 to 0.22 above `at` and towel 1 spans 0.24 to 0.44, so a thin
// gap separates them.
void TowelStack(Model& m, vec3 at, const char* const* colours, int count) {
  for (int i = 0; i < count; ++i) {
    m.Colour(colours[i]);
    m.Box(at + vec3(0, 0.12f + 0.22f * static_cast<float>(i), 0), {0.7f, 0.2f, 0.5f});
  }
}

void Bucket(Model& m) {
  m.Colour("Steel");
  m.Frustum({0, 0, 0}, 0.4f, 0.5f, 0.8f, 10);
  m.Colour("Dry");
  m.Box({0.1f, 0.9f, 0}, {0.7f, 0.1f, 0.5f});
}

void TowelSink(Model& m) {
  m.Colour("Ceramic");
  m.Frustum({0, 0, 0}, 0.35f, 0.25f, 1.6f, 8);
  // The basin's underside at 1.575 takes in the top of the pedestal, which ends at 1.6.
  m.Box({0, 1.75f, 0.1f}, {1.6f, 0.35f, 1.1f});
  m.Colour("Chrome");
  m.Box({0, 2.05f, -0.35f}, {0.12f, 0.3f, 0.12f});
  m.Box({0, 2.2f, -0.2f}, {0.1f, 0.08f, 0.4f});
  m.Colour("TowelBlue");
  m.Box({1.25f, 1.5f, 0.05f}, {0.1f, 1.1f, 0.8f});
  m.Colour("Chrome");
  m.Box({1.25f, 2.1f, 0.05f}, {0.14f, 0.08f, 0.9f});
}

void TowelBasin(Model& m) {
  m.Colour("Wood");
  m.Box({0, 0.8f, 0}, {2.2f, 1.6f, 1.1f});
  m.Colour("WoodDark");
  // The doors stand 0.03 proud of the cabinet's front at 0.55, and the gap of 0.09 between them
  // reads as the joint.
  m.Box({-0.52f, 0.8f, 0.56f}, {0.95f, 1.3f, 0.04f});
  m.Box({0.52f, 0.8f, 0.56f}, {0.95f, 1.3f, 0.04f});
  m.Colour("CeramicBlue");
  m.Frustum({-0.45f, 1.6f, 0}, 0.3f, 0.5f, 0.35f, 10);
  m.Colour("Chrome");
  m.Box({-0.45f, 1.95f, -0.4f}, {0.1f, 0.45f, 0.1f});
  static const char* const kColours[] = {"TowelWhite", "TowelPink", "TowelBlue"};
  // The cabinet's top is at 0.8 + 0.8 = 1.6, the height at which both the bowl and the towels
  // start.
  TowelStack(m, {0.6f, 1.6f, 0}, kColours, 3);
}

void TowelSpa(Model& m) {
  m.Colour("Black");
  m.Box({0, 0.4f, 0.6f}, {1.1f, 0.8f, 1.4f});
  m.Box({0, 1.0f, 0.1f}, {1.1f, 0.35f, 0.8f});
  m.Colour("Ceramic");
  m.Box({0, 0.7f, -0.55f}, {0.4f, 1.4f, 0.4f});
  m.Frustum({0, 1.4f, -0.55f}, 0.35f, 0.65f, 0.35f, 10);
  m.Colour("Chrome");
  m.Box({0, 1.95f, -0.95f}, {0.1f, 0.4f, 0.1f});
  static const char* const kColours[] = {"TowelWhite", "TowelWhite", "TowelBlue", "TowelWhite"};
  // This pile stands on the floor beside the couch, hence the y of 0.
  TowelStack(m, {1.3f, 0, 0}, kColours, 4);
}

void Crate(Model& m) {
  m.Colour("WoodLight");
  m.Box({0, 0.5f, 0}, {1.2f, 1.0f, 1.0f});
  m.Colour("WoodDark");
  // The slats are centred just before the front at z 0.5, so half of their thickness is sunk and
  // about 0.015 shows.
  for (float y : {0.2f, 0.8f}) m.Box({0, y, 0.505f}, {1.2f, 0.12f, 0.02f});
  m.Box({0.3f, 1.2f, 0}, {0.9f, 0.4f, 0.8f});
}

void ChairBench(Model& m) {
  m.Colour("WoodDark");
  Legs(m, 1.6f, 0.35f, 0.8f, 0.14f);
  m.Colour("Wood");
  // Three planks 0.26 deep at a spacing of 0.3 leave slits of 0.04.
  for (int i = 0; i < 3; ++i) m.Box({0, 0.86f, -0.3f + 0.3f * static_cast<float>(i)}, {3.6f, 0.1f, 0.26f});
  m.Colour("WoodDark");
  for (float x : {-1.6f, 1.6f}) m.Box({x, 1.4f, -0.45f}, {0.14f, 1.2f, 0.14f});
  m.Colour("Wood");
  for (float y : {1.35f, 1.75f}) m.Box({0, y, -0.45f}, {3.6f, 0.22f, 0.08f});
}

void ChairSofa(Model& m) {
  m.Colour("Green");
  m.Box({0, 0.45f, 0}, {3.4f, 0.6f, 1.3f});
  m.Box({0, 1.3f, -0.5f}, {3.4f, 1.1f, 0.35f});
  for (float x : {-1.55f, 1.55f}) m.Box({x, 0.95f, 0}, {0.35f, 0.55f, 1.3f});
  m.Colour("Cream");
  for (float x : {-0.68f, 0.68f}) m.Box({x, 0.85f, 0.1f}, {1.3f, 0.2f, 1.05f});
  m.Colour("WoodDark");
  // The legs are 0.15 high, exactly where the body's underside begins (0.45 - 0.3).
  Legs(m, 1.5f, 0.5f, 0.15f, 0.14f);
}

// Draws one armchair about its own middle and shifts it by x; Push and Pop undo the shift, so a
// second call is not moved by the first.
void Armchair(Model& m, float x) {
  m.Push();
  m.Translate({x, 0, 0});
  m.Colour("Orange");
  m.Box({0, 0.5f, 0}, {1.3f, 0.55f, 1.2f});
  m.Box({0, 1.25f, -0.48f}, {1.3f, 1.0f, 0.3f});
  for (float a : {-0.56f, 0.56f}) m.Box({a, 0.95f, 0}, {0.22f, 0.45f, 1.2f});
  m.Colour("WoodDark");
  Legs(m, 0.5f, 0.45f, 0.22f, 0.12f);
  m.Pop();
}

void ChairArmchairs(Model& m) {
  Armchair(m, -1.25f);
  Armchair(m, 1.25f);
}

void Bottles(Model& m, float y, float from, float to) {
  const char* colours[] = {"Bottle1", "Bottle2", "Bottle3"};
  int i = 0;
  for (float x = from; x <= to; x += 0.42f, ++i) {
    m.Colour(colours[i % 3]);
    const float h = 0.45f + 0.12f * static_cast<float>(i % 2);
    m.Cylinder({x, y, 0}, 0.13f, h, 6);
    m.Cylinder({x, y + h, 0}, 0.05f, 0.14f, 6);
  }
}

void ShelfWood(Model& m) {
  m.Colour("WoodDark");
  for (float x : {-1.3f, 1.3f}) m.Box({x, 1.6f, 0.3f}, {0.12f, 3.2f, 0.6f});
  m.Colour("Wood");
  for (float y : {0.1f, 1.1f, 2.1f, 3.1f}) m.Box({0, y, 0.3f}, {2.6f, 0.1f, 0.6f});
  Bottles(m, 1.15f, -1.0f, 1.0f);
  // The y is the board's centre plus half its thickness, 2.1 + 0.05. The row ends early, with its
  // last bottle at 0.36, to leave room for the towels that begin at x 0.5.
  Bottles(m, 2.15f, -0.9f, 0.4f);
  m.Colour("TowelWhite");
  m.Box({0.8f, 2.3f, 0.3f}, {0.6f, 0.3f, 0.45f});
}

void ShelfMetal(Model& m) {
  m.Colour("Steel");
  for (float x : {-1.2f, 1.2f})
    for (float z : {0.05f, 0.55f}) m.Box({x, 1.7f, z}, {0.08f, 3.4f, 0.08f});
  m.Colour("Chrome");
  for (float y : {0.4f, 1.4f, 2.4f, 3.3f}) m.Box({0, y, 0.3f}, {2.45f, 0.06f, 0.6f});
  m.Colour("Ceramic");
  // Boards are 0.06 thick, so the one at 1.4 has its surface at 1.43; the bottles on the lowest
  // board use 0.43 in the same way. Move a board and what stands on it must follow.
  for (float x : {-0.8f, 0.0f, 0.8f}) m.Cylinder({x, 1.43f, 0.3f}, 0.25f, 0.45f, 8);
  m.Colour("Orange");
  m.Box({-0.5f, 2.68f, 0.3f}, {0.8f, 0.5f, 0.45f});
  m.Colour("CeramicBlue");
  m.Box({0.6f, 2.6f, 0.3f}, {0.6f, 0.35f, 0.45f});
  Bottles(m, 0.43f, -0.9f, 0.9f);
}

void ShelfCabinet(Model& m) {
  m.Colour("White");
  m.Box({0, 0.75f, 0.4f}, {2.6f, 1.5f, 0.8f});
  m.Colour("Cream");
  // The doors, and then the handles on them, each stand a little further out than the surface
  // behind, at 0.8, 0.825 and 0.865.
  for (float x : {-0.65f, 0.65f}) m.Box({x, 0.75f, 0.81f}, {1.2f, 1.3f, 0.03f});
  m.Colour("Gold");
  for (float x : {-0.1f, 0.1f}) m.Box({x, 0.9f, 0.84f}, {0.05f, 0.25f, 0.05f});
  m.Colour("White");
  m.Box({0, 2.9f, 0.2f}, {2.6f, 0.1f, 0.4f});
  m.Box({0, 2.2f, 0.2f}, {2.6f, 0.1f, 0.4f});
  static const char* const kColours[] = {"TowelPink", "TowelWhite", "TowelPink"};
  TowelStack(m, {-0.7f, 1.5f, 0.4f}, kColours, 3);
  Bottles(m, 2.25f, -0.9f, 0.9f);
  m.Colour("Terracotta");
  m.Frustum({0.8f, 1.5f, 0.4f}, 0.18f, 0.24f, 0.3f, 8);
  m.Colour("Leaf");
  m.Ball({0.8f, 2.0f, 0.4f}, vec3(0.3f), 8, 4);
}

// A pot tapering to three quarters of its radius at the foot, with a thin disc of soil at the rim.
// Plants pass the same height again as the base of their stems.
void Pot(Model& m, float radius, float height) {
  m.Colour("Terracotta");
  m.Frustum({0, 0, 0}, radius * 0.75f, radius, height, 10);
  m.Colour("WoodDark");
  m.Cylinder({0, height, 0}, radius * 0.9f, 0.02f, 10);
}

void WiltedPlant(Model& m) {
  Pot(m, 0.45f, 0.7f);
  m.Colour("Dry");
  m.Push();
  m.Translate({0, 0.7f, 0});
  m.RotateZ(12.0f);
  // The stem's centre is half its length up, so its foot is at the origin and the tilt pivots at
  // the soil.
  m.Box({0, 0.45f, 0}, {0.06f, 0.9f, 0.06f});
  m.Pop();
  m.Box({0.25f, 1.2f, 0}, {0.4f, 0.05f, 0.15f});
}

void PlantFern(Model& m) {
  Pot(m, 0.55f, 0.8f);
  constexpr int kLeaves = 9;
  for (int i = 0; i < kLeaves; ++i) {
    m.Push();
    m.Translate({0, 0.8f, 0});
    m.RotateY(360.0f * static_cast<float>(i) / kLeaves);
    // The leaves are 40 degrees apart, and their tilt cycles through 30, 48 and 66 degrees, so
    // neighbours fan out at different heights. Leaf 4 is turned 160 degrees round the pot and
    // leans out by 48.
    m.RotateZ(-30.0f - 18.0f * static_cast<float>(i % 3));
    m.Colour(i % 2 ? "Leaf" : "LeafDark");
    m.Box({0, 0.8f, 0}, {0.12f, 1.6f, 0.45f});
    m.Pop();
  }
}

void PlantCactus(Model& m) {
  Pot(m, 0.5f, 0.6f);
  m.Colour("Sand");
  m.Cylinder({0, 0.6f, 0}, 0.42f, 0.04f, 10);
  m.Colour("Cactus");
  m.Cylinder({0, 0.6f, 0}, 0.28f, 2.0f, 8);
  m.Ball({0, 2.6f, 0}, vec3(0.28f, 0.2f, 0.28f), 8, 4);
  for (float side : {-1.0f, 1.0f}) {
    // The two arms differ in height, 1.7 on the left and 1.3 on the right. Each cross-piece starts
    // at 0.2 from the axis, inside the trunk's radius of 0.28, so no gap shows.
    const float h = side > 0 ? 1.3f : 1.7f;
    m.Box({side * 0.45f, h, 0}, {0.5f, 0.26f, 0.26f});
    m.Cylinder({side * 0.62f, h, 0}, 0.14f, 0.6f, 6);
  }
  m.Colour("Petal");
  m.Ball({0, 2.85f, 0}, vec3(0.16f), 6, 3);
}

void PlantTree(Model& m) {
  Pot(m, 0.7f, 0.9f);
  m.Colour("WoodDark");
  m.Cylinder({0, 0.9f, 0}, 0.14f, 1.6f, 6);
  m.Colour("Leaf");
  // The crown reaches down to 2.05 and hides the trunk's end at 2.5.
  m.Ball({0, 2.9f, 0}, vec3(1.0f, 0.85f, 1.0f), 10, 5);
  m.Colour("LeafDark");
  m.Ball({0.55f, 2.5f, 0.3f}, vec3(0.55f), 8, 4);
  m.Ball({-0.5f, 2.45f, -0.2f}, vec3(0.55f), 8, 4);
}

// Rugs lie a little above the floor.
constexpr float kRugLift = 0.02f;

void RugRound(Model& m) {
  m.Colour("Cream");
  m.Cylinder({0, 0, 0}, 2.3f, kRugLift, 20);
  m.Colour("RugRed");
  // Each smaller disc rests on the one below and ends 0.005 higher, at 0.025 and then 0.03; level
  // tops would fight for the same pixels.
  m.Cylinder({0, kRugLift, 0}, 2.0f, 0.005f, 20);
  m.Colour("Gold");
  m.Cylinder({0, kRugLift + 0.005f, 0}, 0.9f, 0.005f, 16);
}

void RugStripes(Model& m) {
  constexpr int kStripes = 7;
  constexpr float w = 4.4f, d = 2.8f;
  const char* colours[] = {"RugBlue", "Cream", "Orange", "Cream"};
  for (int i = 0; i < kStripes; ++i) {
    m.Colour(colours[i % 4]);
    // The half step puts the stripe's centre, not its edge, at this x: stripe 3 of 0 to 6 lands at
    // 0, and the seven together fill the width of 4.4 exactly.
    const float x = -w * 0.5f + w * (static_cast<float>(i) + 0.5f) / kStripes;
    m.Box({x, kRugLift * 0.5f, 0}, {w / kStripes, kRugLift, d});
  }
}

void RugChecker(Model& m) {
  constexpr int kCells = 5;
  constexpr float size = 3.6f;
  const float cell = size / kCells;
  m.Colour("RugBlue");
  m.Box({0, kRugLift * 0.5f, 0}, {size + 0.3f, kRugLift, size + 0.3f});
  for (int i = 0; i < kCells; ++i)
    for (int j = 0; j < kCells; ++j) {
      // The blue base shows through where a cell is left out. With 5 cells a side the even sums
      // include all four corners and give 13 cream squares, each 0.72 wide.
      if ((i + j) % 2) continue;
      m.Colour("Cream");
      const float x0 = -size * 0.5f + cell * static_cast<float>(i), z0 = -size * 0.5f + cell * static_cast<float>(j);
      // Lifted 0.003 above the base's top so that the squares win the depth test.
      m.Face({{x0, kRugLift + 0.003f, z0 + cell},
              {x0 + cell, kRugLift + 0.003f, z0 + cell},
              {x0 + cell, kRugLift + 0.003f, z0},
              {x0, kRugLift + 0.003f, z0}});
    }
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Its order is also the order of the preview sheet, and the options are the entries
// that pass true as the third value.
const std::vector<ModelDescription>& Models() {
  static const std::vector<ModelDescription> models{
      // the house
      {"Floor", Floor},
      {"Ground", Ground},
      {"Wall", WallPiece},
      {"WallWindow",
       [](Model& m) {
         WallPiece(m);
         Window(m, 0.0f);
       }},
      {"WallDoor",
       [](Model& m) {
         WallPiece(m);
         Door(m);
       }},
      // what stands at a place before anything is built
      {"OldStool", OldStool},
      {"Crate", Crate},
      {"Bucket", Bucket},
      {"WiltedPlant", WiltedPlant},
      // the options, three per kind
      {"BarberChair_Classic", BarberChairClassic, true},
      {"BarberChair_Modern", BarberChairModern, true},
      {"BarberChair_Royal", BarberChairRoyal, true},
      {"Mirror_Round", MirrorRound, true},
      {"Mirror_Lights", MirrorLights, true},
      {"Mirror_Gold", MirrorGold, true},
      {"Towel_Sink", TowelSink, true},
      {"Towel_Basin", TowelBasin, true},
      {"Towel_Spa", TowelSpa, true},
      {"Chair_Bench", ChairBench, true},
      {"Chair_Sofa", ChairSofa, true},
      {"Chair_Armchairs", ChairArmchairs, true},
      {"Shelf_Wood", ShelfWood, true},
      {"Shelf_Metal", ShelfMetal, true},
      {"Shelf_Cabinet", ShelfCabinet, true},
      {"Plant_Fern", PlantFern, true},
      {"Plant_Cactus", PlantCactus, true},
      {"Plant_Tree", PlantTree, true},
      {"Rug_Round", RugRound, true},
      {"Rug_Stripes", RugStripes, true},
      {"Rug_Checker", RugChecker, true},
  };
  return models;
}

Model Build(const ModelDescription& description) {
  Model model;
  description.build(model);
  return model;
}

}  // namespace shop_models
