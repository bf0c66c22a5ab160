#pragma once
// The tools' models (assets/Tools) and the stage panel's pictures (assets/Interface/Stages),
// painted from code; where each tool's head lies is in game/scenes/tool_art.h.
#include <vector>

#include "tools/interface_art/pictures.h"

std::vector<ArtPicture> PaintToolArt();
