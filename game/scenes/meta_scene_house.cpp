/*
 * Builds the barbershop's 3D side and wires its parts together. Ground, floor, walls and build
 * places are children of one house object, so they turn with it, while the camera, light, wall
 * watcher, builder and rig stay outside it. BuildHouse creates things in the order they are
 * needed: the walls before the rotation that refers to them, and the camera and rotation before
 * the rig that takes both. The returned House passes camera, builder and rig on to the caller.
 */
#include "game/scenes/meta_scene_house.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/graphics/light.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "game/meta/house_rotation.h"
#include "game/meta/upgrade_place.h"
#include "game/meta/walls_controll.h"
#include "game/scenes/layers.h"
#include "game/scenes/meta_scene_layout.h"
#include "game/scenes/meta_scene_models.h"

namespace meta_scene {

namespace {

namespace layout = meta_layout;

const engine::Color kSky{0.62f, 0.82f, 0.95f, 1.0f};
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// --- confetti of a build
constexpr int kConfettiParticles = 40;
constexpr float kConfettiDuration = 0.6f;
// Twice the emitter's duration: the pieces all leave at time 0 and last until 1.2 seconds, well
// after the 0.6 are over.
constexpr float kConfettiLifetime = 1.2f;
constexpr float kConfettiSpeed = 4.5f;
constexpr float kConfettiSize = 0.22f;
constexpr float kConfettiGravity = 0.6f;
const engine::Gradient kConfettiColours{{{{0.95f, 0.3f, 0.3f}, 0.0f},
                                         {{0.98f, 0.8f, 0.25f}, 0.33f},
                                         {{0.3f, 0.6f, 0.95f}, 0.66f},
                                         {{0.4f, 0.8f, 0.4f}, 1.0f}},
                                        {{1.0f, 0.0f}}};

// The shop's camera draws the kMeta layer alone, so an object created without this helper must be
// given that layer itself to show up.
engine::GameObject* Object(const std::string& name, engine::Transform* parent = nullptr) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->layer(layers::kMeta);
  return object;
}

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), kUp); }
// A rotation whose forward (+z) looks along `direction`.
glm::quat Looking(glm::vec3 direction) { return glm::quatLookAtLH(glm::normalize(direction), kUp); }

engine::Camera* BuildCamera() {
  engine::GameObject* object = Object("MetaCamera");
  const float pitch = glm::radians(layout::kCameraPitchDegrees);
  const glm::vec3 target = layout::kShopOrigin + layout::kCameraTarget;
  // Steps back from the target along -z and up by the pitch: at 30 degrees and a distance of 10
  // the offset is (0, 5, -8.66), still 10 long.
  const glm::vec3 at = target + layout::kCameraDistance * glm::vec3(0.0f, std::sin(pitch), -std::cos(pitch));
  object->transform()->position(at);
  // Looking needs a direction that is neither zero nor straight up or down, as it takes its
  // sideways axis from kUp; the pitch therefore has to stay short of 90 degrees.
  object->transform()->rotation(Looking(target - at));
  auto* camera = object->AddComponent<engine::Camera>();
  camera->orthographic(false);
  camera->fieldOfView(layout::kCameraFieldOfView);
  camera->nearClipPlane(layout::kCameraNear);
  camera->farClipPlane(layout::kCameraFar);
  camera->cullingMask(layers::kMetaCameraMask);
  camera->backgroundColor(kSky);
  return camera;
}

void BuildLight() {
  engine::GameObject* object = Object("MetaLight");
  object->transform()->rotation(Looking(layout::kLightDirection));
  auto* light = object->AddComponent<engine::Light>();
  light->intensity = layout::kLightIntensity;
  light->ambient = layout::kLightAmbient;
}

engine::GameObject* Confetti(const std::string& name, engine::Transform* parent, glm::vec3 at) {
  engine::GameObject* holder = Object(name, parent);
  holder->transform()->localPosition(at);
  auto* burst = holder->AddComponent<engine::ParticleSystem>();
  burst->main.playOnAwake = false;
  burst->main.looping = false;
  burst->main.duration = kConfettiDuration;
  burst->main.startLifetime = kConfettiLifetime;
  burst->main.startSpeed = kConfettiSpeed;
  burst->main.startSize = kConfettiSize;
  burst->main.startColor = kConfettiColours;
  burst->main.gravityModifier = kConfettiGravity;
  burst->emission.rateOverTime = 0.0f;
  burst->emission.bursts = {{0.0f, kConfettiParticles}};
  holder->AddComponent<engine::ParticleSystemRenderer>()->renderShape = engine::ParticleRenderShape::Disc;
  // Left switched off, so a freshly built place shows no confetti.
  holder->SetActive(false);
  return holder;
}

// Makes two siblings under the house: the place itself, with its furnishing root and confetti, and
// the spot its camera view is taken from. Both positions are in the house's axes.
UpgradePlace* BuildPlace(const layout::BuildPlace& planned, engine::Transform* house) {
  engine::GameObject* object = Object("Place_" + std::string(UpgradeTypeName(planned.type)), house);
  object->transform()->localPosition(planned.at);
  object->transform()->localRotation(Yaw(planned.yaw));
  auto* place = object->AddComponent<UpgradePlace>();
  engine::GameObject* root = Object("UpgradeRoot", object->transform());
  // The scale sits on this inner root so that it reaches the furnishing only; the confetti hangs
  // from the unscaled place and keeps its offsets.
  root->transform()->localScale(glm::vec3(layout::kFurnishingScale));
  place->_upgradeRoot = root->transform();
  // An empty name means the place starts unfurnished. The first character is read directly, so the
  // name must not be null.
  if (planned.startingModel[0])
    UpgradeInstance::SpawnInstance({kUpgradeTemplatePrefix + planned.startingModel}, root->transform());

  // The camera stands inside the room and looks at the place (in the house's axes, so it turns
  // with the house).
  engine::GameObject* cameraRoot = Object("CameraRoot_" + std::string(UpgradeTypeName(planned.type)), house);
  // Only the direction of viewFrom counts, and it must not be zero. With the place at (2, 0, 0),
  // viewFrom (0, 0, -3), distance 4 and height 1.5, the eye is at (2, 1.5, -4). The place's own
  // yaw plays no part, so turning a furnishing does not move its view.
  const glm::vec3 eye = planned.at + glm::normalize(planned.viewFrom) * planned.cameraDistance +
                        glm::vec3(0.0f, planned.cameraHeight, 0.0f);
  cameraRoot->transform()->localPosition(eye);
  cameraRoot->transform()->localRotation(Looking(planned.at + glm::vec3(0.0f, planned.lookHeight, 0.0f) - eye));
  place->_cameraRoot = cameraRoot->transform();

  // The two bursts mirror each other in x, in the place's own axes, so they stay left and right of
  // it whatever its yaw.
  const glm::vec3 side(layout::kConfettiSpread, layout::kConfettiHeight, 0.0f);
  place->_confetti = Confetti("Confetti", object->transform(), side);
  place->_confetti_2 = Confetti("Confetti2", object->transform(), {-side.x, side.y, side.z});
  return place;
}

}  // namespace

House BuildHouse() {
  House built;
  built.camera = BuildCamera();
  BuildLight();

  engine::GameObject* house = Object("House");
  house->transform()->position(layout::kShopOrigin);
  CreateShopModel("Ground", house->transform());
  CreateShopModel("Floor", house->transform());

  // Kept out of the house so that it stands still while the walls turn past it; its position is
  // therefore in world units, with the shop's origin added.
  engine::GameObject* watcher = Object("WallsControll");
  watcher->transform()->position(layout::kShopOrigin + layout::kWallWatcher);
  auto* walls = watcher->AddComponent<WallsControll>();
  walls->_distance = layout::kWallHideDistance;
  for (const layout::WallPiece& piece : layout::kWallPieces) {
    engine::GameObject* wall = CreateShopModel(piece.model, house->transform(), piece.at, piece.yaw);
    // Stretches the model along its own x, before the yaw applies: a piece 3 long made from a
    // model 2 long gets a scale of 1.5, with height and thickness unchanged.
    wall->transform()->localScale({piece.length / layout::kPieceModelLength, 1.0f, 1.0f});
    walls->_walls.emplace_back(wall->transform());
  }

  auto* turning = house->AddComponent<HouseRotation>();
  turning->_wallsControll = walls;
  turning->_duration = layout::kTurnSeconds;

  engine::GameObject* builderObject = Object("MetaBuilder");
  auto* builder = builderObject->AddComponent<MetaBuilder>();
  // If the data fails to load, the error is logged and the builder keeps its default data; the
  // places below are still built and listed.
  if (auto data = UpgradeData::Load(); data)
    builder->_upgradeData = std::move(data.value());
  else
    engine::Log::Error(data.error());
  // Each place is stored with its type, so the builder can tell which place an upgrade belongs to.
  for (const layout::BuildPlace& planned : layout::kBuildPlaces)
    builder->_buildPlaces.push_back({planned.type, BuildPlace(planned, house->transform())});
  built.builder = builder;

  engine::GameObject* rigObject = Object("CameraRig");
  auto* rig = rigObject->AddComponent<CameraRotationAround>();
  // The rig gets the same camera that goes back to the caller, so whatever it does to that camera
  // shows in the windows' camera too.
  rig->_camera = built.camera;
  rig->_houseRotation = turning;
  built.rig = rig;
  return built;
}

}  // namespace meta_scene
