#pragma once
// Every class that keeps static state (singletons, static events, static flags) registers a reset
// here; the test world calls ResetAll() between tests so no test sees another's leftovers.
#include <functional>
#include <string>

namespace engine {

class StaticRegistry {
 public:
  // Returns true so it can initialise a namespace-scope constant at load time.
  static bool Register(std::string name, std::function<void()> reset);
  static void ResetAll();
  static size_t Count();
};

}  // namespace engine
