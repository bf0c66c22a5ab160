/*
 * Keeps the accessory icons' paths and colours in a list built on the first call and returned by
 * reference.
 */
#include "picture_descriptions.h"

const std::vector<IconDescription>& AccessoryIcons() {
  // No entry gives a radius, so each takes the default 0.4.
  static const std::vector<IconDescription> icons{
      {"Icons/Accessories/Cap", {0.85f, 0.20f, 0.20f}},        {"Icons/Accessories/Glasses", {0.15f, 0.15f, 0.20f}},
      {"Icons/Accessories/Headphones", {0.20f, 0.45f, 0.85f}}, {"Icons/Accessories/Bow", {0.95f, 0.45f, 0.70f}},
      {"Icons/Accessories/Crown", {0.95f, 0.80f, 0.20f}},      {"Icons/Accessories/Flower", {0.55f, 0.85f, 0.35f}},
  };
  return icons;
}
