/*
 * Holds two process-wide tables, one of scene builders and one of object template builders, and
 * gives static access to the current world. Scene calls mostly forward to that world, while
 * FindSceneEntry gives access to a registered builder by name. Templates are run right here,
 * inside a build scope. Registration has to come before a lookup by name can succeed.
 */
#include "engine/core/scene.h"

#include <map>

#include "engine/base/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// nextIndex stays one above the highest build index registered since the last clear.
struct SceneRegistry {
  std::map<std::string, World::SceneEntry> scenes;
  int nextIndex = 0;
};
// A static inside the function is built on first use, so registering during static initialization
// of another source file works in any order.
SceneRegistry& Scenes() {
  static SceneRegistry r;
  return r;
}
std::map<std::string, Templates::Builder>& TemplateMap() {
  static std::map<std::string, Templates::Builder> m;
  return m;
}

}  // namespace

// Returns null for an unknown name. The pointer lasts until the registry is cleared; registering
// the same name again changes the entry in place.
const World::SceneEntry* FindSceneEntry(const std::string& name) {
  auto it = Scenes().scenes.find(name);
  return it == Scenes().scenes.end() ? nullptr : &it->second;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const { return World::Current().RootsOf(id); }

void SceneManager::Register(const std::string& name, Builder builder, int buildIndex) {
  auto& r = Scenes();
  auto existing = r.scenes.find(name);
  // A negative index keeps the one the name already has, or takes the next free one. If A
  // registers first it gets 0; B given 5 moves the counter to 6, so C gets 6, and registering A
  // again without an index leaves it at 0.
  if (buildIndex < 0) buildIndex = existing != r.scenes.end() ? existing->second.buildIndex : r.nextIndex;
  r.nextIndex = std::max(r.nextIndex, buildIndex + 1);
  r.scenes[name] = World::SceneEntry{std::move(builder), buildIndex};
}

bool SceneManager::IsRegistered(const std::string& name) { return FindSceneEntry(name) != nullptr; }

void SceneManager::ClearRegistry() {
  Scenes().scenes.clear();
  Scenes().nextIndex = 0;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  return World::Current().QueueLoad(name);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  return World::Current().QueueUnload(World::Current().FindSceneByName(name));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
  // Build indexes given by hand can repeat; the first loaded scene that matches is taken. Without
  // a match the world is handed null, so the returned operation comes from QueueUnload in both
  // cases.
  for (Scene* s : World::Current().LoadedScenes(false)) {
    if (s->buildIndex == buildIndex) return World::Current().QueueUnload(s);
  }
  return World::Current().QueueUnload(nullptr);
}

Scene* SceneManager::LoadScene(const std::string& name) { return World::Current().LoadNow(name, true); }

int SceneManager::sceneCount() { return static_cast<int>(World::Current().LoadedScenes(false).size()); }

// The index is a position in the list of loaded scenes, not a build index. Outside the range the
// result is null.
Scene* SceneManager::GetSceneAt(int index) {
  auto scenes = World::Current().LoadedScenes(false);
  return index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[static_cast<size_t>(index)] : nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) { return World::Current().FindSceneByName(name); }
Scene* SceneManager::GetActiveScene() { return World::Current().activeScene(); }
void SceneManager::SetActiveScene(Scene* scene) { World::Current().SetActiveScene(scene); }
void SceneManager::DontDestroyOnLoad(GameObject* object) { World::Current().MoveToPersistentScene(object); }

// A later registration under the same name replaces the earlier builder.
void Templates::Register(const std::string& name, Builder builder) { TemplateMap()[name] = std::move(builder); }
bool Templates::Has(const std::string& name) { return TemplateMap().count(name) != 0; }
// Names come out in sorted order, as the map keeps them.
std::vector<std::string> Templates::Names() {
  std::vector<std::string> out;
  for (auto& [name, b] : TemplateMap()) out.push_back(name);
  return out;
}
void Templates::Clear() { TemplateMap().clear(); }

GameObject* Templates::Instantiate(const std::string& name, Transform* parent) {
  auto it = TemplateMap().find(name);
  if (it == TemplateMap().end()) {
    Log::Error("no object template named \"" + name + "\"");
    return nullptr;
  }
  // Copy the builder: it may register templates itself.
  Builder builder = it->second;
  // The scope lasts until this function returns, so it also covers the reparenting below and the
  // object has its parent before the scope closes.
  BuildScope scope;
  GameObject* made = builder(parent);
  // Catches builders that ignore the parent they are given. Passing false keeps the local values
  // the builder set, now read relative to the parent.
  if (made && parent && made->transform()->parent() != parent) made->transform()->SetParent(parent, false);
  return made;
}

}  // namespace engine
