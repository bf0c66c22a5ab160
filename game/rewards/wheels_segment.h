#pragma once
// WheelsSegment: one segment of the lucky wheel: the prize it holds, shown by its picture and
// value, with a glow behind it when it is a collection item. A won segment is greyed (its
// picture at half alpha) until the wheel is filled anew.
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class IPrize;

class WheelsSegment : public engine::Behaviour {
 public:
  static constexpr float kWonAlpha = 0.5f;
  static constexpr float kOpenAlpha = 1.0f;

  // --- scene content
  engine::Ref<engine::Image> _spriteHolder;
  engine::Ref<engine::Text> _valueHolder;
  engine::Ref<engine::GameObject> _itemGlow;  // optional: shown behind an item prize while it can be won

  // --- the prize
  void SetUp(std::shared_ptr<IPrize> prize);  // shown, and open to be won
  // Delivers the prize (coins from the segment's position) and greys the segment.
  void Open();
  void ResetSegment() { wasOpened(false); }
  std::shared_ptr<IPrize> _holdedPrize;

  bool wasOpened() const { return _wasOpened; }
  void wasOpened(bool value);

 private:
  bool _wasOpened = false;
};
