#pragma once
// KeyPickUpAble: a key floating in a bubble during a level, and the spawner that makes them.
//
// The spawner (an entry of PickUpAbleManager::_pickUpAbleItems) is never a live key: Spawn makes
// copies of _keyTemplate, and only a copy is armed (subscribed to Level::LvlEnd). A live key is
// collected exactly once: touched, it pops its bubble and flies to the key counter, then adds its
// key; a key still on the screen when the level ends adds its key then, without a flight.
//
// Lifetime: a live key removes its Level::LvlEnd subscription when it is collected or destroyed;
// its flight tween targets its own transform and dies with it. References are weak.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "game/rewards/pick_up_able_item.h"

namespace engine {
class GameObject;
class ParticleSystem;
class RectTransform;
}  // namespace engine

class KeyPickUpAble : public IPickUpAbleItem {
 public:
  static constexpr float kDefaultSpeed = 0.4f;
  static constexpr float kSpawnDepth = 10.0f;  // distance in front of the render camera

  // --- scene content
  std::string _keyTemplate;                               // template of one key in its bubble (spawners only)
  std::vector<engine::Ref<engine::ParticleSystem>> VFXs;  // played when the key is touched
  engine::Ref<engine::GameObject> _bubble;                // hidden when the key is touched
  glm::vec3 _holderPos{0.0f};                             // where a touched key flies to
  // Optional: the key counter's picture; when set, _holderPos follows it on the screen at spawn.
  engine::Ref<engine::RectTransform> _holderAnchor;
  float _speed = kDefaultSpeed;  // seconds of the flight
  // The spawn area as fractions of the screen: x = horizontal minimum, y = vertical minimum,
  // z = horizontal maximum, w = vertical maximum.
  glm::vec4 _minMax{0.1f, 0.2f, 0.9f, 0.8f};

  // --- IPickUpAbleItem
  void PickUp() override;
  // Spawner: n keys at random points of the spawn area (none on a bonus level), the same points
  // each time a level number is played.
  void Spawn(int n) override;
  void CheckPicked() override { PickUp(); }
  // Collects the key: adds it (at most MaxKeys are held) and destroys this copy.
  void DeSpawn() override;

  // --- lifecycle
  void OnDestroy() override;

  bool armed() const { return _armed; }

 private:
  // A copy made by Spawn becomes a live key: it is collected at the latest when the level ends.
  void Arm(engine::Camera* camera, glm::vec3 holderPos, float speed);
  glm::vec3 HolderPosition() const;

  bool _armed = false;
  bool _collected = false;  // DeSpawn ran: the flight's end and the level's end can both ask
};
