#include "engine/graphics/renderer_index.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/base/static_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/graphics/renderer.h"

namespace engine {

namespace {

constexpr int kLayerCount = 32;
constexpr int kOffLayers = kLayerCount;  // objects on a layer number no mask can name

struct WorldLists {
  std::array<std::vector<Ref<Renderer>>, kLayerCount + 1> layers;
  size_t count = 0;
};

std::map<const World*, WorldLists>& Lists() {
  static std::map<const World*, WorldLists> lists;
  static const bool registered = StaticRegistry::Register("engine.RendererIndex", [] { lists.clear(); });
  (void)registered;
  return lists;
}

int Bucket(int layer) { return layer >= 0 && layer < kLayerCount ? layer : kOffLayers; }

// Where a renderer's object sits in the hierarchy, as AllObjects walks it: its scene's place,
// its root's creation, the sibling index at each level below (+ 1, so that an object's own
// components, marked 0, come before its children), then the component's index.
struct HierarchyKey {
  size_t scene = 0;
  uint64_t root = 0;
  std::vector<uint32_t> path;
  bool operator<(const HierarchyKey& o) const {
    if (scene != o.scene) return scene < o.scene;
    if (root != o.root) return root < o.root;
    return path < o.path;
  }
};

HierarchyKey KeyOf(const Renderer& renderer, size_t sceneRank) {
  HierarchyKey key;
  key.scene = sceneRank;
  const GameObject* object = renderer.gameObject();
  const auto& components = object->components();
  for (size_t i = 0; i < components.size(); ++i) {
    if (components[i].get() == &renderer) {
      key.path.push_back(static_cast<uint32_t>(i));
      break;
    }
  }
  key.path.push_back(0);
  const Transform* t = object->transform();
  for (; t->parent(); t = t->parent()) key.path.push_back(static_cast<uint32_t>(t->GetSiblingIndex()) + 1);
  key.root = t->gameObject()->creationOrder();
  std::reverse(key.path.begin(), key.path.end());
  return key;
}

void OnLayerChanged(GameObject& object, int previousLayer) {
  if (Bucket(previousLayer) == Bucket(object.layer())) return;
  for (Renderer* renderer : object.GetComponents<Renderer>()) {
    if (!renderer->indexed()) continue;
    RendererIndex::Remove(*renderer);
    RendererIndex::Add(*renderer);
  }
}

}  // namespace

void RendererIndex::Add(Renderer& renderer) {
  GameObject::SetLayerChangedHook(OnLayerChanged);
  if (renderer.indexed()) Remove(renderer);
  const World* world = &World::Current();
  WorldLists& lists = Lists()[world];
  const int bucket = Bucket(renderer.gameObject()->layer());
  auto& list = lists.layers[bucket];
  renderer.index_ = {world, bucket, list.size()};
  list.emplace_back(&renderer);
  ++lists.count;
}

void RendererIndex::Remove(Renderer& renderer) {
  if (!renderer.indexed()) return;
  const Renderer::IndexEntry entry = renderer.index_;
  renderer.index_ = {};
  auto found = Lists().find(entry.world);
  if (found == Lists().end()) return;  // dropped by the static reset
  auto& list = found->second.layers[entry.bucket];
  if (entry.slot >= list.size() || list[entry.slot].handle() != renderer.handle()) return;
  // Swap with the last one: order within a layer is restored when a camera sorts.
  list[entry.slot] = list.back();
  list.pop_back();
  if (entry.slot < list.size()) {
    if (Renderer* moved = list[entry.slot].get()) moved->index_.slot = entry.slot;
  }
  if (--found->second.count == 0) Lists().erase(found);
}

std::vector<Renderer*> RendererIndex::Visible(uint32_t cullingMask) {
  std::vector<Renderer*> out;
  if (!World::HasCurrent()) return out;
  World& world = World::Current();
  auto found = Lists().find(&world);
  if (found == Lists().end()) return out;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (!((cullingMask >> layer) & 1u)) continue;
    for (const Ref<Renderer>& ref : found->second.layers[layer]) {
      if (Renderer* r = ref.get()) out.push_back(r);
    }
  }
  if (out.empty()) return out;
  // Objects of scenes being unloaded are not drawn, as a search of the loaded scenes would not
  // find them.
  const std::vector<Scene*> scenes = world.LoadedScenes(true);
  auto rankOf = [&](int sceneId) -> size_t {
    for (size_t i = 0; i < scenes.size(); ++i)
      if (scenes[i]->id == sceneId) return i;
    return scenes.size();
  };
  std::vector<std::pair<HierarchyKey, Renderer*>> keyed;
  keyed.reserve(out.size());
  for (Renderer* r : out) {
    const size_t rank = rankOf(r->gameObject()->sceneId());
    if (rank < scenes.size()) keyed.emplace_back(KeyOf(*r, rank), r);
  }
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  out.clear();
  for (auto& [key, r] : keyed) out.push_back(r);
  return out;
}

size_t RendererIndex::Count() {
  if (!World::HasCurrent()) return 0;
  auto found = Lists().find(&World::Current());
  return found == Lists().end() ? 0 : found->second.count;
}

}  // namespace engine
