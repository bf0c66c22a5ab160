#include "game/rewards/chest_animator.h"

#include <array>

#include <glm/glm.hpp>

#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"

namespace {

// The rock before the lid gives: shares of the opening time and the squash at each step.
struct Step {
  float share;
  glm::vec2 scale;
};
constexpr std::array<Step, 6> kOpening{{
    {0.14f, {1.10f, 0.90f}},
    {0.14f, {0.92f, 1.08f}},
    {0.14f, {1.08f, 0.93f}},
    {0.14f, {0.95f, 1.05f}},
    {0.24f, {1.22f, 0.80f}},  // the last squeeze
    {0.20f, {0.90f, 1.16f}},  // the lid springs
}};

}  // namespace

void ChestAnimator::SetTrigger(const std::string& trigger) {
  _last = trigger;
  engine::Transform* body = _body.get();
  if (!body) return;
  if (trigger == kReset) {
    engine::Tweens::Kill(body);
    body->localScale(glm::vec3(1.0f));
  } else if (trigger == kOpen) {
    engine::Tweens::Kill(body);
    engine::Sequence rock = engine::Sequence::Create().SetTarget(body);
    for (const Step& step : kOpening)
      rock.Append(engine::Tweens::Scale(body, glm::vec3(step.scale, 1.0f), _openSeconds * step.share)
                      .SetEase(engine::Ease::InOutSine));
  }
}
