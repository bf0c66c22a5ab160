#pragma once
// Triangle meshes with optional blend shapes. Meshes are assets, shared by renderers and
// colliders through shared_ptr; a skinned mesh renderer deforms a copy by its blend-shape weights.
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/color.h"

namespace engine {

struct Bounds {
  glm::vec3 min{0.0f}, max{0.0f};
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
};

struct BlendShape {
  std::string name;
  std::vector<glm::vec3> deltaVertices;  // one per mesh vertex, added at weight 100
};

class Mesh {
 public:
  std::string name;
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec2> uv;        // one per vertex, or empty
  std::vector<Color> colors;        // one per vertex, or empty
  std::vector<glm::vec3> normals;   // one per vertex (local space, unit length), or empty: lit materials shade by them
  std::vector<uint32_t> triangles;  // three indices per triangle
  std::vector<BlendShape> blendShapes;

  int blendShapeCount() const { return static_cast<int>(blendShapes.size()); }
  // Index of a blend shape by name, or -1.
  int GetBlendShapeIndex(const std::string& shapeName) const;
  Bounds bounds() const;
  // Vertices with the blend-shape weights applied; weights are 0..100 as in the editor.
  std::vector<glm::vec3> Deformed(const std::vector<float>& weights) const;

  // A quad of the given size centred on the origin in the xy plane, uv 0..1, facing -z.
  static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
};

}  // namespace engine
