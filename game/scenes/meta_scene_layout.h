#pragma once
// Where everything of the barbershop's house is. Positions are in world units relative to the
// house's root (which turns), +x right, +y up, +z away from the overview camera; a yaw turns a
// model about the upright axis from facing -z (towards the overview camera).
// Warning: the models' sizes come from tools/shop_models/models.cpp (room 12 x 12 inside its
// walls, walls 4.2 high, wall pieces 6.3 long); move a wall there and here.
#include <vector>

#include <glm/vec3.hpp>

#include "game/config/upgrade_type.h"

namespace meta_layout {

// The barbershop lies in the level's world, far below it, out of sight of the level's cameras.
inline constexpr glm::vec3 kShopOrigin{0.0f, -200.0f, 0.0f};

// --- the overview camera, looking down at the house's centre
inline constexpr float kCameraFieldOfView = 46.0f;
inline constexpr float kCameraPitchDegrees = 40.0f;
inline constexpr float kCameraDistance = 33.0f;
inline constexpr glm::vec3 kCameraTarget{0.0f, 0.6f, 0.0f};
inline constexpr float kCameraNear = 1.0f;
inline constexpr float kCameraFar = 120.0f;

// --- the light: from the upper left, behind the viewer (the way it travels)
inline constexpr glm::vec3 kLightDirection{0.45f, -0.8f, 0.4f};
inline constexpr float kLightIntensity = 1.0f;
inline constexpr float kLightAmbient = 0.55f;

// --- the turning house and its see-through walls
inline constexpr float kTurnSeconds = 48.0f;
// The walls' watcher stands between the overview camera and the house; pieces nearer than the
// distance to it are hidden (the near wall, and the near halves of the side walls).
inline constexpr glm::vec3 kWallWatcher{0.0f, 0.0f, -20.0f};
inline constexpr float kWallHideDistance = 21.0f;

// --- the wall pieces: two per wall, inner face turned into the room
struct WallPiece {
  const char* model;
  glm::vec3 at;
  float yaw;
  float length;  // along the wall, of the model's 6.3
};
inline constexpr float kPieceModelLength = 6.3f;
inline const std::vector<WallPiece> kWallPieces{
    {"Wall", {-3.15f, 0.0f, 6.0f}, 0.0f, 6.3f},          {"Wall", {3.15f, 0.0f, 6.0f}, 0.0f, 6.3f},
    {"WallWindow", {-3.15f, 0.0f, -6.0f}, 180.0f, 6.3f}, {"WallDoor", {3.15f, 0.0f, -6.0f}, 180.0f, 6.3f},
    {"WallWindow", {-6.0f, 0.0f, -3.0f}, -90.0f, 6.0f},  {"Wall", {-6.0f, 0.0f, 3.0f}, -90.0f, 6.0f},
    {"WallWindow", {6.0f, 0.0f, -3.0f}, 90.0f, 6.0f},    {"Wall", {6.0f, 0.0f, 3.0f}, 90.0f, 6.0f},
};

// --- the build places: one per kind, with what stands there before anything is built
struct BuildPlace {
  UpgradeType type;
  glm::vec3 at;
  float yaw;
  const char* startingModel;  // "" for none
  // The camera that looks at it stands inside the room: from the place along `viewFrom` (towards
  // the room), this far and this high, looking at this height above the place (below the model,
  // so it shows above the upgrade window's panel).
  glm::vec3 viewFrom;
  float cameraDistance;
  float cameraHeight;
  float lookHeight;
};
inline const std::vector<BuildPlace> kBuildPlaces{
    {UpgradeType::barberChair, {-3.4f, 0.0f, 1.2f}, 90.0f, "OldStool", {0.35f, 0.0f, -1.0f}, 6.9f, 11.0f, 0.3f},
    {UpgradeType::mirror, {-5.99f, 0.0f, 1.2f}, -90.0f, "", {1.0f, 0.0f, -0.3f}, 11.0f, 8.0f, 1.0f},
    {UpgradeType::towel, {3.3f, 0.0f, 5.2f}, 0.0f, "Bucket", {-0.3f, 0.0f, -1.0f}, 10.5f, 9.0f, 0.0f},
    {UpgradeType::chair, {5.1f, 0.0f, -0.6f}, 90.0f, "Crate", {-1.0f, 0.0f, -0.2f}, 10.5f, 9.0f, 0.0f},
    {UpgradeType::shelf, {-2.4f, 0.0f, 5.99f}, 0.0f, "", {0.2f, 0.0f, -1.0f}, 10.5f, 8.5f, 1.0f},
    {UpgradeType::green, {-4.6f, 0.0f, -4.5f}, 0.0f, "WiltedPlant", {0.7f, 0.0f, 0.7f}, 10.0f, 9.0f, 0.0f},
    {UpgradeType::final, {0.8f, 0.0f, -1.4f}, 0.0f, "", {0.0f, 0.0f, -1.0f}, 4.5f, 12.0f, -2.0f},
};
// Furnishings are drawn this much larger than the models (the room's scale).
inline constexpr float kFurnishingScale = 1.3f;

// --- the confetti of a build
inline constexpr float kConfettiHeight = 2.2f;
inline constexpr float kConfettiSpread = 1.3f;

}  // namespace meta_layout
