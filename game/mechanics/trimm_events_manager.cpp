/*
 * Drives one endless routine per customer: each step compares the shaved picture with the copy
 * taken at the end of the step before, turns the differences into right and wrong counts, and lets
 * calculateState raise an event when the state changes. SetUp must come first, since it creates
 * the copies the routine works on and starts it. While the game is not playing, the steps go on
 * capturing and evaluating the last counts but compare nothing, so differences that build up
 * during a pause are not judged.
 */
#include "game/mechanics/trimm_events_manager.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/base/static_registry.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"
#include "game/config/player_statistics.h"
#include "game/framework/game_manager.h"
#include "game/framework/log_messager.h"
#include "game/mechanics/evaluate.h"

namespace {

using QUELM::Logger::LogMessager;

constexpr size_t kPixelBytes = 4;  // the CPU copies are RGBA32

std::string Size(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

}  // namespace

bool TrimmEventsManager::trimming = false;
TrimmEventsManager::AnimationState TrimmEventsManager::curState = TrimmEventsManager::AnimationState::idle;
int TrimmEventsManager::fails = 0;
engine::Event<> TrimmEventsManager::StartedTrimmingRight;
engine::Event<> TrimmEventsManager::StartedTrimmingWrong;
engine::Event<> TrimmEventsManager::Idle;
const bool TrimmEventsManager::resetRegistered = engine::StaticRegistry::Register("TrimmEventsManager", [] {
  trimming = false;
  curState = AnimationState::idle;
  fails = 0;
  StartedTrimmingRight.Clear();
  StartedTrimmingWrong.Clear();
  Idle.Clear();
});

// --- set-up

void TrimmEventsManager::SetUp(std::shared_ptr<engine::Texture2D> ordered32px, Evaluate* _evaluate) {
  (void)resetRegistered;
  // Stopped before anything is replaced, because the routine reads these members; the early
  // returns below thus leave the comparison off, with Checking() false.
  StopCheck();
  Order = std::move(ordered32px);
  OrderColors = Order ? Order->GetPixels32() : std::vector<engine::Color32>{};
  readPicture = Order ? engine::RectInt{0, 0, Order->width(), Order->height()} : engine::RectInt{};
  evaluate = _evaluate;
  first = true;
  firstClean = true;
  if (!Order || !shaved) {
    LogMessager::Push(std::string("TrimmEventsManager: no ") + (Order ? "shaved picture (shaved)" : "ordered picture") +
                          "; right and wrong cutting are not told apart for this customer",
                      LogMessager::MessageType::Error);
    return;
  }
  if (Order->width() != shaved->width() || Order->height() != shaved->height()) {
    LogMessager::Push("TrimmEventsManager: the ordered picture is " + Size(Order->width(), Order->height()) +
                          " but the shaved picture (shaved) is " + Size(shaved->width(), shaved->height()) +
                          "; they are compared pixel by pixel, so the comparison does not run",
                      LogMessager::MessageType::Error);
    return;
  }
  // Fresh copies for each customer, sized like the order, so one x, y addresses the same pixel in
  // all three.
  curShaved = engine::Texture2D::Create(shaved->width(), shaved->height(), engine::TextureFormat::RGBA32, "curShaved");
  prevShaved =
      engine::Texture2D::Create(shaved->width(), shaved->height(), engine::TextureFormat::RGBA32, "prevShaved");
  // An inactive module gets its copies but no routine.
  if (isActiveAndEnabled()) checkRoutine = StartCoroutine(CheckEvent());
}

void TrimmEventsManager::StopCheck() {
  if (checkRoutine) StopCoroutine(checkRoutine);
  checkRoutine = {};
}

// --- the comparison

engine::Routine TrimmEventsManager::CheckEvent() {
  while (true) {
    if (GameManager::playing) {
      if (first) {
        first = false;
        firstClean = true;
        Capture(*prevShaved);
        Evaluate::cutPixel = 0;
      } else {
        Capture(*curShaved);
        Compare();
      }
    }
    // A tie counts as right: 5 perfects and 5 fails give 0. With no changed pixels this is true as
    // well, so calculateState tests `trimming` beside it.
    trimmingRight = perfetcs - fails >= 0;
    calculateState();
    // The reference of the next step: this frame as it ends, whatever changes after the compare.
    Capture(*prevShaved);
    co_await engine::NextFrame{};
  }
}

void TrimmEventsManager::Capture(engine::Texture2D& into) {
  if (engine::Camera* camera = shavedRenderer.get()) camera->Render();
  // Read back only what changed since the last capture (twice a frame, mostly nothing).
  const engine::Texture2D& now = shavedCopy.Sync(shaved);
  // A failed read leaves `into` with its earlier pixels.
  if (!shavedCopy.lastError().empty()) {
    LogMessager::Push("TrimmEventsManager: the shaved picture could not be read: " + shavedCopy.lastError(),
                      LogMessager::MessageType::Error);
  } else {
    into.SetPixels32(0, 0, readPicture.width, readPicture.height,
                     now.GetPixels32(readPicture.x, readPicture.y, readPicture.width, readPicture.height));
  }
  into.Apply();
}

void TrimmEventsManager::Compare() {
  trimming = false;
  trimmingRight = false;
  perfetcs = 0;
  fails = 0;
  // On a hair-extension bonus the ordered picture is the hair to lay, not the hair to keep.
  const bool laying = PlayerStatistics::IsBonusHairExtensionLevel();
  const int width = curShaved->width();
  const size_t rowBytes = static_cast<size_t>(width) * kPixelBytes;
  int changed = 0;
  for (int y = 0; y < curShaved->height(); ++y) {
    const uint8_t* now = curShaved->RowBytes(y).data();
    const uint8_t* before = prevShaved->RowBytes(y).data();
    if (std::memcmp(now, before, rowBytes) == 0) continue;  // most rows of most frames
    for (int x = 0; x < width; ++x) {
      const size_t at = static_cast<size_t>(x) * kPixelBytes;
      if (std::memcmp(now + at, before + at, kPixelBytes) == 0) continue;
      ++changed;
      trimming = true;
      // Row-major index: at width 32, pixel (5, 2) is entry 69. The equal sizes checked in SetUp
      // keep it in range.
      const bool orderedHair = OrderColors[static_cast<size_t>(y) * width + x] != engine::Color32::white();
      // Normal level (laying false): ordered hair gives true != false, a fail; white gives a
      // perfect. Bonus (laying true): ordered hair gives true != true, so a perfect, and white a
      // fail.
      if (orderedHair != laying) {
        ++fails;
        if (Evaluate* counting = evaluate.get()) counting->CalculatePowerOfFailure(x, y, curShaved.get());
      } else {
        ++perfetcs;
      }
    }
  }
  // 350 changed pixels add 200, 120 add 120. The cap limits only the cut count; fails and perfetcs
  // keep the full number.
  if (!firstClean) Evaluate::cutPixel += std::min(changed, kMaxCutPerFrame);
  firstClean = false;
}

// --- the state

void TrimmEventsManager::calculateState() {
  // Comparing with curState makes an event fire once on entering a state, not on every frame spent
  // in it.
  if (trimming && trimmingRight && curState != AnimationState::trimmingRight) {
    curState = AnimationState::trimmingRight;
    StartedTrimmingRight();
  } else if (trimming && !trimmingRight && curState != AnimationState::trimmingWrong) {
    StartedTrimmingWrong();
    curState = AnimationState::trimmingWrong;
  }
  if (!trimming && curState != AnimationState::idle) SetIdle();
}

void TrimmEventsManager::SetIdle() {
  (void)resetRegistered;
  // Raised before curState changes, so a subscriber that reads curState here still sees the state
  // being left.
  Idle();
  curState = AnimationState::idle;
}
