/*
 * Turns a mesh into a draw item in world space. EmitDrawItems takes the mesh from the MeshFilter
 * on the same object, transforms and tints its vertices, applies the lights if the material is
 * lit, and then adds the material's texture, blend and cull settings. The helpers take the
 * vertices or the item separately from the mesh, so they also work for vertices that were deformed
 * first.
 */
#include "engine/graphics/mesh_renderer.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/light.h"

namespace engine {

// Copying keeps edits away from other filters that share the mesh. From then on sharedMesh()
// returns the copy too, and assigning a new shared mesh makes the next call copy again.
std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (!instanced_) {
    mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
    instanced_ = true;
  }
  return mesh_;
}

DrawItem MeshDrawItem(const Mesh& mesh, const std::vector<glm::vec3>& vertices, const glm::mat4& localToWorld,
                      Color32 tint) {
  DrawItem item;
  item.vertices.reserve(vertices.size());
  const Color tintColor = tint.ToColor();
  for (size_t i = 0; i < vertices.size(); ++i) {
    DrawVertex v;
    v.position = glm::vec3(localToWorld * glm::vec4(vertices[i], 1.0f));
    v.uv = i < mesh.uv.size() ? mesh.uv[i] : glm::vec2(0.0f);
    v.color = i < mesh.colors.size() ? (mesh.colors[i] * tintColor).ToColor32() : tint;
    item.vertices.push_back(v);
  }
  // The indices are the mesh's own, so the vertices passed in must match the mesh's in count and
  // order.
  item.indices = mesh.triangles;
  return item;
}

void ShadeByLights(const Mesh& mesh, const glm::mat4& localToWorld, DrawItem& item) {
  if (mesh.normals.size() != item.vertices.size()) return;
  // The inverse transpose keeps normals perpendicular under uneven scale. Scaling x by 2 turns a
  // slope's direction (1, -1, 0) into (2, -1, 0) and its normal (1, 1, 0) into (0.5, 1, 0), still
  // at right angles.
  const glm::mat3 toWorld = glm::inverseTranspose(glm::mat3(localToWorld));
  // Flat models repeat a face's normal at its corners: light each distinct normal once.
  glm::vec3 lastNormal(0.0f);
  Color lastLight = Light::Lighting(glm::vec3(0.0f));
  bool known = false;
  for (size_t i = 0; i < item.vertices.size(); ++i) {
    if (!known || mesh.normals[i] != lastNormal) {
      lastNormal = mesh.normals[i];
      const glm::vec3 world = toWorld * lastNormal;
      const float length = glm::length(world);
      // Scale changes the length, so the normal is made unit length again; a zero one is passed on
      // as it is to avoid dividing by zero.
      lastLight = Light::Lighting(length > 0.0f ? world / length : world);
      known = true;
    }
    DrawVertex& v = item.vertices[i];
    v.color = (v.color.ToColor() * lastLight).ToColor32();
  }
}

Bounds WorldBounds(const std::vector<glm::vec3>& vertices, const glm::mat4& localToWorld) {
  // Without vertices the box shrinks to a point at the object's position.
  if (vertices.empty()) return {glm::vec3(localToWorld[3]), glm::vec3(localToWorld[3])};
  glm::vec3 first = glm::vec3(localToWorld * glm::vec4(vertices[0], 1.0f));
  Bounds b{first, first};
  for (const glm::vec3& v : vertices) {
    glm::vec3 w = glm::vec3(localToWorld * glm::vec4(v, 1.0f));
    b.min = glm::min(b.min, w);
    b.max = glm::max(b.max, w);
  }
  return b;
}

void MeshRenderer::EmitDrawItems(const DrawContext& /*context*/, std::vector<DrawItem>& out) {
  auto* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh()) return;
  const Mesh& mesh = *filter->sharedMesh();
  const glm::mat4 localToWorld = transform()->localToWorldMatrix();
  DrawItem item = MeshDrawItem(mesh, mesh.vertices, localToWorld, VertexColor(Color::white()));
  if (const auto& material = sharedMaterial(); material && material->lit()) ShadeByLights(mesh, localToWorld, item);
  item.texture = MaterialTexture();
  item.blend = MaterialBlend();
  item.cull = MaterialCull();
  out.push_back(std::move(item));
}

Bounds MeshRenderer::bounds() const {
  auto* filter = GetComponent<MeshFilter>();
  static const std::vector<glm::vec3> kNoVertices;
  // Both branches name existing vectors, so the reference binds without copying the vertices.
  const std::vector<glm::vec3>& vertices =
      filter && filter->sharedMesh() ? filter->sharedMesh()->vertices : kNoVertices;
  return WorldBounds(vertices, transform()->localToWorldMatrix());
}

}  // namespace engine
