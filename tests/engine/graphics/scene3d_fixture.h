#pragma once
// Small 3D fixtures: boxes and cylinders with outward faces wound clockwise as seen from outside
// (the engine's front faces), flat panels, and a perspective camera over a render target.
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_texture.h"

namespace scene3d {

constexpr float kTwoPi = 6.28318531f;
// Where the light comes from, for shading baked into vertex colours.
inline const glm::vec3 kTowardsLight = glm::normalize(glm::vec3(0.5f, 0.8f, -0.4f));
constexpr float kAmbient = 0.45f;
constexpr float kDiffuse = 0.55f;

inline engine::Color Shaded(const engine::Color& c, glm::vec3 normal) {
  const float light = kAmbient + kDiffuse * std::max(0.0f, glm::dot(glm::normalize(normal), kTowardsLight));
  return {c.r * light, c.g * light, c.b * light, c.a};
}

// A face with corners lower-left, lower-right, upper-right, upper-left as seen from its front.
inline void AddFace(engine::Mesh& mesh, const glm::vec3 (&corners)[4], const engine::Color& color,
                    const glm::vec2 (&uv)[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
  const auto base = static_cast<uint32_t>(mesh.vertices.size());
  for (int i = 0; i < 4; ++i) {
    mesh.vertices.push_back(corners[i]);
    mesh.colors.push_back(color);
    mesh.uv.push_back(uv[i]);
  }
  for (uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) mesh.triangles.push_back(base + i);
}

// A panel facing `normal`, centred on `centre`, `right` and `up` its half extents as seen from
// its front (right x up = -normal).
inline void AddPanel(engine::Mesh& mesh, glm::vec3 centre, glm::vec3 right, glm::vec3 up, const engine::Color& color,
                     glm::vec2 uvScale = {1.0f, 1.0f}) {
  const glm::vec3 corners[4] = {centre - right - up, centre + right - up, centre + right + up, centre - right + up};
  const glm::vec2 uv[4] = {{0, 0}, {uvScale.x, 0}, uvScale, {0, uvScale.y}};
  AddFace(mesh, corners, color, uv);
}

// A box of `size` centred on the origin, one colour per face: +z (back), -z (front), +x, -x, +y,
// -y, in that order of the mesh's faces.
inline std::shared_ptr<engine::Mesh> Box(glm::vec3 size, const engine::Color (&faces)[6], bool shade = true) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "Box";
  const glm::vec3 h = size * 0.5f;
  struct Face {
    glm::vec3 normal, right, up;
  };
  const Face all[6] = {
      {{0, 0, 1}, {-h.x, 0, 0}, {0, h.y, 0}}, {{0, 0, -1}, {h.x, 0, 0}, {0, h.y, 0}},
      {{1, 0, 0}, {0, 0, h.z}, {0, h.y, 0}},  {{-1, 0, 0}, {0, 0, -h.z}, {0, h.y, 0}},
      {{0, 1, 0}, {h.x, 0, 0}, {0, 0, h.z}},  {{0, -1, 0}, {h.x, 0, 0}, {0, 0, -h.z}},
  };
  for (int i = 0; i < 6; ++i) {
    const Face& f = all[i];
    AddPanel(*mesh, f.normal * h, f.right, f.up, shade ? Shaded(faces[i], f.normal) : faces[i]);
  }
  return mesh;
}

// An upright cylinder centred on the origin, its side shaded round, a cap on top and below.
inline std::shared_ptr<engine::Mesh> Cylinder(float radius, float height, int segments, const engine::Color& color) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "Cylinder";
  const float y0 = -height * 0.5f, y1 = height * 0.5f;
  auto rim = [&](int i) {
    const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
    return glm::vec3(std::cos(a) * radius, 0.0f, std::sin(a) * radius);
  };
  for (int i = 0; i < segments; ++i) {
    const glm::vec3 a = rim(i), b = rim(i + 1);
    const glm::vec3 corners[4] = {a + glm::vec3(0, y0, 0), b + glm::vec3(0, y0, 0), b + glm::vec3(0, y1, 0),
                                  a + glm::vec3(0, y1, 0)};
    const auto base = static_cast<uint32_t>(mesh->vertices.size());
    for (int k = 0; k < 4; ++k) {
      mesh->vertices.push_back(corners[k]);
      mesh->colors.push_back(Shaded(color, glm::vec3(corners[k].x, 0.0f, corners[k].z)));
      mesh->uv.push_back({0, 0});
    }
    for (uint32_t k : {0u, 2u, 1u, 0u, 3u, 2u}) mesh->triangles.push_back(base + k);
  }
  for (float y : {y1, y0}) {
    const glm::vec3 up{0.0f, y > 0 ? 1.0f : -1.0f, 0.0f};
    const auto centre = static_cast<uint32_t>(mesh->vertices.size());
    mesh->vertices.push_back({0.0f, y, 0.0f});
    for (int i = 0; i < segments; ++i) mesh->vertices.push_back(rim(i) + glm::vec3(0, y, 0));
    for (int i = 0; i <= segments; ++i) mesh->colors.push_back(Shaded(color, up));
    mesh->uv.resize(mesh->vertices.size(), glm::vec2(0.0f));
    for (int i = 0; i < segments; ++i) {
      const uint32_t a = centre + 1 + static_cast<uint32_t>(i),
                     b = centre + 1 + static_cast<uint32_t>((i + 1) % segments);
      // Seen from outside the top runs clockwise towards smaller angles, the bottom the other way.
      if (y > 0)
        mesh->triangles.insert(mesh->triangles.end(), {centre, b, a});
      else
        mesh->triangles.insert(mesh->triangles.end(), {centre, a, b});
    }
  }
  return mesh;
}

inline engine::MeshRenderer* MeshObject(const std::string& name, std::shared_ptr<engine::Mesh> mesh, glm::vec3 at,
                                        engine::CullMode cull = engine::CullMode::Off) {
  auto* object = engine::GameObject::Create(name);
  object->transform()->position(at);
  object->AddComponent<engine::MeshFilter>()->sharedMesh(std::move(mesh));
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->material()->cullMode(cull);
  return renderer;
}

// A perspective camera at `at`, turned by `euler` degrees, drawing into a new target.
inline engine::Camera* PerspectiveCamera(int width, int height, glm::vec3 at, glm::vec3 euler = glm::vec3(0.0f),
                                         float fieldOfView = 60.0f) {
  auto* object = engine::GameObject::Create("Camera");
  object->transform()->position(at);
  object->transform()->eulerAngles(euler);
  auto* camera = object->AddComponent<engine::Camera>();
  camera->orthographic(false);
  camera->fieldOfView(fieldOfView);
  camera->nearClipPlane(0.1f);
  camera->farClipPlane(100.0f);
  camera->backgroundColor(engine::Color::white());
  camera->targetTexture(engine::RenderTexture::Create(width, height, "3D target"));
  return camera;
}

}  // namespace scene3d
