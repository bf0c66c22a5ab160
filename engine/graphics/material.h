#pragma once
// Materials: how a renderer's surface looks. A material names a shader (a label: SDL draws every
// material the same way) and carries named textures, colours, floats and ints. Materials are
// assets shared through std::shared_ptr; copying one makes an independent instance.
//
//   auto mat = Material::Create("Sprites/Default");
//   mat->mainTexture(tex);
//   mat->SetColor("_Color", Color::red());
//
// version() moves on with every change, so caches can tell when to rebuild.
//
// CPU composition: what SDL cannot draw directly (a picture shown through a mask, a dyed picture)
// is built on the CPU. A material that names a composer (registered in MaterialComposers) draws
// the composer's output texture instead of its main texture. The composer runs when the material
// is drawn and something it reads changed: the material's own version, or the version of any of
// its textures (render textures included). It is told what changed (Composition) and may keep
// state between runs, so it can rebuild only the changed block.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/color.h"
#include "engine/graphics/draw_item.h"
#include "engine/graphics/texture.h"

namespace engine {

class Texture2D;
class RenderTexture;

class Material {
 public:
  // Property names with a shortcut. Warning: composers and content read these names.
  static constexpr const char* kMainTexture = "mainTexture";
  static constexpr const char* kColor = "_Color";
  static constexpr const char* kDefaultShader = "Sprites/Default";

  explicit Material(std::string shader = kDefaultShader);
  Material(const Material& other);  // a new instance: same properties, its own composition
  Material& operator=(const Material& other);
  ~Material();
  static std::shared_ptr<Material> Create(std::string shader = kDefaultShader);
  static std::shared_ptr<Material> Instantiate(const Material& source);

  // --- identity
  std::string name;
  const std::string& shader() const { return shader_; }
  void shader(std::string name);
  uint64_t version() const { return version_; }

  // --- textures (Texture2D or RenderTexture)
  void SetTexture(const std::string& property, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(const std::string& property) const;              // null when unset
  std::shared_ptr<Texture2D> GetTexture2D(const std::string& property) const;          // null if not a Texture2D
  std::shared_ptr<RenderTexture> GetRenderTexture(const std::string& property) const;  // likewise
  const std::map<std::string, std::shared_ptr<Texture>>& textures() const { return textures_; }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTexture); }
  void mainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }

  // --- values; a missing property reads as the fallback
  void SetColor(const std::string& property, const Color& color);
  Color GetColor(const std::string& property, const Color& fallback = Color::white()) const;
  Color color() const { return GetColor(kColor); }  // white unless set
  void color(const Color& c) { SetColor(kColor, c); }
  void SetFloat(const std::string& property, float value);
  float GetFloat(const std::string& property, float fallback = 0.0f) const;
  void SetInt(const std::string& property, int value);
  int GetInt(const std::string& property, int fallback = 0) const;
  bool HasProperty(const std::string& property) const;

  // --- drawing
  BlendMode blendMode() const { return blend_; }
  void blendMode(BlendMode mode);
  // Faces a perspective camera leaves out (none by default).
  CullMode cullMode() const { return cull_; }
  void cullMode(CullMode mode);
  // Shaded per vertex by the enabled lights from the mesh's normals (light.h); off by default.
  bool lit() const { return lit_; }
  void lit(bool on);
  // Name of a registered composer, or empty for none.
  const std::string& composer() const { return composer_; }
  void composer(std::string name);
  // The texture to draw: the composer's output (composed now if an input changed), else the main
  // texture. A missing composer logs one error and draws the main texture.
  std::shared_ptr<Texture> TextureToDraw() const;
  // How often this material's composer has run (for tests and diagnostics).
  int compositionCount() const;

 private:
  struct CompositionCache;
  void Changed() { ++version_; }
  // Whether the material and every texture are as the last composition saw them.
  bool CompositionCurrent(const CompositionCache& cache) const;

  std::string shader_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
  std::map<std::string, int> ints_;
  BlendMode blend_ = BlendMode::Alpha;
  CullMode cull_ = CullMode::Off;
  bool lit_ = false;
  std::string composer_;
  uint64_t version_ = 1;
  mutable std::unique_ptr<CompositionCache> composition_;
};

// What a composer is told about one run.
struct Composition {
  struct TextureChange {
    std::string property;
    std::shared_ptr<Texture> texture;
    uint64_t version = 0;
    RectInt changed;  // pixels of that texture changed since the last run; empty: unchanged
  };
  // Compose everything: first run, the output was resized, or the material itself changed.
  bool full = true;
  bool materialChanged = true;
  uint64_t materialVersion = 0;
  std::vector<TextureChange> textures;  // every texture property, in name order

  // The change record of one property, or null when the material has no such texture.
  const TextureChange* Find(const std::string& property) const;
  // True when that texture changed (or the run is full).
  bool Changed(const std::string& property) const;
  // State the composer keeps between runs for this material instance.
  template <class T>
  T& State() {
    if (!state->has_value() || state->type() != typeid(T)) *state = T{};
    return std::any_cast<T&>(*state);
  }
  std::any* state = nullptr;
};

// Builds `out` from the material. Before a full run `out` has the size of the material's main
// texture (RGBA32); the composer may Reinitialize it. The caller applies `out` afterwards.
using MaterialComposer = std::function<void(const Material& material, Texture2D& out, Composition& composition)>;

// Registry of composers by name. Reset between tests (registrations are dropped).
class MaterialComposers {
 public:
  static void Register(const std::string& name, MaterialComposer composer);
  static void Unregister(const std::string& name);
  static bool Has(const std::string& name);
  // A copy of the composer, or an empty function when none has that name.
  static MaterialComposer Find(const std::string& name);
};

}  // namespace engine
