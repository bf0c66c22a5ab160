#pragma once
// WindowMain: the barbershop's main window: the level caption, the play button and the ways into
// the collection, the upgrades and (once the wheel has been shown after a level) the wheel.
// Before a bonus level it goes straight back to play. The first time the player can afford a
// furnishing, a hint takes the play button's place and leads to the upgrades.
//
// Lifetime: the five buttons are bound to member functions when the window shows and unbound when
// it hides, so they never carry two actions.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/meta/i_window.h"

class WindowMain : public IWindow {
 public:
  // Warning: store keys, coupled to saved data on players' devices.
  static inline const std::string metaFirstKey = "metaFirst";
  static inline const std::string wheelIsActiveKey = "wheelIsActive";
  // Warning: analytics reads the placement.
  static inline const std::string kInterstitialPlacement = "go_to_main_metascreen";

  // --- scene content
  engine::Ref<engine::Button> _play;
  engine::Ref<engine::GameObject> _txtPlay;  // the play button's label
  engine::Ref<engine::Button> _goToShop;     // the collection
  engine::Ref<engine::Button> _goToUpgrade;
  engine::Ref<engine::Button> _tutorialUpgrade;  // in the first-purchase hint
  engine::Ref<engine::Button> _goToWheel;
  engine::Ref<engine::Text> _textHolder;  // the level caption
  std::string _lvl = "Level ";
  std::string _bonusLvl = "Bonus level";
  engine::Ref<engine::GameObject> _metaTutorial;  // the first-purchase hint
  int _fisrBuyPrice = 150;

  void Show() override;
  void Hide() override;
  void OpenUpgrade();

 private:
  void Play();
  void OpenCollection();
  void OpenWheel();
  void Bind(const engine::Ref<engine::Button>& button, void (WindowMain::*action)());
  void Unbind(const engine::Ref<engine::Button>& button, void (WindowMain::*action)());
  void ShowInterstitial();
};
