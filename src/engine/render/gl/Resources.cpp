/*
 * Keeps device copies of meshes and textures in maps keyed by the original's address, and fills
 * each when it is first asked for. BindMesh, NameOf and TargetOf go through CopyOf, which makes an
 * empty entry or resets one whose original has died; BindMesh and NameOf then tell from the copy's
 * own state whether to upload. BeginFrame advances the count by which meshes age.
 */
#include "engine/render/gl/Resources.h"

#include <cstddef>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace ruvo::gl {
namespace {

// A mesh last bound in frame 100 is kept through frame 700 and freed in frame 701. If it comes
// back, BindMesh fills a new copy from the original.
constexpr unsigned kIdleFrames = 600;
constexpr GLenum kMaxAnisotropy = 0x84FE;
constexpr GLuint kFirstInstanceAttribute = 5, kInstanceAttributes = 4;

} // namespace

Resources::Resources(float anisotropy, bool blendLevels)
    : anisotropy_(anisotropy), blendLevels_(blendLevels), blank_(Texture::Make(Image(1, 1))) {}

template <class Copy, class Pointer>
Copy& Resources::CopyOf(Copies<Copy>& copies, const Pointer& original) {
    const auto [found, isNew] = copies.try_emplace(original.get());
    Entry<Copy>& entry = found->second;
    // A new entry's weak pointer counts as expired too, so `isNew` spares the fresh copy a
    // needless reset. The reset puts `indexType` back to 0 and `version` to ~0u, which makes
    // BindMesh or NameOf upload again.
    if (!isNew && entry.original.expired()) entry.copy = {};
    if (entry.original.expired()) entry.original = original;
    return entry.copy;
}

GLenum Resources::BindMesh(const MeshPtr& mesh) {
    MeshCopy& copy = CopyOf(meshes_, mesh);
    copy.lastFrame = frame_;
    glBindVertexArray(copy.array);
    // Zero means that the buffers are still empty. Once filled, the vertex array remembers its
    // attributes and index buffer, so binding it is enough.
    if (copy.indexType) return copy.indexType;

    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    Upload(GL_ARRAY_BUFFER, mesh->vertices, GL_STATIC_DRAW);
    Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Attribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Attribute(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, finish));
    for (GLuint i = 0; i < kInstanceAttributes; ++i) glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    // Short indices serve up to 65534 vertices, whose highest index is 65533. From 65535 vertices
    // on they stay 32 bits wide.
    if (mesh->vertices.size() >= 0xFFFF) {
        Upload(GL_ELEMENT_ARRAY_BUFFER, mesh->indices, GL_STATIC_DRAW);
        return copy.indexType = GL_UNSIGNED_INT;
    }
    Upload(GL_ELEMENT_ARRAY_BUFFER, std::vector<GLushort>(mesh->indices.begin(), mesh->indices.end()), GL_STATIC_DRAW);
    return copy.indexType = GL_UNSIGNED_SHORT;
}

GLuint Resources::NameOf(const TexturePtr& texture) {
    if (texture->IsTarget()) {
        const Target& target = TargetOf(texture);
        return target.Width() > 0 ? target.Texture() : NameOf(blank_);
    }
    TextureCopy& copy = CopyOf(textures_, texture);
    // Stores the new version while comparing the old one, so each change is uploaded once. The
    // pixels may be dropped only after the upload has read them.
    if (std::exchange(copy.version, texture->Version()) != texture->Version()) {
        glBindTexture(GL_TEXTURE_2D, copy.name);
        UploadPixels(*texture);
        texture->DropPixels();
    }
    return copy.name;
}

void Resources::BindTexture(Unit unit, const TexturePtr& texture) {
    // The unit is made active first because NameOf may bind textures to it while uploading.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, NameOf(texture));
}

Target& Resources::TargetOf(const TexturePtr& texture) { return CopyOf(targets_, texture); }

void Resources::UploadPixels(const Texture& texture) const {
    const Image& image = texture.Pixels();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());

    constexpr GLint kWraps[] = {GL_REPEAT, GL_CLAMP_TO_EDGE, GL_MIRRORED_REPEAT};
    // Both tables are indexed by the enums' numeric values, so their order must match.
    const GLint filters[] = {blendLevels_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_NEAREST};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, kWraps[static_cast<int>(texture.wrap)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, kWraps[static_cast<int>(texture.wrap)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filters[static_cast<int>(texture.filter)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    texture.filter == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR);
    if (texture.filter != Texture::Filter::Mipmaps || image.Empty()) return;
    glGenerateMipmap(GL_TEXTURE_2D);
    if (anisotropy_ > 1) glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, anisotropy_);
}

void Resources::BeginFrame() {
    ++frame_;
    const auto orphaned = [](const auto& pair) { return pair.second.original.expired(); };
    std::erase_if(
        meshes_, [&](const auto& pair) { return orphaned(pair) || frame_ - pair.second.copy.lastFrame > kIdleFrames; });
    std::erase_if(textures_, orphaned);
    std::erase_if(targets_, orphaned);
}

} // namespace ruvo::gl
