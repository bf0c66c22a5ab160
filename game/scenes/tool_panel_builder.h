#pragma once
// The stage panel of the in-level window (ToolPanelController): a tray across the top of the
// screen with one place per stage of the level, each a disc with the stage's tool, lit while the
// stage runs and ticked once it is done. Foam and shaving share one place (one step: the beard).
//
//   StageHolder                 ToolPanelController
//     Tray                      bg: its colour says whether every stage is done
//     Place_<kind>              moved by the panel's layout; for a shared place, the layers of
//       Slot_, Active_,         both kinds in turn, so the foam's light is not hidden under the
//       Outline_, Tool_, Done_  shave's disc
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace scenes {

// Builds the panel under the in-level window's object; returns the panel's object (the window's
// stage icons).
engine::GameObject* BuildToolPanel(engine::Transform* ingameWindow);

}  // namespace scenes
