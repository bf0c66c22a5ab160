/*
 * Places keys on the screen and carries each one to its collection. The spawner turns drawn screen
 * fractions into world points, instantiates the template there and arms the copy. From then on the
 * end of the flight and the end of the level both lead to DeSpawn, where a flag lets the key be
 * added only once.
 */
#include "game/rewards/key_pick_up_able.h"

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "game/config/player_statistics.h"
#include "game/level/level.h"
#include "game/level/level_result.h"

namespace {

// Where keys appear is drawn from a stream of the level number's own, uniform over the spawn area
// as the shared random source would be, but the same each time the level is played: the shared
// source is reseeded from the clock when a customer sits down, and a recorded or scripted session
// must find its keys where they were.
class KeyDraws {
 public:
  // Unsigned arithmetic wraps, so large level numbers are well defined. Level 0 starts from the
  // added constant rather than from zero, a state the shifts below could never leave.
  explicit KeyDraws(int level) : state_(static_cast<uint32_t>(level) * 2654435761u + 0x9E3779B9u) {}
  float Next() {  // 0..1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The upper 24 bits fit a float exactly, and dividing by the largest 24-bit value makes both 0
    // and 1 reachable.
    return static_cast<float>(state_ >> 8) / static_cast<float>((1u << 24) - 1);
  }

 private:
  uint32_t state_;
};

}  // namespace

void KeyPickUpAble::Spawn(int n) {
  if (LevelResultData::isBonusLvl) return;
  if (!_renderCamera) {
    engine::Log::Error(ToString() + ": no render camera to place keys with");
    return;
  }
  if (_keyTemplate.empty()) {
    engine::Log::Error(ToString() + ": no key template to spawn");
    return;
  }
  const glm::vec3 holder = HolderPosition();
  const glm::vec2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  KeyDraws draws(PlayerStatistics::Level());
  for (int i = 0; i < n; ++i) {
    // Each key takes two draws, x before y; swapping them or adding another would move the keys of
    // every level. An x fraction of 0.5 on a screen 1080 pixels wide becomes pixel 540.
    const float x = engine::Random::RangeAt(_minMax.x, _minMax.z, draws.Next());
    const float y = engine::Random::RangeAt(_minMax.y, _minMax.w, draws.Next());
    const glm::vec2 at(x * screen.x, y * screen.y);
    const glm::vec3 world = _renderCamera->ScreenToWorldPoint(glm::vec3(at, kSpawnDepth));
    engine::GameObject* copy = engine::Templates::Instantiate(_keyTemplate);
    if (!copy) return;
    copy->transform()->position(world);
    copy->transform()->rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* key = copy->GetComponent<KeyPickUpAble>();
    if (!key) {
      engine::Log::Error(ToString() + ": the key template \"" + _keyTemplate + "\" has no KeyPickUpAble");
      // This copy was never armed, so the level's end would not remove it.
      engine::Destroy(copy);
      return;
    }
    key->Arm(_renderCamera.get(), holder, _speed);
  }
}

void KeyPickUpAble::Arm(engine::Camera* camera, glm::vec3 holderPos, float speed) {
  SetUpCamera(camera);
  _holderPos = holderPos;
  _speed = speed;
  _armed = true;
  Level::LvlEnd.Add(this, &KeyPickUpAble::DeSpawn);
}

// Takes the anchor's centre through its root canvas to the screen, then into the world at the
// keys' own depth. Without an anchor, canvas or camera, the configured _holderPos is used.
glm::vec3 KeyPickUpAble::HolderPosition() const {
  engine::RectTransform* anchor = _holderAnchor.get();
  engine::Canvas* canvas = anchor ? engine::Canvas::RootOf(*anchor->gameObject()) : nullptr;
  if (!canvas || !_renderCamera) return _holderPos;
  const glm::vec2 screen = canvas->CanvasToScreen(anchor->WorldRect().center());
  return _renderCamera->ScreenToWorldPoint(glm::vec3(screen, kSpawnDepth));
}

void KeyPickUpAble::PickUp() {
  if (_pickedUp || !_armed) return;
  for (auto& vfx : VFXs)
    if (vfx) vfx->Play();
  if (_bubble) _bubble->SetActive(false);
  engine::Ref<KeyPickUpAble> self(this);
  engine::Tweens::Move(transform(), _holderPos, _speed).OnComplete([self] {
    if (self) self->DeSpawn();
  });
  _pickedUp = true;
}

void KeyPickUpAble::DeSpawn() {
  // The armed test also keeps a spawner from adding a key and destroying itself.
  if (_collected || !_armed) return;
  _collected = true;
  Level::LvlEnd.Remove(this, &KeyPickUpAble::DeSpawn);
  engine::Tweens::Kill(transform());
  PlayerStatistics::AddKey();
  engine::Destroy(gameObject());
}

void KeyPickUpAble::OnDestroy() {
  // Covers a key destroyed before collection: it leaves the event without adding a key.
  if (_armed) Level::LvlEnd.Remove(this, &KeyPickUpAble::DeSpawn);
}
