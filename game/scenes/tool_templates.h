#pragma once
// The stand-in tools, one object template per stage kind ("Tool_<WorkType>", the names GameData
// gives them): a ToolController with the tool's picture under it. The tools whose work is
// compared with the ordered look (haircut, colour, hair extension) carry a SafeResult with their
// own picture of the head. The real tools (spawners, trail, 3D models) replace these.
//
// Warning: the names are coupled to GameData.json (templates.ToolControllers).
namespace tool_templates {

// Registers every tool template (replacing placeholders of the same names).
void RegisterToolTemplates();

}  // namespace tool_templates
