#pragma once
// Every model of the barbershop, described in code: the house (floor, wall pieces, ground) and the
// furnishings the player builds, several options per kind. The game reads them as OBJ files under
// assets/Models/Shop/; the options' icons are rendered from the same descriptions (icons.h).
#include <functional>
#include <string>
#include <vector>

#include "tools/shop_models/model.h"

namespace shop_models {

struct ModelDescription {
  std::string name;                   // file name under Models/Shop, without ".obj"
  std::function<void(Model&)> build;  // the parts
  bool icon = false;                  // an option the player buys: it gets an icon
};

const std::vector<ModelDescription>& Models();
Model Build(const ModelDescription& description);

// Resource folders the files go to.
inline const std::string kModelFolder = "Models/Shop";
inline const std::string kIconFolder = "Meta/Icons/Upgrades";

}  // namespace shop_models
