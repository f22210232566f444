#pragma once

#include <unordered_map>

#include "engine/render/Handles.h"
#include "engine/render/gl/Target.h"

namespace ruvo::gl {

/// The copies of meshes and textures on the graphics device. Each is made at its first use and freed when its original
/// is gone.
class Resources {
public:
    /// 1 turns anisotropic filtering off. Without `blendLevels` a texture is read from its nearest mipmap alone.
    Resources(float anisotropy, bool blendLevels);

    /// Binds the mesh's vertex array, and returns the type of its indices.
    GLenum BindMesh(const MeshPtr& mesh);
    /// Leaves the active unit's binding undefined.
    GLuint NameOf(const TexturePtr& texture);
    void BindTexture(Unit unit, const TexturePtr& texture);
    /// What a camera draws into for that texture.
    Target& TargetOf(const TexturePtr& texture);
    /// Frees the copies whose original is gone, and the meshes that have long been out of sight.
    void BeginFrame();

private:
    struct MeshCopy {
        VertexArrayName array;
        BufferName vertices, indices;
        GLenum indexType = 0;
        unsigned lastFrame = 0;
    };
    struct TextureCopy {
        TextureName name;
        unsigned version = ~0u;
    };

    /// The weak pointer tells the original from a later one at the same address.
    template <class Copy>
    struct Entry {
        std::weak_ptr<const void> original;
        Copy copy;
    };
    template <class Copy>
    using Copies = std::unordered_map<const void*, Entry<Copy>>;

    template <class Copy, class Pointer>
    static Copy& CopyOf(Copies<Copy>& copies, const Pointer& original);
    void UploadPixels(const Texture& texture) const;

    float anisotropy_;
    bool blendLevels_;
    TexturePtr blank_; ///< for a target that no camera has drawn yet
    unsigned frame_ = 0;
    Copies<MeshCopy> meshes_;
    Copies<TextureCopy> textures_;
    Copies<Target> targets_;
};

} // namespace ruvo::gl
