/*
 * Keeps a material's properties in maps keyed by name and turns them, on request, into the texture
 * to draw. Setters compare before they write and move the version on only for a real difference.
 * That version and the versions of the textures decide whether TextureToDraw returns its cached
 * output or runs the composer again. The cache belongs to one instance and holds the output, the
 * versions last seen and the composer's state. Composers are looked up by name at draw time, so a
 * material may name one before it is registered.
 */
#include "engine/graphics/material.h"

#include <map>

#include "engine/base/log.h"
#include "engine/base/static_registry.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture2d.h"

namespace engine {

namespace {
// The map is built on first use, so composers can be registered from static initialisers in other
// files, whatever order those run in.
std::map<std::string, MaterialComposer>& Composers() {
  static std::map<std::string, MaterialComposer> composers;
  static const bool registered = StaticRegistry::Register("engine.MaterialComposers", [] { composers.clear(); });
  (void)registered;
  return composers;
}

// Returns true only when the map really changed, which is what lets setters leave the version
// alone. An unset key counts as a change whatever the value: the first SetInt("x", 0) returns true
// here, the second false. A NaN float never equals itself, so storing it counts as a change each
// time.
template <class Map, class Value>
bool Store(Map& map, const std::string& key, const Value& value) {
  auto it = map.find(key);
  if (it != map.end() && it->second == value) return false;
  map[key] = value;
  return true;
}
template <class Map, class Value>
Value Read(const Map& map, const std::string& key, const Value& fallback) {
  auto it = map.find(key);
  return it == map.end() ? fallback : it->second;
}
}  // namespace

// What the composer saw last time, and its output and state, for one material instance.
struct Material::CompositionCache {
  std::shared_ptr<Texture2D> output;
  // Material versions start at 1, so 0 matches none and a fresh cache leads to a full run.
  uint64_t materialVersion = 0;
  // Properties holding a null texture get no entry.
  std::map<std::string, uint64_t> seenVersions;
  std::any state;
  int runs = 0;
  std::string missingReported;  // composer name already reported as missing
};

// ---------------------------------------------------------------- construction

Material::Material(std::string shader) : shader_(std::move(shader)) {}

// composition_ is left out on purpose: the copy composes into its own output at its first draw,
// and the two never share composer state.
Material::Material(const Material& other)
    : name(other.name),
      shader_(other.shader_),
      textures_(other.textures_),
      colors_(other.colors_),
      floats_(other.floats_),
      ints_(other.ints_),
      blend_(other.blend_),
      cull_(other.cull_),
      lit_(other.lit_),
      composer_(other.composer_),
      version_(other.version_) {}

Material& Material::operator=(const Material& other) {
  if (this == &other) return *this;
  name = other.name;
  shader_ = other.shader_;
  textures_ = other.textures_;
  colors_ = other.colors_;
  floats_ = other.floats_;
  ints_ = other.ints_;
  blend_ = other.blend_;
  cull_ = other.cull_;
  lit_ = other.lit_;
  composer_ = other.composer_;
  // Moves this material's own version on instead of taking the other's. With a cache made at
  // version 3 and a source also at version 3, a copied number would make the old output look
  // current; 4 forces a full run.
  Changed();
  return *this;
}

// Defined here because the unique_ptr can only delete CompositionCache where that type is
// complete.
Material::~Material() = default;

std::shared_ptr<Material> Material::Create(std::string shader) { return std::make_shared<Material>(std::move(shader)); }
std::shared_ptr<Material> Material::Instantiate(const Material& source) { return std::make_shared<Material>(source); }

// ---------------------------------------------------------------- properties

void Material::shader(std::string name) {
  if (name == shader_) return;
  shader_ = std::move(name);
  Changed();
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
  // A null texture is stored like any other value: HasProperty then reports true while GetTexture
  // still returns null.
  if (Store(textures_, property, texture)) Changed();
}
std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
  return Read(textures_, property, std::shared_ptr<Texture>());
}
std::shared_ptr<Texture2D> Material::GetTexture2D(const std::string& property) const {
  return std::dynamic_pointer_cast<Texture2D>(GetTexture(property));
}
std::shared_ptr<RenderTexture> Material::GetRenderTexture(const std::string& property) const {
  return std::dynamic_pointer_cast<RenderTexture>(GetTexture(property));
}

void Material::SetColor(const std::string& property, const Color& color) {
  if (Store(colors_, property, color)) Changed();
}
Color Material::GetColor(const std::string& property, const Color& fallback) const {
  return Read(colors_, property, fallback);
}
void Material::SetFloat(const std::string& property, float value) {
  if (Store(floats_, property, value)) Changed();
}
float Material::GetFloat(const std::string& property, float fallback) const {
  return Read(floats_, property, fallback);
}
void Material::SetInt(const std::string& property, int value) {
  if (Store(ints_, property, value)) Changed();
}
int Material::GetInt(const std::string& property, int fallback) const { return Read(ints_, property, fallback); }

bool Material::HasProperty(const std::string& property) const {
  return textures_.count(property) || colors_.count(property) || floats_.count(property) || ints_.count(property);
}

void Material::blendMode(BlendMode mode) {
  if (mode == blend_) return;
  blend_ = mode;
  Changed();
}

void Material::cullMode(CullMode mode) {
  if (mode == cull_) return;
  cull_ = mode;
  Changed();
}

void Material::lit(bool on) {
  if (on == lit_) return;
  lit_ = on;
  Changed();
}

void Material::composer(std::string name) {
  if (name == composer_) return;
  composer_ = std::move(name);
  Changed();
}

// ---------------------------------------------------------------- composition

int Material::compositionCount() const { return composition_ ? composition_->runs : 0; }

// Const for callers, but it creates and updates the mutable cache. It tries the cached output
// first, then gathers what changed per texture, and runs the composer only if that gives it work.
std::shared_ptr<Texture> Material::TextureToDraw() const {
  if (composer_.empty()) return mainTexture();
  if (!composition_) composition_ = std::make_unique<CompositionCache>();
  CompositionCache& cache = *composition_;
  // The common case, asked by every camera every frame: nothing moved, the picture stands.
  if (CompositionCurrent(cache) && MaterialComposers::Has(composer_)) return cache.output;
  MaterialComposer compose = MaterialComposers::Find(composer_);
  if (!compose) {
    // Only the last missing name is remembered, so a draw every frame logs once, while switching
    // to another missing name logs again.
    if (cache.missingReported != composer_) {
      Log::Error("material '" + name + "': no composer named '" + composer_ + "' is registered");
      cache.missingReported = composer_;
    }
    return mainTexture();
  }

  Composition run;
  run.materialVersion = version_;
  run.materialChanged = cache.materialVersion != version_;
  // Any change to the material itself, even a colour, makes the run full; only changes inside the
  // textures can give a partial one.
  run.full = !cache.output || run.materialChanged;
  run.state = &cache.state;
  bool anyChange = run.full;
  for (const auto& [property, texture] : textures_) {
    Composition::TextureChange change{property, texture, texture ? texture->version() : 0, {}};
    if (texture) {
      auto seen = cache.seenVersions.find(property);
      change.changed =
          run.full || seen == cache.seenVersions.end() ? texture->pixelRect() : texture->ChangedSince(seen->second);
      // Asking a render texture may make its GPU side (a new version): record the version it has now.
      change.version = texture->version();
    }
    anyChange = anyChange || !change.changed.empty();
    // Null textures are listed too, with an empty changed rectangle.
    run.textures.push_back(std::move(change));
  }
  // Stores the versions gathered before the composer ran, so a texture that changes during the run
  // is still seen as changed at the next draw.
  auto rememberVersions = [&] {
    cache.seenVersions.clear();
    for (const Composition::TextureChange& change : run.textures) {
      if (change.texture) cache.seenVersions[change.property] = change.version;
    }
  };
  if (!anyChange) {
    // Drawn but unchanged inputs: what the composer saw is still current, so remember the new
    // versions and later changes can be narrowed down against them.
    rememberVersions();
    return cache.output;
  }

  if (!cache.output) cache.output = Texture2D::Create(0, 0, TextureFormat::RGBA32, name + " (composed)");
  // A partial run keeps the output's size and pixels, so the composer can redraw just the changed
  // block. Without a main texture the output keeps its present size, 0 x 0 the first time, and the
  // composer has to size it.
  if (run.full) {
    std::shared_ptr<Texture> main = mainTexture();
    int w = main ? main->width() : cache.output->width();
    int h = main ? main->height() : cache.output->height();
    if (cache.output->width() != w || cache.output->height() != h || cache.output->format() != TextureFormat::RGBA32)
      cache.output->Reinitialize(w, h, TextureFormat::RGBA32);
  }
  compose(*this, *cache.output, run);
  cache.output->Apply();
  // Recorded only after the composer returns: if it throws, the old versions stay and the next
  // draw tries again.
  cache.materialVersion = version_;
  rememberVersions();
  ++cache.runs;
  return cache.output;
}

// A moved version fails the check even when no pixels changed; TextureToDraw then records the new
// version without running the composer.
bool Material::CompositionCurrent(const CompositionCache& cache) const {
  if (!cache.output || cache.materialVersion != version_) return false;
  for (const auto& [property, texture] : textures_) {
    if (!texture) continue;
    auto seen = cache.seenVersions.find(property);
    // Asking a render texture may make its GPU side, which moves its version on.
    if (seen == cache.seenVersions.end() || !texture->ChangedSince(seen->second).empty() ||
        texture->version() != seen->second)
      return false;
  }
  return true;
}

const Composition::TextureChange* Composition::Find(const std::string& property) const {
  for (const TextureChange& t : textures) {
    if (t.property == property) return &t;
  }
  return nullptr;
}

bool Composition::Changed(const std::string& property) const {
  // On a full run this is true even for a property the material does not have.
  if (full) return true;
  const TextureChange* t = Find(property);
  return t && !t->changed.empty();
}

// ---------------------------------------------------------------- registry

void MaterialComposers::Register(const std::string& name, MaterialComposer composer) {
  // Replaces a composer of the same name. Material versions do not move, so a current output stays
  // until one of its inputs changes.
  Composers()[name] = std::move(composer);
}
void MaterialComposers::Unregister(const std::string& name) { Composers().erase(name); }
bool MaterialComposers::Has(const std::string& name) { return Composers().count(name) > 0; }
// Returning a copy keeps the function alive while it runs, even if it unregisters itself.
MaterialComposer MaterialComposers::Find(const std::string& name) {
  auto it = Composers().find(name);
  return it == Composers().end() ? MaterialComposer() : it->second;
}

}  // namespace engine
