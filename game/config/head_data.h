#pragma once
// HeadData: the customer's head and the look the customer ordered.
//
// Asset references are kept as names: the head mesh as a template name, materials as resource
// paths of material assets (docs/content.md). JSON keys are the design's field names.
#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/graphics/color.h"
#include "engine/json/json.h"

namespace engine {
class Material;
class Sprite;
class Texture2D;
}  // namespace engine

struct HeadData {
  static constexpr int DefaultNumOfPixels = 3000;
  // Texture names of the hair material (warning: the hair shader is coupled to these).
  static inline const std::string MainTextureName = "mainTexture";
  static inline const std::string OrderedHairName = "OrderedHair";

  // --- As authored ---
  engine::TemplateRef SkinMeshRenderer;  // skinned-mesh template of the head
  std::string SkinsPath;                 // "Skins": material asset of the skin
  std::string HairMaterialPath;          // "HairMaterial": material asset with mainTexture and OrderedHair
  engine::Gradient VFXColor;             // colours of the hair effects
  int numOfPixels = DefaultNumOfPixels;  // amount of hair to cut

  // --- Resolved references (null, with an error in the log, when they cannot be loaded) ---
  // The shared materials: every head with the same path gets the same instance.
  std::shared_ptr<engine::Material> HairMaterial() const;
  std::shared_ptr<engine::Material> Skins() const;
  // The picture of the ordered look: the hair material's "mainTexture" on a hair-extension bonus
  // level, its "OrderedHair" otherwise.
  std::shared_ptr<engine::Texture2D> OrderedHair() const;
  // A new sprite over the whole of OrderedHair, pivot in the centre.
  std::shared_ptr<engine::Sprite> OrderedSprite() const;

  bool operator==(const HeadData& other) const;
};

void to_json(engine::Json& j, const HeadData& value);
void from_json(const engine::Json& j, HeadData& value);
