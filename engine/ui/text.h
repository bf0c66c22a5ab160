#pragma once
// An interface text drawn with SDL_ttf. The font comes from a path given in fontPath, or else
// from the first font file found among kDefaultFonts (Debian font packages), each looked for
// first in the bundled font folder when one is set. A font that cannot be opened is logged once
// as an error and the text draws nothing.
//
// The text is rasterised at screen resolution (fontSize canvas units x the canvas scale) into a
// texture that is kept until the text, font, size, wrapping width or colour changes. Lines wrap
// at the rect's width unless horizontalWrap is off; the block is placed in the rect by alignment.
// The element's scale (its own and its parents') scales the drawn picture, not the raster.
#include <memory>
#include <string>

#include "engine/graphics/texture2d.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  // Tried in order when fontPath is empty.
  static constexpr const char* kDefaultFonts[] = {
      "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
      "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  };
  static constexpr int kDefaultFontSize = 40;
  // The first default font that exists, or empty.
  static std::string FindDefaultFont();
  // A folder holding copies of the default fonts under their file names, for builds that ship
  // their fonts (a browser has no system fonts); empty for none. Forgets the font found so far.
  static void SetBundledFontFolder(const std::string& folder);

  // --- content
  std::string text;
  std::string fontPath;             // empty: the first of kDefaultFonts that exists
  int fontSize = kDefaultFontSize;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool horizontalWrap = true;
  // Best fit: the largest size from resizeTextMinSize to resizeTextMaxSize whose block fits the rect.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  // --- state
  // The picture of the text as last drawn (null before the first draw, for empty text or without a font).
  const std::shared_ptr<Texture2D>& renderedTexture() const { return texture_; }
  // How many times the text has been rasterised (the cache at work).
  int rasterCount() const { return rasterCount_; }
  // The font size used by the last draw (the best-fit result when best fit is on).
  int renderedFontSize() const { return renderedSize_; }

  // --- Graphic
  void PopulateMesh(DrawItem& item, float pixelsPerUnit) override;

 private:
  struct CacheKey {
    std::string text, font;
    int pixelSize = 0, wrapPixels = 0, bestFitMin = 0, bestFitMax = 0;
    int boxWidth = 0, boxHeight = 0;
    bool bestFit = false;
    int alignment = 0;
    Color32 color;
    bool operator==(const CacheKey&) const = default;
  };
  void Rasterise(const CacheKey& key, float pixelsPerUnit);

  std::shared_ptr<Texture2D> texture_;
  CacheKey cached_;
  bool hasCache_ = false;
  std::string lastError_;  // logged once, until a different fault comes up
  int rasterCount_ = 0;
  int renderedSize_ = 0;
};

}  // namespace engine
