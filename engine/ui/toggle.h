#pragma once
// An on/off control. A click flips it (while it takes input); its graphic (a check mark) is
// enabled exactly while it is on. Toggles in a ToggleGroup switch each other off; unless the
// group allows switching off, the one that is on cannot be turned off by a click or by code.
//
// Lifetime: onValueChanged does not own its listeners (see engine/core/event.h). A toggle and its
// group refer to each other through Ref, so either may be destroyed first.
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  // Raised with the new state whenever it changes (not by SetIsOnWithoutNotify).
  Event<bool> onValueChanged;
  Ref<Graphic> graphic;

  // --- state
  bool isOn() const { return isOn_; }
  void isOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  // --- group
  ToggleGroup* group() const { return group_.get(); }
  void group(ToggleGroup* g);

  // --- pointer
  void OnPointerClick(const PointerEventData& event) override;

  // --- lifecycle
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void UpdateGraphic();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  // Turns every member off (allowed even when switching off is not).
  void SetAllTogglesOff(bool notify = true);

 private:
  friend class Toggle;
  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  void TurnOthersOff(Toggle* on, bool notify);

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
