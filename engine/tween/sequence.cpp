/*
 * Builds a sequence's timeline through a handle. The public methods choose a position and pass it
 * on: tweens go through Add, which vets the child, while gaps and callbacks go straight to the
 * node. Timeline stands in front of each edit and yields null once the sequence plays or is
 * nested, so a refused edit changes nothing and the call chain carries on with the same handle.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/tween/detail/sequence_node.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

double ValidTime(float seconds, const char* operation) {
  // NaN fails the comparison and infinity fails isfinite, so both end up as 0, as negatives do.
  if (seconds >= 0 && std::isfinite(seconds)) return seconds;
  Log::Warning(std::string("Sequence::") + operation + " needs a finite time of 0 or more; 0 is used");
  return 0;
}

}  // namespace

Sequence Sequence::Create() {
  if (!World::HasCurrent()) {
    Log::Error("a sequence cannot be made without a running world");
    return {};
  }
  TweenManager& manager = TweenManager::ForCurrentWorld();
  // The manager holds the node; the handle keeps only its id.
  return Sequence(manager.Add(std::make_unique<detail::SequenceNode>(TweenManager::NextId())).id);
}

// Gives null without logging here when the handle has no sequence node, since dynamic_cast passes
// null through; the message is for a live sequence that has begun or is nested.
detail::SequenceNode* Sequence::Timeline(const char* operation) const {
  auto* sequence = dynamic_cast<detail::SequenceNode*>(NodeOf(*this));
  if (!sequence) return nullptr;
  if (sequence->begun || sequence->parent != 0) {
    Log::Error(std::string("Sequence::") + operation + " ignored: a sequence cannot change once it plays" +
               (sequence->parent != 0 ? " or sits inside another sequence" : ""));
    return nullptr;
  }
  return sequence;
}

void Sequence::Add(Place place, float at, const TweenHandle& tween, const char* operation) {
  detail::SequenceNode* sequence = Timeline(operation);
  if (!sequence) return;
  detail::TweenNode* child = NodeOf(tween);
  std::string refused;
  if (!child) {
    refused = "the tween is not active";
  } else if (child == sequence) {
    refused = "a sequence cannot contain itself";
  } else if (child->parent != 0) {
    refused = "the tween is in a sequence already";
  } else if (child->begun) {
    refused = "the tween has begun playing on its own";
  }
  if (!refused.empty()) {
    Log::Error(std::string("Sequence::") + operation + " ignored: " + refused);
    return;
  }
  // An endless child with a duration has infinite length, which would leave no finite end to
  // append to. The change comes before TotalLength is read below.
  if (child->loops < 0) {
    Log::Warning("a tween inside a sequence cannot loop forever; it plays once");
    child->loops = 1;
  }
  switch (place) {
    case Place::End:
      sequence->Place(sequence->duration, *child);
      break;
    case Place::WithPrevious:
      sequence->Place(sequence->lastPlacedAt(), *child);
      break;
    case Place::At:
      sequence->Place(ValidTime(at, operation), *child);
      break;
    case Place::Start:
      // The gap comes first, as placing the child before it would move the child along with the
      // rest. With delay 0.5, duration 1 and 2 loops, the others shift by 2.5.
      sequence->PrependGap(child->TotalLength());
      sequence->Place(0, *child);
      break;
  }
}

Sequence& Sequence::Append(const TweenHandle& tween) {
  Add(Place::End, 0, tween, "Append");
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  Add(Place::WithPrevious, 0, tween, "Join");
  return *this;
}

Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
  Add(Place::At, at, tween, "Insert");
  return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
  Add(Place::Start, 0, tween, "Prepend");
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // Asking for the timeline first means a refused call logs its error without a warning about the
  // time as well.
  if (detail::SequenceNode* sequence = Timeline("AppendInterval")) {
    sequence->AppendGap(ValidTime(seconds, "AppendInterval"));
  }
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (detail::SequenceNode* sequence = Timeline("PrependInterval")) {
    sequence->PrependGap(ValidTime(seconds, "PrependInterval"));
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (detail::SequenceNode* sequence = Timeline("AppendCallback")) {
    // The present length is the end of the timeline, the same spot Append uses for a tween.
    sequence->PlaceCallback(sequence->duration, std::move(callback));
  }
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (detail::SequenceNode* sequence = Timeline("InsertCallback")) {
    sequence->PlaceCallback(ValidTime(at, "InsertCallback"), std::move(callback));
  }
  return *this;
}

}  // namespace engine
