/*
 * Makes ready-to-run tweens for transforms and kills, completes or queries tweens in bulk by
 * target, by id or all together. Each shortcut checks its pointer, captures it in a getter and a
 * setter for Tween::To, and sets it as the target so that the tween can be found by it later. The
 * bulk calls turn their argument into a filter and pass it, through small local helpers, to the
 * current world's manager, which applies it to live top-level tweens.
 */
#include "engine/tween/tweens.h"

#include <cmath>
#include <string>
#include <variant>

#include "engine/base/log.h"
#include "engine/core/transform.h"
#include "engine/tween/detail/value_node.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

constexpr float kHalfTurn = 180.0f;
constexpr float kFullTurn = 360.0f;

// Logs and returns false on null; the shortcuts then return an empty handle, on which chained
// settings do nothing.
bool Present(const void* object, const char* shortcut) {
  if (object) return true;
  Log::Error(std::string("Tweens::") + shortcut + " needs an object; none was given");
  return false;
}

// The same angles as `end`, each within half a turn of `start`.
glm::vec3 ShortestWay(const glm::vec3& start, const glm::vec3& end) {
  glm::vec3 out;
  for (int axis = 0; axis < 3; ++axis) {
    // fmod keeps the sign of the difference and leaves it between -360 and 360, both excluded, so
    // one correction either way is enough. From 350 to 10 the difference is -340, which becomes
    // 20.
    float delta = std::fmod(end[axis] - start[axis], kFullTurn);
    if (delta > kHalfTurn) delta -= kFullTurn;
    // The bounds differ on purpose in effect: 180 stays and -180 becomes 180, so an exact half
    // turn goes the positive way.
    if (delta <= -kHalfTurn) delta += kFullTurn;
    // The result may lie outside 0 to 360: from 350 to 10 it is 370. Wrapping it back to 10 would
    // make the tween run the long way round.
    out[axis] = start[axis] + delta;
  }
  return out;
}

// Takes the counting method as a pointer to member, so that both counts share one null test.
int Count(TweenManager* manager, int (TweenManager::*count)() const) { return manager ? (manager->*count)() : 0; }

TweenManager::Filter ByTarget(const void* target) {
  return [target](const detail::TweenNode& node) { return node.target.Matches(target); };
}

template <class Id>
TweenManager::Filter ById(Id id) {
  // The id is held by value, because the filter outlives the argument it was made from.
  return [id = std::move(id)](const detail::TweenNode& node) {
    // get_if gives null when the tween's id has another type, so the int 7 does not match the
    // string "7".
    const Id* own = std::get_if<Id>(&node.userId);
    return own && *own == id;
  };
}

int KillWhere(const TweenManager::Filter& filter, bool complete) {
  // Uses Current, not ForCurrentWorld, so a bulk call in a world without tweens does not install a
  // manager; it answers 0, as does CompleteWhere, and AnyWhere answers false.
  TweenManager* manager = TweenManager::Current();
  return manager ? manager->KillWhere(filter, complete) : 0;
}

int CompleteWhere(const TweenManager::Filter& filter) {
  TweenManager* manager = TweenManager::Current();
  return manager ? manager->CompleteWhere(filter) : 0;
}

bool AnyWhere(const TweenManager::Filter& filter) {
  TweenManager* manager = TweenManager::Current();
  return manager && manager->AnyActiveWhere(filter);
}

}  // namespace

// ---------------------------------------------------------------- transforms

Tween Tweens::Move(Transform* transform, glm::vec3 to, float duration) {
  if (!Present(transform, "Move")) return {};
  // The lambdas hold the raw pointer and run on later ticks, so the transform must live as long as
  // the tween can still move it.
  return Tween::To([transform] { return transform->position(); }, [transform](glm::vec3 p) { transform->position(p); },
                   to, duration)
      .SetTarget(transform);
}

Tween Tweens::LocalMove(Transform* transform, glm::vec3 to, float duration) {
  if (!Present(transform, "LocalMove")) return {};
  return Tween::To([transform] { return transform->localPosition(); },
                   [transform](glm::vec3 p) { transform->localPosition(p); }, to, duration)
      .SetTarget(transform);
}

Tween Tweens::Scale(Transform* transform, glm::vec3 to, float duration) {
  if (!Present(transform, "Scale")) return {};
  return Tween::To([transform] { return transform->localScale(); },
                   [transform](glm::vec3 s) { transform->localScale(s); }, to, duration)
      .SetTarget(transform);
}

Tween Tweens::Scale(Transform* transform, float uniform, float duration) {
  // Fills all three axes, so 2 gives {2, 2, 2}; the null test happens in the overload called.
  return Scale(transform, glm::vec3(uniform), duration);
}

Tween Tweens::Rotate(Transform* transform, glm::vec3 toDegrees, float duration, RotateMode mode) {
  if (!Present(transform, "Rotate")) return {};
  Tween tween = Tween::To([transform] { return transform->eulerAngles(); },
                          [transform](glm::vec3 e) { transform->eulerAngles(e); }, toDegrees, duration)
                    .SetTarget(transform);
  // When there is no world, NodeOf gives null and so does the cast, which makes the test below
  // skip the node.
  auto* node = dynamic_cast<detail::ValueNode<glm::vec3>*>(Tween::NodeOf(tween));
  // ShortestWay is stored, not called, because the start angles are not read until the tween first
  // plays. In the other mode the end stays as given. A turn from 0 to 720 shows the difference:
  // here it shrinks to no turn at all.
  if (node && mode == RotateMode::Fast) node->resolveEnd = ShortestWay;
  return tween;
}

Tween Tweens::LocalRotate(Transform* transform, glm::vec3 toDegrees, float duration, RotateMode mode) {
  if (!Present(transform, "LocalRotate")) return {};
  Tween tween = Tween::To([transform] { return transform->localEulerAngles(); },
                          [transform](glm::vec3 e) { transform->localEulerAngles(e); }, toDegrees, duration)
                    .SetTarget(transform);
  auto* node = dynamic_cast<detail::ValueNode<glm::vec3>*>(Tween::NodeOf(tween));
  // The same hook as in Rotate, fed with local angles at both ends.
  if (node && mode == RotateMode::Fast) node->resolveEnd = ShortestWay;
  return tween;
}

Tween Tweens::AnchorPos(RectTransform* rect, glm::vec2 to, float duration) {
  if (!Present(rect, "AnchorPos")) return {};
  return Tween::To([rect] { return rect->anchoredPosition; }, [rect](glm::vec2 p) { rect->anchoredPosition = p; }, to,
                   duration)
      .SetTarget(rect);
}

// ---------------------------------------------------------------- by target

int Tweens::Kill(const Object* target, bool complete) { return Kill(static_cast<const void*>(target), complete); }
// A null target answers 0 at once, so it cannot match tweens that have no target.
int Tweens::Kill(const void* target, bool complete) { return target ? KillWhere(ByTarget(target), complete) : 0; }
// The cast starts from the Object pointer, as ApplyTarget does when it stores the address, so both
// sides compare the same address even for a class with several bases.
int Tweens::Complete(const Object* target) { return Complete(static_cast<const void*>(target)); }
int Tweens::Complete(const void* target) { return target ? CompleteWhere(ByTarget(target)) : 0; }
bool Tweens::IsTweening(const Object* target) { return IsTweening(static_cast<const void*>(target)); }
bool Tweens::IsTweening(const void* target) { return target && AnyWhere(ByTarget(target)); }

// ---------------------------------------------------------------- by id

int Tweens::Kill(const std::string& id, bool complete) { return KillWhere(ById(id), complete); }
// Without this overload a string literal would convert to `const void*` before std::string and be
// taken for a target. Null is replaced because a std::string must not be built from a null
// pointer.
int Tweens::Kill(const char* id, bool complete) { return Kill(std::string(id ? id : ""), complete); }
int Tweens::Kill(int id, bool complete) { return KillWhere(ById(id), complete); }
int Tweens::Complete(const std::string& id) { return CompleteWhere(ById(id)); }
int Tweens::Complete(const char* id) { return Complete(std::string(id ? id : "")); }
int Tweens::Complete(int id) { return CompleteWhere(ById(id)); }
bool Tweens::IsTweening(const std::string& id) { return AnyWhere(ById(id)); }
bool Tweens::IsTweening(const char* id) { return IsTweening(std::string(id ? id : "")); }
bool Tweens::IsTweening(int id) { return AnyWhere(ById(id)); }

// ---------------------------------------------------------------- everything

int Tweens::KillAll(bool complete) {
  // The filter accepts every node, but the manager still passes over nested and dead ones; nested
  // tweens end with their sequence.
  return KillWhere([](const detail::TweenNode&) { return true; }, complete);
}
int Tweens::CompleteAll() {
  // Completed tweens that were kept are not counted, as the manager leaves them out.
  return CompleteWhere([](const detail::TweenNode&) { return true; });
}
int Tweens::PlayingCount() { return Count(TweenManager::Current(), &TweenManager::PlayingCount); }
int Tweens::ActiveCount() { return Count(TweenManager::Current(), &TweenManager::ActiveCount); }

}  // namespace engine
