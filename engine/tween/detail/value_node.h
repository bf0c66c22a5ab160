#pragma once
// Internal: a tween of one value through a getter and a setter.
#include <functional>
#include <optional>
#include <utility>

#include "engine/tween/detail/tween_node.h"
#include "engine/tween/detail/tween_values.h"

namespace engine::detail {

template <class T>
class ValueNode final : public TweenNode {
 public:
  using Math = TweenMath<T>;

  // Without an explicit start, the getter reads it when the tween first plays.
  ValueNode(uint64_t handleId, std::function<T()> getter, std::function<void(T)> setter, std::optional<T> start, T end)
      : TweenNode(handleId),
        getter_(std::move(getter)),
        setter_(std::move(setter)),
        explicitStart_(std::move(start)),
        endSetting_(std::move(end)) {}

  // Adjusts the end once the start is known (rotations that take the shortest way).
  std::function<T(const T& start, const T& end)> resolveEnd;

 protected:
  void Begin() override {
    if (explicitStart_) {
      start_ = *explicitStart_;
    } else if (getter_) {
      start_ = getter_();
    }
    end_ = relative ? Math::Add(start_, endSetting_) : endSetting_;
    if (resolveEnd) end_ = resolveEnd(start_, end_);
    change_ = Math::Sub(end_, start_);
  }

  void Show(const LoopPoint& /*before*/, const LoopPoint& now, bool /*fromStart*/,
            const DriveOptions& /*options*/) override {
    if (!setter_) return;
    double fraction = now.finished ? 1.0 : (duration > 0 ? now.time / duration : 1.0);
    if (loopType == LoopType::Yoyo && now.index % 2 == 1) fraction = 1.0 - fraction;
    float eased = Eased(static_cast<float>(fraction));
    T from = start_, to = end_;
    if (loopType == LoopType::Incremental && now.index > 0) {
      from = Math::Add(start_, Math::Scale(change_, static_cast<double>(now.index)));
      to = Math::Add(from, change_);
    }
    // The ends are set exactly, never as start + change * 1.
    if (eased == 0.0f) {
      setter_(from);
    } else if (eased == 1.0f) {
      setter_(to);
    } else {
      setter_(Math::Add(from, Math::Scale(change_, eased)));
    }
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  std::optional<T> explicitStart_;
  T endSetting_;
  T start_{}, end_{}, change_{};
};

}  // namespace engine::detail
