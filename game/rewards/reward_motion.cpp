/*
 * Animates reward pictures with tweens. UiBurst builds its sparkles once, then hides and reuses
 * them, counting those in flight; PopIn and Bob start their tweens whenever they are enabled. Each
 * start first puts its object into a known state, so a replay does not begin from a half-finished
 * pose.
 */
#include "game/rewards/reward_motion.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

void UiBurst::MakeSparks() {
  // Once sparkles exist, later changes to _count, _sparkSize or _sparkSprite do not reach them.
  if (!_sparks.empty()) return;
  for (int i = 0; i < _count; ++i) {
    engine::GameObject* object = engine::GameObject::CreateUI("Spark" + std::to_string(i), transform());
    object->rectTransform()->sizeDelta = _sparkSize;
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = _sparkSprite;
    image->raycastTarget = false;
    object->SetActive(false);
    _sparks.emplace_back(image);
  }
}

void UiBurst::Play() {
  MakeSparks();
  _playing = 0;  // a burst played again starts its sparkles over
  constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
  for (size_t i = 0; i < _sparks.size(); ++i) {
    engine::Image* spark = _sparks[i].get();
    if (!spark) continue;
    // Evenly round the centre, each turned a little, so the burst never bunches on one side.
    const float angle = (static_cast<float>(i) + engine::Random::Range(0.0f, 1.0f)) / _sparks.size() * kTurn;
    // With the defaults the reach lies between 121 (220 * 0.55) and 220 canvas units.
    const float reach = _distance * engine::Random::Range(_nearShare, 1.0f);
    engine::RectTransform* rect = spark->rectTransform();
    // Old tweens would go on moving the sparkle after the reset below. As _playing was zeroed, the
    // count also relies on killed tweens not running OnComplete.
    engine::Tweens::Kill(rect);
    // The fade has the image as its target, not the rect, so it needs its own Kill.
    engine::Tweens::Kill(spark);
    rect->anchoredPosition = {0.0f, 0.0f};
    rect->localScale(glm::vec3(1.0f));
    spark->color = _tint;
    spark->gameObject()->SetActive(true);
    ++_playing;
    engine::Ref<engine::Image> ref(spark);
    engine::Ref<UiBurst> self(this);
    engine::Tweens::AnchorPos(rect, glm::vec2(std::cos(angle), std::sin(angle)) * reach, _duration)
        .SetEase(engine::Ease::OutCubic);
    engine::Tweens::Scale(rect, 0.3f, _duration).SetEase(engine::Ease::InQuad);
    engine::Tween::To([ref] { return ref ? ref->color.a : 0.0f; },
                      [ref](float a) {
                        if (ref) ref->color.a = a;
                      },
                      0.0f, _duration)
        .SetEase(engine::Ease::InQuad)
        .SetTarget(spark)
        .OnComplete([ref, self] {
          if (ref) ref->gameObject()->SetActive(false);
          if (self) --self->_playing;
        });
  }
}

void PopIn::OnEnable() {
  engine::Transform* t = transform();
  engine::Tweens::Kill(t);
  const glm::vec3 full(1.0f);
  t->localScale(full * _startScale);
  engine::Tweens::Scale(t, full, _duration).SetEase(engine::Ease::OutBack);
}

void Bob::OnEnable() {
  engine::Transform* t = transform();
  // The rest position is taken once. Taking it again after a bob was cut short would shift the
  // object a little higher each time.
  if (!_placed) {
    _rest = t->localPosition();
    _placed = true;
  }
  t->localPosition(_rest);
  // Half the period goes up and the Yoyo loop returns it: 0.8 seconds each way for the default
  // 1.6.
  engine::Tweens::LocalMove(t, _rest + glm::vec3(0.0f, _height, 0.0f), _period * 0.5f)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void Bob::OnDisable() { engine::Tweens::Kill(transform()); }
