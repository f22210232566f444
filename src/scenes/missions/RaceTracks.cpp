/*
 * Turns a track layout into scene objects and records them in the marker's race data, from which
 * the race is run. BuildRaceTrack places the grid, arrows, gates and driver routes first, then the
 * brake zones and the obstacles on the straights. The Furnish functions each equip one kind of
 * obstacle, and AddObstacle calls the one it is given on a variant that starts inactive. The
 * arrows start inactive too.
 */
#include <algorithm>

#include "art/effects/Particles.h"
#include "art/missions/MissionProps.h"
#include "art/sound/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Animator.h"
#include "game/Layers.h"
#include "game/gameplay/GP_Modes.h"
#include "game/gameplay/RaceObstacle.h"
#include "game/gameplay/TrackObjects.h"
#include "game/vehicle/Kovra_AIWaypointsContainer.h"
#include "scenes/missions/MissionParts.h"
#include "scenes/missions/MissionTable.h"

namespace ruvo::scenes {

namespace {

void AddPadTrigger(Object& pad) { pad.Add<BoxCollider>(Vec3{art::kPadWidth, 1.5f, art::kPadLength}).AsTrigger(); }

void FurnishSpring(Object& pad) {
    static const MeshSource mesh = art::SpringPadMesh();
    constexpr float kLaunch = 7; // metres a second
    Object& plate = pad.AddChild("Plate");
    AddProp(plate, mesh);
    // The trigger belongs to the pad and not to the plate, so it stays put while the animation
    // lifts the plate.
    AddPadTrigger(pad);
    auto& spring = pad.Add<Spring>();
    // A change of speed divided by the length of a step is the acceleration that brings it about
    // within one step. With a step of 0.02 s, 7 m/s would give 350.
    spring.power = kLaunch / Time::kStep;
    spring.anim =
        pad.Add<Animator>().AddState("1", 0.4f, [&plate](float t) { plate.SetLocalPosition(kUp * (0.6f * Swell(t))); });
}

void FurnishBarrel(Object& place) {
    static const MeshSource mesh = art::BarrelMesh();
    auto& barrel = place.Add<Race_Barrel>();
    barrel.radius = 12;
    barrel.power = 500000;
    // The mask takes bits, not layer numbers, and names just the player's car and the opponents.
    barrel.mask = LayerBit(Layers::kCurrentCar) | LayerBit(Layers::kOpponent);
    // The mesh has a child to itself, apart from the fire, the sound and the trigger, which sit on
    // the place.
    barrel.obj = AddProp(place.AddChild("Barrels"), mesh).Owner();
    barrel.particle = place.Add<ParticleSystem>(art::Fireball());
    barrel.ac = place.Add<AudioSource>();
    barrel.ac->clip = art::SoundClip(art::Sound::Explosion);
    barrel.ac->spatial = true;
    barrel.ac->minDistance = 15;
    place.Add<SphereCollider>(1.3f, kUp * 0.7f).AsTrigger();
}

void FurnishSpeedPad(Object& pad) {
    static const MeshSource mesh = art::SpeedPadMesh();
    AddProp(pad, mesh);
    AddPadTrigger(pad);
    pad.Add<Race_Speed>();
}

void FurnishNitro(Object& zone) {
    static const MeshSource mesh = art::NitroBottleMesh(), ring = art::BeaconMesh(2.2f, 0);
    Object& bottle = zone.AddChild("Bottle");
    AddProp(bottle, mesh);
    AddGlow(zone, ring, Color::Hex(0x38B6FF));
    zone.Add<SphereCollider>(2.2f, kUp).AsTrigger();
    zone.Add<NosFiller>();
    const auto turn = [&bottle](float t) {
        // A whole turn for t from 0 to 1 ends at the angle where it began, so the loop shows no
        // jump in the rotation.
        bottle.SetLocalPose(kUp * (0.5f + 0.3f * Swell(t)), Quat::FromEuler(0, 360 * t, 20));
    };
    zone.Add<Animator>().AddLoop("idle", 2, turn).defaultState = "idle";
}

/// The variant of its own type is the only one that a place has.
RaceObstacle& AddObstacle(Object& parent, const art::Place& place, RaceObstacleType type, void (*furnish)(Object&)) {
    auto& obstacle = PlaceObject(parent, "Obstacle", place).Add<RaceObstacle>();
    obstacle.type = type;
    // Empty entries pad the list so that the variant's index equals the value of its type: for a
    // value of 2, entries 0 and 1 are empty and the variant is entry 2. Readers of the list must
    // expect the empty ones.
    obstacle.objects.resize(static_cast<int>(type));
    furnish(*obstacle.objects.emplace_back(obstacle.Owner().AddChild("Variant", false)));
    return obstacle;
}

/// Moved up or down to the road, which climbs and falls along a straight. The road is level across.
art::Place OnTheRoad(const art::TrackLayout& track, art::Place place) {
    place.position.y = track.NearestOnLine(place.position).position.y;
    return place;
}

/// Boosts and hazards take turns on the straights, off the middle of the road and on alternating sides.
void AddTrackObjects(Object& parent, const art::TrackLayout& track, GP_Modes& marker) {
    using enum RaceObstacleType;
    for (int i = 0; i < Count(track.straights); ++i) {
        // The sign flips with every straight, and hazards use a negative share of it, so they lie
        // across the road from the boost. With a half width of 10, straight 0 has its speed pad at
        // 5.5 and barrels at -8; straight 1 has nitro at -5.5 and a spring at 7.
        const float aside = track.halfWidth * (i % 2 ? -1.0f : 1.0f);
        const auto at = [&](float across, float ahead) {
            return OnTheRoad(track, track.straights[i].Moved({aside * across, 0, ahead}));
        };
        marker.speeds.emplace_back(AddObstacle(parent, at(0.55f, -40), Speed, i % 2 ? FurnishNitro : FurnishSpeedPad));
        // Straights 1, 4, 7 and so on get a spring, the others barrels. Each kind goes into its
        // own list of the marker.
        if (i % 3 == 1) {
            marker.waypoints.emplace_back(AddObstacle(parent, at(-0.7f, -40), Jump, FurnishSpring));
        } else {
            marker.Barrels.emplace_back(AddObstacle(parent, at(-0.8f, 10), Barrel, FurnishBarrel));
        }
    }
}

/// Where a tight bend begins, the careful among the computer drivers slow down for it.
void AddBrakeZones(Object& parent, const art::TrackLayout& track) {
    constexpr float kTightRadius = 80, kZoneLength = 30, kZoneHeight = 12; // metres
    constexpr float kBendSpeed = 260;                                      // km/h
    bool inBend = false;
    for (int i = 1; i < Count(track.line); ++i) {
        const art::Place &from = track.line[i - 1], &to = track.line[i];
        const float turn = std::abs(DeltaAngle(from.yaw, to.yaw)) * kDegToRad;
        // Radius is distance over angle, so this asks whether the radius is below 80 m.
        // Multiplying avoids a division by zero where the line runs straight. For points 10 m
        // apart, the turn must exceed 0.125 radians, about 7 degrees.
        const bool tight = turn * kTightRadius > Distance(from.position, to.position);
        // Only the first tight step of a bend gets a zone. The exchange must stay on the left,
        // where it runs at every step: behind a short circuit it would miss the end of a bend, and
        // later bends would get no zone.
        if (std::exchange(inBend, tight) || !tight) continue;
        Object& zone = PlaceObject(parent, "Brake zone", from);
        zone.Add<BoxCollider>(Vec3{2 * track.wallHalfWidth, kZoneHeight, kZoneLength}).AsTrigger();
        zone.Add<Kovra_AIBrakeZone>().targetSpeed = kBendSpeed;
    }
}

Object& AddArrows(Object& parent, const art::TrackLayout& track) {
    constexpr int kPointsApart = 6;
    std::vector<art::Place> places;
    // Leaves out the start of the line and a longer stretch at its end. With 100 points the arrows
    // stand at 6, 12 and on to 84; with 18 or fewer there are none.
    for (int i = kPointsApart; i < Count(track.line) - 2 * kPointsApart; i += kPointsApart)
        places.push_back(track.line[i]);
    Object& arrows = parent.AddChild("Arrows", false);
    AddGlow(arrows, art::GroundArrowsMesh(std::move(places), 3.5f), Missions().Kind(GP_Type::race).color);
    return arrows;
}

} // namespace

void BuildRaceTrack(Object& parent, const art::TrackLayout& track, GP_Modes& marker) {
    RaceData& data = marker.data;
    // The player starts behind a full field, with everyone in sight, and the rivals fill the grid from the player's
    // row forwards: a lone rival starts beside the player, not on pole.
    constexpr int kPlayersSlot = 4;
    ObjectList& grid = data.transforms.grid = PlaceObjects(parent, "Grid", track.grid);
    // Turns slots 0 1 2 3 4 into 4 3 2 1 0 and leaves the rest in order, so entry 0 is the
    // player's. The layout must have at least five slots. `grid` is a reference, so the stored
    // list itself changes.
    std::reverse(grid.begin(), grid.begin() + kPlayersSlot + 1);
    data.transforms.cpsArrow = {AddArrows(parent, track)};
    for (const art::Place& place : track.checkpoints) {
        // The count is taken before the gate joins the list, so an empty list numbers its gates
        // from 0 in driving order of the layout.
        data.race.cps.emplace_back(
            AddGate(parent, place, GP_Type::race, Count(data.race.cps), track.halfWidth, track.wallHalfWidth + 2));
    }
    for (const auto& waypoints : track.routes) {
        Object& route = parent.AddChild("Route");
        PlaceObjects(route, "Waypoint", waypoints);
        data.race.wp.emplace_back(route.Add<Kovra_AIWaypointsContainer>());
    }
    AddBrakeZones(parent, track);
    AddTrackObjects(parent, track, marker);
}

} // namespace ruvo::scenes
