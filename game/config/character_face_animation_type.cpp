/*
 * Converts faces to and from their names through one table, so reading and writing cannot drift
 * apart.
 */
#include "game/config/character_face_animation_type.h"

#include "game/config/enum_json.h"

namespace {

// A new face needs a row here and a larger table size; renaming a row changes which assets can be
// read.
constexpr EnumNameTable<CharacterFaceAnimationType, 4> kNames{{
    {CharacterFaceAnimationType::None, "None"},
    {CharacterFaceAnimationType::Idle, "Idle"},
    {CharacterFaceAnimationType::Angry, "Angry"},
    {CharacterFaceAnimationType::Good, "Good"},
}};

}  // namespace

std::string_view CharacterFaceAnimationTypeName(CharacterFaceAnimationType type) { return EnumName(kNames, type); }

void to_json(engine::Json& j, const CharacterFaceAnimationType& type) {
  j = std::string(CharacterFaceAnimationTypeName(type));
}
void from_json(const engine::Json& j, CharacterFaceAnimationType& type) {
  EnumFromJson(kNames, j, type, "CharacterFaceAnimationType");
}
