#pragma once
// A small builder of flat-coloured low-poly models, written out as Wavefront OBJ. Coordinates are
// the file's: right-handed, y up, the model's front towards +z, one unit about 0.3 m. Faces are
// convex polygons whose corners run counter-clockwise seen from outside; every face names one
// colour of the shared palette (Shop.mtl).
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace shop_models {

class Model {
 public:
  // --- what comes next
  void Colour(const std::string& paletteName) { colour_ = paletteName; }
  // Parts are placed through the current transform; Push keeps it, Pop brings it back.
  void Push();
  void Pop();
  void Translate(glm::vec3 by);
  void RotateY(float degrees);
  void RotateX(float degrees);
  void RotateZ(float degrees);
  void Scale(glm::vec3 by);

  // --- parts
  // A polygon, corners counter-clockwise seen from its front.
  void Face(const std::vector<glm::vec3>& corners);
  void Box(glm::vec3 centre, glm::vec3 size);
  // Upright, from its base centre: a cylinder, or a frustum from radius r0 at the base to r1 on top
  // (r1 0: a cone). `segments` around; both ends closed unless told.
  void Cylinder(glm::vec3 base, float radius, float height, int segments);
  void Frustum(glm::vec3 base, float r0, float r1, float height, int segments, bool capBottom = true);
  // A low ball: `rings` bands from pole to pole.
  void Ball(glm::vec3 centre, glm::vec3 radii, int segments, int rings);

  // --- output
  std::string Obj(const std::string& materialLibrary) const;
  struct Polygon {
    std::vector<int> corners;  // into vertices()
    std::string colour;
  };
  const std::vector<glm::vec3>& vertices() const { return vertices_; }
  const std::vector<Polygon>& polygons() const { return polygons_; }

 private:
  glm::vec3 Place(glm::vec3 p) const { return glm::vec3(transform_ * glm::vec4(p, 1.0f)); }

  glm::mat4 transform_{1.0f};
  std::vector<glm::mat4> stack_;
  std::string colour_ = "White";
  std::vector<glm::vec3> vertices_;
  std::vector<Polygon> polygons_;
};

}  // namespace shop_models
