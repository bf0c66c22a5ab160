#pragma once
// Triangles drawn on the CPU into a colour buffer with a depth buffer, for what SDL's renderer
// cannot draw: surfaces that hide each other by depth, pixel by pixel (perspective cameras).
//
// Pixels are those of the buffer, lower-left origin, pixel (x, y) covering [x, x + 1) x [y, y + 1);
// a triangle covers the pixels whose centres lie inside it, and a centre on an edge belongs to
// one of the two triangles sharing that edge (the top-left rule), so meshes have neither gaps nor
// doubly blended seams. Attributes are interpolated with perspective correction from each
// vertex's view depth. The same triangles give the same pixels on every machine.
//
// Depth: a pixel is drawn when it is nearer than what the depth buffer holds; surfaces that write
// depth (opaque ones) then hide what lies behind them, whatever the drawing order. See-through
// surfaces test depth without writing it and are drawn after the opaque ones, back to front.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/graphics/color.h"
#include "engine/graphics/draw_item.h"

namespace engine {

class Texture2D;

class Rasterizer {
 public:
  struct Vertex {
    glm::vec2 position{0.0f};  // buffer pixels
    float depth = 1.0f;        // view depth, > 0
    Color color = Color::white();
    glm::vec2 uv{0.0f};
  };
  struct Surface {
    const Texture2D* texture = nullptr;  // null: vertex colours alone
    bool bilinear = false;
    BlendMode blend = BlendMode::Alpha;
    bool writesDepth = true;
  };

  Rasterizer(int width, int height);
  // A buffer of another size; the memory is kept, so a buffer used frame after frame is not
  // allocated again. The content is undefined until Clear or Load.
  void Resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  // --- content
  // Every pixel `color`, every depth as far as can be.
  void Clear(Color32 color);
  // Starts from a picture of the buffer's size (what the target already shows); depth as Clear.
  void Load(const Texture2D& picture);
  void DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Surface& surface);
  // Row y of the colour buffer (width() pixels).
  const Color32* Row(int y) const { return color_.data() + static_cast<size_t>(y) * width_; }

  // How many pixels passed the depth test so far (for tests and statistics).
  int64_t pixelsDrawn() const { return pixelsDrawn_; }

 private:
  int width_, height_;
  std::vector<Color32> color_;
  std::vector<float> nearness_;  // 1 / view depth of the nearest surface drawn; 0: nothing
  int64_t pixelsDrawn_ = 0;
};

}  // namespace engine
