#pragma once
// Singleton<T>: one plain (non-scene) object of type T, created with its parameterless
// constructor on first use. T names itself through kFullTypeName for the deletion notice.
// Lifetime: the singleton owns the instance; Delete() frees it, and so does the static reset
// between tests. Pointers handed out by Instance() die with it.
#include <memory>
#include <string>

#include "engine/base/log.h"
#include "engine/base/static_registry.h"

namespace QUELM {

template <class T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  static T* Instance() {
    RegisterReset();
    if (!instance) instance = std::make_unique<T>();
    return instance.get();
  }

  static void Delete() {
    instance.reset();
    engine::Log::Info(std::string(T::kFullTypeName) + " singleton instance deleted");
  }

 protected:
  Singleton() = default;

  static inline std::unique_ptr<T> instance;

 private:
  static void RegisterReset() {
    static const bool registered = engine::StaticRegistry::Register(
        std::string("QUELM::Singleton<") + T::kFullTypeName + ">", [] { instance.reset(); });
    (void)registered;
  }
};

}  // namespace QUELM
