#pragma once
// A GPU render target of a fixed size (an SDL target texture, RGBA 8 bits per channel). Cameras
// with a targetTexture draw into it; a Painter can draw into it directly; it can be drawn like any
// texture.
//
// Creating one needs no device; the GPU side is made on first use (opening a windowless device
// if none is open, see graphics_device.h).
//
// Read-back: ownership and lifetime contract
// - Who owns the pixels. The drawn pixels live on the GPU and belong to the render texture. The
//   CPU sees them only as copies in Texture2Ds that the caller owns: ReadPixels copies a block into
//   a picture the caller passes in, Snapshot returns a new picture of the whole texture. The
//   render texture keeps no reference to either and never writes to them again.
// - When they change. A copy is a snapshot of the moment it was read: later draws change the
//   render texture, never a copy made before, so "this frame against the previous one" is two
//   copies. To follow the texture, read again; RenderTextureMirror keeps one copy current by
//   reading back only the block that changed.
// - What changed. version() moves on after every draw that changed pixels (cameras, painters,
//   Clear); a redraw that gives the same pixels leaves it alone. ChangedSince(v) names the block
//   that may differ from the content of version v, without reading anything back: painters work
//   it out from what they draw (see detail/draw_log.h). It is empty when nothing changed, and the
//   whole texture when the history of v is no longer kept.
// - The device. When the graphics device goes away the content is lost; the texture comes back
//   cleared to transparent black under a new version. Copies already made are unaffected.
//
// RenderTexture::active() is the target that Texture2D::ReadPixels reads from (null: the screen).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/result.h"
#include "engine/graphics/color.h"
#include "engine/graphics/texture.h"

namespace engine {

class Texture2D;
namespace detail {
class DrawLog;
}

class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height);
  ~RenderTexture() override;
  static std::shared_ptr<RenderTexture> Create(int width, int height, std::string name = {});

  // --- the current read target (reset between tests)
  static const std::shared_ptr<RenderTexture>& active();
  static void active(std::shared_ptr<RenderTexture> target);

  // --- content
  // Fills the whole texture with one colour now.
  void Clear(const Color& color);
  // Marks every pixel as changed (bumps version), for content changed behind the painters' backs.
  void MarkDrawn() { MarkDrawn(pixelRect()); }
  // Whether draws keep the record that ChangedSince needs (on by default; off, every draw
  // reports the whole texture). The screen target turns it off: nobody asks it what changed.
  bool tracksChanges() const;
  void tracksChanges(bool on);

  // --- CPU read-back into pictures the caller owns
  // Copies `source` (pixels of this texture, lower-left origin) to (destX, destY) of
  // `destination`, exactly (an RGB24 destination drops alpha). Parts outside either texture are
  // skipped; the written block is recorded on the destination, which the caller applies.
  Status ReadPixels(const RectInt& source, Texture2D& destination, int destX = 0, int destY = 0) const;
  // A new RGBA32 picture of the whole texture as it is now.
  std::shared_ptr<Texture2D> Snapshot() const;
  RectInt ChangedSince(uint64_t seenVersion) const override;

 private:
  friend class detail::GpuAccess;
  friend class Painter;
  struct History;
  void MarkDrawn(const RectInt& changed);
  // The GPU side was made anew, cleared to transparent black.
  void Remade();
  detail::DrawLog& log();

  std::unique_ptr<History> history_;
};

// Pictures of one render texture to show (a sprite's texture), taken anew only when the texture's
// content changed since the last one: otherwise the last picture is handed out again, so whoever
// shows it must not write to it. Another texture starts over.
class SnapshotKeeper {
 public:
  std::shared_ptr<Texture2D> Take(const std::shared_ptr<RenderTexture>& source);

 private:
  std::weak_ptr<RenderTexture> source_;
  std::shared_ptr<Texture2D> picture_;
  uint64_t version_ = 0;
};

// A CPU copy of one render texture, owned by whoever holds the mirror, kept current by reading
// back only what changed since the last Sync (everything on the first Sync, after a resize, or
// when the texture's history is unknown). Sync with another texture starts over with it.
class RenderTextureMirror {
 public:
  RenderTextureMirror();
  ~RenderTextureMirror();
  RenderTextureMirror(RenderTextureMirror&&) noexcept;
  RenderTextureMirror& operator=(RenderTextureMirror&&) noexcept;

  // The texture's pixels as they are now; valid until the next Sync.
  const Texture2D& Sync(const std::shared_ptr<RenderTexture>& source);
  // The block the last Sync read (empty when the copy was already current).
  const RectInt& lastRead() const { return lastRead_; }
  // Why the last Sync could not read (empty when it could); the copy is then read whole next time.
  const std::string& lastError() const { return lastError_; }

 private:
  std::weak_ptr<RenderTexture> source_;
  std::unique_ptr<Texture2D> pixels_;
  uint64_t version_ = 0;  // 0: nothing copied yet
  RectInt lastRead_;
  std::string lastError_;
};

}  // namespace engine
