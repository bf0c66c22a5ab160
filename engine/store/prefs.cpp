#include "engine/base/static_registry.h"
#include "engine/store/store.h"

namespace engine {
namespace {

std::shared_ptr<KeyValueStore>& CurrentStore() {
  static std::shared_ptr<KeyValueStore> store = MakeMemoryStore();
  return store;
}

// Between tests every value a test wrote is forgotten, and a file store a test installed is closed.
const bool kRegistered = StaticRegistry::Register("engine::Prefs", [] { CurrentStore() = MakeMemoryStore(); });

}  // namespace

void Prefs::Use(std::shared_ptr<KeyValueStore> store) {
  (void)kRegistered;
  CurrentStore() = store ? std::move(store) : MakeMemoryStore();
}

KeyValueStore& Prefs::Current() {
  (void)kRegistered;
  return *CurrentStore();
}

std::shared_ptr<KeyValueStore> Prefs::Shared() {
  (void)kRegistered;
  return CurrentStore();
}

}  // namespace engine
