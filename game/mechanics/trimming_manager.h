#pragma once
// TrimmingManager: the module that owns the cut mask and can freeze it into TrimmedZone.
//   renderTexture  the cut mask: the customer's core camera clears it to opaque white and draws
//                  the trail into it; the hair materials read it (hair_composers.h)
//   TrimmedZone    the cut mask as it stood when the colour stage began (SafeTrimm), white from
//                  module start and again from every level's end (ResetTrimmed); the paint
//                  material keeps the hair cut there
// Both are the shared pictures of cut_mask_pictures.h.
//
// Lifetime: the instance is found in the scene on first use and held weakly (reset between
// tests); the pictures are shared pointers it holds with the materials that read them.
#include <memory>

#include "engine/core/object.h"
#include "engine/core/routine.h"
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
  // Freezes the cut mask into TrimmedZone (the colour stage starts): the core camera renders and
  // the mask is read back at once; a later call overwrites the earlier freeze.
  void SafeTrimm();

  // --- module operations
  void ModuleInit() override;

  // --- pictures
  std::shared_ptr<engine::RenderTexture> renderTexture;  // the cut mask
  std::shared_ptr<engine::Texture2D> TrimmedZone;        // the frozen cut mask
  engine::RectInt ReadPicture;                           // the rectangle last read

 private:
  // The freeze: renders the core camera, copies `overlay` into `base` and uploads it, then waits
  // one frame.
  engine::Routine overlayTexture(std::shared_ptr<engine::Texture2D> base,
                                 std::shared_ptr<engine::RenderTexture> overlay);
  void Freeze(engine::Texture2D& base, const std::shared_ptr<engine::RenderTexture>& overlay);

  static inline engine::Ref<TrimmingManager> _instance;
  static const bool resetRegistered;
};
