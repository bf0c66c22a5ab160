#pragma once
// Directional lights for lit materials (Material::lit). A light shines along its transform's
// forward; a face turned towards it gets colour x intensity, one turned away gets the light's
// ambient share of that, and everything in between is blended by the cosine (Lambert). The lights
// of every loaded scene add up, as a scene loaded on top of another sees the other's lights too:
// a scene that brings its own light switches the other one off.
//
// Lit materials are shaded per vertex when a renderer emits its items, from the mesh's normals
// (Mesh::normals): flat models give one normal per face corner and so one colour per face. With no
// light enabled a lit surface is black.
//
// Lifetime: enabled lights list themselves (OnEnable/OnDisable) by weak reference; the list is
// reset between tests.
#include <glm/vec3.hpp>

#include "engine/core/behaviour.h"
#include "engine/graphics/color.h"

namespace engine {

class Light : public Behaviour {
 public:
  Color color = Color::white();
  float intensity = 1.0f;
  // Share of the light that reaches faces turned away from it (0..1): the room's bounced light.
  float ambient = 0.0f;

  // What every enabled light gives a face with this world-space unit normal (alpha 1).
  static Color Lighting(const glm::vec3& worldNormal);
  // How many lights are enabled.
  static int EnabledCount();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Color Contribution(const glm::vec3& worldNormal) const;
};

}  // namespace engine
