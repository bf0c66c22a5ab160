#include "engine/graphics/texture.h"

#include "engine/graphics/detail/sdl_gpu.h"

namespace engine {

namespace {
uint64_t NextTextureId() {
  static uint64_t next = 0;  // only ever compared, so it needs no reset between tests
  return ++next;
}
}  // namespace

Texture::Texture(int width, int height) : width_(width), height_(height), id_(NextTextureId()) {}

Texture::~Texture() { detail::GpuAccess::Release(*this); }

void Texture::filterMode(FilterMode mode) {
  if (mode == filterMode_) return;
  filterMode_ = mode;
  detail::GpuAccess::ApplySampling(*this);
}

RectInt Texture::ChangedSince(uint64_t seenVersion) const { return seenVersion == version_ ? RectInt{} : pixelRect(); }

}  // namespace engine
