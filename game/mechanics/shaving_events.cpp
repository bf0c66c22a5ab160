/*
 * Defines the end events of the razor and the foam can, and registers for each a reset that drops
 * its subscribers.
 */
#include "engine/base/static_registry.h"
#include "game/mechanics/shaving_foam.h"
#include "game/mechanics/shaving_tool.h"

engine::Event<> ShavingTool::FinishedShaving;
const bool ShavingTool::resetRegistered =
    engine::StaticRegistry::Register("ShavingTool", [] { FinishedShaving.Clear(); });

engine::Event<> ShavingFoam::FinishedShavingFoam;
const bool ShavingFoam::resetRegistered =
    engine::StaticRegistry::Register("ShavingFoam", [] { FinishedShavingFoam.Clear(); });
