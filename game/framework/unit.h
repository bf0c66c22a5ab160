#pragma once
// Unit<T>: something that is shown with two callbacks and reports a result of type T when it
// is hidden (the level is a Unit<LevelResultData>). UnitResult is the base of such results.
//
// Lifetime: the unit owns the callbacks it was given; a callback that reaches another object
// must guard itself (capture an engine::Ref). Callbacks run from a copy, so they may show the
// unit again.
#include <functional>

#include "engine/core/behaviour.h"

class UnitResult {
 public:
  virtual ~UnitResult() = default;
};

template <class T>
class Unit : public engine::Behaviour {
 public:
  // Stores both callbacks (note the order: the hidden-callback first); nothing else.
  virtual void Show(std::function<void(T)> onHided, std::function<void()> onShowed) {
    this->onHided = std::move(onHided);
    this->onShowed = std::move(onShowed);
  }
  // Calls the hidden-callback with the result, when one is set.
  virtual void Hided(T result) {
    if (onHided) {
      auto callback = onHided;
      callback(std::move(result));
    }
  }
  // Calls the shown-callback, when one is set.
  virtual void Showed() {
    if (onShowed) {
      auto callback = onShowed;
      callback();
    }
  }

  // --- state
  std::function<void(T)> onHided;
  std::function<void()> onShowed;
};
