#pragma once
// TweenAppendSequence: a designer's list of tweens played together on an interface element or a
// plain scene object: scales, moves and (on interface elements) colour fades of its image, each
// with its own ease, delay and loops. The groups of _animationsSequence and the animations in
// them all start together; their delays order them in time.
//
// It starts one frame after it is enabled (from its rest scale and position), unless
// controlableByScript (then only PlayAnim starts it, at once) or _blockAnim is set. PLAAAY
// restarts a sequence that is not script-controlled, one frame later. Disabling it completes
// what runs at once. An animation that loops forever (loopsAmoungt -1) runs beside the
// sequence, since a sequence cannot hold one; it too stops with the element's tweens.
//
// Lifetime: every tween targets the object's own transform (colour fades its image), so they
// die with the object; the one-frame wait is the component's own routine.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/graphics/color.h"
#include "engine/tween/easing.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_types.h"
#include "engine/ui/image.h"

class TweenAppendSequence : public engine::Behaviour {
 public:
  enum class AnimTypes { scale = 0, movement = 1, color = 2 };

  struct Animations {
    AnimTypes animType = AnimTypes::scale;
    engine::Easing Ease;
    glm::vec3 changeVector{1.0f};  // target scale or position
    float duration = 0.3f;
    float delay = 0.0f;
    engine::LoopType loopType = engine::LoopType::Restart;
    int loopsAmoungt = 1;  // -1: forever
    engine::Color startColor = engine::Color::white();
    engine::Color endColor = engine::Color::white();
  };
  struct AnimationsSimultanious {
    std::vector<Animations> animationsSimultanious;
  };

  // --- scene content
  std::vector<AnimationsSimultanious> _animationsSequence;
  glm::vec3 _stdScale{0.0f};         // rest scale; zero: the scale when created
  glm::vec3 _stdPos{0.0f};           // rest position; zero: the position when created
  bool controlableByScript = false;  // starts only through PlayAnim
  bool _blockAnim = false;           // suppresses the automatic start
  float duration = 0.0f;             // not used by the logic

  // --- state
  engine::Sequence _Seq;
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::Transform> _transform;
  engine::Ref<engine::Image> _image;
  bool _isTransform = false;  // a plain object: positions are local positions
  bool first = true;

  // --- game calls
  void PlayAnim();  // a script-controlled sequence starts now
  void PLAAAY();    // a sequence that is not script-controlled restarts one frame later
  // The sequence, or one of its forever loops, is running.
  bool playing() const;

  // --- lifecycle (also run by LoadingNoReward as the enable and disable steps)
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void KillAndReset();
  void SetUp();
  engine::Routine SetUpNextFrame();
};
