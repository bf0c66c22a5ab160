#include "engine/graphics/texture.h"

#include "engine/graphics/detail/sdl_gpu.h"

namespace engine {

Texture::Texture(int width, int height) : width_(width), height_(height) {}

Texture::~Texture() { detail::GpuAccess::Release(*this); }

void Texture::filterMode(FilterMode mode) {
  if (mode == filterMode_) return;
  filterMode_ = mode;
  detail::GpuAccess::ApplySampling(*this);
}

RectInt Texture::ChangedSince(uint64_t seenVersion) const { return seenVersion == version_ ? RectInt{} : pixelRect(); }

}  // namespace engine
