/*
 * Connects the upgrade window to the meta builder: showing it hooks up the exit button and then
 * fills the option buttons from the builder's current pair, if there is one. Leaving goes through
 * Exit, which clears the builder before switching windows.
 */
#include "game/meta/window_upgrade.h"

#include "engine/store/store.h"
#include "game/framework/log_messager.h"
#include "game/meta/meta_builder.h"
#include "game/meta/window_manager.h"

using QUELM::Logger::LogMessager;

void WindowUpgrade::Show() {
  IWindow::Show();
  if (engine::Button* exit = _exit.get()) {
    // Removing before adding leaves one Exit subscription even when Show runs again without a Hide
    // between.
    exit->onClick.Remove(this, &WindowUpgrade::Exit);
    exit->onClick.Add(this, &WindowUpgrade::Exit);
  }
  if (MetaBuilder* builder = MetaBuilder::_metaBuilder.get())
    if (const UpgradeData::UpgradePair* pair = builder->GetSetUp()) SetUp(*pair);
  if (engine::Prefs::GetInt(upgradeFirstKey, 0) == 1) {
    engine::Prefs::SetInt(upgradeFirstKey, 0);
    StartCoroutine(ShowTutorial());
  }
}

void WindowUpgrade::Hide() {
  IWindow::Hide();
  if (engine::Button* exit = _exit.get()) exit->onClick.Remove(this, &WindowUpgrade::Exit);
}

void WindowUpgrade::SetUp(const UpgradeData::UpgradePair& pair) {
  _curType = pair.upgradeType;
  const auto& options = pair.upgrades.Upgrades;
  for (size_t i = 0; i < _buttons.size(); ++i) {
    UpgradeButton* button = _buttons[i].get();
    if (!button) continue;
    // With three options and four buttons, indexes 0 to 2 are filled and button 3 is hidden and
    // logged. Options beyond the last button are left out without a message.
    const bool offered = i < options.size();
    button->gameObject()->SetActive(offered);
    if (offered) {
      button->SetUp(options[i]);
    } else {
      LogMessager::Push("WindowUpgrade: the kind \"" + std::string(UpgradeTypeName(pair.upgradeType)) + "\" has " +
                            std::to_string(options.size()) + " options for " + std::to_string(_buttons.size()) +
                            " buttons",
                        LogMessager::MessageType::Error);
    }
  }
}

void WindowUpgrade::Exit() {
  if (MetaBuilder* builder = MetaBuilder::_metaBuilder.get()) builder->Clear();
  if (WindowManager* windows = WindowManager::windowManager.get()) windows->Show(Windows::Main, false);
}

engine::Routine WindowUpgrade::ShowTutorial() {
  if (engine::GameObject* tutorial = _tutorial.get()) tutorial->SetActive(true);
  co_await engine::WaitForSeconds{_tutorialSeconds};
  // The reference is read again because the hint object may have been destroyed during the wait.
  if (engine::GameObject* tutorial = _tutorial.get()) tutorial->SetActive(false);
}
