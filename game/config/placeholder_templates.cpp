/*
 * Holds the list of template names and registers a plain object factory for each name that has
 * none.
 */
#include "game/config/placeholder_templates.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

const std::vector<std::string>& PlaceholderTemplateNames() {
  // Built on the first call and kept until the program ends, so callers may hold the returned
  // reference.
  static const std::vector<std::string> names{
      // the customer and its head meshes
      "Character",
      "Head_Default",
      // one tool per stage kind
      "Tool_Haircut",
      "Tool_HairColor",
      "Tool_Shaving",
      "Tool_Vacuum",
      "Tool_Foam",
      "Tool_HairExtension",
      // accessories unlocked by stars
      "Accessory_Cap",
      "Accessory_Glasses",
      "Accessory_Headphones",
      "Accessory_Bow",
      "Accessory_Crown",
      "Accessory_Flower",
  };
  return names;
}

void RegisterPlaceholderTemplates() {
  for (const auto& name : PlaceholderTemplateNames()) {
    // Skipping known names keeps a real builder that came first, and makes a repeated call
    // harmless.
    if (engine::Templates::Has(name)) continue;
    // The factory carries its own copy of the name, so it does not depend on the loop variable.
    engine::Templates::Register(name,
                                [name](engine::Transform* parent) { return engine::GameObject::Create(name, parent); });
  }
}
