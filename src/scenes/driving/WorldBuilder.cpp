/*
 * Builds the ground that cars drive on: the city, the tracks, their collision, the volumes that
 * catch fallen cars, the tunnels and the sky. `AddCity` and `AddTrack` both create the solids and
 * the pit of their region at once, but give `RegionSwitch` a callback for the scenery, so that it
 * can be fetched later. `BuildWorld` makes the switch and the night lamps first, because the
 * regions register with the one and the sky controls the other.
 */
#include "scenes/driving/WorldBuilder.h"

#include "art/world/land/Land.h"
#include "art/world/layout/WorldMap.h"
#include "art/world/track/TrackRegion.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Physics.h"
#include "game/vehicle/OOM.h"
#include "game/world/TunnleHandler.h"
#include "scenes/cars/CarLook.h"
#include "scenes/driving/SkyBuilder.h"
#include "scenes/driving/world/CityLife.h"
#include "scenes/driving/world/RegionSwitch.h"

namespace ruvo::scenes {
namespace {

using art::Surface;
using art::WorldMaterial;

constexpr float kWallFriction = 0.1f; // a car slides along a wall instead of climbing or sticking to it
constexpr float kPitDepth = 400;      // metres, of the volume that catches fallen cars
constexpr float kPitTop = art::kSeaLevel - 2.5f;
constexpr float kFallbackDrop = 0.5f;

void AddMesh(Object& parent, std::string name, int layer, art::Triangles triangles, PhysicsMaterial material = {}) {
    // A region without, say, sand gets no object at all, rather than a collider with no triangles.
    if (triangles.indices.empty()) return;
    Object& object = parent.AddChild(std::move(name));
    object.SetLayer(layer);
    object.Add<MeshCollider>(std::move(triangles.vertices), std::move(triangles.indices)).material =
        std::move(material);
}

// Takes the solids by value and moves each mesh out of them, so a caller that keeps its own must
// move or copy them in.
void AddSolids(Object& region, art::Solids solids, NavArea area) {
    AddMesh(region, "Asphalt", Layers::kGround, std::move(solids.asphalt));
    // The name of the material is how grass and sand can be told from asphalt, which has the
    // default one.
    AddMesh(region, "Grass", Layers::kGround, std::move(solids.grass), {.name = Grounds::kGrass});
    AddMesh(region, "Sand", Layers::kGround, std::move(solids.sand), {.name = Grounds::kSand});
    AddMesh(region, "Walls", Layers::kNavWalls, std::move(solids.walls), {.friction = kWallFriction});
    region.Add<NavSurface>(std::move(solids.navigation.vertices), std::move(solids.navigation.indices), area);
    Object& obstacles = region.AddChild("Obstacles");
    obstacles.SetLayer(Layers::kNavWalls);
    for (const art::Volume& box : solids.boxes) {
        AddAt(obstacles, "Obstacle", box.centre).Add<BoxCollider>(box.size).material.friction = kWallFriction;
    }
    Object& overhangs = region.AddChild("Overhangs");
    overhangs.SetLayer(Layers::kOverhangs);
    // Runs once for each region. Setting the same pairs to ignored again changes nothing.
    LeaveOverhangsUntouched();
    for (const art::Volume& box : solids.overhangs) AddAt(overhangs, "Overhang", box.centre).Add<BoxCollider>(box.size);
}

/// Beside the city's `OOM`, and ahead of it: a car that goes under comes back on the nearest road, at rest and facing
/// along it, rather than across town at full speed.
class Lifeguard final : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        if (other.Tag() != Tags::kCurrentCar && other.Tag() != Tags::kOpponent) return;
        Object& car = other.BodyObject();
        const art::Place road = art::World().city.NearestRoad(car.Position());
        // Moves the fallback point that the `OOM` on this object uses, so this must happen before
        // that component handles the same trigger.
        Owner().Get<OOM>()->pos->SetPosition(road.position + kUp * kFallbackDrop);
        car.SetRotation(road.Rotation());
        if (auto* body = car.Get<Rigidbody>()) body->Stop();
    }
};

/// Brings back the cars that fall into a region's water, or off its edge; without a `fallback`, to the city's roads.
void AddPit(Object& region, Vec3 middle, float size, std::optional<art::Place> fallback = {}) {
    // The box is centred half its depth, 200 metres, below `kPitTop`, which puts its upper face
    // exactly at that height.
    Object& pit = AddAt(region, "Out of map", {middle + kUp * (kPitTop - kPitDepth / 2)});
    pit.Add<BoxCollider>(Vec3{size, kPitDepth, size}).AsTrigger();
    // Added before the `OOM`, so that the fallback has already moved when the `OOM` reads it. For
    // the city the point below starts as a mere default place, which the `Lifeguard` replaces on
    // each fall.
    if (!fallback) pit.Add<Lifeguard>();
    pit.Add<OOM>().pos = AddAt(region, "Fallback", fallback.value_or(art::Place{}).Moved(kUp * kFallbackDrop));
}

void AddTunnels(Object& world) {
    for (const art::Volume& volume : art::World().tunnels) {
        Object& tunnel = AddAt(world, "Tunnel", volume.centre);
        tunnel.Add<BoxCollider>(volume.size).AsTrigger();
        tunnel.Add<Tunnle>();
    }
}

void AddCity(Object& world, RegionSwitch& regions) {
    Object& root = world.AddChild("City");
    art::CityRegion city(art::Map().city, art::World().city);
    AddSolids(root, std::move(city.solids), NavArea::Open);
    // Twice the region size, while a track's pit has the size of one region.
    AddPit(root, {}, 2 * art::kRegionSize);
    BuildTraffic(root, city);
    BuildCityProps(root, city);
    // `city` is taken apart in steps: its solids have been moved out above, traffic and props have
    // read it, and the scenery goes last. The callback gives that scenery away, hence `mutable`,
    // and can deliver it once.
    regions.Add({}, art::kRegionSize, [scenery = std::move(city.scenery)]() mutable { return std::move(scenery); });
}

void AddTrack(Object& world, RegionSwitch& regions, const art::Track& track, const art::TrackLayout& layout) {
    art::CheckProps(track.spec);
    Object& root = world.AddChild(layout.name);
    AddSolids(root, art::TrackSolids(track), NavArea::Walkable);
    // Cars that fall off a track return to the first place of its grid, so the grid must not be
    // empty.
    AddPit(root, track.origin, art::kRegionSize, layout.grid.front());
    // Keeps a reference to `track`, which must outlive the switch, and builds the scenery anew at
    // each call.
    regions.Add(track.origin, art::kRegionSize / 2, [&track] { return art::TrackScenery(track); });
}

} // namespace

void LeaveOverhangsUntouched() {
    // Covers the overhangs' own layer too, so their boxes take part in no contact and serve
    // queries alone.
    for (int layer = 0; layer < kLayerCount; ++layer) Physics::IgnoreLayerCollision(Layers::kOverhangs, layer, true);
}

void BuildWorld() {
    Object& world = Object::Make("World");
    auto& regions = world.Add<RegionSwitch>();
    regions.nightLamps = world.AddChild("Night lamps", false);
    AddCity(world, regions);
    for (int map = 0; map < art::kTrackCount; ++map)
        AddTrack(world, regions, art::Map().tracks[map], art::World().tracks[map]);
    AddTunnels(world);
    // The order counts here, since the paving has to be the last of the roads.
    BuildSky({.roads = {WorldMaterial(Surface::Road), WorldMaterial(Surface::Marks), WorldMaterial(Surface::Paving)},
              .windows = {WorldMaterial(Surface::Facade), WorldMaterial(Surface::Signs), WorldMaterial(Surface::Plain)},
              .nightLamps = regions.nightLamps,
              .carPaint = CarMaterials::Player().body});
}

} // namespace ruvo::scenes
