#pragma once

#include "engine/core/Object.h"

namespace ruvo {

/// When its scene starts, merges the meshes at and below its object into one on that object, with their textures in
/// one atlas, and destroys ALL children.
class CombineChildrenToOneBatch : public Component {
public:
    /// "Standard" is lit; a name that begins with "Unlit" is not.
    std::string ShaderToUse = "Standard";
    bool CreateMeshCollider = false;
    Color materialColor = kWhite;

    void OnStart() override;
};

} // namespace ruvo
