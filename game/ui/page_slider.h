#pragma once
// PageSlider: a horizontal pager of equally wide pages that follows the finger and snaps to the
// nearest page when it is released, with a dot per page (the current one coloured).
//
// While the primary pointer is held inside the band between 10 % and 60 % of the screen's height,
// the pages move by the pointer's last movement times _speed; on release they slide to the
// nearest page (the first one on a tie). Enabling puts it back on the first page.
//
// Lifetime: the dots and the moving content are weak references; the drag routine and the tweens
// are the component's own (tweens target its rect).
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/graphics/color.h"
#include "engine/ui/image.h"

class PageSlider : public engine::Behaviour {
 public:
  static constexpr float kBandBottom = 0.1f;  // of the screen's height
  static constexpr float kBandTop = 0.6f;
  static constexpr float kFollowSeconds = 0.24f;
  static constexpr float kSnapSeconds = 0.5f;

  // --- scene content
  std::vector<engine::Ref<engine::Image>> _pagesCounter;    // one dot per page
  engine::Color _selectedColor{1.0f, 0.92f, 0.016f, 1.0f};  // yellow
  engine::Color _defaultColor = engine::Color::white();
  int _blockWidth = 850;  // page width in anchored units
  float _speed = 100.0f;

  // --- state
  engine::Ref<engine::RectTransform> _transform;
  int _pages = 0;
  glm::vec3 _curPos{0.0f};
  glm::vec3 _dir{0.0f};  // the pointer's movement in the last frame
  int _curPage = 0;
  std::vector<glm::vec2> _anchors;  // anchored position of each page
  engine::RoutineHandle _routine;

  // The page whose anchor is nearest to an anchored x (the first one on a tie).
  int NearestPage(float x) const;

  // --- lifecycle
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Colour(int page, const engine::Color& color);
  engine::Routine Drag();
};
