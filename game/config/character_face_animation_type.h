#pragma once
// The customer's faces. Stored in assets by member name ("Idle").
#include <string_view>

#include "engine/json/json.h"

enum class CharacterFaceAnimationType {
  None = 0,
  Idle = 1,
  Angry = 2,
  Good = 3,
};

std::string_view CharacterFaceAnimationTypeName(CharacterFaceAnimationType type);

void to_json(engine::Json& j, const CharacterFaceAnimationType& type);
void from_json(const engine::Json& j, CharacterFaceAnimationType& type);  // throws on an unknown name
