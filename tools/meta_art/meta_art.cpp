/*
 * Joins both painters' pictures into one list, interface first.
 */
#include "tools/meta_art/meta_art.h"

std::vector<ArtPicture> PaintMetaArt() {
  std::vector<ArtPicture> all = PaintMetaInterface();
  for (auto& item : PaintCollectionItems()) all.push_back(std::move(item));
  return all;
}
