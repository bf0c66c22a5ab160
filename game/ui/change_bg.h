#pragma once
// ChangeBG: the picture behind the customer follows the level: the regular background while a
// regular level is played, the haircut or the hair-extension bonus background on bonus levels,
// and the background with the shop's sign between levels.
//
// The holder is a sprite in the scene behind the customer (an interface image would draw over
// the customer, since screen canvases draw after the cameras).
//
// Lifetime: subscribes to the level's static events when it starts and removes itself when it
// goes (the events would skip it anyway once it is freed).
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"

class ChangeBG : public engine::Behaviour {
 public:
  // --- scene content
  engine::Ref<engine::SpriteRenderer> _bgHolder;
  std::shared_ptr<engine::Sprite> _bonusLvlHairCutBG;
  std::shared_ptr<engine::Sprite> _bonusLvlHairExtensionBG;
  std::shared_ptr<engine::Sprite> _defaultBG;
  std::shared_ptr<engine::Sprite> _withIconBG;  // between levels

  // --- switching
  void CheckIsBonusLevel();  // the background of the current level number
  void BonusLvlBg();
  void ChangeBgToDefault(int /*level*/) { Show(_defaultBG); }
  void ChangeBgToWithLogo() { Show(_withIconBG); }

  // --- lifecycle
  void Start() override;
  void OnDestroy() override;

 private:
  void Show(const std::shared_ptr<engine::Sprite>& background);
  bool subscribed = false;
};
