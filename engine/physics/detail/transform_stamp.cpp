/*
 * Detects changes by walking the live parent chain beside the values kept from the last capture.
 */
#include "engine/physics/detail/transform_stamp.h"

#include "engine/core/transform.h"

namespace engine::detail {

bool TransformStamp::Matches(const Transform& transform) const {
  size_t i = 0;
  for (const Transform* t = &transform; t; t = t->parent(), ++i) {
    // This also makes a cleared stamp match nothing, as it has no link even for the transform
    // itself.
    if (i >= links_.size()) return false;
    const Link& link = links_[i];
    if (link.transform != t || link.position != t->localPosition() || link.rotation != t->localRotation() ||
        link.scale != t->localScale()) {
      return false;
    }
  }
  // Links left over mean the chain has lost parents.
  return i == links_.size();
}

void TransformStamp::Capture(const Transform& transform) {
  links_.clear();
  for (const Transform* t = &transform; t; t = t->parent()) {
    links_.push_back({t, t->localPosition(), t->localRotation(), t->localScale()});
  }
}

}  // namespace engine::detail
