/*
 * Turns OBJ text into an engine mesh and shares one mesh per file. Load checks the resource path,
 * looks in the cache and, on a miss, hands the file's text to Parse. Parse lets tinyobjloader read
 * it, with mtllib names resolved through Resources, then appends one vertex, normal, colour, uv
 * and index per triangle corner, so those arrays stay the same length. Parse itself never touches
 * the cache; Load stores a mesh there only after a successful parse.
 */
#include "engine/graphics/obj_mesh.h"

#include <map>
#include <sstream>

#include <tiny_obj_loader.h>
#include <glm/geometric.hpp>

#include "engine/base/static_registry.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {

constexpr const char* kObjExtension = ".obj";
constexpr int kCorners = 3;

std::map<std::string, std::shared_ptr<Mesh>>& Cache() {
  static std::map<std::string, std::shared_ptr<Mesh>> cache;
  // Being a static initialiser, this registers the clearing callback once, on the first call. The
  // lambda needs no capture because cache is static too.
  static const bool registered = StaticRegistry::Register("engine.ObjMeshes", [] { cache.clear(); });
  (void)registered;
  return cache;
}

// Material libraries come from the assets folder too, by resource path beside the model.
class ResourceMaterialReader : public tinyobj::MaterialReader {
 public:
  explicit ResourceMaterialReader(std::string folder) : folder_(std::move(folder)) {}

  bool operator()(const std::string& name, std::vector<tinyobj::material_t>* materials,
                  std::map<std::string, int>* byName, std::string* warning, std::string* error) override {
    // Folder "Models/Shop" and name "sink.mtl" give "Models/Shop/sink.mtl"; an empty folder must
    // not leave a leading slash.
    const std::string path = folder_.empty() ? name : folder_ + "/" + name;
    // The text added to error matters more than the false: tinyobjloader carries on without a
    // material library, and Parse fails the model because error is not empty.
    if (Status valid = Resources::ValidatePath(path); !valid) {
      *error += valid.error() + "\n";
      return false;
    }
    auto text = Resources::LoadText(path);
    if (!text) {
      *error += text.error() + "\n";
      return false;
    }
    std::istringstream in(text.value());
    tinyobj::LoadMtl(byName, materials, &in, warning, error);
    return true;
  }

 private:
  std::string folder_;
};

// Serves positions and normals alike. A mirror flips the winding, so Parse must also reverse the
// corners wherever it uses this.
glm::vec3 Mirrored(const glm::vec3& p) { return {p.x, p.y, -p.z}; }

// "Models/Shop/Sink" gives "Models/Shop"; a path without a slash gives an empty folder.
std::string Folder(const std::string& resourcePath) {
  const size_t slash = resourcePath.rfind('/');
  return slash == std::string::npos ? std::string() : resourcePath.substr(0, slash);
}

}  // namespace

Result<std::shared_ptr<Mesh>> ObjMeshes::Parse(const std::string& objText, const std::string& folder,
                                               const std::string& file) {
  using Loaded = Result<std::shared_ptr<Mesh>>;
  tinyobj::attrib_t attrib;
  std::vector<tinyobj::shape_t> shapes;
  std::vector<tinyobj::material_t> materials;
  std::string warning, error;
  std::istringstream in(objText);
  ResourceMaterialReader reader(folder);
  const bool parsed = tinyobj::LoadObj(&attrib, &shapes, &materials, &warning, &error, &in, &reader,
                                       /*triangulate=*/true, /*default_vcols_fallback=*/false);
  if (!parsed || !error.empty()) return Loaded::Fail(file + ": " + (error.empty() ? "cannot be read" : error));

  auto mesh = std::make_shared<Mesh>();
  mesh->name = file;
  // Equal sizes mean one rgb triple per position, so a vertex index that passed the range check
  // below is valid for colors as well.
  const bool hasColors = attrib.colors.size() == attrib.vertices.size() && !attrib.colors.empty();
  auto position = [&](int index) {
    return glm::vec3(attrib.vertices[3 * index], attrib.vertices[3 * index + 1], attrib.vertices[3 * index + 2]);
  };
  for (const tinyobj::shape_t& shape : shapes) {
    const auto& indices = shape.mesh.indices;
    // Only whole triples are read: with 7 indices, faces 0 and 1 pass (3 and 6) and face 2 would
    // need 9.
    for (size_t face = 0; face * kCorners + kCorners <= indices.size(); ++face) {
      const tinyobj::index_t* corner = &indices[face * kCorners];
      for (int k = 0; k < kCorners; ++k) {
        const int v = corner[k].vertex_index;
        // With 4 vertices the array holds 12 floats: index 3 ends at 11 and passes, index 4 ends
        // at 14 and fails. Negative values are tested before the cast, which would make them huge.
        if (v < 0 || 3 * static_cast<size_t>(v) + 2 >= attrib.vertices.size())
          return Loaded::Fail(file + ": face " + std::to_string(face + 1) + " of \"" + shape.name +
                              "\" names a vertex that does not exist");
      }
      const glm::vec3 a = position(corner[0].vertex_index), b = position(corner[1].vertex_index),
                      c = position(corner[2].vertex_index);
      // Taken in the file's own axes, before mirroring. Corners (0,0,0), (1,0,0), (0,1,0) give
      // (0,0,1), towards the viewer; mirrored it is (0,0,-1), again towards the viewer.
      const glm::vec3 across = glm::cross(b - a, c - a);
      const float length = glm::length(across);
      if (length == 0.0f) continue;  // a degenerate face covers no pixel
      // Relies on the zero test above: dividing by a zero length would give NaN normals.
      const glm::vec3 faceNormal = across / length;

      Color diffuse = Color::white();
      // A face without a material has id -1 and stays white.
      const int materialId = face < shape.mesh.material_ids.size() ? shape.mesh.material_ids[face] : -1;
      if (materialId >= 0 && static_cast<size_t>(materialId) < materials.size()) {
        const auto& kd = materials[materialId].diffuse;
        diffuse = {kd[0], kd[1], kd[2], materials[materialId].dissolve};
      }
      // Counter-clockwise on screen in the file is clockwise in the engine: corners in reverse.
      for (int k : {0, 2, 1}) {
        const tinyobj::index_t& index = corner[k];
        mesh->vertices.push_back(Mirrored(position(index.vertex_index)));
        glm::vec3 normal = faceNormal;
        // A missing, out of range or zero-length file normal falls back to the face normal, so
        // normalize never sees a zero vector.
        if (index.normal_index >= 0 && 3 * static_cast<size_t>(index.normal_index) + 2 < attrib.normals.size()) {
          const float* n = &attrib.normals[3 * index.normal_index];
          const glm::vec3 given(n[0], n[1], n[2]);
          if (glm::length(given) > 0.0f) normal = glm::normalize(given);
        }
        mesh->normals.push_back(Mirrored(normal));
        Color color = diffuse;
        if (hasColors) {
          const float* rgb = &attrib.colors[3 * index.vertex_index];
          color = color * Color(rgb[0], rgb[1], rgb[2], 1.0f);
        }
        mesh->colors.push_back(color);
        glm::vec2 uv(0.0f);
        if (index.texcoord_index >= 0 && 2 * static_cast<size_t>(index.texcoord_index) + 1 < attrib.texcoords.size())
          uv = {attrib.texcoords[2 * index.texcoord_index], attrib.texcoords[2 * index.texcoord_index + 1]};
        mesh->uv.push_back(uv);
        // Corners are never shared, so each index is simply the vertex just appended: 0, 1, 2, 3
        // and so on.
        mesh->triangles.push_back(static_cast<uint32_t>(mesh->vertices.size() - 1));
      }
    }
  }
  // Also reached when every face was degenerate and skipped.
  if (mesh->triangles.empty()) return Loaded::Fail(file + ": no faces");
  return mesh;
}

Result<std::shared_ptr<Mesh>> ObjMeshes::Load(const std::string& resourcePath) {
  using Loaded = Result<std::shared_ptr<Mesh>>;
  if (Status valid = Resources::ValidatePath(resourcePath); !valid) return Loaded::Fail(valid.error());
  const std::string file = Resources::FilePath(resourcePath, kObjExtension);
  auto& cache = Cache();
  if (auto it = cache.find(file); it != cache.end()) return it->second;
  auto text = Resources::LoadText(resourcePath + kObjExtension);
  if (!text) return Loaded::Fail(text.error());
  auto mesh = Parse(text.value(), Folder(resourcePath), file);
  if (!mesh) return mesh;
  // Parse named the mesh after the file for its messages; callers see the resource path instead.
  mesh.value()->name = resourcePath;
  cache[file] = mesh.value();
  return mesh;
}

void ObjMeshes::ClearCache() { Cache().clear(); }

}  // namespace engine
