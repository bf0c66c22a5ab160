#pragma once
// TrimmEventsManager: the module that tells right, wrong and idle cutting apart, frame by frame.
//
// Per customer, Evaluate::Setup hands it the ordered picture (SetUp); from then on a routine
// compares, every frame while a level is played, the shaved picture (the shaved camera's small
// picture of the hair's shape) with the same picture at the end of the previous frame:
//   - the first step after SetUp only captures the reference and clears Evaluate::cutPixel; the
//     second compares but adds nothing (the customer may still be settling);
//   - every changed pixel sets `trimming` and is judged against the ordered picture: where the
//     order has hair (not opaque white) it is a fail (Evaluate::CalculatePowerOfFailure), else a
//     perfect. On a hair-extension bonus the order is the hair to lay, so there the judgement is
//     the other way round (laying hair where it was ordered is right);
//   - the changed pixels, at most kMaxCutPerFrame a frame, are added to Evaluate::cutPixel;
//   - right when perfects >= fails; the state logic raises an event only when the state changes
//     (idle, trimming wrong, trimming right), and idle once a compared frame changes nothing.
// Then the shaved camera renders again and that picture is the next step's reference.
//
// A lifted finger calls SetIdle, which raises Idle whatever the state; it leaves `trimming`
// alone, so pixels still changing in the next compared frame bring a trimming state back.
//
// Lifetime: the routine is this module's; StopCheck or the next SetUp ends it. The ordered
// picture is shared with Evaluate; the CPU copies of the shaved picture (the read-back and the two
// compared ones) are this module's.
// The events do not own their subscribers (see engine/core/event.h); plain-object subscribers
// remove themselves. Events and the static state are reset between tests (static registry).
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/graphics/color.h"
#include "engine/graphics/rect.h"
#include "engine/graphics/render_texture.h"
#include "game/framework/base_module.h"

namespace engine {
class Camera;
class RenderTexture;
class Texture2D;
}  // namespace engine
class Evaluate;

class TrimmEventsManager : public QUELM::BaseControllers::BaseModule {
 public:
  enum class AnimationState { idle = 0, trimmingWrong = 1, trimmingRight = 2 };
  // The most a compared frame adds to the cut count.
  static constexpr int kMaxCutPerFrame = 200;

  TrimmEventsManager() : BaseModule("TrimmEventsManager") {}

  // --- scene content
  engine::Ref<engine::Camera> shavedRenderer;     // draws `shaved`; skipped when missing
  std::shared_ptr<engine::RenderTexture> shaved;  // the same size as the ordered picture

  // --- per customer (SetUp)
  std::shared_ptr<engine::Texture2D> Order;
  std::vector<engine::Color32> OrderColors;  // row by row from the bottom left
  engine::RectInt readPicture;               // what is read from `shaved`
  std::shared_ptr<engine::Texture2D> curShaved, prevShaved;
  engine::Ref<Evaluate> evaluate;
  bool first = true;       // the next step is the first after SetUp
  bool firstClean = true;  // the next compared step is the first after SetUp
  bool trimmingRight = false;
  int perfetcs = 0;  // right changed pixels in the last compared frame

  // --- trimming state (static: it outlives customers and levels)
  // Some pixel changed in the last compared frame; spawners marked SpawnOnTrim run only then.
  static bool trimming;
  static AnimationState curState;
  static int fails;  // wrong changed pixels in the last compared frame
  // Raises Idle and makes the state idle (the finger lifted); leaves `trimming` alone.
  static void SetIdle();

  // --- trimming state changes
  static engine::Event<> StartedTrimmingRight;
  static engine::Event<> StartedTrimmingWrong;
  static engine::Event<> Idle;

  // --- calls from the evaluation
  // A new customer: the ordered picture (as large as `shaved`) and the evaluation to count for.
  // Restarts the comparison; a picture of another size is refused with an error.
  void SetUp(std::shared_ptr<engine::Texture2D> ordered32px, Evaluate* _evaluate);
  // Stops the comparison (the level is being evaluated).
  void StopCheck();
  bool Checking() const { return static_cast<bool>(checkRoutine); }

 private:
  engine::Routine CheckEvent();
  // Renders the shaved camera and copies `readPicture` of `shaved` into `into`.
  void Capture(engine::Texture2D& into);
  // Compares curShaved with prevShaved: the counts, the judgements and the cut count.
  void Compare();
  void calculateState();

  engine::RoutineHandle checkRoutine;
  engine::RenderTextureMirror shavedCopy;  // `shaved` as last read back
  static const bool resetRegistered;
};
