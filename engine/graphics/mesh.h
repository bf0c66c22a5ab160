#pragma once
// Triangle meshes with optional blend shapes. Meshes are assets, shared by renderers and
// colliders through shared_ptr; a skinned mesh renderer deforms a copy by its blend-shape weights.
//
// Change contract. The arrays are public and edited in place, so a mesh cannot see an edit by
// itself. What is worked out from a mesh is kept with the version() it was worked out from and
// reused while the version stays: its bounds(), the triangle tree its colliders share, a skinned
// renderer's deformed vertices. Hence:
// - code that edits a mesh after anything may have used it (drawn it, cast a ray at it, asked its
//   bounds) calls MarkModified() when the edit is done, before the next use;
// - a mesh being filled before its first use needs no call;
// - a copy, a moved-to and a moved-from mesh, and a mesh assigned to, each take a new version,
//   so no cache entry of one mesh ever serves another.
// Versions are unique across all meshes of the process. Meshes are used from the main thread.
// Debug builds check the bounds and the triangle tree against the arrays on every reuse and stop
// with a message naming the mesh when an edit was not announced.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/color.h"

namespace engine {

namespace detail {
class TriangleTree;
}

struct Bounds {
  glm::vec3 min{0.0f}, max{0.0f};
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
};

struct BlendShape {
  std::string name;
  std::vector<glm::vec3> deltaVertices;  // one per mesh vertex, added at weight 100
};

// A mesh's version: a number no mesh has had before, taken anew whenever the mesh it belongs to is
// made, copied, moved (both sides) or assigned, and on Bump().
class MeshVersion {
 public:
  MeshVersion() : value_(Next()) {}
  MeshVersion(const MeshVersion& /*other*/) : value_(Next()) {}
  MeshVersion(MeshVersion&& other) noexcept : value_(Next()) { other.Bump(); }
  MeshVersion& operator=(const MeshVersion& /*other*/) {
    Bump();
    return *this;
  }
  MeshVersion& operator=(MeshVersion&& other) noexcept {
    Bump();
    other.Bump();
    return *this;
  }
  ~MeshVersion() = default;

  uint64_t value() const { return value_; }
  void Bump() { value_ = Next(); }

 private:
  static uint64_t Next();
  uint64_t value_;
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

  // --- change tracking (see the contract above)
  uint64_t version() const { return version_.value(); }
  // Announces an in-place edit of any of the arrays: every cache of this mesh is worked out again.
  void MarkModified() { version_.Bump(); }

  int blendShapeCount() const { return static_cast<int>(blendShapes.size()); }
  // Index of a blend shape by name, or -1.
  int GetBlendShapeIndex(const std::string& shapeName) const;
  // The box around the vertices (blend shapes not applied), kept while the version stays.
  Bounds bounds() const;
  // Vertices with the blend-shape weights applied; weights are 0..100 as in the editor.
  std::vector<glm::vec3> Deformed(const std::vector<float>& weights) const;

  // The triangle tree stored for this version (engine/physics builds and stores it), or null.
  std::shared_ptr<const detail::TriangleTree> triangleTree() const;
  void triangleTree(std::shared_ptr<const detail::TriangleTree> tree) const;

  // A quad of the given size centred on the origin in the xy plane, uv 0..1, facing -z.
  static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);

 private:
  MeshVersion version_;
  mutable Bounds bounds_;
  mutable uint64_t boundsVersion_ = 0;  // versions start at 1: 0 is "none"
  mutable std::shared_ptr<const detail::TriangleTree> tree_;
  mutable uint64_t treeVersion_ = 0;
};

namespace detail {
// Debug builds: stops with a message naming the mesh and the cache whose data no longer matches
// the arrays (an in-place edit without MarkModified()). Release builds never call it.
[[noreturn]] void UnannouncedMeshEdit(const Mesh& mesh, const char* cache);
}  // namespace detail

}  // namespace engine
