#pragma once
// Named stand-ins for the object templates that the assets use (the customer, the tools, heads,
// accessories) until the scene builders provide the real ones. Each is a plain GameObject with
// the template's name.
//
// RegisterPlaceholderTemplates() registers only names that have no template yet, so a real
// builder registered earlier is kept, and one registered later replaces the stand-in.
#include <string>
#include <vector>

// The template names the game's code and assets rely on.
const std::vector<std::string>& PlaceholderTemplateNames();
void RegisterPlaceholderTemplates();
