#pragma once
// The matching-area probe of the trail and its switcher: a ray from a point along +z against a
// layer; when it hits an object whose mesh renderer's material has a main texture, the answer is
// the alpha of that texture's pixel at the hit's texture coordinate (u * width, v * height, each
// truncated). Nothing hit, or nothing textured, reads as alpha 0.
#include <glm/vec3.hpp>

#include "engine/physics/layer_mask.h"

// The alpha (0..1) under `from`, looking along +z.
float MatchingAreaAlpha(glm::vec3 from, engine::LayerMask layer);
