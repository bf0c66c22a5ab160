// Lit materials are shaded by every enabled light from the mesh's normals: full colour facing a
// light, its ambient share turned away, lights adding up across scenes, nothing without a light.
#include "engine/graphics/light.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

// A light shining straight down.
Light* DownLight(float intensity, float ambient) {
  auto* object = GameObject::Create("Light");
  object->transform()->eulerAngles({90, 0, 0});
  auto* light = object->AddComponent<Light>();
  light->intensity = intensity;
  light->ambient = ambient;
  return light;
}

// One triangle of grey facing `normal`, drawn by a lit (or unlit) material.
MeshRenderer* Face(glm::vec3 normal, bool lit) {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  mesh->colors.assign(3, Color(0.8f, 0.8f, 0.8f));
  mesh->normals.assign(3, normal);
  mesh->triangles = {0, 1, 2};
  auto* object = GameObject::Create("Face");
  object->AddComponent<MeshFilter>()->sharedMesh(mesh);
  auto* renderer = object->AddComponent<MeshRenderer>();
  renderer->material()->lit(lit);
  return renderer;
}

Color32 Emitted(MeshRenderer* renderer) {
  std::vector<DrawItem> items;
  renderer->EmitDrawItems({}, items);
  return items.at(0).vertices.at(0).color;
}

TEST(LightTest, AFaceIsLitByTheCosineDownToTheLightsAmbientShare) {
  testing_support::TestWorld world;
  DownLight(1.0f, 0.25f);
  struct Case {
    glm::vec3 normal;
    uint8_t expected;  // 0.8 x share
  };
  for (const Case& c : {Case{{0, 1, 0}, 204}, Case{{0, -1, 0}, 51}, Case{{1, 0, 0}, 51},
                        Case{glm::normalize(glm::vec3(0, 1, 1)), 159}}) {
    SCOPED_TRACE(c.normal.x * 100 + c.normal.z);
    EXPECT_EQ(Emitted(Face(c.normal, true)), Color32(c.expected, c.expected, c.expected, 255));
  }
}

TEST(LightTest, NormalsTurnWithTheObject) {
  testing_support::TestWorld world;
  DownLight(1.0f, 0.0f);
  MeshRenderer* face = Face({0, 1, 0}, true);
  EXPECT_EQ(Emitted(face).r, 204);
  face->transform()->eulerAngles({180, 0, 0});  // upside down: turned away from the light
  EXPECT_EQ(Emitted(face).r, 0);
}

TEST(LightTest, LightsAddUpAndADisabledOneGivesNothing) {
  testing_support::TestWorld world;
  MeshRenderer* face = Face({0, 1, 0}, true);
  EXPECT_EQ(Light::EnabledCount(), 0);
  EXPECT_EQ(Emitted(face).r, 0) << "no light, no colour";
  Light* first = DownLight(0.5f, 0.0f);
  EXPECT_EQ(Emitted(face).r, 102);
  Light* second = DownLight(0.5f, 0.0f);
  EXPECT_EQ(Emitted(face).r, 204);
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Light::EnabledCount(), 1);
  EXPECT_EQ(Emitted(face).r, 102);
  Destroy(first->gameObject());
  world.Step();
  EXPECT_EQ(Emitted(face).r, 0);
}

TEST(LightTest, UnlitMaterialsAndMeshesWithoutNormalsKeepTheirColours) {
  testing_support::TestWorld world;
  DownLight(0.5f, 0.0f);
  EXPECT_EQ(Emitted(Face({0, -1, 0}, false)).r, 204);
  MeshRenderer* bare = Face({0, -1, 0}, true);
  bare->GetComponent<MeshFilter>()->mesh()->normals.clear();
  EXPECT_EQ(Emitted(bare).r, 204);
}

}  // namespace
