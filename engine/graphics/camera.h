#pragma once
// A camera draws the renderers it sees into its target: a RenderTexture, or the screen when
// targetTexture is null. Screen cameras render every frame through the render system, ordered by
// depth; cameras with a target texture render only when Render() is called.
//
// Conventions: the camera looks along its transform's +z (forward) with +y up; the world has +x
// right, +y up, +z away from the viewer. Screen points are pixels of the camera's target with the
// origin at the lower left corner; their z is the distance in front of the camera along forward.
// Viewport points are 0..1 over the camera's viewport rect.
//
// Projection: orthographic with orthographicSize = half the view height in world units, or
// perspective with fieldOfView = the vertical angle in degrees. The aspect comes from the
// viewport's pixel size unless set.
//
// Drawing: an orthographic camera draws flat content, item by item back to front through SDL
// (renderer.h); items outside the near and far planes are left out. A perspective camera draws
// 3D: each triangle is clipped against the near and far planes, faces are culled as the
// material asks, and surfaces hide each other pixel by pixel (perspective_pass.h).
//
// Keeping the picture (drawsAdditionsOnly, orthographic cameras with a target texture that clear
// to a colour): when, since the camera's last render, its settings, its target's content and the
// renderers it sees stayed the same except that drawings which only grow (renderer.h: a particle
// trail) gained more at their end, and at most one renderer has ever drawn anything, the render
// draws just the additions over the picture. That gives the pixels clearing and drawing
// everything would; anything else makes it draw everything, as it always does when off.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/graphics/color.h"
#include "engine/graphics/ray.h"
#include "engine/graphics/rect.h"

namespace engine {

class RenderCache;
class RenderTexture;
class Texture2D;
struct DrawContext;
struct DrawItem;

enum class CameraClearFlags {
  SolidColor,  // fill the viewport with backgroundColor first
  DepthOnly,   // draws over what is there (a perspective camera starts with an empty depth buffer)
  Nothing,     // no clear
};

class Camera : public Behaviour {
 public:
  static constexpr float kDefaultOrthographicSize = 5.0f;
  static constexpr float kDefaultFieldOfView = 60.0f;
  static constexpr float kDefaultNearClip = 0.3f;
  static constexpr float kDefaultFarClip = 1000.0f;
  static constexpr uint32_t kEverything = 0xFFFFFFFFu;
  static constexpr const char* kMainCameraTag = "MainCamera";

  // --- finding
  // The first enabled camera on an active object tagged "MainCamera", or null.
  static Camera* main();
  // Every enabled camera on an active object, in hierarchy order.
  static std::vector<Camera*> allCameras();

  // --- projection
  bool orthographic() const { return orthographic_; }
  void orthographic(bool o) { orthographic_ = o; }
  float orthographicSize() const { return orthographicSize_; }
  void orthographicSize(float s) { orthographicSize_ = s; }
  float fieldOfView() const { return fieldOfView_; }
  void fieldOfView(float degrees) { fieldOfView_ = degrees; }
  float aspect() const;  // width / height of the viewport, unless set
  void aspect(float a) { aspectOverride_ = a; }
  void ResetAspect() { aspectOverride_ = 0.0f; }
  float nearClipPlane() const { return nearClip_; }
  void nearClipPlane(float d) { nearClip_ = d; }
  float farClipPlane() const { return farClip_; }
  void farClipPlane(float d) { farClip_ = d; }

  // --- what it draws and where
  // Bit n set: objects on layer n are drawn (layers 0..31).
  uint32_t cullingMask() const { return cullingMask_; }
  void cullingMask(uint32_t mask) { cullingMask_ = mask; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void clearFlags(CameraClearFlags f) { clearFlags_ = f; }
  const Color& backgroundColor() const { return background_; }
  void backgroundColor(const Color& c) { background_ = c; }
  // Order among screen cameras: lower depth draws first.
  float depth() const { return depth_; }
  void depth(float d) { depth_ = d; }
  const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
  void targetTexture(std::shared_ptr<RenderTexture> t) { target_ = std::move(t); }
  // Normalised viewport within the target (0..1, lower-left origin).
  const Rect& rect() const { return viewport_; }
  void rect(const Rect& r) { viewport_ = r; }
  // The viewport in target pixels, and the target's size.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  // --- rendering
  // Draws into the target now (the screen target for a screen camera).
  void Render();
  // How many times this camera has rendered, and (perspective cameras) how many of those drew
  // triangles rather than copying the kept picture of an unchanged view.
  int renderCount() const { return renderCount_; }
  // Its picture is only ever shown on the screen: while the screen is not drawn
  // (render_system.h: ScreenIsDrawn), Render() leaves the target as it is and counts nothing.
  // Never for a camera whose target the game reads back.
  bool showsOnScreenOnly() const { return showsOnScreenOnly_; }
  void showsOnScreenOnly(bool on) { showsOnScreenOnly_ = on; }
  // Draw only what was added to a drawing that grows, when nothing else changed (see above).
  bool drawsAdditionsOnly() const { return drawsAdditionsOnly_; }
  void drawsAdditionsOnly(bool on);
  // How many renders drew the additions alone (for tests and statistics).
  int additionsOnlyCount() const { return additionsOnlyCount_; }

  Camera();
  ~Camera() override;
  int drawnFrameCount() const { return drawnFrames_; }

  // --- conversions
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  // From the camera (its near plane) through a screen point.
  Ray ScreenPointToRay(const glm::vec2& screen) const;
  // World to camera space: x right, y up, z forward (positive in front).
  glm::mat4 worldToCameraMatrix() const;

 private:
  // The picture of a cached group (render_cache.h) in this camera's target, drawn anew when its
  // items changed; `items` are projected into target pixels, in drawing order, and `targetRect`
  // is the whole target (the picture is cut only where the target ends, as direct drawing is:
  // SDL truncates vertex positions towards zero, so a whole-pixel offset keeps every edge in
  // place only while it never moves a vertex across zero).
  DrawItem CachedPicture(RenderCache& cache, const std::vector<const DrawItem*>& items, const RectInt& targetRect);
  // What the last render drew, for drawing only the additions next time (camera_additions.cpp).
  struct KeptPicture;
  uint64_t StateKey(const RenderTexture& target) const;
  // Draws only the additions when the kept picture allows it; false: draw everything.
  bool DrawAdditions(const DrawContext& context, const std::shared_ptr<RenderTexture>& target);
  // World-space vertices of an orthographic item to target pixels (z: view depth).
  void Project(DrawItem& item, const glm::mat4& toCamera, const Rect& viewportPixels) const;
  // Camera space to viewport coordinates (0..1) with z kept; and back.
  glm::vec3 CameraToViewport(const glm::vec3& cam) const;
  glm::vec3 ViewportToCamera(const glm::vec3& viewport) const;
  int targetWidth() const;
  int targetHeight() const;

  bool orthographic_ = true;
  float orthographicSize_ = kDefaultOrthographicSize;
  float fieldOfView_ = kDefaultFieldOfView;
  float aspectOverride_ = 0.0f;  // 0: from the viewport
  float nearClip_ = kDefaultNearClip;
  float farClip_ = kDefaultFarClip;
  uint32_t cullingMask_ = kEverything;
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  Color background_ = Color::black();
  float depth_ = 0.0f;
  std::shared_ptr<RenderTexture> target_;
  Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
  int renderCount_ = 0;
  int drawnFrames_ = 0;
  std::shared_ptr<Texture2D> frame_;  // a perspective camera's finished viewport, reused
  bool drawsAdditionsOnly_ = false;
  bool showsOnScreenOnly_ = false;
  // The view matrices as last worked out, and the pose they were worked out from: cameras are
  // asked for them many times a frame and seldom move.
  struct KnownView {
    bool known = false;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::mat4 worldToCamera{1.0f}, cameraToWorld{1.0f};
  };
  mutable KnownView view_;
  const KnownView& View() const;
  int additionsOnlyCount_ = 0;
  std::unique_ptr<KeptPicture> kept_;  // null: nothing kept
  uint64_t frameKey_ = 0;              // what frame_ was drawn from
};

}  // namespace engine
