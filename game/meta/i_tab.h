#pragma once
// ITab: the base of the collection window's tab buttons; each opens its screen.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/config/collection_data.h"
#include "game/meta/i_screen.h"

class ITab : public engine::Behaviour {
 public:
  // --- scene content
  engine::Ref<IScreen> _correspondingScreen;
  Tabs _tabName = Tabs::masks;

  virtual void Open();
  virtual void Close();
  virtual void SetUp() {}
  virtual IScreen* GetScreen() const { return _correspondingScreen.get(); }
};

// TabAccessories: a tab button. Opening it shows its screen and tells the group, which closes the
// tab open before; _toggleButton (the tab's closed look) shows while it is closed.
class TabAccessories : public ITab {
 public:
  // --- scene content
  engine::Ref<engine::Button> _tabButton;
  engine::Ref<engine::GameObject> _toggleButton;

  void Open() override;
  void Close() override;
  void Awake() override;
};
