#pragma once
// Static physics settings shared by the worlds (reset between tests).
#include "engine/physics/layer_collision_matrix.h"

namespace engine::detail {

LayerCollisionMatrix& LayerMatrix2D();
LayerCollisionMatrix& LayerMatrix3D();

}  // namespace engine::detail
