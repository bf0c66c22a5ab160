#include "game/meta/house_rotation.h"

#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"

namespace {
constexpr float kFullTurnDegrees = 360.0f;
}  // namespace

void HouseRotation::Awake() {
  if (!_transform) _transform = transform();
}

void HouseRotation::Start() {
  SetBaseValue();
  StartRotating();
}

void HouseRotation::SetBaseValue() {
  if (engine::Transform* house = _transform.get()) {
    _stdPos = house->position();
    _stdRot = house->rotation();
  }
}

void HouseRotation::StartRotating() {
  engine::Transform* house = _transform.get();
  if (!house) return;
  // One turning tween at a time; and a whole turn from wherever the house stands, so it turns at
  // the same speed after every stop (turning "to 360" would crawl when it stopped near 360).
  engine::Tweens::Kill(house);
  const glm::vec3 euler = house->eulerAngles();
  engine::Tweens::Rotate(house, {euler.x, euler.y + kFullTurnDegrees, euler.z}, _duration,
                         engine::RotateMode::FastBeyond360)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Incremental);
  if (WallsControll* walls = _wallsControll.get()) walls->StartWallSet();
}

void HouseRotation::ResetRot() {
  engine::Transform* house = _transform.get();
  if (!house) return;
  engine::Tweens::Kill(house);
  house->position(_stdPos);
  house->rotation(_stdRot);
  if (WallsControll* walls = _wallsControll.get()) walls->ResetWalls();
}

bool HouseRotation::IsRotating() const {
  const engine::Transform* house = _transform.get();
  return house && engine::Tweens::IsTweening(house);
}
