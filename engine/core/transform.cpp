/*
 * Keeps each node's position, rotation and scale relative to its parent and derives world values
 * from them on demand. The world matrix and world rotation are cached, with one bit each in
 * worldKnown_ telling whether they hold; ForgetWorld clears the bits and tells the children. World
 * setters convert to local values and go through the local setters. Reparenting keeps parent_ and
 * the parent's child list in step. RectTransform works out its rectangles from anchors, pivot and
 * size by asking its parents at each call.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

// Several angle triples describe the same rotation, so the angles read back may differ from those
// that were set.
glm::vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation_)); }
void Transform::localEulerAngles(const glm::vec3& d) { localRotation(glm::quat(glm::radians(d))); }

glm::mat4 Transform::localToWorldMatrix() const {
  if ((worldKnown_ & kWorldMatrixKnown) == 0) {
    // Scale applies first, then rotation, then translation. With scale 2, no rotation and position
    // (5, 0, 0), the local point (1, 0, 0) lands on (7, 0, 0).
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    // The recursion fills the caches of the ancestors too, so siblings asked later reuse them.
    worldMatrix_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldKnown_ |= kWorldMatrixKnown;
  }
  return worldMatrix_;
}

// World values of the children are built on this node's, so they become stale together with it.
void Transform::ForgetWorld() {
  worldKnown_ = 0;
  for (Transform* child : children_) child->Moved();
}

// Inverted anew at each call. A zero scale on any axis along the parent chain leaves the matrix
// without an inverse.
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const {
  // The parent's matrix is enough, as a node's own rotation and scale do not move its origin. The
  // 1 in the fourth place makes translation count.
  return parent_ ? glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}

void Transform::position(const glm::vec3& p) {
  localPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p);
}

glm::quat Transform::rotation() const {
  if ((worldKnown_ & kWorldRotationKnown) == 0) {
    // Composed from quaternions instead of being taken out of the matrix, so scale cannot distort
    // it.
    worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    worldKnown_ |= kWorldRotationKnown;
  }
  return worldRotation_;
}

// World rotation is parent times local, so the parent's inverse has to stand on the left.
void Transform::rotation(const glm::quat& q) { localRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q); }

glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }
void Transform::eulerAngles(const glm::vec3& d) { rotation(glm::quat(glm::radians(d))); }

// Multiplies axis by axis and ignores rotation, so it is exact only when no rotated node sits
// under a non-uniform scale.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
// Uses rotation alone: position and scale have no effect and the length is kept.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }

// Local values stay untouched, so the world pose may change; SetParent saves the old pose before
// calling this.
void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  detail::CountHierarchyChange();
  Moved();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Hanging a node under itself or one of its descendants would close a loop, and the walks up and
  // down the tree would not end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  GameObject* go = gameObject();
  if (World::HasCurrent() && World::Current().RefuseReparent(go, parent ? parent->gameObject() : nullptr)) return;
  // The active state and world pose depend on the old parent, so they are read before the link is
  // cut.
  bool wasActive = go->activeInHierarchy();
  glm::vec3 worldPos = position();
  glm::quat worldRot = rotation();
  glm::vec3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = parent;
  detail::CountHierarchyChange();
  Moved();
  if (parent) parent->children_.push_back(this);
  if (worldPositionStays) {
    position(worldPos);
    rotation(worldRot);
    glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
    // Divides out the new parent's scale: a world scale of 6 under a parent scale of 2 becomes 3.
    // An axis where the parent's scale is 0 gets 0 instead of a division by zero.
    localScale(glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                         parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                         parentScale.z != 0 ? worldScale.z / parentScale.z : 0));
  }
  // Called last, with links and pose in place, and given the earlier active state to compare with.
  go->OnParentChanged(wasActive);
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

int Transform::GetSiblingIndex() const {
  // A root has no sibling list here and reports 0.
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // The node has already been taken out, so the size counts its siblings alone. Among 4 children,
  // index 9 becomes 3, the last place.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
  detail::CountStructureChange();
}

// Relies on the clamp in SetSiblingIndex to turn the huge index into the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Matches one name per level among direct children. For "a/b", if the first child named a has no
// b, the search goes on with the next child named a.
Transform* Transform::Find(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->gameObject()->name() == head) {
      if (slash == std::string::npos) return c;
      if (Transform* t = c->Find(path.substr(slash + 1))) return t;
    }
  }
  return nullptr;
}

// A node counts as a child of itself, and null gives false.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == other) return true;
  }
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// --- RectTransform

void RectTransform::Stretch() {
  // Anchors on the parent's corners with no extra size make the width 1 * parent width + 0, and
  // likewise the height.
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

// The result is in local space with the pivot as origin, before this element's own scale. For a
// parent 200 wide, anchors 0.25 to 0.75 and sizeDelta 10, the width is 110; a pivot of 0.5 puts x
// at -55.
RectTransform::Rect RectTransform::rect() const {
  Rect parentRect{0, 0, sizeDelta.x, sizeDelta.y};
  auto* p = dynamic_cast<RectTransform*>(parent());
  if (p) {
    Rect pr = p->rect();
    parentRect = {0, 0, pr.width, pr.height};
  } else {
    // Without a RectTransform parent the anchors have nothing to refer to, so sizeDelta is the
    // whole size.
    return {-pivot.x * sizeDelta.x, -pivot.y * sizeDelta.y, sizeDelta.x, sizeDelta.y};
  }
  float w = (anchorMax.x - anchorMin.x) * parentRect.width + sizeDelta.x;
  float h = (anchorMax.y - anchorMin.y) * parentRect.height + sizeDelta.y;
  return {-pivot.x * w, -pivot.y * h, w, h};
}

RectTransform::Rect RectTransform::ParentWorldRect() const {
  auto* p = dynamic_cast<RectTransform*>(parent());
  if (p) return p->WorldRect();
  return {0, 0, 0, 0};
}

RectTransform::Rect RectTransform::WorldRect() const {
  auto* p = dynamic_cast<RectTransform*>(parent());
  glm::vec2 scale(localScale().x, localScale().y);
  if (!p) {
    // A root element: its anchored position is its pivot's place.
    float w = sizeDelta.x * scale.x, h = sizeDelta.y * scale.y;
    return {anchoredPosition.x - pivot.x * w, anchoredPosition.y - pivot.y * h, w, h};
  }
  Rect pr = ParentWorldRect();
  Rect own = rect();
  // Parent's scale relative to its own rect in world space.
  Rect prLocal = p->rect();
  // Recovers the scale gathered above this element: a parent 200 wide locally and 400 in the world
  // gives 2. A zero width falls back to 1.
  float psx = prLocal.width != 0 ? pr.width / prLocal.width : 1.0f;
  float psy = prLocal.height != 0 ? pr.height / prLocal.height : 1.0f;
  glm::vec2 anchorLo(pr.x + anchorMin.x * pr.width, pr.y + anchorMin.y * pr.height);
  glm::vec2 anchorHi(pr.x + anchorMax.x * pr.width, pr.y + anchorMax.y * pr.height);
  // The pivot picks the reference point between the two anchors. With a parent at x 0, 400 wide,
  // anchors 0.25 and 0.75 lie at 100 and 300, and a pivot of 0.5 gives 200.
  glm::vec2 anchorRef = anchorLo + (anchorHi - anchorLo) * pivot;
  // The offset is in parent units, so it is scaled as well: 10 at scale 2 moves the pivot from 200
  // to 220. A local width of 110 becomes 220, which puts the left edge at 110.
  glm::vec2 pivotWorld = anchorRef + anchoredPosition * glm::vec2(psx, psy);
  float w = own.width * psx * scale.x, h = own.height * psy * scale.y;
  return {pivotWorld.x - pivot.x * w, pivotWorld.y - pivot.y * h, w, h};
}

}  // namespace engine
