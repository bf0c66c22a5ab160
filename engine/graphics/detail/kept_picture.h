#pragma once
// Private to engine/graphics: what a camera that keeps its picture (Camera::drawsAdditionsOnly)
// remembers of its last render, and the recorder that writes it down while the camera draws
// everything (camera.cpp); camera_additions.cpp reads it to draw only what was added.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"

namespace engine {

struct Camera::KeptPicture {
  struct Entry {
    Handle renderer;
    GrowingDrawing drawing;  // as it stood when last drawn
    bool drewAny = false;    // some of it is in the picture (since the picture was last cleared)
  };
  std::weak_ptr<RenderTexture> target;
  uint64_t targetVersion = 0;  // the target's version right after the camera drew: nobody drew since
  uint64_t stateKey = 0;       // the camera's settings and the target's size then
  std::vector<Entry> entries;  // every renderer the camera saw, in the order it visits them

  // Writes the record of a render that draws everything. The camera's old record goes at once
  // (the picture is about to change); the new one is kept only when every renderer seen has a
  // drawing that grows and the drawing finished.
  class Recorder {
   public:
    Recorder(Camera& camera, const std::shared_ptr<RenderTexture>& target);
    // Around each renderer's EmitDrawItems: `drew` tells whether any of its items is drawn.
    void Before(const Renderer& renderer);
    void After(bool drew);
    // Something is drawn that no record can follow (a cached group).
    void Refuse() { record_.reset(); }
    // The painter is done with the target: keep the record.
    void Drawn();

   private:
    Camera& camera_;
    std::shared_ptr<RenderTexture> target_;
    std::unique_ptr<KeptPicture> record_;  // null: nothing will be kept
  };
};

}  // namespace engine
