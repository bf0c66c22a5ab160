#pragma once
// Private to engine/graphics: the SDL side of textures, targets and the device. No public header
// includes this file.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/graphics/draw_item.h"
#include "engine/graphics/texture.h"

namespace engine {
class GraphicsDevice;
class RenderTexture;
class Texture2D;
}  // namespace engine

namespace engine::detail {

// One pixel format for every texture, render target and the windowless surface: SDL's software
// renderer copies and blends between surfaces of one format with its fast blitters, and between
// formats with a generic one several times slower. ARGB8888 is the format its fastest blending,
// filling and triangle paths are written for.
constexpr Uint32 kGpuFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kGpuBytes = 4;
inline uint32_t ToGpu(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return (uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | uint32_t{b};
}

// The GPU copy of a texture, valid only while the device of its generation is open (SDL destroys
// every texture of a renderer with it, so a copy of an older generation is just forgotten).
struct GpuTexture {
  SDL_Texture* texture = nullptr;
  uint64_t generation = 0;
  int width = 0;
  int height = 0;
};

class GpuAccess {
 public:
  // The open device's renderer, or null.
  static SDL_Renderer* CurrentRenderer();
  static uint64_t CurrentGeneration();
  // The GPU copy of a texture for drawing: uploads a stale Texture2D, makes a missing render
  // target. Null when there is no device or the texture is empty.
  static SDL_Texture* ForDrawing(const Texture& texture);
  static SDL_Texture* ForTarget(const RenderTexture& target);
  // Frees the GPU copy if it belongs to the open device.
  static void Release(const Texture& texture);
  static void ApplySampling(const Texture& texture);
  static const std::vector<uint8_t>& Pixels(const Texture2D& texture);

 private:
  static GpuTexture* Valid(const Texture& texture);
};

// Sets the renderer's target for a scope and restores the previous target, viewport and clip.
class TargetScope {
 public:
  TargetScope(SDL_Renderer* renderer, SDL_Texture* target);
  ~TargetScope();
  TargetScope(const TargetScope&) = delete;
  TargetScope& operator=(const TargetScope&) = delete;
  bool ok() const { return ok_; }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* previous_;
  uint64_t generation_;  // restores nothing if the device closed meanwhile
  bool previousClipped_ = false;
  SDL_Rect previousClip_{};
  bool ok_ = false;
};

SDL_BlendMode ToSdl(BlendMode mode);
// Reads `rect` (SDL coordinates, top-left origin) of the renderer's current target as RGBA bytes
// (r, g, b, a), top row first. False with an error logged on failure.
bool ReadTargetPixels(SDL_Renderer* renderer, const SDL_Rect& rect, std::vector<uint8_t>& rgba);
// Lower-left-origin block of a target of `targetHeight` rows, in SDL coordinates.
SDL_Rect ToSdlRect(const RectInt& r, int targetHeight);

}  // namespace engine::detail
