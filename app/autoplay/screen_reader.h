#pragma once
// Reads the screen as a player would: which screen is up and where its buttons are drawn.
//
// A button counts only when a tap at its middle would press it: active, taking input, and the
// topmost thing the interface finds at that point is the button or something drawn on it.
// Buttons are known by their objects' names, so screens the player was not written for (a room
// of chests, a wheel) can still be played from what they show.
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Button;
class GameObject;
class World;
}  // namespace engine
namespace QUELM::UI {
class UIWindow;
}

namespace app::autoplay {

enum class ScreenKind { Loading, Menu, Barbershop, Playing, Photo, Result, Ad, Other };
inline constexpr size_t kScreenKinds = 8;
const char* ScreenName(ScreenKind kind);

struct Tappable {
  std::string name;    // the button object's name
  glm::vec2 at{0.0f};  // window pixels, lower-left origin
};

class ScreenView {
 public:
  ScreenKind kind = ScreenKind::Loading;
  std::vector<std::string> windows;  // names of the interface windows that are up, drawn last last

  // In drawing order. Hit-testing buttons costs more than the game's own frame, so each is tested
  // when first asked about, in the frame the screen was read: a glance during a stroke tests
  // none, a look for one button tests only the buttons of that name.
  const std::vector<Tappable>& buttons() const;
  const Tappable* Find(std::string_view name) const;
  // The first button whose name contains `fragment`.
  const Tappable* FindLike(std::string_view fragment) const;
  // "Result: FinishButton (270, 87), NoThanks (...)" for reports.
  std::string Describe() const;

 private:
  friend class ScreenReader;
  // What may be a button, in drawing order: a button, or a chest slot (known pressable).
  struct Candidate {
    enum class State { Untested, Pressable, Not };
    engine::Ref<engine::Button> button;
    Tappable tappable;
    State state = State::Untested;
  };
  bool Test(Candidate& c) const;
  mutable std::vector<Candidate> candidates_;
  mutable std::vector<Tappable> buttons_;
  mutable bool listed_ = false;
};

// Reads the screen. Which of the world's components are windows and buttons is kept while the
// world's structure stays the same (engine::detail::StructureChanges, as the engine's searches
// keep their answers); names, flags and positions are read afresh every time.
class ScreenReader {
 public:
  ScreenView Read();

 private:
  // A window or button, on the object at `object` in the world's object list.
  struct Part {
    size_t object = 0;
    engine::Ref<QUELM::UI::UIWindow> window;
    engine::Ref<engine::Button> button;
  };
  void Learn(const engine::World& world, const std::vector<engine::GameObject*>& objects);

  const engine::World* world_ = nullptr;
  uint64_t at_ = 0;          // the structure count the parts were found at; 0: never
  std::vector<Part> parts_;  // in object order, then component order
};

// Whether a tap at `at` (window pixels) lands on the interface rather than the scene.
bool OverInterface(glm::vec2 at);

}  // namespace app::autoplay
