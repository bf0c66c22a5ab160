/*
 * Runs on/off switches that can exclude one another. Clicks and both setters end in Set, which
 * checks that the change is permitted, stores it, updates the graphic, switches off the other
 * group members and raises the event last. The group keeps Refs to its registered toggles and
 * writes their state directly, so its own switching off bypasses the refusal in Set.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/ui/graphic.h"

namespace engine {

// --- Toggle

void Toggle::group(ToggleGroup* g) {
  if (ToggleGroup* old = group_.get()) old->Unregister(this);
  group_ = g;
  if (g) {
    g->Register(this);
    // A toggle that joins while on wins: members already on are turned off and their events
    // raised.
    if (isOn_) g->TurnOthersOff(this, true);
  }
}

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* g = group_.get();
  if (!on && isOn_ && g && !g->allowSwitchOff) {
    // The group must keep one toggle on: refuse to switch off the last one.
    auto others = g->ActiveToggles();
    if (std::all_of(others.begin(), others.end(), [this](Toggle* t) { return t == this; })) return;
  }
  if (on == isOn_) return;
  isOn_ = on;
  UpdateGraphic();
  // isOn_ is already true here, so listeners of the toggles being switched off see this one on;
  // their events come before its own.
  if (on && g) g->TurnOthersOff(this, notify);
  if (notify) onValueChanged(isOn_);
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = graphic.get()) g->enabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData& /*event*/) {
  if (IsInteractable()) isOn(!isOn_);
}

void Toggle::Awake() {
  Selectable::Awake();
  UpdateGraphic();
}

void Toggle::LateUpdate() {
  Selectable::LateUpdate();
  UpdateGraphic();  // a graphic assigned after the last change catches up
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->Unregister(this);
}

// --- ToggleGroup

void ToggleGroup::Register(Toggle* toggle) {
  auto same = [toggle](const Ref<Toggle>& t) { return t.get() == toggle; };
  if (std::none_of(toggles_.begin(), toggles_.end(), same)) toggles_.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
  // Entries whose toggle is already gone are swept out in the same pass.
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& t : toggles_) {
    if (Toggle* toggle = t.get(); toggle && toggle->isOn()) out.push_back(toggle);
  }
  return out;
}

void ToggleGroup::TurnOthersOff(Toggle* on, bool notify) {
  for (Toggle* t : ActiveToggles()) {
    // The list was taken before the loop, so a listener of an earlier toggle may have switched
    // this one off already.
    if (t == on || !t->isOn_) continue;
    t->isOn_ = false;
    t->UpdateGraphic();
    if (notify) t->onValueChanged(false);
  }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  for (Toggle* t : ActiveToggles()) {
    t->isOn_ = false;
    t->UpdateGraphic();
    if (notify) t->onValueChanged(false);
  }
}

}  // namespace engine
