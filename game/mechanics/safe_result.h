#pragma once
// SafeResult: on the tools whose work is compared with the ordered look, the tool's own picture
// of the head. While the tool's stage runs, the customer's render-texture camera draws into
// toolRenderTexture (the stage's tool controller retargets it when the stage starts) every frame,
// since cameras with a target render only when asked; toolledSheet is painted white when the tool
// comes out and keeps the tool's last picture once it is put away.
//
// Lifetime: the pictures are shared with whoever made them (the tool template); the customer is
// a weak reference, looked up again when it has gone.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class RenderTexture;
class Texture2D;
}  // namespace engine
class Character;

class SafeResult : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Texture2D> toolledSheet;
  std::shared_ptr<engine::RenderTexture> toolRenderTexture;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  engine::Ref<Character> customer;
};
