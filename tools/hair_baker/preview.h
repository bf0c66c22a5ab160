#pragma once
// A contact sheet of the baked looks for the people who author them: per look, the hair as grown
// and the ordered look over a plain head drawn to the head frame, then the starting picture
// enlarged. Beards sit on the head on their own. Not an asset: written where it is asked for.
#include <memory>

#include "engine/graphics/texture2d.h"
#include "tools/hair_baker/bake.h"

std::shared_ptr<engine::Texture2D> ContactSheet(const BakedContent& content);
