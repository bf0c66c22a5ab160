// A material asset: read strictly, written back as the same material, and built with its
// pictures (which may name any file of the assets folder) or refused with a message.
#include <cstdint>

#include "engine/json/json.h"
#include "game/config/material_asset.h"
#include "tests/fuzz/asset_fuzzing.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PlaceAsset("Materials/Hair/Bob.json", fuzz::Text(data, size));
  auto loaded = MaterialAsset::Read("Materials/Hair/Bob");
  if (!loaded) return 0;
  auto again = engine::FromJson<MaterialAsset>(engine::ToJson(loaded.value()));
  fuzz::Require(again.ok(), "a material's own text reads back: " + again.error());
  fuzz::Require(again->shader == loaded->shader && again->composer == loaded->composer &&
                    again->textures == loaded->textures && again->floats == loaded->floats &&
                    again->ints == loaded->ints,
                "a material read back from its own text is the same material");
  MaterialAsset::Shared("Materials/Hair/Bob");
  return 0;
}
