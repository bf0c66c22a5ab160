#pragma once
// Private to engine/graphics: which pixels of a render target a painter session changed, worked
// out from what was drawn instead of by reading pixels back.
//
// A session is every draw of one Painter. It is recorded as steps: a step is a unit that SDL
// draws on its own (a clear, a blit, a run of triangles SDL may pair into rectangles), with a hash
// of everything that decides its pixels and the block of target pixels it can touch. A pixel's
// value follows from the steps covering it, in order. So when a session starts with a full clear,
// the pixels that may differ from the previous content are those under the steps that differ
// between the two sessions once their common beginning and end are set aside; a session drawing
// over the content changes just what its steps cover.
#include <cstdint>
#include <vector>

#include "engine/graphics/color.h"
#include "engine/graphics/rect.h"

namespace engine::detail {

struct DrawStep {
  uint64_t key = 0;  // hash of what decides the step's pixels
  RectInt bounds;    // target pixels it can touch
};

class DrawLog {
 public:
  // Steps beyond this many in one content make the log give up (the change is then everything).
  static constexpr size_t kMaxSteps = 1u << 16;

  // --- recording, for a target of `whole` pixels
  bool enabled() const { return enabled_; }
  void enabled(bool on);
  void BeginSession();
  void Clear(uint64_t key, const RectInt& whole);  // a full clear: the content starts over
  void Add(const DrawStep& step);
  // The block whose pixels may differ from before the session.
  RectInt EndSession(const RectInt& whole);
  // The content changed in a way the log did not see (a remade GPU side).
  void Forget();

 private:
  void Drop();

  bool enabled_ = true;
  std::vector<DrawStep> content_;  // the steps the content is made of, since its last full clear
  bool contentKnown_ = false;
  std::vector<DrawStep> session_;
  bool sessionCleared_ = false;
  bool sessionOverflow_ = false;  // or unknown: the session's change is everything
  int openSessions_ = 0;
};

// FNV-1a over eight-byte words, for step keys.
class StepHash {
 public:
  void Add(const void* data, size_t bytes);
  template <class T>
  void Add(const T& value) {
    Add(&value, sizeof(T));
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

// The key of a full clear to `color`.
uint64_t ClearKey(Color32 color);

}  // namespace engine::detail
