#pragma once
// The foam stage's object templates:
//   "FoamTarget"     a foam target the grid's cells leave on the beard: an invisible sphere on the
//                    foam targets' layer (GridCell::_targetTemplate);
//   "ShavingFoam"    the foam: still, lasting particles in world space, drawn as white blobs by the
//                    gameplay camera and killed by the razor's blade (ShavingFoam::_particleSystemObj).
// Warning: the names are coupled to the beard builder and the foam can's template.
#include <string>

namespace foam_templates {

inline const std::string kFoamTargetName = "FoamTarget";
inline const std::string kFoamName = "ShavingFoam";

void RegisterFoamTemplates();

}  // namespace foam_templates
