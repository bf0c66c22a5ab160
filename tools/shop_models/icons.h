#pragma once
// The buttons' pictures of the options the player buys, rendered from the models themselves with
// the engine's depth-buffered rasteriser: a three-quarter view from the front, lit from the upper
// left, on a transparent background, drawn three times larger and averaged down for smooth edges.
#include <memory>

#include "engine/graphics/texture2d.h"
#include "tools/shop_models/model.h"

namespace shop_models {

inline constexpr int kIconSize = 128;

std::shared_ptr<engine::Texture2D> RenderIcon(const Model& model, int size = kIconSize);

}  // namespace shop_models
