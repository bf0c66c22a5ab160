/*
 * Default pick-up actions that write ToString() and the call's name to the log and leave _pickedUp
 * as it was.
 */
#include "game/rewards/pick_up_able_item.h"

#include "engine/base/log.h"

void IPickUpAbleItem::PickUp() { engine::Log::Info(ToString() + ": PickUp"); }
void IPickUpAbleItem::Spawn(int n) { engine::Log::Info(ToString() + ": Spawn " + std::to_string(n)); }
void IPickUpAbleItem::CheckPicked() { engine::Log::Info(ToString() + ": CheckPicked"); }
void IPickUpAbleItem::DeSpawn() { engine::Log::Info(ToString() + ": DeSpawn"); }
