#pragma once
// Position, rotation and scale of a game object, local to its parent, and the hierarchy itself.
// Axes follow the usual game convention: +x right, +y up, +z forward (away from the viewer).
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class Transform : public Component {
 public:
  // --- local values
  const glm::vec3& localPosition() const { return localPosition_; }
  void localPosition(const glm::vec3& p) {
    localPosition_ = p;
    Moved();
  }
  const glm::quat& localRotation() const { return localRotation_; }
  void localRotation(const glm::quat& q) {
    localRotation_ = q;
    Moved();
  }
  const glm::vec3& localScale() const { return localScale_; }
  void localScale(const glm::vec3& s) {
    localScale_ = s;
    Moved();
  }
  glm::vec3 localEulerAngles() const;  // degrees
  void localEulerAngles(const glm::vec3& degrees);

  // --- world values
  glm::vec3 position() const;
  void position(const glm::vec3& p);
  glm::quat rotation() const;
  void rotation(const glm::quat& q);
  glm::vec3 eulerAngles() const;  // degrees
  void eulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const;
  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  glm::vec3 TransformDirection(const glm::vec3& d) const;
  glm::vec3 forward() const;
  glm::vec3 up() const;
  glm::vec3 right() const;
  void Translate(const glm::vec3& delta) { position(position() + delta); }

  // --- hierarchy
  Transform* parent() const { return parent_; }
  // worldPositionStays keeps the world position, rotation and scale (as far as they can be kept).
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // A direct child by name, or a path "a/b/c".
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform* other) const;
  Transform* root();

 private:
  friend class GameObject;
  friend class World;
  void DetachFromParent();
  // This transform and everything under it moved in the world: the kept world values are stale.
  void Moved() {
    if (worldKnown_ != 0) ForgetWorld();
  }
  void ForgetWorld();

  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  // Engine-internal links: a child never outlives its parent (destroying a parent destroys its
  // children in the same pass), so these raw pointers cannot dangle.
  Transform* parent_ = nullptr;  // changed only with detail::CountHierarchyChange()
  std::vector<Transform*> children_;
  // World values as last worked out, read far more often than anything moves. A value is kept
  // only while the parent's is (a transform that forgets makes everything under it forget), so
  // each stays exactly what working it out again would give.
  static constexpr uint8_t kWorldMatrixKnown = 1, kWorldRotationKnown = 2;
  mutable uint8_t worldKnown_ = 0;
  mutable glm::mat4 worldMatrix_{1.0f};
  mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

// Interface elements: a rectangle placed inside the parent's rectangle by anchors and a pivot.
// Sizes and positions are in canvas units (the canvas's reference resolution).
class RectTransform final : public Transform {
 public:
  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: lower left corner
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  };

  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f, 0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};
  glm::vec2 pivot{0.5f, 0.5f};

  // Stretch to fill the parent exactly.
  void Stretch();
  // The rectangle in the parent's space, relative to the parent's pivot (like a local rect).
  Rect rect() const;
  // The rectangle in root canvas space: parents' rectangles, positions and scales applied.
  Rect WorldRect() const;
  glm::vec2 size() const { return {rect().width, rect().height}; }

 private:
  // The rectangle of the parent in root canvas space; a root has a rectangle of its own size.
  Rect ParentWorldRect() const;
};

}  // namespace engine
