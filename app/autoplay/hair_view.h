#pragma once
// What the player sees of the customer's hair, on a grid over the hair's rectangle: where hair
// is now, where the ordered look has hair, what the tool has already cut or painted, and where
// each cell shows on the screen. Cells map to the screen through the cameras: the customer's
// core camera sees exactly the hair's rectangle (its viewport is the cut mask), the gameplay
// camera puts that on the screen.
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "app/autoplay/cell_samples.h"
#include "engine/graphics/render_texture.h"

namespace app::autoplay {

class HairView {
 public:
  // Cells per side: a quarter of the cut mask's pixels, fine enough for any brush.
  static constexpr int kCells = 64;

  bool hairNow(int x, int y) const { return At(hairNow_, x, y); }  // hair is drawn there now
  bool ordered(int x, int y) const { return At(ordered_, x, y); }  // the ordered look has hair there
  bool worked(int x, int y) const { return At(worked_, x, y); }    // the tool's trail covers it
  bool grown(int x, int y) const { return At(grown_, x, y); }      // the customer's hair before any cut
  bool extension() const { return extension_; }                    // the tool lays hair rather than cuts it
  bool painting() const { return painting_; }                      // the hair is being dyed
  // Where the middle of a cell shows, in window pixels (lower-left origin).
  glm::vec2 ScreenOf(glm::vec2 cell) const;
  // The brush's radius in cells for a trail `worldDiameter` wide.
  float CellsOf(float worldDiameter) const;

 private:
  friend class HairReader;
  bool At(const std::vector<bool>& v, int x, int y) const {
    return x >= 0 && y >= 0 && x < kCells && y < kCells && v[static_cast<size_t>(y * kCells + x)];
  }
  std::vector<bool> hairNow_, ordered_, worked_, grown_;
  bool extension_ = false, painting_ = false;
  glm::mat4 cellToScreen_{1.0f};
  glm::vec3 origin_{0.0f}, unitX_{0.0f};  // a cell's step in world units, for brush sizes
};

// Reads the current customer's hair, keeping between reads what did not change: a copy of the cut
// mask that is brought up to date with only what the trail drew since, and the pictures' samples.
class HairReader {
 public:
  HairReader();
  // Empty when no customer is seated or its cameras are missing.
  std::optional<HairView> Read();

 private:
  engine::RenderTextureMirror mask_;
  CellSamples grown_, ordered_, worked_, trimmed_;
};

}  // namespace app::autoplay
