#pragma once
// The tools, one object template per stage kind ("Tool_<WorkType>", the names GameData gives
// them). Each is a ToolController with a model that hovers on the head and tilts towards it
// (ModelRotateHandler) and the spawners its stage needs:
//
//   Tool_<kind>                 ToolController, ModelRotateHandler [, TrailControll, SafeResult,
//                               ShowToolPopUps, ShavingTool]
//     SpawnPoint                under the finger: where trail particles are born
//     Nozzle | Blade            the foam can's and the razor's working heads (3D boxes under the
//                               finger, on their own layers)
//     Model                     the picture's head under the finger, turned by the handler
//       Shadow, Body [, Tip]    flat pictures (assets/Tools): the shadow behind, the brush's
//                               bristles in front (tinted by the dye)
//
//   Haircut        clippers       trail: cuts (red over the hair, blue elsewhere)
//   HairColor      brush          trail: paints the dye; shows the colour picker while out
//   HairExtension  comb           trail: lays hair (red over the hair, blue elsewhere)
//   Shaving        razor          its blade wipes the foam (ShavingTool); made switched off
//   Foam           foam can       its nozzle (a trigger) turns foam targets into foam (ShavingFoam)
//   Vacuum         vacuum nozzle  no spawners yet
// The trail's particles are as wide as the tool's visible head (tool_art.h), so what the player
// sees the head pass over is what is cut. The tools whose work is compared with the ordered look
// (haircut, colour, extension) carry a SafeResult with their own picture of the head.
//
// Warning: the names are coupled to GameData.json (templates.ToolControllers); the pictures and
// their heads to tool_art.h.
namespace tool_templates {

// Registers every tool template (replacing placeholders of the same names), and the foam's
// templates (foam_templates.h).
void RegisterToolTemplates();

}  // namespace tool_templates
