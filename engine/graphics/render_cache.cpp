/*
 * Climbs from the object's own transform through its parents; a disabled cache does not end the
 * search, so an enabled one higher up still applies.
 */
#include "engine/graphics/render_cache.h"

#include "engine/core/game_object.h"
#include "engine/graphics/render_texture.h"

namespace engine {

RenderCache* RenderCache::Of(const GameObject& object) {
  for (const Transform* t = object.transform(); t; t = t->parent()) {
    for (RenderCache* cache : t->gameObject()->GetComponents<RenderCache>())
      if (cache->isActiveAndEnabled()) return cache;
  }
  return nullptr;
}

}  // namespace engine
