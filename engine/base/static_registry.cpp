/*
 * Keeps named reset callbacks and runs them in order of first registration; registering a name
 * again swaps its callback in place.
 */
#include "engine/base/static_registry.h"

#include <utility>
#include <vector>

namespace engine {
namespace {
struct Entry {
  std::string name;
  std::function<void()> reset;
};
// Built on first use, because Register runs from static initialisers of other files.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}
}  // namespace

bool StaticRegistry::Register(std::string name, std::function<void()> reset) {
  for (auto& e : Entries()) {
    if (e.name == name) {
      e.reset = std::move(reset);
      return true;
    }
  }
  Entries().push_back({std::move(name), std::move(reset)});
  return true;
}

void StaticRegistry::ResetAll() {
  for (auto& e : Entries()) e.reset();
}

size_t StaticRegistry::Count() { return Entries().size(); }

}  // namespace engine
