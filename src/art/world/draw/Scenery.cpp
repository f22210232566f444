/*
 * Gathers what a region looks like and turns it into renderers once `Show` is called. `Draw` files
 * each drawing under its tier and the grid cell of its centre, `Build` notes a footprint and then
 * goes through `Draw`, and `Put` keeps repeated props as mere matrices and tints. `Show` wraps
 * each chunk's drawings in lazy meshes, so they run after the call that filed them. Built props
 * are seeded from their position, which is why their fine mesh, their coarse mesh and
 * `OverhangsOf` all get the same dice.
 */
#include "art/world/draw/Scenery.h"

#include <algorithm>

namespace ruvo::art {
namespace {

constexpr float kFineStructures = 120; // metres
constexpr float kFineCopies = 130, kNearCopies = 420;
constexpr float kFineLand = 400;
constexpr float kFarShadowRange = 400;
constexpr float kLeastCaster = 2; // metres high
constexpr float kDetailRange = 170;
constexpr float kLowStructureRange = 640;
constexpr float kRangePerMetreHigh = 17;

/// Metres. Those of structures and details are the city's blocks.
float ChunkSize(Tier tier) {
    // In the order of `Tier`, so a new tier needs its size at the same position.
    constexpr float kSizes[] = {3200, 480, 960, 160, 160};
    return kSizes[static_cast<int>(tier)];
}

std::uint64_t SeedOf(Vec3 position) {
    // Rounded to whole metres, and height does not count: x = 10, z = 5 gives 79195. Props whose
    // places round to the same spot share their dice.
    return static_cast<std::uint64_t>(RoundToInt(position.x) * 7919 + RoundToInt(position.z));
}

MeshSource ChunkMesh(std::shared_ptr<const std::vector<Scenery::Drawing>> drawings, const Bounds& bounds, bool fine) {
    // The list is shared by the fine and the coarse mesh, and stays alive for as long as either
    // may still have to be made.
    const auto drawAll = [drawings = std::move(drawings)](Painter& p) {
        p.plainAsWall = !p.fine;
        for (const Scenery::Drawing& drawing : *drawings) drawing(p);
    };
    return LooseMesh(drawAll, bounds, fine);
}

void ShowCopies(Object& parent, const Prop& prop, const auto& copies) {
    // Held by reference and run later, so the prop must outlive the mesh. `Build` relies on the
    // same.
    const auto draw = [&prop](Painter& p) { prop.model(p, prop.size); };
    const Bounds bounds = Bounds::Around(kUp * (prop.size.y / 2), prop.size * 1.1f);
    auto& instances = parent.AddChild(std::string(prop.name)).Add<MeshInstances>(LooseMesh(draw, bounds), nullptr);
    instances.materials = WorldMaterials();
    instances.lods = {{LooseMesh(draw, bounds, false), kFineCopies}};
    // A prop that vanishes before 420 m would never get to this third mesh, so it is not given
    // one.
    if (prop.range > kNearCopies && prop.outline)
        instances.lods.push_back({LooseMesh(draw, bounds, false, true), kNearCopies});
    instances.drawDistance = prop.range;
    instances.backdrop = true;
    // Only what is seen from afar is worth a call in the far shadows.
    instances.isStatic = prop.range > kFarShadowRange;
    // The prop's usual height decides, not the scale of a copy: one of 1.5 m casts no shadow even
    // when put at twice its size.
    instances.castShadows = prop.size.y > kLeastCaster;
    for (const auto& copy : copies) instances.Add(copy.matrix, copy.tint);
}

/// A built prop, with the same dice each time it is drawn.
void PaintBuilt(Painter& p, const Prop& prop, const Place& place, Vec3 size, float partyWall) {
    const auto at = p.At(place);
    // Seeded afresh for each prop, since all the drawings of a chunk share one painter: otherwise
    // a prop would change with its neighbours. `trim` gets a stream of its own, so numbers drawn
    // from it do not shift those of `random`.
    p.random = RandomStream(SeedOf(place.position));
    p.trim = RandomStream(p.random.Next());
    p.partyWall = partyWall;
    prop.model(p, size);
}

} // namespace

Bounds BoundsOf(const Place& place, Vec3 size) {
    // A size of 20 x 30 x 10 reaches 14.6 m sideways and 9.3 m forward and back, from 3 m below
    // the ground to 42.8 m above it.
    const Vec3 reach = Flat(size) * 0.53f + Vec3{4, 0, 4};
    const Bounds local{-reach - kUp * 3, reach + kUp * (size.y * 1.36f + 2)};
    return local.Transformed(Mat4::Compose(place.position, place.Rotation()));
}

MeshSource LooseMesh(Scenery::Drawing drawing, const Bounds& bounds, bool fine, bool distant) {
    const auto make = [drawing = std::move(drawing), fine, distant] {
        Painter p;
        p.fine = fine;
        // `fine` wins: asking for both gives the fine mesh.
        p.distant = distant && !fine;
        drawing(p);
        return p.Finished();
    };
    return MeshSource::Lazy(make, bounds);
}

void Scenery::Draw(Tier tier, const Bounds& bounds, Drawing drawing) {
    // The centre alone picks the chunk, so a drawing that crosses a cell's edge is still held
    // once, and the chunk's bounds grow to take it in. Flooring matters west and south of zero: x
    // = -10 belongs to cell -1, where a plain cast would merge it with cell 0.
    const Vec3 cell = bounds.Center() / ChunkSize(tier);
    Chunk& chunk = chunks_[{tier, static_cast<int>(std::floor(cell.x)), static_cast<int>(std::floor(cell.z))}];
    chunk.bounds.Include(bounds);
    chunk.drawings.push_back(std::move(drawing));
}

void Scenery::Build(const Prop& prop, const Place& place, Vec3 size, float partyWall) {
    // The footprint keeps the plain size while the drawing's bounds also make room for the boom,
    // twice because the box reaches equally far forward and back. `IsClear` thus takes no notice
    // of booms.
    footprints_.push_back({place, size});
    Draw(Tier::Structure, BoundsOf(place, size + kForward * (2 * prop.boom)),
         [&prop, place, size, partyWall](Painter& p) { PaintBuilt(p, prop, place, size, partyWall); });
}

std::vector<Volume> Scenery::OverhangsOf(const Prop& prop, const Place& place, Vec3 size, float partyWall) {
    std::vector<Volume> overhangs;
    Painter p;
    // Runs the model at once, only to fill this list; the mesh is dropped. Place, size and party
    // wall must be those given to `Build` for the boxes to match.
    p.overhangs = &overhangs;
    PaintBuilt(p, prop, place, size, partyWall);
    return overhangs;
}

void Scenery::Put(const Prop& prop, const Place& place, float scale, Color tint) {
    // Only built props leave a footprint, so `IsClear` does not see repeated ones. `Build` takes
    // no tint, so that counts for copies alone.
    if (prop.kind != Prop::Kind::Repeated) return Build(prop, place, prop.size * scale);
    copies_[&prop].push_back(
        {Mat4::Compose(place.position, place.Rotation(), kOne * scale), tint.a > 0 ? tint : prop.tint});
}

bool Scenery::IsClear(Vec3 point, float radius) const {
    return std::none_of(footprints_.begin(), footprints_.end(), [&](const Volume& footprint) {
        const Vec3 way = Flat(point - footprint.centre.position), reach = footprint.size / 2 + kOne * radius;
        // A cheap test by the circle through the corners, before turning into the footprint's own
        // axes. For 20 x 10 and a radius of 2 the box reaches 12 x 7, the circle 13.9.
        if (LengthSquared(way) > LengthSquared(Flat(reach))) return false;
        return std::abs(Dot(way, footprint.centre.Right())) < reach.x &&
               std::abs(Dot(way, footprint.centre.Forward())) < reach.z;
    });
}

void Scenery::Show(Object& parent) const {
    const std::vector<MaterialPtr> materials = WorldMaterials();
    for (const auto& [key, chunk] : chunks_) {
        const Tier tier = std::get<Tier>(key);
        const auto drawings = std::make_shared<const std::vector<Drawing>>(chunk.drawings);
        auto& renderer = parent.AddChild("Chunk").Add<MeshRenderer>(ChunkMesh(drawings, chunk.bounds, true), materials);
        renderer.isStatic = true;
        renderer.backdrop = tier != Tier::Detail;
        renderer.castShadows = tier == Tier::Structure;
        renderer.receiveShadows = tier != Tier::Horizon;
        if (tier == Tier::Detail) renderer.drawDistance = kDetailRange;
        if (tier == Tier::Land) renderer.lods = {{ChunkMesh(drawings, chunk.bounds, false), kFineLand}};
        if (tier != Tier::Structure) continue;
        renderer.lods = {{ChunkMesh(drawings, chunk.bounds, false), kFineStructures}};
        // Shadows come from the coarse mesh even close by. It is read from `lods`, so the line
        // above must run first.
        renderer.shadowMesh = renderer.lods[0].mesh;
        // Tall chunks are seen from further off: bounds 100 m high give 1700 m, and those below
        // about 38 m get the least range of 640 m.
        renderer.drawDistance = Max(kLowStructureRange, chunk.bounds.Size().y * kRangePerMetreHigh);
    }
    for (const auto& [prop, copies] : copies_) ShowCopies(parent, *prop, copies);
}

} // namespace ruvo::art
