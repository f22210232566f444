/*
 * Bakes everything drawn at and below an object into one mesh with a submesh for each distinct
 * material. Geometry is first gathered by material, then the groups' textures are packed, and the
 * uvs are moved into the atlas cells while the groups are joined. Group i, atlas cell i and
 * submesh i belong together, so the order of the groups must not change on the way.
 */
#include "game/world/authoring/CombineChildrenToOneBatch.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/render/Atlas.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace ruvo {
namespace {

constexpr int kAtlasSide = 1024;

/// All that is drawn with one material.
struct Group {
    MaterialPtr material;
    Mesh mesh;
};

/// Materials are told apart by their names; one without a name only by being itself.
Group& GroupOf(const MaterialPtr& material, std::vector<Group>& groups) {
    const auto known = std::ranges::find_if(groups, [&material](const Group& group) {
        return group.material == material || (!material->name.empty() && group.material->name == material->name);
    });
    // The reference holds only until the next group is added, because growing the vector may move
    // its elements.
    return known != groups.end() ? *known : groups.emplace_back(Group{material, {}});
}

std::vector<Group> CollectGroups(Object& root) {
    // Vertices go into the root's local space, since the root's own transform is applied to them
    // again when the result is drawn.
    const Mat4 toRoot = root.WorldMatrix().AffineInverse();
    std::vector<Group> groups;
    for (const MeshRenderer* renderer : root.AllInChildren<MeshRenderer>()) {
        const MeshPtr& mesh = renderer->GetMesh();
        // Submeshes and materials are paired by index, so a renderer whose counts differ is left
        // out as a whole.
        if (!mesh || mesh->SubMeshCount() != Count(renderer->materials)) continue;
        for (int sub = 0; sub < mesh->SubMeshCount(); ++sub) {
            if (!renderer->materials[sub]) continue;
            GroupOf(renderer->materials[sub], groups).mesh.Append(*mesh, sub, toRoot * renderer->Owner().WorldMatrix());
        }
    }
    return groups;
}

Atlas PackTextures(const std::vector<Group>& groups) {
    const Image plain(1, 1, kWhite);
    std::vector<const Image*> images;
    for (const Group& group : groups) {
        const TexturePtr texture = group.material->GetTexture();
        // A group without a texture still adds an image, a white pixel, which keeps cells and
        // groups in step.
        images.push_back(texture ? &texture->Pixels() : &plain);
    }
    return Atlas::Pack(images, kAtlasSide);
}

} // namespace

void CombineChildrenToOneBatch::OnStart() {
    std::vector<Group> groups = CollectGroups(Owner());
    Atlas atlas = PackTextures(groups);
    Mesh combined;
    for (int i = 0; i < Count(groups); ++i) {
        for (Vertex& vertex : groups[i].mesh.vertices) vertex.uv = atlas.cells[i].Map(vertex.uv);
        // Recorded before the append, while the index count is still this group's start: groups of
        // 300 and 120 indices give {0, 300} and {300, 120}.
        combined.subMeshes.push_back({Count(combined.indices), Count(groups[i].mesh.indices)});
        combined.Append(groups[i].mesh, 0);
    }
    for (Object* child : Owner().Children()) child->Destroy();
    // Has to read the positions and indices before the mesh is moved into the renderer below.
    if (CreateMeshCollider) Owner().Add<MeshCollider>(combined.Positions(), combined.indices);

    const MaterialPtr material =
        Material::Make(ShaderToUse.starts_with("Unlit") ? Shading::Unlit : Shading::Lit, materialColor);
    material->SetTexture("_MainTex", Texture::Make(std::move(atlas.image)));
    auto* renderer = Owner().Get<MeshRenderer>();
    if (!renderer) renderer = &Owner().Add<MeshRenderer>();
    // One slot for each submesh, all with the same material.
    renderer->materials.assign(groups.size(), material);
    renderer->SetMesh(std::move(combined));
}

} // namespace ruvo
