/*
 * Builds a mesh by appending polygons and prints it as OBJ text. The solid shapes work out their
 * corners in local space and hand them to Face, which moves them through the current transform and
 * stores them with the current colour. Transform and colour are therefore state that must be set
 * before a part is added; changing them later leaves earlier parts alone. Obj reads the stored
 * lists and changes nothing.
 */
#include "tools/shop_models/model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

namespace shop_models {

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Vertex positions are written with four decimals: plenty for models a few units across, and the
// same text on every machine.
std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.4f", static_cast<double>(v));
  std::string s = text;
  // A tiny negative such as -0.00001 rounds to "-0.0000"; folding it into plain zero keeps
  // rounding noise out of the text.
  if (s == "-0.0000") s = "0.0000";
  return s;
}
}  // namespace

void Model::Push() { stack_.push_back(transform_); }
// Without a matching Push the transform stays as it is. The colour is not part of what is kept, so
// it survives a Pop.
void Model::Pop() {
  if (stack_.empty()) return;
  transform_ = stack_.back();
  stack_.pop_back();
}
// Each new step multiplies on the right, so the step called last acts on the part first: Translate
// then RotateY turns a part about its own origin and then moves it.
void Model::Translate(glm::vec3 by) { transform_ = glm::translate(transform_, by); }
void Model::RotateY(float degrees) { transform_ = glm::rotate(transform_, glm::radians(degrees), {0, 1, 0}); }
void Model::RotateX(float degrees) { transform_ = glm::rotate(transform_, glm::radians(degrees), {1, 0, 0}); }
void Model::RotateZ(float degrees) { transform_ = glm::rotate(transform_, glm::radians(degrees), {0, 0, 1}); }
void Model::Scale(glm::vec3 by) { transform_ = glm::scale(transform_, by); }

void Model::Face(const std::vector<glm::vec3>& corners) {
  Polygon polygon{{}, colour_};
  for (const glm::vec3& c : corners) {
    vertices_.push_back(Place(c));
    // The size after the push is a number counted from 1, as OBJ wants, so a reader of vertices()
    // must subtract one. Corners are not shared between faces: a box stores 24 vertices.
    polygon.corners.push_back(static_cast<int>(vertices_.size()));
  }
  // A mirroring transform turns the corners round; put them back.
  if (glm::determinant(glm::mat3(transform_)) < 0.0f) std::reverse(polygon.corners.begin(), polygon.corners.end());
  polygons_.push_back(std::move(polygon));
}

void Model::Box(glm::vec3 centre, glm::vec3 size) {
  const glm::vec3 h = size * 0.5f;
  const glm::vec3 lo = centre - h, hi = centre + h;
  Face({{lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}});  // +z
  Face({{hi.x, lo.y, lo.z}, {lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}});  // -z
  Face({{hi.x, lo.y, hi.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}});  // +x
  Face({{lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z}});  // -x
  Face({{lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}});  // +y
  Face({{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}});  // -y
}

void Model::Cylinder(glm::vec3 base, float radius, float height, int segments) {
  Frustum(base, radius, radius, height, segments);
}

void Model::Frustum(glm::vec3 base, float r0, float r1, float height, int segments, bool capBottom) {
  auto rim = [&](int i, float r, float y) {
    const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
    // The minus on z makes growing i run counter-clockwise seen from above, so the top cap takes
    // the rim in order and the bottom cap backwards.
    return base + glm::vec3(std::cos(a) * r, y, -std::sin(a) * r);
  };
  for (int i = 0; i < segments; ++i) {
    // A zero top radius would put two corners of a quad on one point, so a cone gets triangles and
    // no top cap.
    if (r1 > 0.0f)
      Face({rim(i, r0, 0), rim(i + 1, r0, 0), rim(i + 1, r1, height), rim(i, r1, height)});
    else
      Face({rim(i, r0, 0), rim(i + 1, r0, 0), base + glm::vec3(0, height, 0)});
  }
  if (r1 > 0.0f) {
    std::vector<glm::vec3> top;
    for (int i = 0; i < segments; ++i) top.push_back(rim(i, r1, height));
    Face(top);
  }
  if (capBottom) {
    std::vector<glm::vec3> bottom;
    for (int i = segments - 1; i >= 0; --i) bottom.push_back(rim(i, r0, 0));
    Face(bottom);
  }
}

// Ring 0 is the top pole and ring `rings` the bottom one. With 4 rings the bands end at 45, 90,
// 135 and 180 degrees; the first and last are triangles because one edge shrinks to the pole. It
// takes at least 2 rings.
void Model::Ball(glm::vec3 centre, glm::vec3 radii, int segments, int rings) {
  auto at = [&](int i, int ring) {
    const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
    const float b = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
    const float s = std::sin(b);
    return centre + radii * glm::vec3(std::cos(a) * s, std::cos(b), -std::sin(a) * s);
  };
  for (int ring = 0; ring < rings; ++ring) {
    for (int i = 0; i < segments; ++i) {
      if (ring == 0)
        Face({at(i, 0), at(i, 1), at(i + 1, 1)});
      else if (ring == rings - 1)
        Face({at(i, ring), at(i, ring + 1), at(i + 1, ring)});
      else
        Face({at(i, ring), at(i, ring + 1), at(i + 1, ring + 1), at(i + 1, ring)});
    }
  }
}

std::string Model::Obj(const std::string& materialLibrary) const {
  std::string out = "# made by barber_shop_models (tools/shop_models); edit the descriptions, not this file\n";
  out += "mtllib " + materialLibrary + "\n";
  for (const glm::vec3& v : vertices_) out += "v " + Number(v.x) + " " + Number(v.y) + " " + Number(v.z) + "\n";
  std::string current;
  for (const Polygon& polygon : polygons_) {
    // Neighbouring faces of one colour share a single usemtl line; a colour that returns later is
    // named again.
    if (polygon.colour != current) {
      current = polygon.colour;
      out += "usemtl " + current + "\n";
    }
    out += "f";
    for (int corner : polygon.corners) out += " " + std::to_string(corner);
    out += "\n";
  }
  return out;
}

}  // namespace shop_models
