/*
 * Records a painting session as keyed steps and compares them with the steps behind the target's
 * current content, to find the block of pixels that may have changed. Calls run BeginSession, then
 * Clear or Add per step, then EndSession, which makes the session the new content or appends it.
 * When logging is off, sessions overlap or one grows too long, the whole target is reported and
 * the content forgotten until a session with a full clear supplies it anew.
 */
#include "engine/graphics/detail/draw_log.h"

#include <algorithm>
#include <cstring>

namespace engine::detail {

namespace {
constexpr uint64_t kFnvPrime = 1099511628211ull;

RectInt BoundsOf(const std::vector<DrawStep>& steps, size_t first, size_t last) {
  RectInt out;
  for (size_t i = first; i < last; ++i) out = out.Union(steps[i].bounds);
  return out;
}
}  // namespace

void StepHash::Add(const void* data, size_t bytes) {
  // Eight bytes a step: each step is a bijection of the hash, so data differing in one word
  // never gives the same key.
  const auto* p = static_cast<const uint8_t*>(data);
  size_t i = 0;
  for (; i + sizeof(uint64_t) <= bytes; i += sizeof(uint64_t)) {
    uint64_t word;
    std::memcpy(&word, p + i, sizeof(word));
    hash_ = (hash_ ^ word) * kFnvPrime;
  }
  for (; i < bytes; ++i) hash_ = (hash_ ^ p[i]) * kFnvPrime;
}

uint64_t ClearKey(Color32 color) {
  StepHash hash;
  hash.Add(color);
  return hash.value();
}

void DrawLog::enabled(bool on) {
  enabled_ = on;
  Drop();
}

void DrawLog::Drop() {
  content_.clear();
  content_.shrink_to_fit();
  contentKnown_ = false;
}

void DrawLog::Forget() { Drop(); }

void DrawLog::BeginSession() {
  if (openSessions_++ > 0) {
    // Two sessions on one target at once interleave their steps: give up on this content.
    sessionOverflow_ = true;
    return;
  }
  session_.clear();
  sessionCleared_ = false;
  // With logging off the session starts as overflowed, so Clear and Add record nothing.
  sessionOverflow_ = !enabled_;
}

void DrawLog::Clear(uint64_t key, const RectInt& whole) {
  if (sessionOverflow_) return;
  // A full clear covers whatever was drawn before it, so earlier steps no longer matter.
  session_.clear();
  sessionCleared_ = true;
  Add({key, whole});
}

void DrawLog::Add(const DrawStep& step) {
  if (sessionOverflow_ || step.bounds.empty()) return;
  if (session_.size() >= kMaxSteps) {
    sessionOverflow_ = true;
    session_.clear();
    return;
  }
  session_.push_back(step);
}

RectInt DrawLog::EndSession(const RectInt& whole) {
  if (openSessions_ > 0 && --openSessions_ > 0) return whole;
  if (sessionOverflow_) {
    Drop();
    return whole;
  }
  if (!sessionCleared_) {
    // Drawn over what was there: only the steps' pixels changed.
    const RectInt change = BoundsOf(session_, 0, session_.size());
    if (contentKnown_ && content_.size() + session_.size() <= kMaxSteps) {
      content_.insert(content_.end(), session_.begin(), session_.end());
    } else {
      Drop();
    }
    return change;
  }
  RectInt change = whole;
  if (contentKnown_) {
    const size_t oldCount = content_.size(), newCount = session_.size();
    size_t prefix = 0;
    while (prefix < oldCount && prefix < newCount && content_[prefix].key == session_[prefix].key) ++prefix;
    // The suffix stops where the prefix ended, so no step matches twice: old A A against new A
    // gives prefix 1, suffix 0.
    size_t suffix = 0;
    while (suffix < oldCount - prefix && suffix < newCount - prefix &&
           content_[oldCount - 1 - suffix].key == session_[newCount - 1 - suffix].key)
      ++suffix;
    // Old A B C D against new A X C D gives prefix 1 and suffix 2, leaving B and X. B's block
    // counts too, since its pixels are no longer drawn by it.
    change = BoundsOf(content_, prefix, oldCount - suffix).Union(BoundsOf(session_, prefix, newCount - suffix));
  }
  content_.swap(session_);
  contentKnown_ = true;
  return change;
}

}  // namespace engine::detail
