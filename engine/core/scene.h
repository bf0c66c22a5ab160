#pragma once
// Scenes are named builders registered with the scene manager. Loading is additive and finishes
// on a later frame (at the start of the next frame); unloading destroys the scene's objects at
// the end of that frame. One extra scene, "DontDestroyOnLoad", holds the objects that survive.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

struct Scene {
  int id = 0;
  std::string name;
  int buildIndex = -1;
  bool isLoaded = false;
  std::vector<GameObject*> GetRootGameObjects() const;
};

// Completion of an asynchronous load or unload.
class AsyncOperation {
 public:
  bool isDone() const { return done_; }
  std::function<void()> completed;

 private:
  friend class World;
  bool done_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  // Registers a scene by name; build indexes follow registration order unless given.
  static void Register(const std::string& name, Builder builder, int buildIndex = -1);
  static bool IsRegistered(const std::string& name);
  static void ClearRegistry();

  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
  // Loads at once, replacing every loaded scene: how the program starts its first scene.
  static Scene* LoadScene(const std::string& name);

  static int sceneCount();  // loaded scenes, not counting DontDestroyOnLoad
  static Scene* GetSceneAt(int index);
  static Scene* GetSceneByName(const std::string& name);
  static Scene* GetActiveScene();
  static void SetActiveScene(Scene* scene);
  static void DontDestroyOnLoad(GameObject* object);
};

// Object templates: named builders that create a fresh copy each time they are instantiated.
class Templates {
 public:
  using Builder = std::function<GameObject*(class Transform* parent)>;
  static void Register(const std::string& name, Builder builder);
  static bool Has(const std::string& name);
  static std::vector<std::string> Names();
  // Runs the builder inside a build scope (lifecycle deferred until it returns). Null and an
  // error in the log when no template has that name.
  static GameObject* Instantiate(const std::string& name, class Transform* parent = nullptr);
  static void Clear();
};

// A field that names a template, resolved when instantiated.
struct TemplateRef {
  std::string name;
  bool empty() const { return name.empty(); }
  explicit operator bool() const { return !name.empty(); }
  bool operator==(const TemplateRef&) const = default;
};

}  // namespace engine
