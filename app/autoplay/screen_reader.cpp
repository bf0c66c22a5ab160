/*
 * Turns the current world into a ScreenView: which kind of screen is up, its windows and what
 * could be tapped. ScreenReader::Read walks the object list and collects candidates without
 * hit-testing buttons; the view tests a button when Find, FindLike or buttons() first asks about
 * it and keeps the answer. Those questions therefore belong in the frame of the Read, before the
 * interface moves. Learn remembers which objects carry windows and buttons, so a Read over an
 * unchanged structure need not inspect their components again.
 */
#include "app/autoplay/screen_reader.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_geometry.h"
#include "game/framework/game_manager.h"
#include "game/framework/scene_controller.h"
#include "game/framework/ui_window.h"
#include "game/ui/gameplay_ui.h"
#include "game/ui/menu_ui.h"
#include "game/ui/result_ui.h"

namespace app::autoplay {
namespace {

// The engine's ad pages are persistent overlays named "[ads] <kind>".
constexpr std::string_view kAdOverlayPrefix = "[ads]";

bool IsUnder(const engine::Transform* t, const engine::Transform* root) {
  for (; t; t = t->parent())
    if (t == root) return true;
  return false;
}

// The middle of the button where it shows, in window pixels.
bool ShownMiddle(const engine::Button& button, glm::vec2& out) {
  auto* rect = dynamic_cast<engine::RectTransform*>(button.transform());
  engine::Canvas* canvas = engine::Canvas::RootOf(*button.gameObject());
  if (!rect || !canvas || canvas->targetTexture) return false;
  // The rectangle read next depends on the layout, so that is brought up to date first.
  canvas->UpdateLayout();
  glm::vec2 middle = rect->WorldRect().center();
  if (engine::ui_geometry::IsTurned(*rect)) middle = engine::ui_geometry::TurnOut(*rect, middle);
  out = canvas->CanvasToScreen(middle);
  // A NaN would slip through the range check in Pressable, where each comparison with it is false,
  // so it is refused here.
  return std::isfinite(out.x) && std::isfinite(out.y);
}

bool Pressable(engine::Button& button, glm::vec2& at) {
  if (!button.IsInteractable() || !ShownMiddle(button, at)) return false;
  if (at.x < 0 || at.y < 0 || at.x >= engine::Screen::width() || at.y >= engine::Screen::height()) return false;
  const auto hits = engine::EventSystem::RaycastAll(at);
  // The front hit decides: a label drawn on the button lies under its transform and counts, while
  // a window covering the button makes this false.
  return !hits.empty() && IsUnder(hits.front()->transform(), button.transform());
}

// Chests in a room are pictures with touch boxes behind them rather than buttons: the interface
// slot a chest is drawn in is named "Chest" and its number.
bool IsChestSlot(const engine::GameObject& object) {
  constexpr std::string_view kChest = "Chest";
  const std::string& name = object.name();
  // At least one character must follow the prefix, all of them digits: "Chest12" passes, "Chest"
  // and "ChestKey" do not.
  if (name.size() <= kChest.size() || name.compare(0, kChest.size(), kChest) != 0) return false;
  for (size_t i = kChest.size(); i < name.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return dynamic_cast<engine::RectTransform*>(object.transform()) != nullptr;
}

bool SlotMiddle(const engine::GameObject& object, glm::vec2& out) {
  auto* rect = dynamic_cast<engine::RectTransform*>(object.transform());
  engine::Canvas* canvas = engine::Canvas::RootOf(object);
  if (!rect || !canvas || canvas->targetTexture || !canvas->enabled()) return false;
  out = canvas->CanvasToScreen(rect->WorldRect().center());
  // There is no hit test here, only a bounds check: a slot has no Button whose transform a hit
  // could be matched with.
  return out.x >= 0 && out.y >= 0 && out.x < engine::Screen::width() && out.y < engine::Screen::height();
}

bool Active(const engine::Behaviour* b) { return b && b->gameObject()->activeInHierarchy(); }

}  // namespace

const char* ScreenName(ScreenKind kind) {
  switch (kind) {
    case ScreenKind::Loading:
      return "loading";
    case ScreenKind::Menu:
      return "menu";
    case ScreenKind::Barbershop:
      return "barbershop";
    case ScreenKind::Playing:
      return "playing";
    case ScreenKind::Photo:
      return "photo";
    case ScreenKind::Result:
      return "result";
    case ScreenKind::Ad:
      return "ad";
    case ScreenKind::Other:
      return "other";
  }
  return "?";
}

// Runs the hit test at most once per candidate and fills in its position on success. Chest slots
// arrive already marked Pressable, so their null button is never looked at.
bool ScreenView::Test(Candidate& c) const {
  if (c.state == Candidate::State::Untested)
    c.state = c.button && Pressable(*c.button, c.tappable.at) ? Candidate::State::Pressable : Candidate::State::Not;
  return c.state == Candidate::State::Pressable;
}

const std::vector<Tappable>& ScreenView::buttons() const {
  if (listed_) return buttons_;
  listed_ = true;
  for (Candidate& c : candidates_)
    if (Test(c)) buttons_.push_back(c.tappable);
  return buttons_;
}

// With several buttons of one name, the first pressable one in drawing order wins. The pointer
// leads into this view's own candidates, so it must not outlive the view.
const Tappable* ScreenView::Find(std::string_view name) const {
  // Only buttons of that name are hit-tested: a glance that looks for one button pays for it alone.
  for (Candidate& c : candidates_)
    if (c.tappable.name == name && Test(c)) return &c.tappable;
  return nullptr;
}

const Tappable* ScreenView::FindLike(std::string_view fragment) const {
  for (Candidate& c : candidates_)
    if (c.tappable.name.find(fragment) != std::string::npos && Test(c)) return &c.tappable;
  return nullptr;
}

// Lists the buttons through buttons(), so it hit-tests whatever is still untested; coordinates are
// cut to whole pixels.
std::string ScreenView::Describe() const {
  std::string out = ScreenName(kind);
  out += " [windows:";
  for (const auto& w : windows) out += " " + w;
  out += "] buttons:";
  if (buttons().empty()) out += " none";
  for (const auto& b : buttons())
    out += " " + b.name + " (" + std::to_string(static_cast<int>(b.at.x)) + ", " +
           std::to_string(static_cast<int>(b.at.y)) + ")";
  return out;
}

void ScreenReader::Learn(const engine::World& world, const std::vector<engine::GameObject*>& objects) {
  world_ = &world;
  at_ = engine::detail::StructureChanges();
  parts_.clear();
  // Parts are stored by index into this list, in rising order, which the single pass in Read
  // relies on.
  for (size_t i = 0; i < objects.size(); ++i)
    for (auto& component : objects[i]->components()) {
      if (engine::detail::IsA<QUELM::UI::UIWindow>(*component))
        parts_.push_back({i, dynamic_cast<QUELM::UI::UIWindow*>(component.get()), nullptr});
      if (engine::detail::IsA<engine::Button>(*component))
        parts_.push_back({i, nullptr, dynamic_cast<engine::Button*>(component.get())});
    }
}

ScreenView ScreenReader::Read() {
  ScreenView view;
  if (!engine::World::HasCurrent()) return view;
  const engine::World& world = engine::World::Current();
  const std::vector<engine::GameObject*> objects = world.AllObjects(false);
  // The stored indices fit only the structure they were learned from, so another world or a
  // changed count means learning again before the walk.
  if (&world != world_ || engine::detail::StructureChanges() != at_) Learn(world, objects);
  bool ad = false;
  size_t next = 0;
  for (size_t i = 0; i < objects.size(); ++i) {
    const engine::GameObject* object = objects[i];
    if (object->name().rfind(kAdOverlayPrefix, 0) == 0) ad = true;
    if (glm::vec2 at; IsChestSlot(*object) && SlotMiddle(*object, at))
      view.candidates_.push_back({nullptr, {object->name(), at}, ScreenView::Candidate::State::Pressable});
    // Both lists run in object order, so one cursor is enough: with parts on objects 2, 2 and 5,
    // two are taken at i = 2 and the third waits for i = 5.
    for (; next < parts_.size() && parts_[next].object == i; ++next) {
      const Part& part = parts_[next];
      if (part.window && part.window->enabled()) view.windows.push_back(object->name());
      if (part.button) view.candidates_.push_back({part.button, {object->name(), {}}});
    }
  }
  auto* result = engine::FindObjectOfType<ResultUI>();
  auto* menu = engine::FindObjectOfType<MenuUI>();
  auto* gameplay = engine::FindObjectOfType<GameplayUI>();
  // The order settles which screen wins when several are up: an ad beats everything, and a shown
  // polaroid holder beats play still in progress. If nothing matches, the kind stays Loading.
  if (ad)
    view.kind = ScreenKind::Ad;
  else if (SceneController::metaOpen)
    view.kind = ScreenKind::Barbershop;
  else if (Active(result))
    view.kind = ScreenKind::Result;
  else if (Active(menu))
    view.kind = ScreenKind::Menu;
  else if (Active(gameplay) && gameplay->_holderPolaroid && gameplay->_holderPolaroid->activeInHierarchy())
    view.kind = ScreenKind::Photo;
  else if (Active(gameplay) && GameManager::playing)
    view.kind = ScreenKind::Playing;
  else if (!view.windows.empty())
    view.kind = ScreenKind::Other;
  return view;
}

bool OverInterface(glm::vec2 at) { return engine::EventSystem::IsPointerOverUI(at); }

}  // namespace app::autoplay
