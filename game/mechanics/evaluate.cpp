#include "game/mechanics/evaluate.h"

#include "engine/base/static_registry.h"

int Evaluate::cutPixel = 0;

const bool Evaluate::resetRegistered = engine::StaticRegistry::Register("game.Evaluate", [] { cutPixel = 0; });
