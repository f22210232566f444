/*
 * Bakes the meshes of many objects into one mesh whose textures share a square grid atlas. The
 * mother lays out cells and arms the helper in each; an armed helper collects the objects whose
 * colliders its sphere touches and passes them to the optimizer on its own object. The optimizer
 * numbers the distinct textures, sets the grid size, pastes the atlas and remaps each vertex by
 * its texture's number. The grid size is shared state that has to be set before the atlas is
 * pasted or a uv is mapped.
 */
#include "game/world/authoring/DrawCallOptimizer.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace ruvo {
namespace {

using TextureInfo = DrawCallOptimizer::TextureInfo;

struct LastAtlas {
    int gridSize = 0;
};

struct Source {
    const MeshRenderer* renderer;
    int textureId; ///< -1 for none
};

/// Textures are told apart by their names; one without a name only by being itself.
int IdOf(const TexturePtr& texture, std::vector<TexturePtr>& textures) {
    if (!texture) return -1;
    const auto known = std::ranges::find_if(textures, [&texture](const TexturePtr& other) {
        return other == texture || (!texture->name.empty() && other->name == texture->name);
    });
    if (known != textures.end()) return static_cast<int>(known - textures.begin());
    textures.push_back(texture);
    return Count(textures) - 1;
}

// Each cell is a square as large as the longest side of all the textures, and a smaller image
// fills only part of its cell. With textures of 256x256 and 128x64 the grid is 2, the cell 256 and
// the atlas 512 wide; the second is pasted at (256, 0) and gets the scales 0.25 and 0.125.
std::vector<TextureInfo> mergeTextures(const std::vector<TexturePtr>& textures, Material& material) {
    int cell = 0;
    for (const TexturePtr& texture : textures) cell = Max(cell, Max(texture->Width(), texture->Height()));
    Log::Info("{} , {}", cell, cell);
    std::vector<TextureInfo> infos(textures.size());
    // Without textures the material keeps the one it has.
    if (cell == 0) return infos;

    const int grid = TextureInfo::AtlasGridSize(), side = grid * cell;
    Image atlas(side, side);
    for (int k = 0; k < Count(textures); ++k) {
        const Image& image = textures[k]->Pixels();
        atlas.Paste(image, k % grid * cell, k / grid * cell);
        infos[k] = {static_cast<float>(image.width) / side, static_cast<float>(image.height) / side};
    }
    material.SetTexture("_MainTex", Texture::Make(std::move(atlas), Texture::Wrap::Mirror, Texture::Filter::Point));
    return infos;
}

// Shrinks the uv to the texture's share of the atlas, then shifts it to the cell. For id 1 in a
// grid of 2, with scales 0.25 and 0.125, the uv (1, 1) becomes (0.75, 0.125).
Vec2 AtlasUv(Vec2 uv, int id, const std::vector<TextureInfo>& infos) {
    // Has to come before the grid is used, which is 0 when no source has a texture.
    if (id < 0) return {};
    const int grid = TextureInfo::AtlasGridSize();
    const Vec2 cell{static_cast<float>(id % grid), static_cast<float>(id / grid)};
    return uv * Vec2{infos[id].scaleX, infos[id].scaleY} + cell / static_cast<float>(grid);
}

Mesh mergeMeshes(const std::vector<Source>& sources, const std::vector<TextureInfo>& infos) {
    Mesh merged;
    for (const auto& [renderer, id] : sources) {
        const int first = Count(merged.vertices), firstIndex = Count(merged.indices);
        // Only reports; the merge goes on.
        if (first > DrawCallOptimizer::MAX_VERTEX_COUNT) Log::Error("Vertex Limit Exceeded.");
        // A copy, so that the transform does not touch the mesh that the source still draws.
        Mesh mesh = *renderer->GetMesh();
        mesh.Transform(renderer->Owner().WorldMatrix());
        // Copy writes only to entries that exist, so both lists are grown first.
        merged.vertices.resize(first + mesh.vertices.size());
        merged.indices.resize(firstIndex + mesh.indices.size());
        DrawCallOptimizer::Copy(&mesh.vertices, &merged.vertices, first, Count(mesh.vertices),
                                [&, id = id](Vertex vertex) {
                                    vertex.uv = AtlasUv(vertex.uv, id, infos);
                                    return vertex;
                                });
        // Indices count from the mesh's own first vertex: behind 24 merged vertices, index 3
        // becomes 27.
        DrawCallOptimizer::Copy(&mesh.indices, &merged.indices, firstIndex, Count(mesh.indices),
                                [first](std::uint32_t index) { return index + first; });
    }
    // Replaces the normals that came with the sources by ones computed from the merged triangles.
    merged.RecalculateNormals();
    return merged;
}

// Without a recipe the object is a bare child that carries the recipe's name. The offset runs
// along the world's axes, as the parent's rotation is not applied to it.
Object& Place(const Template& recipe, Object& parent, Vec3 offset) {
    Object& object = recipe ? recipe.Make(&parent) : parent.AddChild(recipe.name);
    object.SetPose(parent.Position() + offset, parent.Rotation());
    return object;
}

} // namespace

int& TextureInfo::AtlasGridSize() { return Service<LastAtlas>().gridSize; }

Object& DrawCallOptimizer::Do(const ObjectList& t, const std::string& n, MaterialPtr mat, Object* p) {
    std::vector<Source> sources;
    std::vector<TexturePtr> textures;
    for (const Object* object : t) {
        const auto* renderer = object ? object->Get<MeshRenderer>() : nullptr;
        if (!renderer || !renderer->GetMesh()) continue;
        const MaterialPtr material = renderer->SharedMaterial();
        sources.push_back({renderer, IdOf(material ? material->GetTexture() : nullptr, textures)});
    }
    // The smallest square that holds all textures: 5 of them need a grid of 3, with 4 cells left
    // empty.
    TextureInfo::AtlasGridSize() = static_cast<int>(std::ceil(std::sqrt(textures.size())));

    // The atlas is written into the material, so there has to be one before the textures are
    // merged.
    if (!mat) mat = Material::Lit();
    Mesh mesh = mergeMeshes(sources, mergeTextures(textures, *mat));
    mesh.name = n;

    Object& result = EmptyCombinedPrefab ? EmptyCombinedPrefab.Make() : Object::Make(n);
    result.name = n;
    // The vertices are already in world space, so the object stands at the origin, unrotated.
    result.SetPose({}, {});
    auto* renderer = result.Get<MeshRenderer>();
    if (!renderer) renderer = &result.Add<MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetMaterial(std::move(mat));
    result.SetParent(p);
    result.SetActive(true);
    return result;
}

// Only stores the job and arms the helper; the search and the merge happen in OnFrame.
void DrawCallOptimizerHelper::Initialize(bool c, const std::string& n, MaterialPtr material, Object* p, float r) {
    needChildren = c;
    Name = n;
    mat = std::move(material);
    parent = p;
    radius = r;
    isStart = true;
}

void DrawCallOptimizerHelper::OnFrame() {
    if (!std::exchange(isStart, false)) return;
    ObjectList found;
    for (const Collider* collider : Physics::OverlapSphere(Owner().Position(), radius, layer)) {
        Object& object = collider->Owner();
        found.push_back(object);
        // Adds direct children only, whether or not they have colliders; deeper descendants are
        // not added this way.
        if (needChildren) found.insert(found.end(), object.Children().begin(), object.Children().end());
    }
    if (found.empty()) return Log::Info("Not Find");
    if (drawCall) drawCall->Do(found, Name, mat, parent);
}

void DrawCallOptimizerMother::SetToFalse() {
    for (DrawCallOptimizerHelper* helper : list) {
        if (helper) helper->SetToFalse();
    }
}

void DrawCallOptimizerMother::OnFrame() {
    if (std::exchange(isClear, false)) Clear();
    if (!isStart) return;
    if (std::exchange(turnToFalse, false)) return SetToFalse();
    // A new grid replaces the last one, so starting again does not pile up cells.
    Clear();
    for (int row = 0; row < parentCount; ++row) AddRow(row);
    for (DrawCallOptimizerHelper* helper : list) helper->Initialize(isChildern, Name, mat, parent, radius);
    isStart = false;
}

// Both lists are emptied before anything is destroyed, and the checks skip objects that are
// already gone.
void DrawCallOptimizerMother::Clear() {
    for (const auto& helper : std::exchange(list, {})) {
        if (helper) helper->Owner().DestroyNow();
    }
    for (const auto& row : std::exchange(parentList, {})) {
        if (row) row->DestroyNow();
    }
}

void DrawCallOptimizerMother::AddRow(int index) {
    // Cells are as wide as a helper's sphere, so neighbours meet without a gap: with a radius of
    // 5, row 3 is shifted 30 along x, its cell 2 is shifted 20 along z, and each box measures 10.
    const float pitch = 2 * radius;
    Object& row = Place(prefabParent, Owner(), parentPos + kRight * (static_cast<float>(index) * pitch));
    for (int j = 0; j < childCount; ++j) {
        Object& cell = Place(prefab, row, childPos + kForward * (static_cast<float>(j) * pitch));
        if (auto* box = cell.Get<BoxCollider>()) box->size = kOne * pitch;
        // A cell without a helper stays in the grid but is not started.
        if (auto* helper = cell.Get<DrawCallOptimizerHelper>()) list.push_back(helper);
        cell.SetActive(true);
    }
    row.SetActive(true);
    parentList.push_back(row);
}

} // namespace ruvo
