#pragma once
// LevelSettings: one regular level: its stages, dye colours, head, evaluation input, money and
// beard. A configuration asset under GlobalConfig::pathLevel (docs/content.md).
#include <memory>
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "engine/graphics/color.h"
#include "engine/json/json.h"
#include "game/config/evaluate_data.h"
#include "game/config/head_data.h"
#include "game/config/money.h"
#include "game/config/work_type.h"

namespace engine {
class Sprite;
}

struct LevelSettings {
  // Stages in order. A kind must not occur twice: the stage sequence finds the current stage by
  // its kind.
  std::vector<WorkType> WorkTypeSequence;
  std::vector<engine::Color> Colors;  // swatches of the colour picker
  ::HeadData HeadData;
  EvaluateData EvalData;
  ::Money Money;
  std::string BreadPath;  // "Bread": picture resource path of the beard; "" when the level has no beard

  // The beard sprite; null when the level has no beard.
  std::shared_ptr<engine::Sprite> Bread() const;

  bool operator==(const LevelSettings&) const = default;

  static engine::Result<LevelSettings> Load(const std::string& resourcePath);
};

void to_json(engine::Json& j, const LevelSettings& value);
void from_json(const engine::Json& j, LevelSettings& value);
