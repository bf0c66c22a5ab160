#include "game/mechanics/hair_scrap_spawner.h"

#include "engine/base/static_registry.h"

engine::Gradient HairScrapSpawner::_curColor;
const bool HairScrapSpawner::resetRegistered =
    engine::StaticRegistry::Register("HairScrapSpawner", [] { _curColor = engine::Gradient{}; });
