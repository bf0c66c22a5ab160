#pragma once
// Meshes from Wavefront OBJ files under the assets folder, read with tinyobjloader:
// "Models/Shop/Sink" loads <assets>/Models/Shop/Sink.obj once and returns the same shared mesh
// afterwards. Failures name the file and are not cached. The cache is cleared between tests.
//
// Models are flat-coloured: each face takes its material's diffuse colour (Kd, from the file's
// mtllib beside it) times its vertex colours when the file has them ("v x y z r g b"); faces are
// triangulated and unwelded, each corner carrying the face's normal (or the file's vn), so a lit
// material shades every face in one colour. Texture coordinates are kept when present.
//
// Axes: OBJ files are right-handed (+z towards the viewer) and their front faces run
// counter-clockwise; the engine's world has +z away from the viewer and front faces clockwise.
// Loading mirrors z and reverses each face's corners: a model looks in the engine as it looks in
// any OBJ viewer, with its fronts facing out.
#include <memory>
#include <string>

#include "engine/base/result.h"
#include "engine/graphics/mesh.h"

namespace engine {

class ObjMeshes {
 public:
  static Result<std::shared_ptr<Mesh>> Load(const std::string& resourcePath);
  // From OBJ text; `folder` is the resource folder its mtllib names are relative to, `file` the
  // name used in messages. Not cached.
  static Result<std::shared_ptr<Mesh>> Parse(const std::string& objText, const std::string& folder,
                                             const std::string& file);
  static void ClearCache();
};

}  // namespace engine
