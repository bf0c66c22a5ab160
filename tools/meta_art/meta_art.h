#pragma once
// The barbershop's interface art and the collection's items, painted by code with the interface
// art's painter (tools/interface_art/painter.h): window panels, cards, slots, icons, and for every
// mask, blanket and accessory its slot icon and what the customer wears (docs/content.md).
#include <vector>

#include "tools/interface_art/pictures.h"

std::vector<ArtPicture> PaintMetaArt();

// Parts used by both files.
std::vector<ArtPicture> PaintMetaInterface();
std::vector<ArtPicture> PaintCollectionItems();
