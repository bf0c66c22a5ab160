#pragma once
// SafeResult: on the tools whose work is compared with the ordered look, the tool's own picture
// of the head. While the tool's stage runs, the customer's render-texture camera draws into
// toolRenderTexture (the stage's tool controller retargets it when the stage starts).
// Stand-in: the two pictures only; keeping the last picture in toolledSheet when the tool is put
// away is still to be built.
#include <memory>

#include "engine/core/behaviour.h"

namespace engine {
class RenderTexture;
class Texture2D;
}  // namespace engine

class SafeResult : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Texture2D> toolledSheet;
  std::shared_ptr<engine::RenderTexture> toolRenderTexture;
};
