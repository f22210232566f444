/*
 * Turns what a view can see into sorted batches of instances. Gather culls renderers and instanced
 * copies, Add picks a mesh level and makes an item for each usable sub-mesh, and FormBatches
 * merges items with equal keys and puts the batches in drawing order. Items hold addresses of
 * meshes, materials, matrices, tints and bounds, so these must stay in place until FormBatches has
 * run at the end of Gather.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Lists.h"

namespace ruvo {
namespace {

/// The far shadow map is too coarse for detail: everything in it is taken as at least this many metres away.
constexpr float kFarShadowDetail = 160;

bool IsBlended(const Material& material) { return material.blend == Blend::Alpha || material.blend == Blend::Additive; }

/// `drawer` is a `MeshLook` or a `Drawables::Entry`, with `layer` its object's.
template <class Drawer>
bool TakesPart(const View& view, const Drawer& drawer, int layer) {
    switch (view.purpose) {
    case View::Purpose::Picture: return view.Shows(layer);
    case View::Purpose::Mirror: return drawer.mirrored && view.Shows(layer);
    case View::Purpose::NearShadow: return drawer.castShadows && view.Shows(layer);
    case View::Purpose::FarShadow: return drawer.castShadows && drawer.isStatic && view.Shows(layer);
    }
    return false;
}

float Reach(const View& view, const MeshLook& look) {
    // Backdrops and orthographic views ignore the far clip but still obey drawDistance. With a
    // drawDistance of 200 and a detailFalloff of 2 the reach is 100 metres.
    const float limit = look.backdrop || view.orthographic ? 1e30f : view.farClip;
    return look.drawDistance > 0 ? Min(look.drawDistance / view.detailFalloff, limit) : limit;
}

const MeshSource& LevelAt(const MeshLook& look, const MeshSource& full, float distance) {
    const MeshSource* level = &full;
    // The last level whose start is reached wins, so `lods` must rise by `from`: with starts at 20
    // and 60, distance 45 takes the first and 70 the second.
    for (const Lod& lod : look.lods) {
        if (distance >= lod.from) level = &lod.mesh;
    }
    return *level;
}

/// Wide and low. Its nearest point is under the camera, yet it hides nothing, so it is drawn after what stands on it.
bool IsGround(const DrawList::Batch& batch) {
    const Vec3 size = batch.bounds.Size();
    // A lone 100 by 100 piece counts as ground at 3 metres high (90 < 100) but not at 4. Shape is
    // judged for single instances only, as the box of a merged batch spans the gaps between its
    // copies.
    return batch.material->underlay || batch.material->shading == Shading::Road ||
           batch.material->shading == Shading::Water || (batch.instanceCount == 1 && size.y * 30 < Min(size.x, size.z));
}

auto SolidOrder(const DrawList::Batch& batch) {
    const bool ground = IsGround(batch);
    // Of the layers of ground, the upper ones go first.
    const int layer = !ground ? 0 : batch.material->shading == Shading::Road ? 1 : 2;
    // Smaller tuples are drawn first: things that stand on the ground, then roads, then other
    // ground from the highest top down. Ties go to the higher decal layer, then to the nearer
    // batch.
    return std::tuple(layer, layer == 2 ? -batch.bounds.max.y : 0, -batch.material->decalLayer, batch.distance);
}

DrawList::Instance InstanceOf(const Mat4& matrix, Color tint) {
    // Row 0 takes m[0], m[4], m[8] and m[12], so each row ends with its part of the translation.
    // The fourth row isn't stored.
    const auto row = [&m = matrix.m](int i) { return Vec4{m[i], m[4 + i], m[8 + i], m[12 + i]}; };
    return {{row(0), row(1), row(2)}, tint};
}

} // namespace

void DrawList::Gather(const View& view, const Drawables& drawables) {
    items_.clear();
    // The entries are culled first, so that the renderers in view can be asked for ahead of reading them.
    seen_.clear();
    for (const Drawables::Entry& entry : drawables.Entries()) {
        if (TakesPart(view, entry, entry.layer) && view.Sees(entry.bounds)) seen_.push_back(&entry);
    }
    for (std::size_t i = 0; i < seen_.size(); ++i) {
        MeshRenderer::ReadAhead(seen_, i,
                                [](const Drawables::Entry* ahead) -> const MeshRenderer& { return *ahead->renderer; });
        const MeshRenderer& renderer = *seen_[i]->renderer;
        Add(view, renderer, renderer.Shaped(), renderer.Owner().WorldMatrix(), renderer.tint, seen_[i]->bounds);
    }
    for (const MeshInstances* copies : MeshInstances::All()) {
        const Bounds& all = copies->WorldBounds();
        if (!TakesPart(view, *copies, copies->Owner().Layer()) || !view.Sees(all)) continue;
        // One reach serves all copies, as they share a look. Whole set, block and copy are tested
        // in turn, so that a far block costs one test instead of one for each copy.
        const float reach = Reach(view, *copies);
        if (all.DistanceTo(view.eye) > reach) continue;
        for (const MeshInstances::Block& block : copies->Blocks()) {
            if (block.bounds.DistanceTo(view.eye) > reach || !view.Sees(block.bounds)) continue;
            for (int i = block.first; i < block.first + block.count; ++i) {
                const MeshInstances::Instance& copy = copies->Instances()[i];
                if (view.Sees(copy.bounds)) Add(view, *copies, copies->Source(), copy.matrix, copy.tint, copy.bounds);
            }
        }
    }
    FormBatches(view);
}

void DrawList::Add(const View& view, const MeshLook& look, const MeshSource& full, const Mat4& matrix,
                   const Color& tint, const Bounds& bounds) {
    float distance = bounds.DistanceTo(view.eye);
    // This picks the coarser levels even close to the eye, and also drops looks whose reach is 160
    // metres or less.
    if (view.purpose == View::Purpose::FarShadow) distance = Max(distance, kFarShadowDetail);
    // The far end is exclusive and the near end inclusive, so a look that ends at 100 and one that
    // starts at 100 meet without both being drawn.
    if (distance >= Reach(view, look) || distance * view.detailFalloff < look.drawFrom) return;

    const bool standIn = view.CastsShadows() && look.shadowMesh;
    const MeshPtr& mesh = standIn ? look.shadowMesh.Get() : LevelAt(look, full, distance * view.detailFalloff).Get();
    if (!mesh) return;
    // A negative determinant means a mirrored matrix, such as a scale of (-1, 1, 1). It reverses
    // the winding of the triangles, so such items can't share a batch with the others.
    const bool insideOut = Dot(Cross(matrix.Column(0), matrix.Column(1)), matrix.Column(2)) < 0;
    for (int sub = 0; sub < Min(mesh->SubMeshCount(), Count(look.materials)); ++sub) {
        const MaterialPtr& material = look.materials[sub];
        if (!material || mesh->Sub(sub).count == 0) continue;
        // Items merge only if their group is equal; by default that is the material.
        const void* group = material.get();
        if (view.CastsShadows()) {
            if (IsBlended(*material) && material->shading != Shading::Glass) continue;
            // Solid one-sided materials all cast the same shadow, so a null group lets them share
            // a batch. Cutout and double-sided ones keep their own.
            if (material->blend != Blend::Cutout && !material->doubleSided) group = nullptr;
        } else if (view.purpose == View::Purpose::Mirror && material->HasKeyword("_MIRROR")) {
            continue;
        } else if (material->blend == Blend::Alpha && material->decalLayer == 0) {
            // The matrix address differs for each object, which keeps it in a batch of its own.
            // Additive materials need no such sorting, as sums don't depend on order.
            group = &matrix; // each is sorted by itself
        }
        // Shadow views set receiveShadows for every item, so that the flag doesn't split batches
        // there.
        items_.push_back({&mesh, sub, &material, group, look.receiveShadows || view.CastsShadows(), insideOut, distance,
                          &matrix, &tint, &bounds});
    }
}

void DrawList::FormBatches(const View& view) {
    const auto key = [](const Item& item) {
        return std::tuple(item.mesh->get(), item.subMesh, item.group, item.receiveShadows, item.insideOut);
    };
    // Sorting by key brings equal items together. Distance comes last, so the first item of each
    // run is its nearest and lends the batch its distance.
    std::sort(items_.begin(), items_.end(), [&key](const Item& a, const Item& b) {
        return std::tuple(key(a), a.distance) < std::tuple(key(b), b.distance);
    });

    solid.clear();
    blended.clear();
    instances.clear();
    const Item* leader = nullptr;
    Batch* batch = nullptr;
    for (const Item& item : items_) {
        if (!leader || key(item) != key(*leader)) {
            leader = &item;
            auto& list = IsBlended(**item.material) && !view.CastsShadows() ? blended : solid;
            // The first instance is the present count, which works because a batch's instances are
            // appended in one unbroken run. Growing the list may move older batches, so `batch` is
            // only ever used for the newest.
            batch = &list.emplace_back(Batch{*item.mesh,
                                             item.subMesh,
                                             *item.material,
                                             item.receiveShadows,
                                             item.insideOut,
                                             Count(instances),
                                             0,
                                             {},
                                             item.distance});
        }
        ++batch->instanceCount;
        batch->bounds.Include(*item.bounds);
        instances.push_back(InstanceOf(*item.matrix, *item.tint));
    }
    std::sort(solid.begin(), solid.end(), [](const Batch& a, const Batch& b) { return SolidOrder(a) < SolidOrder(b); });
    std::sort(blended.begin(), blended.end(), [](const Batch& a, const Batch& b) {
        const auto order = [](const Batch& it) {
            // False sorts before true, so decals go first, from the lowest layer up. The rest
            // follow from far to near: distance 30 is drawn before 5, as -30 is less than -5.
            return std::tuple(it.material->decalLayer == 0, it.material->decalLayer, -it.distance, it.subMesh);
        };
        return order(a) < order(b);
    });
}

} // namespace ruvo
