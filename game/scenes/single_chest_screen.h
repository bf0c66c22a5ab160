#pragma once
// The single chest (OneChestManager): its item shown in advance, the chest itself as a button,
// the open-for-a-video button, the decline button, and the prize screen with its continue
// button. Built hidden; the result window shows it and drives the decline and continue buttons.
//
//   SingleChest                 OneChestManager, the backdrop
//     Title, NewItem (Glow, Item), Chest (Button, Chest), Open, NoThanks, PrizeScreen (GetItem)
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"

class OneChestManager;

namespace scenes {

struct SingleChestParts {
  engine::GameObject* root = nullptr;  // the result window's _OneChestRoot
  OneChestManager* manager = nullptr;
  engine::GameObject* newItem = nullptr;  // the item shown in advance: _newItemRoot
  engine::Button* openButton = nullptr;   // _OneChestButtonOpen
  engine::Button* chestButton = nullptr;  // _OneChestOpen
  engine::Button* noThanks = nullptr;     // _OneChestButtonContinue
  engine::Button* getItem = nullptr;      // _GetItemButton, on the prize screen
};

SingleChestParts BuildSingleChest(engine::Transform* parent);

}  // namespace scenes
