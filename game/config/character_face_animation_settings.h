#pragma once
// CharacterFaceAnimationSettings: for each face of the customer, the blend shapes of the head to
// drive and the number animation to play on each. A configuration asset (docs/content.md).
#include <optional>
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "engine/json/json.h"
#include "game/config/character_face_animation_type.h"
#include "game/config/number_animation_data.h"

class CharacterFaceAnimationSettings {
 public:
  // --- Records (warning: field names are the asset format) ---
  struct BlendShapeAnimation {
    int index = 0;  // blend shape of the head
    NumberAnimationData animation;
    bool operator==(const BlendShapeAnimation&) const = default;
  };
  struct Data {
    CharacterFaceAnimationType type = CharacterFaceAnimationType::None;
    std::vector<BlendShapeAnimation> blendShapesAnimation;
    bool operator==(const Data&) const = default;
  };

  CharacterFaceAnimationSettings() = default;
  explicit CharacterFaceAnimationSettings(std::vector<Data> entries) : data(std::move(entries)) {}

  // --- Queries ---
  // A copy of the first entry of that type; empty when there is none.
  std::optional<Data> FindData(CharacterFaceAnimationType type) const;
  const std::vector<Data>& Entries() const { return data; }

  // --- Loading ---
  static engine::Result<CharacterFaceAnimationSettings> Load(const std::string& resourcePath);

 private:
  friend void from_json(const engine::Json& j, CharacterFaceAnimationSettings& value);
  friend void to_json(engine::Json& j, const CharacterFaceAnimationSettings& value);
  std::vector<Data> data;
};

BARBER_JSON_RECORD(CharacterFaceAnimationSettings::BlendShapeAnimation, index, animation)
BARBER_JSON_RECORD(CharacterFaceAnimationSettings::Data, type, blendShapesAnimation)
void to_json(engine::Json& j, const CharacterFaceAnimationSettings& value);
void from_json(const engine::Json& j, CharacterFaceAnimationSettings& value);
