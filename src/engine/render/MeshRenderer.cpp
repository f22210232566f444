/*
 * Derives what the drawing code reads from a mesh holder: the mesh with its blend shapes applied,
 * its bounds in the world and its materials. A renderer works out the shaped mesh and the bounds
 * when they are asked for and keeps them; SetMesh drops both, so edits and weight changes go
 * through it. MeshInstances works up front instead: each added copy widens the bounds of its block
 * and of the whole.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Lists.h"

namespace ruvo {

MeshRenderer::MeshRenderer(MeshSource mesh, MaterialPtr material)
    : MeshRenderer(std::move(mesh), std::vector{std::move(material)}) {}

MeshRenderer::MeshRenderer(MeshSource mesh, std::vector<MaterialPtr> materialList) : mesh_(std::move(mesh)) {
    materials = std::move(materialList);
}

void MeshRenderer::SetMesh(MeshSource mesh) {
    mesh_ = std::move(mesh);
    shaped_ = {};
    boundsPose_.reset();
}

Mesh& MeshRenderer::EditMesh() {
    // The graphics device knows a mesh by its address, so an edited one must be a new one.
    const auto copy = GetMesh() ? std::make_shared<Mesh>(*GetMesh()) : std::make_shared<Mesh>();
    SetMesh(MeshPtr(copy));
    return *copy;
}

MaterialPtr MeshRenderer::SharedMaterial(int slot) const { return At(materials, slot); }

void MeshRenderer::SetMaterial(MaterialPtr material, int slot) {
    if (slot < 0) return;
    if (slot >= Count(materials)) materials.resize(slot + 1);
    materials[slot] = std::move(material);
}

Material& MeshRenderer::OwnMaterial(int slot) {
    if (slot >= Count(ownMaterials_)) ownMaterials_.resize(slot + 1);
    const MaterialPtr current = SharedMaterial(slot);
    // A material set since the last call differs from the remembered copy, so it is copied in its
    // turn. The memory is weak and does not keep a replaced copy alive.
    if (!current || current != ownMaterials_[slot].lock()) {
        SetMaterial(current ? current->Copy() : Material::Lit(), slot);
        ownMaterials_[slot] = materials[slot];
    }
    return *materials[slot];
}

void MeshRenderer::SetBlendShapeWeight(int shape, float weight) {
    if (shape < 0 || BlendShapeWeight(shape) == weight) return;
    if (shape >= Count(weights_)) weights_.resize(shape + 1);
    weights_[shape] = weight;
    // Setting the same mesh again discards the old shape and bounds, while the weights stay.
    SetMesh(mesh_);
}

float MeshRenderer::BlendShapeWeight(int shape) const { return At(weights_, shape); }

const MeshSource& MeshRenderer::Shaped() const {
    if (weights_.empty() || !mesh_ || GetMesh()->blendShapes.empty()) return mesh_;
    if (!shaped_) shaped_ = GetMesh()->Blended(weights_);
    return shaped_;
}

const Bounds& MeshRenderer::WorldBounds() const {
    // An empty `boundsPose_` equals no version, so the reset in SetMesh leads here even if the
    // object stands still.
    if (boundsPose_ != Owner().PoseVersion()) {
        worldBounds_ = Shaped().LocalBounds().Transformed(Owner().WorldMatrix());
        boundsPose_ = Owner().PoseVersion();
    }
    return worldBounds_;
}

MeshInstances::MeshInstances(MeshSource mesh, MaterialPtr material) : mesh_(std::move(mesh)) {
    materials = {std::move(material)};
}

void MeshInstances::Add(const Mat4& matrix, Color tint) {
    instances_.push_back({matrix, tint, mesh_.LocalBounds().Transformed(matrix)});
    bounds_.Include(instances_.back().bounds);
    // Copy 33 finds the first block full and opens one whose `first` is 32.
    if (blocks_.empty() || blocks_.back().count == kBlockSize) blocks_.push_back({Count(instances_) - 1, 0, {}});
    ++blocks_.back().count;
    blocks_.back().bounds.Include(instances_.back().bounds);
}

} // namespace ruvo
