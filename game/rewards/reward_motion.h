#pragma once
// Small motions of the reward screens' pictures: a burst of sparkles, a pop into place, a bob.
//
// UiBurst: a burst of sparkles on an interface element: Play throws _count sparkle pictures out
// from the element's centre, each fading as it flies. The reward screens use it where a particle
// system would be drawn under the interface (particles draw with the cameras, before every canvas).
//
// Lifetime: the sparkles are children of this object and their tweens target them, so both go
// with it. Directions and distances are drawn from engine::Random.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/graphics/color.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class UiBurst : public engine::Behaviour {
 public:
  static constexpr int kDefaultCount = 12;

  // --- look (scene content)
  std::shared_ptr<engine::Sprite> _sparkSprite;
  int _count = kDefaultCount;
  glm::vec2 _sparkSize{56.0f, 56.0f};  // canvas units
  float _distance = 220.0f;            // how far the farthest sparkle flies (canvas units)
  float _nearShare = 0.55f;            // the nearest flies this share of _distance
  float _duration = 0.7f;              // seconds
  engine::Color _tint = engine::Color::white();

  void Play();
  bool isPlaying() const { return _playing > 0; }

 private:
  void MakeSparks();
  std::vector<engine::Ref<engine::Image>> _sparks;
  int _playing = 0;  // sparkles still flying
};

// PopIn: the element grows into place each time it is shown (from _startScale to its own scale,
// overshooting a little), so a prize or a screen appears with a pop instead of a cut.
class PopIn : public engine::Behaviour {
 public:
  float _startScale = 0.4f;
  float _duration = 0.35f;  // seconds
  void OnEnable() override;
};

// Bob: floats its object up and down by _height around where it was first enabled, forever
// (a key in its bubble). Its tween targets its own transform.
class Bob : public engine::Behaviour {
 public:
  float _height = 0.12f;  // world units (or canvas units on an interface element)
  float _period = 1.6f;   // seconds for one rise and fall
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _placed = false;
  glm::vec3 _rest{0.0f};
};
