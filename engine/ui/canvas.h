#pragma once
// The root of an interface hierarchy. Elements below it are laid out in canvas units: a canvas
// is referenceResolution-sized (1080 x 1920) up to the aspect of its target, and one canvas unit
// is scaleFactor() target pixels. Canvas space has its origin at the lower left corner, y up.
//
// Screen canvases (no targetTexture) are drawn after the screen cameras through the render
// system's overlay list, in sortingOrder (then hierarchy order), and take pointer input through
// the EventSystem. A canvas with a targetTexture draws into that texture only when Render() is
// called, and takes no pointer input.
//
// Drawing and hit order follow the hierarchy: later siblings and children draw on top and are
// hit first. A disabled canvas draws nothing and catches no pointer. An element's local rotation
// about z turns it, with everything under it, around its pivot, for drawing and hits alike
// (ui_geometry.h); layout ignores it.
//
// The canvas object must be made with GameObject::CreateUI (it needs a RectTransform); the
// canvas owns that rect and resets it to its own size whenever it lays out.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {

class GameObject;
class Graphic;
class Painter;
class RenderTexture;

// How the canvas picks its scale for a target whose aspect differs from the reference.
enum class CanvasScaleMode {
  MatchWidthOrHeight,  // blends (logarithmically) between fitting width and height by matchWidthOrHeight
  Expand,              // fits width or height, whichever keeps the whole reference area visible
  Shrink,              // fits width or height, whichever fills the target with reference area
};

class Canvas : public Behaviour {
 public:
  static constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

  // --- scaling
  glm::vec2 referenceResolution = kReferenceResolution;
  CanvasScaleMode scaleMode = CanvasScaleMode::Expand;
  float matchWidthOrHeight = 0.0f;  // 0: match width, 1: match height (MatchWidthOrHeight only)
  // Target pixels per canvas unit for a target of `targetPixels`.
  static float ComputeScaleFactor(glm::vec2 targetPixels, glm::vec2 reference, CanvasScaleMode mode, float match);
  float scaleFactor() const;
  // Pixels of what the canvas draws into: the target texture, else the screen.
  glm::vec2 targetSize() const;
  // The canvas rectangle in canvas units.
  glm::vec2 size() const { return targetSize() / scaleFactor(); }
  // Target pixels (lower-left origin) to canvas units and back.
  glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const { return screenPoint / scaleFactor(); }
  glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const { return canvasPoint * scaleFactor(); }

  // --- ordering and target
  int sortingOrder = 0;  // screen canvases draw in ascending order; the highest is hit first
  std::shared_ptr<RenderTexture> targetTexture;

  // --- layout, drawing and hits
  // Sizes the canvas rect to the target; the canvas does it before every draw and hit test.
  void UpdateLayout();
  // The visible graphics in drawing order (active, enabled, under this canvas).
  std::vector<Graphic*> GraphicsInDrawOrder() const;
  // Draws every graphic with `painter`, scaled to the painter's target size.
  void Draw(Painter& painter);
  // Draws every screen canvas in order, with the overlay cameras (overlay_camera.h) among them
  // (the overlay the render system runs each frame).
  static void DrawScreenCanvases(Painter& screen);
  // Draws now into the target texture (cleared to transparent first), or over the screen target.
  void Render();
  // Graphics that catch the pointer at a point in target pixels, topmost first.
  std::vector<Graphic*> RaycastAll(glm::vec2 targetPoint);

  // --- finding
  // The outermost canvas above an object (the object included), or null.
  static Canvas* RootOf(const GameObject& object);
  // Enabled root canvases without a target texture, in drawing order.
  static std::vector<Canvas*> ScreenCanvases();

  // --- lifecycle
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void CollectGraphics(const GameObject& object, std::vector<Graphic*>& out) const;
  // GraphicsInDrawOrder as last worked out, while the world's structure is unchanged (hit tests
  // ask for it at every point they test).
  mutable std::vector<Graphic*> graphics_;
  mutable uint64_t graphicsAt_ = 0;
  float ScaleForTarget(glm::vec2 pixels) const;
  void LayOut(glm::vec2 targetPixels);
};

}  // namespace engine
