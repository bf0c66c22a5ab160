#pragma once
// Evaluation input of a level: the small picture of the hair before any work.
#include <memory>
#include <string>

#include "engine/json/json.h"

namespace engine {
class Texture2D;
}

struct EvaluateData {
  // Width and height of the evaluation's small pictures (warning: the render textures that the
  // evaluation reads back are made this size).
  static constexpr int PictureSize = 32;

  // Resource path of the picture "Starting_32" (JSON key "Starting_32"); "" for none, as in a
  // new EvaluateData.
  std::string Starting_32Path;

  // The picture; null when there is none (or it cannot be loaded, with an error in the log).
  std::shared_ptr<engine::Texture2D> Starting_32() const;
  bool operator==(const EvaluateData&) const = default;
};

void to_json(engine::Json& j, const EvaluateData& value);
void from_json(const engine::Json& j, EvaluateData& value);
