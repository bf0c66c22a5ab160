/*
 * Builds the object tree for a beard, a scaled sprite and a grid of cells under one root, and
 * hands the parts to a BeardHolder component. A separate function sets which physics layers may
 * touch the tool heads; it changes settings of the physics engine, not of the built objects.
 */
#include "game/scenes/beard_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "game/mechanics/beard_holder.h"
#include "game/mechanics/colliding_events.h"
#include "game/mechanics/grid_cell.h"
#include "game/scenes/beard_layout.h"
#include "game/scenes/foam_templates.h"
#include "game/scenes/layers.h"

namespace scenes {

BeardHolder* BuildBeardHolder() {
  engine::GameObject* root = engine::GameObject::Create("BeardHolder");
  auto* holder = root->AddComponent<BeardHolder>();

  engine::GameObject* beard = engine::GameObject::Create("Beard", root->transform());
  beard->layer(layers::kBeard);
  beard->transform()->position(beard_layout::BeardPosition());
  const float scale = beard_layout::BeardScale();
  // Only x and y are scaled, as the sprite is flat.
  beard->transform()->localScale({scale, scale, 1.0f});
  holder->_beard = beard->AddComponent<engine::SpriteRenderer>();
  beard->AddComponent<CollidingEvents>();
  beard->SetActive(false);  // until a customer with a beard sits down
  holder->_beardObj = beard;

  engine::GameObject* grid = engine::GameObject::Create("Grid", root->transform());
  // Switched off before the loop, so the cells are created under an inactive parent.
  grid->SetActive(false);  // on for the one frame of a beard's probe
  int index = 0;
  for (const glm::vec3& at : beard_layout::CellPositions()) {
    engine::GameObject* cell = engine::GameObject::Create("Cell" + std::to_string(index++), grid->transform());
    // Set as a position of its own, not as an offset computed from the grid; the cells are named
    // Cell0, Cell1 and so on in the order the layout gives them.
    cell->transform()->position(at);
    cell->AddComponent<GridCell>()->_targetTemplate = {foam_templates::kFoamTargetName};
  }
  holder->_grid = grid;
  return holder;
}

void KeepToolHeadsApart() {
  for (int layer = 0; layer < engine::LayerMask::kLayerCount; ++layer) {
    // The third argument says whether to ignore the pair: it is false for kFoamTarget alone, so
    // the nozzle touches foam targets and nothing else.
    engine::Physics::IgnoreLayerCollision(layers::kFoamNozzle, layer, layer != layers::kFoamTarget);
    // The blade ignores every layer, so it produces no collisions through physics.
    engine::Physics::IgnoreLayerCollision(layers::kRazorBlade, layer, true);
  }
}

}  // namespace scenes
