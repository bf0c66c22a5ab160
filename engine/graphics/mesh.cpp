/*
 * Works out what is derived from a mesh's arrays, and also evaluates gradients and parses hex
 * colours. Bounds and the triangle tree are each stored with the mesh version they belong to and
 * count as valid only while that version stands. Deformed vertices are computed afresh on every
 * call and leave the mesh untouched.
 */
#include "engine/graphics/mesh.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/log.h"

namespace engine {

int Mesh::GetBlendShapeIndex(const std::string& shapeName) const {
  for (size_t i = 0; i < blendShapes.size(); ++i) {
    if (blendShapes[i].name == shapeName) return static_cast<int>(i);
  }
  return -1;
}

namespace {
Bounds BoundsOf(const std::vector<glm::vec3>& vertices) {
  if (vertices.empty()) return {};
  // Starts from the first vertex, not from zero, or a mesh spanning x 5 to 6 would get a box
  // reaching back to the origin.
  Bounds b{vertices[0], vertices[0]};
  for (const glm::vec3& v : vertices) {
    b.min = glm::min(b.min, v);
    b.max = glm::max(b.max, v);
  }
  return b;
}
}  // namespace

// Increments before returning, so the first version is 1 and 0 stays free to mean "nothing
// cached".
uint64_t MeshVersion::Next() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

Bounds Mesh::bounds() const {
  if (boundsVersion_ != version()) {
    bounds_ = BoundsOf(vertices);
    boundsVersion_ = version();
  }
#ifndef NDEBUG
  else {
    const Bounds now = BoundsOf(vertices);
    if (std::memcmp(&now, &bounds_, sizeof now) != 0) detail::UnannouncedMeshEdit(*this, "bounds");
  }
#endif
  return bounds_;
}

std::shared_ptr<const detail::TriangleTree> Mesh::triangleTree() const {
  // An outdated tree is withheld, not released; it is held until the next one is stored.
  return treeVersion_ == version() ? tree_ : nullptr;
}

// The tree is tagged with the version at the time of storing, so it must have been built from the
// arrays as they stand now.
void Mesh::triangleTree(std::shared_ptr<const detail::TriangleTree> tree) const {
  tree_ = std::move(tree);
  treeVersion_ = version();
}

// Weights are not clamped: a delta of 0.2 adds 0.1 at weight 50 and 0.3 at 150. Shapes without a
// weight count as 0, and vertices beyond a shape's deltas stay put.
std::vector<glm::vec3> Mesh::Deformed(const std::vector<float>& weights) const {
  std::vector<glm::vec3> out = vertices;
  for (size_t s = 0; s < blendShapes.size() && s < weights.size(); ++s) {
    float w = weights[s] / 100.0f;
    if (w == 0.0f) continue;
    const auto& d = blendShapes[s].deltaVertices;
    for (size_t i = 0; i < out.size() && i < d.size(); ++i) out[i] += d[i] * w;
  }
  return out;
}

std::shared_ptr<Mesh> Mesh::Quad(float width, float height) {
  auto m = std::make_shared<Mesh>();
  m->name = "Quad";
  float hw = width * 0.5f, hh = height * 0.5f;
  m->vertices = {{-hw, -hh, 0}, {hw, -hh, 0}, {hw, hh, 0}, {-hw, hh, 0}};
  m->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // This winding makes the cross product of each triangle's edges point along -z. Normals stay
  // empty, so ShadeByLights leaves a quad's colours alone.
  m->triangles = {0, 2, 1, 0, 3, 2};
  return m;
}

// Keys must be in ascending time order. Colour and alpha are sampled separately, and times outside
// the keys take the nearest end key. With alpha 0 at 0.2 and 1 at 0.6, t = 0.3 gives f = 0.25 and
// alpha 0.25.
Color Gradient::Evaluate(float t) const {
  auto sampleColor = [&]() -> Color {
    if (colorKeys.empty()) return Color::white();
    if (t <= colorKeys.front().time) return colorKeys.front().color;
    for (size_t i = 1; i < colorKeys.size(); ++i) {
      if (t <= colorKeys[i].time) {
        float span = colorKeys[i].time - colorKeys[i - 1].time;
        float f = span > 0 ? (t - colorKeys[i - 1].time) / span : 1.0f;
        return Color::Lerp(colorKeys[i - 1].color, colorKeys[i].color, f);
      }
    }
    return colorKeys.back().color;
  };
  auto sampleAlpha = [&]() -> float {
    if (alphaKeys.empty()) return 1.0f;
    if (t <= alphaKeys.front().time) return alphaKeys.front().alpha;
    for (size_t i = 1; i < alphaKeys.size(); ++i) {
      if (t <= alphaKeys[i].time) {
        float span = alphaKeys[i].time - alphaKeys[i - 1].time;
        float f = span > 0 ? (t - alphaKeys[i - 1].time) / span : 1.0f;
        return alphaKeys[i - 1].alpha + (alphaKeys[i].alpha - alphaKeys[i - 1].alpha) * f;
      }
    }
    return alphaKeys.back().alpha;
  };
  Color c = sampleColor();
  // Replaces whatever alpha the colour keys carried.
  c.a = sampleAlpha();
  return c;
}

bool Color::Parse(const char* hex, Color& out) {
  if (!hex || hex[0] != '#') return false;
  unsigned int v = 0;
  int len = 0;
  while (hex[1 + len]) ++len;
  if ((len != 6 && len != 8) || std::sscanf(hex + 1, "%x", &v) != 1) return false;
  // Six digits get an opaque alpha appended: #FF8000 becomes 0xFF8000FF, which reads as 1, 0.502,
  // 0, 1.
  if (len == 6) v = (v << 8) | 0xFF;
  out = {((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f};
  return true;
}

void detail::UnannouncedMeshEdit(const Mesh& mesh, const char* cache) {
  Log::Error("mesh \"" + mesh.name + "\" was edited in place without MarkModified(): its cached " + cache +
             " is stale");
  std::abort();
}

}  // namespace engine
