/*
 * Shared-ownership handles over forward declarations; a mesh is read-only through its handle.
 */
#pragma once

#include <memory>

namespace ruvo {

class Material;
struct Mesh;
class Texture;

using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<const Mesh>;
using TexturePtr = std::shared_ptr<Texture>;

} // namespace ruvo
