#pragma once
// The masks the customer can wear, as object templates ("Mask_<Name>"): each a picture drawn in
// the hair pictures' head frame (assets/Masks/<Name>.png, painted by tools/interface_art), so it
// sits on the face when the customer copies it under its mask root (at the head's centre).
//
// Warning: prize assets and the player's record name these templates (assets/Prizes/Mask_*.json).
#include <string>
#include <vector>

namespace mask_templates {

struct MaskLook {
  std::string templateName;  // "Mask_Cucumber"
  std::string picture;       // "Masks/Cucumber"
};
const std::vector<MaskLook>& Masks();

void RegisterMaskTemplates();

}  // namespace mask_templates
