#pragma once
// The draw-list contract between whatever produces geometry (renderers, particle systems, the
// interface canvas) and the code that draws it.
//
// A DrawItem is a batch of textured triangles with per-vertex colour and texture coordinates:
//   - for cameras, positions are world space; the camera culls, projects, sorts and draws;
//   - for a Painter (overlays, direct drawing into render textures), positions are pixels of the
//     target, x right and y up from the lower left corner; z is ignored and items draw in order.
// Texture coordinates are 0..1 with (0, 0) at the texture's lower left corner. A null texture
// draws the vertex colours alone.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/color.h"
#include "engine/graphics/rect.h"
#include "engine/graphics/texture.h"

namespace engine {

// How a drawn pixel combines with the target (SDL's blend modes).
enum class BlendMode {
  Alpha,     // dst = src * srcA + dst * (1 - srcA); the default
  Additive,  // dst = src * srcA + dst
  Multiply,  // dst = src * dst + dst * (1 - srcA)
  Opaque,    // dst = src, alpha included
};

// Which faces a perspective camera leaves out. A front face is one whose corners run clockwise as
// seen by the camera (Mesh::Quad faces -z: a camera looking along +z sees its front).
enum class CullMode {
  Off,    // both faces drawn
  Back,   // faces turned away are left out (closed solids)
  Front,  // faces turned towards the camera are left out (the inside of a room seen from outside)
};

struct DrawVertex {
  glm::vec3 position{0.0f};
  Color32 color = Color32::white();
  glm::vec2 uv{0.0f};
};

struct DrawItem {
  // --- geometry
  std::vector<DrawVertex> vertices;
  std::vector<uint32_t> indices;  // three per triangle; empty: vertices are a triangle list

  // --- appearance
  std::shared_ptr<Texture> texture;  // null: untextured
  BlendMode blend = BlendMode::Alpha;
  CullMode cull = CullMode::Off;  // perspective cameras only
  // Painter only: draw inside this rectangle of target pixels (lower-left origin).
  std::optional<RectInt> clip;

  // --- sorting (cameras): view depth of this point decides order and near/far culling;
  // unset means the centre of the vertices' bounds.
  std::optional<glm::vec3> sortPoint;

  // Helpers for emitters.
  // Appends a quad: corners in order lower-left, lower-right, upper-right, upper-left.
  void AddQuad(const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4], Color32 color);
  glm::vec3 BoundsCenter() const;
  size_t triangleCount() const { return (indices.empty() ? vertices.size() : indices.size()) / 3; }
};

}  // namespace engine
