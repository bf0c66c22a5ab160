#include "engine/graphics/render_texture.h"

#include <array>
#include <cstring>

#include "engine/base/static_registry.h"
#include "engine/graphics/detail/draw_log.h"
#include "engine/graphics/detail/sdl_gpu.h"
#include "engine/graphics/texture2d.h"

namespace engine {

namespace {
constexpr int kRgbaBytes = 4;

std::shared_ptr<RenderTexture>& ActiveSlot() {
  static std::shared_ptr<RenderTexture> active;
  static const bool registered = StaticRegistry::Register("engine.RenderTexture.active", [] { active.reset(); });
  (void)registered;
  return active;
}

// Reads `block` of the renderer's current target (of `targetHeight` rows) into `destination` at
// (destX, destY); `block` lies inside the target and its image inside the destination.
bool ReadBlock(SDL_Renderer* renderer, int targetHeight, const RectInt& block, Texture2D& destination, int destX,
               int destY) {
  std::vector<uint8_t> rgba;
  if (!detail::ReadTargetPixels(renderer, detail::ToSdlRect(block, targetHeight), rgba)) return false;
  std::vector<Color32> line(static_cast<size_t>(block.width));
  for (int row = 0; row < block.height; ++row) {
    // SDL hands the top row first.
    const uint8_t* from = rgba.data() + static_cast<size_t>(block.height - 1 - row) * block.width * kRgbaBytes;
    std::memcpy(line.data(), from, line.size() * kRgbaBytes);
    destination.WriteRow(destX, destY + row, line);
  }
  return true;
}
}  // namespace

// What changed at each of the latest versions, and the log painters keep of what they drew.
struct RenderTexture::History {
  static constexpr size_t kKept = 32;
  struct Entry {
    uint64_t version = 0;
    RectInt changed;
  };
  std::array<Entry, kKept> entries{};  // by version % kKept
  detail::DrawLog log;
};

RenderTexture::RenderTexture(int width, int height) : Texture(width, height), history_(std::make_unique<History>()) {}
RenderTexture::~RenderTexture() = default;

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, std::string name) {
  auto t = std::make_shared<RenderTexture>(width, height);
  t->name = std::move(name);
  return t;
}

const std::shared_ptr<RenderTexture>& RenderTexture::active() { return ActiveSlot(); }
void RenderTexture::active(std::shared_ptr<RenderTexture> target) { ActiveSlot() = std::move(target); }

void RenderTexture::MarkDrawn(const RectInt& changed) {
  const RectInt block = changed.Intersect(pixelRect());
  if (block.empty()) return;
  BumpVersion();
  history_->entries[version_ % History::kKept] = {version_, block};
}

bool RenderTexture::tracksChanges() const { return history_->log.enabled(); }
void RenderTexture::tracksChanges(bool on) {
  if (on != tracksChanges()) history_->log.enabled(on);
}
detail::DrawLog& RenderTexture::log() { return history_->log; }

void RenderTexture::Remade() {
  detail::DrawLog& drawn = history_->log;
  drawn.Forget();
  drawn.BeginSession();
  drawn.Clear(detail::ClearKey(Color32(0, 0, 0, 0)), pixelRect());
  drawn.EndSession(pixelRect());
  MarkDrawn();
}

void RenderTexture::Clear(const Color& color) {
  SDL_Texture* texture = detail::GpuAccess::ForTarget(*this);
  if (!texture) return;
  SDL_Renderer* renderer = detail::GpuAccess::CurrentRenderer();
  detail::TargetScope scope(renderer, texture);
  const Color32 c = color.ToColor32();
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer);
  detail::DrawLog& drawn = history_->log;
  drawn.BeginSession();
  drawn.Clear(detail::ClearKey(c), pixelRect());
  MarkDrawn(drawn.EndSession(pixelRect()));
}

// ---------------------------------------------------------------- read-back

Status RenderTexture::ReadPixels(const RectInt& source, Texture2D& destination, int destX, int destY) const {
  // Making the GPU side (first use, or a new device) clears it and moves the version on.
  SDL_Texture* texture = detail::GpuAccess::ForTarget(*this);
  if (!texture) return Status::Fail("render texture '" + name + "': no graphics device to read from");
  // The part of `source` inside this texture whose image lands inside the destination.
  const RectInt inside = source.Intersect(pixelRect());
  const RectInt landing =
      RectInt{inside.x - source.x + destX, inside.y - source.y + destY, inside.width, inside.height}.Intersect(
          destination.pixelRect());
  if (landing.empty()) return Status::Ok();
  const RectInt block{landing.x + source.x - destX, landing.y + source.y - destY, landing.width, landing.height};
  SDL_Renderer* renderer = detail::GpuAccess::CurrentRenderer();
  detail::TargetScope scope(renderer, texture);
  if (!ReadBlock(renderer, height_, block, destination, landing.x, landing.y))
    return Status::Fail("render texture '" + name + "': reading pixels failed");
  return Status::Ok();
}

std::shared_ptr<Texture2D> RenderTexture::Snapshot() const {
  auto picture = Texture2D::Create(width_, height_, TextureFormat::RGBA32, name);
  if (!ReadPixels(pixelRect(), *picture)) picture->Fill(Color32(0, 0, 0, 0));
  picture->Apply();
  return picture;
}

RectInt RenderTexture::ChangedSince(uint64_t seenVersion) const {
  detail::GpuAccess::ForTarget(*this);  // a remade GPU side moves the version on
  if (seenVersion == version_) return {};
  if (seenVersion == 0 || seenVersion > version_ || version_ - seenVersion > History::kKept) return pixelRect();
  RectInt changed;
  for (uint64_t v = seenVersion + 1; v <= version_; ++v) {
    const History::Entry& entry = history_->entries[v % History::kKept];
    if (entry.version != v) return pixelRect();
    changed = changed.Union(entry.changed);
  }
  return changed;
}

// ---------------------------------------------------------------- kept snapshots

namespace {
// Whether `kept` still names `source` (and not a texture made since at a freed one's address).
bool Follows(const std::weak_ptr<RenderTexture>& kept, const std::shared_ptr<RenderTexture>& source) {
  return !kept.owner_before(source) && !source.owner_before(kept) && !kept.expired();
}
}  // namespace

std::shared_ptr<Texture2D> SnapshotKeeper::Take(const std::shared_ptr<RenderTexture>& source) {
  if (!source) return nullptr;
  const bool same = Follows(source_, source);
  if (same && picture_ && source->ChangedSince(version_).empty()) return picture_;
  source_ = source;
  picture_ = source->Snapshot();
  // Taken after reading: making the GPU side on first use moves the version on.
  version_ = source->version();
  return picture_;
}

// ---------------------------------------------------------------- mirror

RenderTextureMirror::RenderTextureMirror() : pixels_(std::make_unique<Texture2D>(0, 0)) {}
RenderTextureMirror::~RenderTextureMirror() = default;
RenderTextureMirror::RenderTextureMirror(RenderTextureMirror&&) noexcept = default;
RenderTextureMirror& RenderTextureMirror::operator=(RenderTextureMirror&&) noexcept = default;

const Texture2D& RenderTextureMirror::Sync(const std::shared_ptr<RenderTexture>& source) {
  lastRead_ = {};
  lastError_.clear();
  if (!source) {
    source_.reset();
    pixels_->Reinitialize(0, 0);
    version_ = 0;
    return *pixels_;
  }
  const bool same = Follows(source_, source);
  RectInt block = source->pixelRect();
  if (!same || pixels_->width() != source->width() || pixels_->height() != source->height() || version_ == 0) {
    source_ = source;
    pixels_->Reinitialize(source->width(), source->height(), TextureFormat::RGBA32);
  } else {
    block = source->ChangedSince(version_);
  }
  if (Status read = block.empty() ? Status::Ok() : source->ReadPixels(block, *pixels_, block.x, block.y); !read) {
    version_ = 0;  // unknown content: read everything next time
    lastError_ = read.error();
    return *pixels_;
  }
  pixels_->Apply(block);
  lastRead_ = block;
  // Taken after reading: making the GPU side on first use moves the version on.
  version_ = source->version();
  return *pixels_;
}

}  // namespace engine
