#pragma once
// The beard's part of the gameplay scene:
//
//   BeardHolder                   BeardHolder
//     Beard                       SpriteRenderer on the beard's layer, CollidingEvents; its
//                                 PolygonCollider2D is made for every beard
//     Grid (switched off)         GridCell x (columns x rows), leaving "FoamTarget"s
//
// and the layers of the tools' heads: the foam can's nozzle meets the foam targets and nothing
// else, the razor's blade meets nothing (it only kills foam particles). Where everything lies is
// in beard_layout.h.
class BeardHolder;

namespace scenes {

BeardHolder* BuildBeardHolder();
// Physics settings (statics): call once the scene is built, and in tests of the foam can.
void KeepToolHeadsApart();

}  // namespace scenes
