#include "engine/physics/detail/settings.h"

#include "engine/base/static_registry.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics2d.h"

namespace engine::detail {

LayerCollisionMatrix& LayerMatrix2D() {
  static LayerCollisionMatrix matrix;
  return matrix;
}

LayerCollisionMatrix& LayerMatrix3D() {
  static LayerCollisionMatrix matrix;
  return matrix;
}

namespace {
// The systems themselves live and die with their worlds' components; only settings are static.
const bool kRegistered = StaticRegistry::Register("engine.Physics", [] {
  Physics2D::gravity = Physics2D::kDefaultGravity;
  Physics2D::queriesHitTriggers = true;
  Physics::queriesHitTriggers = true;
  LayerMatrix2D().Reset();
  LayerMatrix3D().Reset();
});
}  // namespace

}  // namespace engine::detail
