/*
 * Keeps a renderer's material slots and answers the colour, texture, cull and blend questions that
 * drawing code asks of them. Slots start out shared; a flag beside each one records whether this
 * renderer has made its own copy, and setting a slot clears its flag. The answers read the first
 * slot alone and use defaults when it is missing or null.
 */
#include "engine/graphics/renderer.h"

#include "engine/graphics/renderer_index.h"

namespace engine {

namespace {
// A static null pointer, so that sharedMaterial() can return a reference even when there are no
// slots.
const std::shared_ptr<Material>& NoMaterial() {
  static const std::shared_ptr<Material> none;
  return none;
}
constexpr const char* kInstanceSuffix = " (Instance)";
}  // namespace

void Renderer::OnEnable() { RendererIndex::Add(*this); }
void Renderer::OnDisable() { RendererIndex::Remove(*this); }

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
  return materials_.empty() ? NoMaterial() : materials_.front();
}

void Renderer::sharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(nullptr);
    instanced_.push_back(false);
  }
  materials_[0] = std::move(material);
  instanced_[0] = false;
}

void Renderer::sharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  instanced_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
  // One null slot is added first, so front() below is valid. Every slot is instantiated, not just
  // the first.
  if (materials_.empty()) sharedMaterial(nullptr);
  return materials().front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  for (size_t i = 0; i < materials_.size(); ++i) {
    // Slots already copied are left alone, so repeated calls return the same instances.
    if (instanced_[i]) continue;
    std::shared_ptr<Material> copy = materials_[i] ? Material::Instantiate(*materials_[i]) : Material::Create();
    copy->name += kInstanceSuffix;
    materials_[i] = std::move(copy);
    instanced_[i] = true;
  }
  return materials_;
}

Color32 Renderer::VertexColor(const Color& tint) const {
  const std::shared_ptr<Material>& m = sharedMaterial();
  return ((m ? m->color() : Color::white()) * tint).ToColor32();
}

std::shared_ptr<Texture> Renderer::MaterialTexture(std::shared_ptr<Texture> fallback) const {
  const std::shared_ptr<Material>& m = sharedMaterial();
  // A composer wins over the fallback; the main texture serves only when no fallback is given.
  if (m && !m->composer().empty()) return m->TextureToDraw();
  if (fallback) return fallback;
  return m ? m->mainTexture() : nullptr;
}

CullMode Renderer::MaterialCull() const {
  const std::shared_ptr<Material>& m = sharedMaterial();
  return m ? m->cullMode() : CullMode::Off;
}

BlendMode Renderer::MaterialBlend() const {
  const std::shared_ptr<Material>& m = sharedMaterial();
  return m ? m->blendMode() : BlendMode::Alpha;
}

}  // namespace engine
