#pragma once
// Fuzzing one configuration asset among the shipped ones: each input replaces one file of a copy
// of the assets folder, so the asset's references (levels, materials, pictures) still resolve and
// the loaders run to their end.
#include <string>

namespace fuzz {

// Writes `text` as the asset file `file` ("Levels/Level_01.json") of the copy, makes the copy the
// resources root and forgets every cached asset.
void PlaceAsset(const std::string& file, const std::string& text);

}  // namespace fuzz
