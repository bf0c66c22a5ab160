#pragma once
// The ring indicator on a tool: a light ring around the tool's head, drawn by the "Ring/Arc"
// composer so that its "_Arc1" (degrees) shows as the filled part of a turn, and the
// IndicatorLogic that runs it. The ring's picture is painted here (an anti-aliased band).
class ToolController;

namespace scenes {

// Adds the ring (a child at the tool's head, in front of its model) and its logic to `tool`.
void AddRingIndicator(ToolController& tool);

}  // namespace scenes
