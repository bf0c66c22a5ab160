#pragma once
// Building blocks of the full-screen service overlays (the ad and the consent dialog): a
// persistent canvas root with a backdrop that swallows the pointer, panels, labels and buttons.
// Elements are placed by their centre's offset from the parent's centre, sizes in canvas units.
#include <glm/glm.hpp>
#include <string>

namespace engine {

class Button;
class GameObject;
class Image;
class Text;

namespace ui_overlay {

// A persistent full-screen screen canvas at sortingOrder with a dark backdrop that catches every
// pointer, so nothing underneath takes input. Makes sure an event system delivers clicks.
GameObject* CreateRoot(const std::string& name, int sortingOrder);
// Adds an event system to host when no enabled one exists in the loaded scenes.
void EnsureEventSystem(GameObject& host);
GameObject* Element(const std::string& name, GameObject& parent, glm::vec2 centerOffset, glm::vec2 size);
Image* Panel(GameObject& parent, glm::vec2 size);
Text* Label(const std::string& name, GameObject& parent, glm::vec2 centerOffset, glm::vec2 size,
            const std::string& text, int fontSize);
Button* LabelledButton(const std::string& name, GameObject& parent, glm::vec2 centerOffset, glm::vec2 size,
                       const std::string& label);

}  // namespace ui_overlay

}  // namespace engine
