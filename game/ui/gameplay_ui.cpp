#include "game/ui/gameplay_ui.h"

#include "engine/base/static_registry.h"

engine::Event<> GameplayUI::OnShouldWinLevel;
const bool GameplayUI::resetRegistered =
    engine::StaticRegistry::Register("GameplayUI", [] { OnShouldWinLevel.Clear(); });
