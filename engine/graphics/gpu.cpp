// The lazy GPU side of textures: uploads, render targets, target scopes and read-back.
#include <cstring>

#include "engine/base/log.h"
#include "engine/graphics/detail/sdl_gpu.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"

namespace engine::detail {

namespace {
constexpr int kRgbaBytes = 4;
constexpr uint8_t kOpaque = 255;

SDL_ScaleMode ToSdl(FilterMode mode) { return mode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear; }

// Top-down rows of a block of a Texture2D in the GPU format, as SDL wants them.
std::vector<uint32_t> TopDownGpu(const Texture2D& t, const RectInt& block) {
  const int w = t.width(), bpp = t.bytesPerPixel();
  const bool alpha = bpp == kGpuBytes;
  const std::vector<uint8_t>& src = GpuAccess::Pixels(t);
  std::vector<uint32_t> out(static_cast<size_t>(block.width) * block.height);
  for (int y = block.y; y < block.yMax(); ++y) {
    // Texture rows count from the bottom and SDL's from the top, so the copy is flipped: for a
    // block with y 2 and height 3, row 2 lands in output row 2 and row 4 in row 0. The source
    // steps by the whole texture's width, the output by the block's.
    const uint8_t* p = src.data() + (static_cast<size_t>(y) * w + block.x) * bpp;
    uint32_t* dst = out.data() + static_cast<size_t>(block.yMax() - 1 - y) * block.width;
    // A picture without an alpha byte counts as fully opaque; p[3] would be the next pixel's red
    // there.
    for (int x = 0; x < block.width; ++x, p += bpp) dst[x] = ToGpu(p[0], p[1], p[2], alpha ? p[3] : kOpaque);
  }
  return out;
}

// A fresh GPU copy slot for a texture under the open device.
GpuTexture* Remake(std::unique_ptr<GpuTexture>& slot, SDL_Texture* texture, int w, int h, uint64_t generation) {
  // Replacing the slot frees only the record, not the SDL texture it named, so both callers run
  // Release first.
  slot = std::make_unique<GpuTexture>();
  slot->texture = texture;
  slot->width = w;
  slot->height = h;
  slot->generation = generation;
  return slot.get();
}
}  // namespace

const std::vector<uint8_t>& GpuAccess::Pixels(const Texture2D& texture) { return texture.pixels_; }

// A copy counts only if it was made under the open device and still has the texture's size. With
// no device open the generation reads 0, which no copy carries, since the counter is raised before
// a device takes its number.
GpuTexture* GpuAccess::Valid(const Texture& texture) {
  GpuTexture* gpu = texture.gpu_.get();
  if (!gpu || !gpu->texture || gpu->generation != CurrentGeneration()) return nullptr;
  if (gpu->width != texture.width() || gpu->height != texture.height()) return nullptr;
  return gpu;
}

void GpuAccess::Release(const Texture& texture) {
  // A copy made under an older device went with that device's renderer.
  GpuTexture* gpu = texture.gpu_.get();
  if (gpu && gpu->texture && gpu->generation == CurrentGeneration()) SDL_DestroyTexture(gpu->texture);
  texture.gpu_.reset();
}

void GpuAccess::ApplySampling(const Texture& texture) {
  // Without a usable copy there is nothing to set: ForDrawing and ForTarget apply the filter when
  // they make one.
  if (GpuTexture* gpu = Valid(texture)) SDL_SetTextureScaleMode(gpu->texture, ToSdl(texture.filterMode()));
}

SDL_Texture* GpuAccess::ForDrawing(const Texture& texture) {
  if (auto* target = dynamic_cast<const RenderTexture*>(&texture)) return ForTarget(*target);
  auto* picture = dynamic_cast<const Texture2D*>(&texture);
  SDL_Renderer* renderer = CurrentRenderer();
  if (!picture || !renderer || texture.width() <= 0 || texture.height() <= 0) return nullptr;
  GpuTexture* gpu = Valid(texture);
  if (!gpu) {
    // A copy of the wrong size still belongs to the open renderer and would leak if the slot were
    // just overwritten.
    Release(texture);
    SDL_Texture* made =
        SDL_CreateTexture(renderer, kGpuFormat, SDL_TEXTUREACCESS_STATIC, texture.width(), texture.height());
    if (!made) {
      Log::Error("texture '" + texture.name + "': " + SDL_GetError());
      return nullptr;
    }
    gpu = Remake(texture.gpu_, made, texture.width(), texture.height(), CurrentGeneration());
    SDL_SetTextureScaleMode(made, ToSdl(texture.filterMode()));
    auto* writable = const_cast<Texture2D*>(picture);
    // The new SDL texture holds no picture yet, so the whole of it is marked for upload, however
    // small the block noted before.
    writable->gpuStale_ = true;
    writable->gpuDirty_ = texture.pixelRect();
  }
  if (picture->gpuStale_) {
    auto* writable = const_cast<Texture2D*>(picture);
    // Cut to the picture, because TopDownGpu reads the pixels without any bounds check.
    const RectInt block = writable->gpuDirty_.Intersect(texture.pixelRect());
    if (!block.empty()) {
      std::vector<uint32_t> pixels = TopDownGpu(*picture, block);
      SDL_Rect area = ToSdlRect(block, texture.height());
      // The rows in `pixels` are packed to the block, so the pitch follows the block's width and
      // not the texture's.
      SDL_UpdateTexture(gpu->texture, &area, pixels.data(), block.width * kGpuBytes);
    }
    writable->gpuStale_ = false;
    writable->gpuDirty_ = {};
  }
  return gpu->texture;
}

SDL_Texture* GpuAccess::ForTarget(const RenderTexture& target) {
  if (target.width() <= 0 || target.height() <= 0) return nullptr;
  SDL_Renderer* renderer = CurrentRenderer();
  if (!renderer) {
    // Opening a device changes the renderer and the generation, so the renderer is fetched again
    // and Valid is asked only afterwards.
    if (!GraphicsDevice::Require()) return nullptr;
    renderer = CurrentRenderer();
  }
  if (GpuTexture* gpu = Valid(target)) return gpu->texture;
  Release(target);
  SDL_Texture* made =
      SDL_CreateTexture(renderer, kGpuFormat, SDL_TEXTUREACCESS_TARGET, target.width(), target.height());
  if (!made) {
    Log::Error("render texture '" + target.name + "': " + SDL_GetError());
    return nullptr;
  }
  Remake(target.gpu_, made, target.width(), target.height(), CurrentGeneration());
  SDL_SetTextureScaleMode(made, ToSdl(target.filterMode()));
  {
    // A new target starts transparent black, whatever SDL left in the memory.
    TargetScope scope(renderer, made);
    // The scope puts the outer target back, so a target first needed in the middle of other
    // drawing doesn't divert it.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
  }
  const_cast<RenderTexture&>(target).Remade();
  return made;
}

// ---------------------------------------------------------------- target scope

TargetScope::TargetScope(SDL_Renderer* renderer, SDL_Texture* target)
    : renderer_(renderer),
      previous_(renderer ? SDL_GetRenderTarget(renderer) : nullptr),
      generation_(GpuAccess::CurrentGeneration()) {
  if (!renderer_) return;
  // SDL keeps the clip of the window's target across a switch, but not of a texture target: the
  // outer target's clip is kept here and put back when the scope ends.
  previousClipped_ = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  if (previousClipped_) SDL_RenderGetClipRect(renderer_, &previousClip_);
  ok_ = SDL_SetRenderTarget(renderer_, target) == 0;
  if (!ok_) Log::Error(std::string("render target: ") + SDL_GetError());
}

TargetScope::~TargetScope() {
  // Once the device is closed or reopened, both stored pointers belong to a destroyed renderer.
  if (!renderer_ || generation_ != GpuAccess::CurrentGeneration()) return;
  SDL_SetRenderTarget(renderer_, previous_);
  // Comes after the target switch, since SDL applies a clip to the target that is current; null
  // turns clipping off.
  SDL_RenderSetClipRect(renderer_, previousClipped_ ? &previousClip_ : nullptr);
}

// ---------------------------------------------------------------- helpers

SDL_BlendMode ToSdl(BlendMode mode) {
  switch (mode) {
    case BlendMode::Alpha:
      return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
      return SDL_BLENDMODE_MUL;
    case BlendMode::Opaque:
      return SDL_BLENDMODE_NONE;
  }
  return SDL_BLENDMODE_BLEND;
}

bool ReadTargetPixels(SDL_Renderer* renderer, const SDL_Rect& rect, std::vector<uint8_t>& rgba) {
  // Sized before reading, so a failed read leaves zeros in place of pixels.
  rgba.assign(static_cast<size_t>(rect.w) * rect.h * kRgbaBytes, 0);
  if (rect.w <= 0 || rect.h <= 0) return true;
  // Read in the targets' own format (a plain copy) and reorder the bytes here.
  std::vector<uint32_t> pixels(static_cast<size_t>(rect.w) * rect.h);
  if (SDL_RenderReadPixels(renderer, &rect, kGpuFormat, pixels.data(), rect.w * kGpuBytes) != 0) {
    Log::Error(std::string("reading pixels: ") + SDL_GetError());
    return false;
  }
  // The shifts take the channels by value, so the machine's byte order plays no part: 0x80FF4020
  // becomes FF, 40, 20, 80.
  uint8_t* out = rgba.data();
  for (uint32_t p : pixels) {
    *out++ = static_cast<uint8_t>(p >> 16);
    *out++ = static_cast<uint8_t>(p >> 8);
    *out++ = static_cast<uint8_t>(p);
    *out++ = static_cast<uint8_t>(p >> 24);
  }
  return true;
}

// A block at y 10 of height 20 in a target of 100 rows has its top edge at 30, so SDL's y is 70.
SDL_Rect ToSdlRect(const RectInt& r, int targetHeight) { return {r.x, targetHeight - r.yMax(), r.width, r.height}; }

}  // namespace engine::detail
