#pragma once
// The reward screens' art, painted by code (painter.h): the key and its bubble, the chests, the
// lucky wheel, their button icons, the prize icons (coins, accessories, masks, blankets), the
// masks the customer wears and the blankets laid on the cape. Resource paths are under assets/.
#include <vector>

#include "tools/interface_art/pictures.h"

std::vector<ArtPicture> PaintRewardArt();
