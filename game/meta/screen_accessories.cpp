/*
 * Fills a tab's slots from its items and runs the roulette that unlocks one. SetUpScreen pairs
 * items with slots by index, unlocks those in the player's list and collects the rest in
 * _lockHolders. ActiveRandom starts two routines that share _isSelecting: Timer ends the spin, and
 * Selection moves the highlight among the locked slots, then unlocks the given item. The item is
 * picked by the caller; only the highlight is random.
 */
#include "game/meta/screen_accessories.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/config/player_statistics.h"
#include "game/framework/log_messager.h"

using QUELM::Logger::LogMessager;

namespace {
constexpr char kNotificationDot = '$';

std::string NameOfCurrent(Tabs tab) {
  switch (tab) {
    case Tabs::masks:
      return PlayerStatistics::Mask().name;
    case Tabs::blankets:
      return CustomPair{{}, PlayerStatistics::CurBlanket()}.Name();
    case Tabs::accessories:
      return PlayerStatistics::CurAccessory().name;
  }
  return {};
}
}  // namespace

// Builds a map from item name to dot state: "Crown$" gives Crown with a dot, "Crown" gives it
// without. If both are listed the dot wins in either order, because the marked form assigns while
// emplace keeps an existing entry.
std::map<std::string, bool> ScreenAccessories::CheckAccessoryNotificationDotState(
    const std::vector<std::string>& unlocked) {
  std::map<std::string, bool> dots;
  for (const std::string& name : unlocked) {
    if (name.find(kNotificationDot) != std::string::npos)
      dots[name.substr(0, name.size() - 1)] = true;
    else
      dots.emplace(name, false);
  }
  return dots;
}

void ScreenAccessories::SetUpScreen(TabData& data) {
  _lockHolders.clear();
  // Slots are collected once, inactive ones included, and their order decides which item each one
  // gets.
  if (Holders.empty())
    for (ICollectionHolder* holder : gameObject()->GetComponentsInChildren<ICollectionHolder>(true))
      Holders.emplace_back(holder);
  const auto dots = CheckAccessoryNotificationDotState(PlayerStatistics::GetUnlocked());
  // Surplus items or slots are left alone: 10 items and 9 slots fill the first 9.
  const size_t count = std::min(data._customizableItems.size(), Holders.size());
  for (size_t i = 0; i < count; ++i) {
    ICollectionHolder* holder = Holders[i].get();
    if (!holder) continue;
    const auto& item = data._customizableItems[i];
    const std::string name = item->Name();
    if (auto found = dots.find(name); !name.empty() && found != dots.end()) {
      UnlockAccessory(*holder, item, found->second);
      // Has to follow UnlockAccessory, since MarkChosen does nothing on a slot without an item.
      ChooseCurrentAccessory(data, static_cast<int>(i), name);
    } else {
      _lockHolders.push_back(Holders[i]);
    }
  }
}

void ScreenAccessories::UnlockAccessory(ICollectionHolder& holder, std::shared_ptr<CutomizableItem> item,
                                        bool notificationDotState) {
  holder.SetItem(std::move(item), notificationDotState);
  // Choosing this slot raises Selected, which raises Choose, which clears the outline of every
  // unlocked slot, this one too; the slot then draws its own again.
  Choose.Add(&holder, &ICollectionHolder::DeSelect);
  holder.Selected.Add(static_cast<IScreen*>(this), &IScreen::InvokeChoose);
}

// The slot of what the customer already wears is outlined; the customer, dressed with it already,
// is not rebuilt again.
void ScreenAccessories::ChooseCurrentAccessory(const TabData& data, int i, const std::string& unlockedAccessoryName) {
  const std::string current = NameOfCurrent(data._type);
  if (current.empty() || current != unlockedAccessoryName) return;
  if (i < 0 || static_cast<size_t>(i) >= Holders.size()) return;
  if (ICollectionHolder* holder = Holders[i].get()) holder->MarkChosen();
}

void ScreenAccessories::ActiveRandom(const TabData& data, const std::shared_ptr<CutomizableItem>& item,
                                     float randomEffectLifeTime, float delay) {
  const auto& items = data._customizableItems;
  const auto found = std::find(items.begin(), items.end(), item);
  const int index = found == items.end() ? -1 : static_cast<int>(found - items.begin());
  // Set before the routines start, so Selection finds the spin already running whichever goes
  // first.
  _isSelecting = true;
  StartCoroutine(Timer(randomEffectLifeTime));
  StartCoroutine(Selection(item, index, delay));
}

engine::Routine ScreenAccessories::Timer(float lifetime) {
  _isSelecting = true;
  co_await engine::WaitForSeconds{lifetime};
  _isSelecting = false;
}

// A lifetime of 3 seconds with a delay of 0.2 gives about 15 highlights. If no slot is locked, the
// highlight is skipped but the routine still waits for the timer before it checks the result.
engine::Routine ScreenAccessories::Selection(std::shared_ptr<CutomizableItem> item, int index, float delay) {
  while (_isSelecting && !_lockHolders.empty()) {
    ICollectionHolder* passing = _lockHolders[engine::Random::Range(0, static_cast<int>(_lockHolders.size()))].get();
    if (passing) passing->ChangeRandomSelectionOutlineState(true);
    co_await engine::WaitForSeconds{delay};
    if (passing) passing->ChangeRandomSelectionOutlineState(false);
  }
  while (_isSelecting) co_await engine::NextFrame{};

  // Faults of the configuration (the content check refuses them) still end the roulette, so the
  // click blocker comes down.
  if (index < 0 || static_cast<size_t>(index) >= Holders.size() || !Holders[index]) {
    LogMessager::Push("index out of range Holders", LogMessager::MessageType::Error);
    Finish();
    co_return;
  }
  ICollectionHolder& holder = *Holders[index];
  // The winning slot must still be locked; an item already unlocked ends the roulette with an
  // error and saves nothing.
  const auto locked = std::find(_lockHolders.begin(), _lockHolders.end(), Holders[index]);
  if (locked == _lockHolders.end()) {
    LogMessager::Push("can't find this holder_" + holder.gameObject()->name() + "_at _lockHolders",
                      LogMessager::MessageType::Error);
    Finish();
    co_return;
  }
  holder.ChangeRandomSelectionOutlineState(true);
  co_await engine::WaitForSeconds{delay};
  // The slot may have been destroyed during the wait, so this check comes before holder is used
  // again.
  if (!Holders[index]) co_return;
  holder.ChangeRandomSelectionOutlineState(false);
  _lockHolders.erase(std::find(_lockHolders.begin(), _lockHolders.end(), Holders[index]));
  // The prize is unlocked and saved without a dot, but not chosen: the customer keeps the current
  // look until the player presses the slot.
  UnlockAccessory(holder, item, false);
  PlayerStatistics::AddUnlocked(item->Name(), false);
  Finish();
}

void ScreenAccessories::Finish() { OnFinishRandomAnimation(); }
