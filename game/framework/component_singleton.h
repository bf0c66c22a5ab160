#pragma once
// ComponentSingleton<T>: the one scene component of type T, found or created on first use.
//
//   class GameManager : public ComponentSingleton<GameManager> {
//    public:
//     static constexpr const char* kFullTypeName = "GameManager";  // namespace included
//   };
//   GameManager* gm = GameManager::Instance();
//
// T names itself through kFullTypeName (the object created for it is called so, and the log
// lines name it). Lifetime: the cache is a weak reference, so a destroyed instance reads as null
// and is replaced on the next access; the cache is reset with the static registry between tests.
#include <string>

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace QUELM {

template <class T>
class ComponentSingleton : public engine::Behaviour {
 public:
  // The cached instance; else the first T of the loaded scenes; else a new object carrying a T.
  // Null (with an error line) only when none can be had, e.g. outside a running world.
  static T* Instance() {
    RegisterReset();
    if (T* cached = instance.get()) return cached;
    if (!engine::World::HasCurrent()) {
      ReportMissing();
      return nullptr;
    }
    if (T* found = engine::FindObjectOfType<T>()) {
      instance = found;
    } else if (engine::GameObject* holder = engine::GameObject::Create(T::kFullTypeName)) {
      instance = holder->AddComponent<T>();
    }
    if (!instance) ReportMissing();
    return instance.get();
  }

  // Forgets the cached instance (the component itself stays).
  static void Delete() {
    instance.reset();
    engine::Log::Info(std::string(T::kFullTypeName) + " singleton instance deleted");
  }

 protected:
  ComponentSingleton() = default;

  static inline engine::Ref<T> instance;

 private:
  static void RegisterReset() {
    static const bool registered = engine::StaticRegistry::Register(
        std::string("QUELM::ComponentSingleton<") + T::kFullTypeName + ">", [] { instance.reset(); });
    (void)registered;
  }
  static void ReportMissing() {
    engine::Log::Error(std::string("An instance of ") + T::kFullTypeName + " is not found or can't be created !!!");
  }
};

}  // namespace QUELM
