/*
 * Builds one sequence of scale, move and colour tweens from the designer's groups and plays it
 * from the object's rest pose. Awake settles that pose and whether positions are local or
 * anchored, which the later steps rely on. A start goes through KillAndReset and then SetUp, at
 * once or a frame later. Forever loops stay outside _Seq, so stopping and querying also go through
 * the transform and the image.
 */
#include "game/ui/tween_append_sequence.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace {

constexpr int kForever = -1;

}  // namespace

void TweenAppendSequence::Awake() {
  _rectTransform = gameObject()->rectTransform();
  _transform = transform();
  if (!first) return;
  first = false;
  _isTransform = !_rectTransform;
  // A zero field takes the current value. _isTransform has to be settled before this, since it
  // picks which position is read.
  if (_stdPos == glm::vec3(0.0f))
    _stdPos = _isTransform ? transform()->localPosition() : glm::vec3(_rectTransform->anchoredPosition, 0.0f);
  if (_stdScale == glm::vec3(0.0f)) _stdScale = transform()->localScale();
}

void TweenAppendSequence::OnEnable() {
  if (controlableByScript || _blockAnim) return;
  KillAndReset();
  StartCoroutine(SetUpNextFrame());
}

void TweenAppendSequence::OnDisable() {
  _Seq.Complete();
  // Completing _Seq does not reach the forever loops beside it. Colour tweens have the image as
  // their target, not the transform, hence the second kill.
  engine::Tweens::Kill(transform(), true);
  if (engine::Image* image = _image.get()) engine::Tweens::Kill(image, true);
}

void TweenAppendSequence::PlayAnim() {
  if (!controlableByScript) return;
  KillAndReset();
  SetUp();
}

// The reset happens even on an inactive object or with _blockAnim set; only the start is withheld,
// here or in SetUpNextFrame.
void TweenAppendSequence::PLAAAY() {
  if (controlableByScript) return;
  KillAndReset();
  if (isActiveAndEnabled()) StartCoroutine(SetUpNextFrame());
}

bool TweenAppendSequence::playing() const {
  if (_Seq.IsPlaying()) return true;
  return engine::Tweens::IsTweening(transform()) || (_image && engine::Tweens::IsTweening(_image.get()));
}

void TweenAppendSequence::KillAndReset() {
  _Seq.Kill();
  engine::Tweens::Kill(transform());
  if (engine::Image* image = _image.get()) engine::Tweens::Kill(image);
  transform()->localScale(_stdScale);
  if (_isTransform)
    transform()->localPosition(_stdPos);
  else if (engine::RectTransform* rt = _rectTransform.get())
    rt->anchoredPosition = glm::vec2(_stdPos);
}

engine::Routine TweenAppendSequence::SetUpNextFrame() {
  co_await engine::NextFrame{};
  // _blockAnim is read after the wait, so setting it during that frame still stops the start.
  if (!_blockAnim) SetUp();
}

void TweenAppendSequence::SetUp() {
  // A sequence's timeline is fixed once it plays: every start builds a new one.
  _Seq = engine::Sequence::Create().SetTarget(transform());
  // Spans all groups: the first finite tween is appended and later ones join it at the same start.
  // Two tweens of 0.3 seconds with delays 0 and 0.5 run from 0 to 0.3 and from 0.5 to 0.8.
  bool joined = false;
  for (const AnimationsSimultanious& group : _animationsSequence) {
    for (const Animations& animation : group.animationsSimultanious) {
      engine::Tween tween;
      switch (animation.animType) {
        case AnimTypes::scale:
          tween = engine::Tweens::Scale(transform(), animation.changeVector, animation.duration);
          break;
        case AnimTypes::movement:
          if (_isTransform)
            tween = engine::Tweens::LocalMove(transform(), animation.changeVector, animation.duration);
          else if (engine::RectTransform* rt = _rectTransform.get())
            tween = engine::Tweens::AnchorPos(rt, glm::vec2(animation.changeVector), animation.duration);
          break;
        case AnimTypes::color: {
          if (_isTransform) continue;  // a plain object has no image to fade
          if (!_image) _image = gameObject()->GetComponent<engine::Image>();
          engine::Image* image = _image.get();
          if (!image) continue;
          // Set right away, so the start colour already shows while the animation's delay runs.
          image->color = animation.startColor;
          engine::Ref<engine::Image> target(image);
          tween = engine::Tween::FromTo(
                      [target](engine::Color c) {
                        if (engine::Image* still = target.get()) still->color = c;
                      },
                      animation.startColor, animation.endColor, animation.duration)
                      .SetTarget(image);
          break;
        }
      }
      // A move leaves the tween empty when there is no RectTransform to act on.
      if (!tween.IsActive()) continue;
      animation.Ease.ApplyTo(tween);
      tween.SetDelay(animation.delay);
      if (animation.loopsAmoungt == kForever) {
        tween.SetLoops(kForever, animation.loopType);  // beside the sequence: it cannot hold a forever loop
        continue;
      }
      tween.SetLoops(animation.loopsAmoungt, animation.loopType);
      if (joined)
        _Seq.Join(tween);
      else
        _Seq.Append(tween);
      joined = true;
    }
  }
}
