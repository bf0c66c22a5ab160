#pragma once
// An interface picture: a sprite, or a plain colour when it has none, tinted by colour.
//
// Filled images draw only part of the picture, for bars and round timers:
//   Horizontal  fillOrigin 0 = from the left, 1 = from the right
//   Vertical    fillOrigin 0 = from the bottom, 1 = from the top
//   Radial360   fillOrigin 0 = bottom, 1 = right, 2 = top, 3 = left; sweeps clockwise unless
//               fillClockwise is false
// The whole rect still catches the pointer, whatever the fill.
#include <memory>

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  // --- picture
  std::shared_ptr<Sprite> sprite;  // null: a plain colour rect
  // Keeps the sprite's aspect: the picture fits inside the rect, centred.
  bool preserveAspect = false;
  // Sizes the rect to the sprite's pixel size (canvas units).
  void SetNativeSize();

  // --- fill
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount() const { return fillAmount_; }
  void fillAmount(float amount);  // clamped to 0..1

  // --- Graphic
  void PopulateMesh(DrawItem& item, float pixelsPerUnit) override;

 private:
  Rect DrawnRect() const;
  void AddLinearFill(DrawItem& item, const Rect& rect, Color32 color, glm::vec2 uvMin, glm::vec2 uvMax) const;
  void AddRadialFill(DrawItem& item, const Rect& rect, Color32 color, glm::vec2 uvMin, glm::vec2 uvMax) const;

  float fillAmount_ = 1.0f;
};

}  // namespace engine
