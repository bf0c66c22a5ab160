// The face animations: read strictly, and what reads writes back as the same faces.
#include <cstdint>

#include "engine/json/json.h"
#include "game/config/character_face_animation_settings.h"
#include "tests/fuzz/asset_fuzzing.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PlaceAsset("Faces/CharacterFaceAnimationSettings.json", fuzz::Text(data, size));
  auto loaded = CharacterFaceAnimationSettings::Load("Faces/CharacterFaceAnimationSettings");
  // A refused input is a normal outcome; only accepted faces have rules to keep.
  if (!loaded) return 0;
  auto again = engine::FromJson<CharacterFaceAnimationSettings>(engine::ToJson(loaded.value()));
  // Has to come before the comparison: it aborts on a failed read, so again holds a value when it
  // is dereferenced below.
  fuzz::Require(again.ok(), "faces' own text reads back: " + again.error());
  fuzz::Require(again->Entries() == loaded->Entries(), "faces read back from their own text are the same");
  // The results are dropped: each lookup only has to finish, whether or not the input lists that
  // type.
  for (auto type : {CharacterFaceAnimationType::Idle, CharacterFaceAnimationType::Angry,
                    CharacterFaceAnimationType::Good, CharacterFaceAnimationType::None})
    loaded->FindData(type);
  return 0;
}
