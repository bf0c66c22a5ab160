#pragma once
// TrimmingManager: the module that owns the cut mask and can freeze it into TrimmedZone.
// Stand-in: it holds the two pictures (the shared ones of cut_mask_pictures.h), finds itself in
// the scene and clears the frozen cut; freezing the cut (SafeTrimm) is still to be built.
#include <memory>

#include "engine/core/object.h"
#include "engine/graphics/rect.h"
#include "game/framework/base_module.h"

namespace engine {
class RenderTexture;
class Texture2D;
}  // namespace engine

class TrimmingManager : public QUELM::BaseControllers::BaseModule {
 public:
  TrimmingManager();

  // --- the one instance: the stored one, else the first found in the loaded scenes (or null)
  static TrimmingManager* Instance();

  // --- level calls
  // Paints every pixel of TrimmedZone white (nothing frozen) and uploads it; when a level ends.
  void ResetTrimmed();
  // Freezes the cut mask into TrimmedZone when the colour stage starts. Stand-in: does nothing.
  void SafeTrimm() {}

  // --- pictures
  std::shared_ptr<engine::RenderTexture> renderTexture;  // the cut mask
  std::shared_ptr<engine::Texture2D> TrimmedZone;        // the frozen cut mask
  engine::Rect ReadPicture;                              // the rectangle last read

 private:
  static inline engine::Ref<TrimmingManager> _instance;
  static const bool resetRegistered;
};
