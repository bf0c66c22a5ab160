/*
 * Answers a component's questions about its owner by forwarding them to the game object, and
 * builds the text the log prints. Before attachment most answers are null, empty or false, but
 * tag() returns a reference into the owner and so needs an attached component.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/game_object.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

std::string Component::GetName() const { return gameObject_ ? gameObject_->name() : std::string(); }

const std::string& Component::tag() const { return gameObject_->tag(); }

bool Component::CompareTag(const std::string& t) const { return gameObject_ && gameObject_->CompareTag(t); }

bool Component::markedForDestruction() const {
  if (Object::MarkedCount() == 0) return false;
  // The qualified call reads this component's own flag; unqualified, it would call this override
  // again without end.
  return Object::markedForDestruction() || (gameObject_ && gameObject_->markedForDestruction());
}

std::string Component::ToString() const {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so the deleter has to be std::free.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string type = status == 0 && demangled ? demangled.get() : typeid(*this).name();
  return GetName() + " (" + type + ")";
}

}  // namespace engine
