#pragma once
// Pointer and touch input from SDL events. Window coordinates are mapped onto the screen target
// (letter-boxed into the window) and flipped so y grows upwards, as engine::Input expects.
#include <memory>

#include "engine/core/input.h"
#include "engine/graphics/letterbox.h"

namespace engine {

class SdlInputSource final : public InputSource {
 public:
  SdlInputSource();
  ~SdlInputSource() override;
  void Poll(InputFrame& frame, const InputFrame& previous) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
