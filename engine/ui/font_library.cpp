/*
 * Rasterises UTF-8 text into tightly packed RGBA pixels with SDL_ttf. Render gets a sized font
 * from Open, which starts the library on first use and keeps each opened file in a shared cache.
 * Size and alignment are state on that shared font, so each render sets both before drawing.
 * Closing the cache also shuts the library down, and the next Render starts it again.
 */
#include "engine/ui/font_library.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <map>

#include "engine/base/static_registry.h"

namespace engine::font_library {
namespace {

struct FontCache {
  bool initialised = false;
  std::map<std::string, TTF_Font*> fonts;  // one per file; the size is set for each render
  ~FontCache() { Close(); }
  // Fonts must be closed before TTF_Quit, which ends the library they belong to. Clearing the map
  // and the flag lets the destructor run after an earlier Close without releasing anything twice.
  void Close() {
    for (auto& [key, font] : fonts) TTF_CloseFont(font);
    fonts.clear();
    if (initialised) TTF_Quit();
    initialised = false;
  }
};

FontCache& Cache() {
  static FontCache cache;
  return cache;
}
const bool kRegistered = StaticRegistry::Register("engine.ui fonts", [] { Cache().Close(); });

Result<TTF_Font*> Open(const std::string& path, int pixelSize) {
  (void)kRegistered;
  FontCache& cache = Cache();
  if (!cache.initialised) {
    // A failed start leaves the flag unset, so the next call tries again.
    if (TTF_Init() != 0) return Result<TTF_Font*>::Fail(std::string("SDL_ttf could not start: ") + TTF_GetError());
    cache.initialised = true;
  }
  TTF_Font* font = nullptr;
  if (auto it = cache.fonts.find(path); it != cache.fonts.end()) {
    font = it->second;
  } else {
    font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) return Result<TTF_Font*>::Fail("cannot open font '" + path + "': " + TTF_GetError());
    cache.fonts[path] = font;
  }
  // A cached font still has the size of its last use: opened at 24 and now asked for at 36, it is
  // resized here instead of being opened again.
  if (TTF_SetFontSize(font, pixelSize) != 0) {
    return Result<TTF_Font*>::Fail("cannot size font '" + path + "': " + TTF_GetError());
  }
  // The cache keeps ownership; callers must not close the font or hold it past Close.
  return font;
}

int ToTtfAlign(LineAlign align) {
  switch (align) {
    case LineAlign::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case LineAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case LineAlign::Left:
      break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

Result<RasterisedText> Render(const std::string& fontPath, int pixelSize, const std::string& text, Color32 color,
                              int wrapPixels, LineAlign align) {
  if (pixelSize <= 0) return Result<RasterisedText>::Fail("font size must be positive");
  auto font = Open(fontPath, pixelSize);
  if (!font) return Result<RasterisedText>::Fail(font.error());
  TTF_SetFontWrappedAlign(*font, ToTtfAlign(align));
  SDL_Color c{color.r, color.g, color.b, color.a};
  // Wrapping at 0 still breaks at newlines; a positive length also breaks long lines.
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(*font, text.c_str(), c, static_cast<Uint32>(std::max(0, wrapPixels)));
  if (!surface) return Result<RasterisedText>::Fail(std::string("cannot render text: ") + TTF_GetError());
  // This format puts the bytes in R, G, B, A order in memory on any endianness, which the plain
  // copy below depends on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) return Result<RasterisedText>::Fail(std::string("cannot convert text pixels: ") + SDL_GetError());

  RasterisedText out;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  SDL_LockSurface(rgba);
  const auto* src = static_cast<const uint8_t*>(rgba->pixels);
  const size_t rowBytes = static_cast<size_t>(out.width) * 4;
  for (int y = 0; y < out.height; ++y) {
    // Surface rows may be padded, so they are copied one by one. At width 3 with a pitch of 16,
    // row 1 is read from byte 16 and written at byte 12.
    std::memcpy(out.rgba.data() + rowBytes * y, src + static_cast<size_t>(rgba->pitch) * y, rowBytes);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

void CloseAll() { Cache().Close(); }

}  // namespace engine::font_library
