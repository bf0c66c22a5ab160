#pragma once
// The reward screens' art, painted by code (painter.h): the key and its bubble, the chests, the
// lucky wheel, their button icons and the money prizes' icons (items show their collection
// icons, painted by tools/meta_art). Resource paths are under assets/.
#include <vector>

#include "tools/interface_art/pictures.h"

std::vector<ArtPicture> PaintRewardArt();
