#pragma once
// The customer's masks and accessories: templates "Mask_<name>" and "Accessory_<name>", copied by
// the customer under its mask and accessory roots (the collection's tab assets name them). Each is
// a picture painted in the hair pictures' head frame (tools/meta_art), laid over the hair
// rectangle, so it sits on the face as the hair does.
#include <string>
#include <vector>

namespace cosmetic_templates {

inline const std::string kMaskPrefix = "Mask_";
inline const std::string kAccessoryPrefix = "Accessory_";

const std::vector<std::string>& MaskNames();
const std::vector<std::string>& AccessoryNames();
void RegisterCosmeticTemplates();

}  // namespace cosmetic_templates
