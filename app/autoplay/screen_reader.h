#pragma once
// Reads the screen as a player would: which screen is up and where its buttons are drawn.
//
// A button counts only when a tap at its middle would press it: active, taking input, and the
// topmost thing the interface finds at that point is the button or something drawn on it.
// Buttons are known by their objects' names, so screens the player was not written for (a room
// of chests, a wheel) can still be played from what they show.
#include <cstddef>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Button;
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
  friend ScreenView ReadScreen();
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

ScreenView ReadScreen();

// Whether a tap at `at` (window pixels) lands on the interface rather than the scene.
bool OverInterface(glm::vec2 at);

}  // namespace app::autoplay
