/*
 * Sets up the city's missions: one root with the rules, the navigation arrow and the checkpoints
 * that the markers share, then for each marker its offer, its course and its RaceData. One marker
 * is kept for soccer and gets a pitch; the others get trips, chains of checkpoints and a race
 * track. For those the order counts: SetTerms writes whole records, SetTrips then adds goals and
 * times, and SetChains reads the goals that SetTrips chose. The frame components only change
 * looks: colour, fading, floating and tilt.
 */
#include "scenes/missions/MissionsBuilder.h"

#include <algorithm>
#include <tuple>

#include "art/missions/MissionProps.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GP_Drift.h"
#include "game/gameplay/GP_Explosion.h"
#include "game/gameplay/GP_Freight.h"
#include "game/gameplay/GP_Modes.h"
#include "game/gameplay/GP_MultyPoints.h"
#include "game/gameplay/GP_MultySpeed.h"
#include "game/gameplay/GP_NoDamage.h"
#include "game/gameplay/GP_Park.h"
#include "game/gameplay/GP_Race.h"
#include "game/gameplay/GP_Soccer.h"
#include "game/gameplay/GP_Speed.h"
#include "game/gameplay/GP_Survival.h"
#include "game/gameplay/ModeHandler.h"
#include "game/gameplay/NavigationArrow.h"
#include "game/vehicle/Kovra_AIWaypointsContainer.h"
#include "game/world/MiniMap_Icons.h"
#include "scenes/driving/MiniMapBuilder.h"
#include "scenes/missions/MissionParts.h"
#include "scenes/missions/MissionTable.h"

namespace ruvo::scenes {

namespace {

constexpr float kMarkerRadius = 6; ///< metres

/// What all markers have in common.
struct Shared {
    ObjectList freightGoals, noDamageGoals; ///< by the city's goals
    ObjectList speedTraps, bays;
    std::vector<TexturePtr> icons;
};

template <class... Rules>
void AddRules(Object& holder) {
    (holder.Add<Rules>(), ...);
}

Shared BuildShared(Object& parent) {
    const art::CityLayout& city = art::World().city;
    constexpr float kHalfRoad = art::CityLayout::kRoadHalfWidth;
    Shared shared;
    for (const art::Place& goal : city.goals) {
        // A checkpoint carries one mission type and its colour, so each goal gets two at the same
        // spot, in lists that keep the order of city.goals.
        shared.freightGoals.emplace_back(AddDestination(parent, goal, GP_Type::freight));
        shared.noDamageGoals.emplace_back(AddDestination(parent, goal, GP_Type::noDamage));
    }
    for (float along : Missions().speedTraps) {
        // The straight crosses the bridge, so a gate stands at the height of the road under it.
        art::Place place{Lerp(city.straightStart.position, city.straightEnd.position, along), city.straightStart.yaw};
        place.position.y = city.NearestRoad(place.position).position.y;
        // The trigger reaches 2 m past the road on either side, so a car on the verge still
        // counts.
        shared.speedTraps.emplace_back(AddGate(parent, place, GP_Type::speed, 0, kHalfRoad, kHalfRoad + 2));
    }
    for (const art::ParkingPlace& place : city.parkingPlaces) shared.bays.emplace_back(AddBay(parent, place.bay));
    for (const MissionKind& kind : Missions().kinds) shared.icons.push_back(art::TextureOfPicture(kind.Picture()));
    return shared;
}

/// Tints the marker's ring by the mission that it is armed with, and lets its icon float.
class MarkerLook final : public Component {
public:
    MarkerLook(GP_Modes& marker, MeshRenderer& ring) : marker_(marker), ring_(ring) {}

    void OnFrame() override {
        // Read anew in each frame, so the ring follows when the marker is armed with another
        // mission.
        ring_.tint = Missions().Kind(marker_.data.type).color;
        // From close by it would fill the screen.
        if (const Camera* camera = Camera::Main()) {
            // Invisible at 12 m, half there at 17 m and solid at 22 m.
            marker_.missionIcon->color.a =
                InverseLerp(12, 22, Distance(camera->Owner().Position(), Owner().Position()));
        }
        // Rises and sinks between 4.5 and 5.1 m, once in about 3.1 seconds.
        marker_.missionIcon->Owner().SetLocalPosition(kUp *
                                                      (4.8f + 0.3f * static_cast<float>(std::sin(2 * Time::Now()))));
    }

private:
    GP_Modes& marker_;
    MeshRenderer& ring_;
};

GP_Modes& AddMarker(Object& parent, const art::Place& place) {
    static const MeshSource beacon = art::BeaconMesh(kMarkerRadius, 40);
    Object& object = PlaceObject(parent, "Marker", place);
    object.Add<SphereCollider>(kMarkerRadius).AsTrigger();
    auto& marker = object.Add<GP_Modes>();
    marker.icon = AddMapIcon(object, nullptr, kWhite, 84);
    marker.missionIcon = object.AddChild("Icon").Add<SpriteRenderer>();
    marker.missionIcon->size = {3.6f, 3.6f};
    marker.missionIcon->billboard = true;
    marker.missionIcon->drawDistance = 350;
    // Comes last, since MarkerLook uses missionIcon in its frames without a check.
    object.Add<MarkerLook>(marker, AddGlow(object, beacon, kWhite));
    return marker;
}

void SetTerms(RaceData& data, const Shared& shared) {
    const MissionTable& table = Missions();
    for (int type = 0; type < kMissionTypeCount; ++type) {
        const MissionKind& kind = table.kinds[type];
        // Replaces the terms of the type as a whole, so the checkpoints, times and points have to
        // be put in after this loop.
        data.Terms(static_cast<GP_Type>(type)) = {
            kind.en_title, kind.fa_title, kind.en_description, kind.fa_description, {}, 0, kind.gem};
    }
    data.miniMapSprites = shared.icons;
    // The lists are copied but the checkpoints are not: the markers lead to the same gates and
    // bays.
    data.speed.cps = shared.speedTraps;
    data.park.cps = shared.bays;
    data.survival.time = table.survivalSeconds;
    data.explosion.points = table.explosion.points;
    data.explosion.time = table.explosion.seconds;
    data.drift.points = table.drift.points;
    data.drift.time = table.drift.seconds;
    data.soccer.time = table.soccerSeconds;
}

/// Moved on until the player's car stands clear of the marker.
art::Place StreetStart(const art::Place& start) { return start.Moved(kForward * (kMarkerRadius + 8)); }

/// Whether the way from the player's start to a goal sets off the way the car faces. Turning round in a street lined
/// with parked cars takes a slow manoeuvre, and in a chase the pursuers arrive while the car is at a walk.
bool SetsOffAhead(const art::Place& start, Vec3 goal) {
    constexpr float kLook = 10; // metres along the way
    const std::vector<Vec3> way = art::World().city.Route(start.position, goal);
    // Takes the first point more than 10 m off, so that small bends at the start do not decide. A
    // way without such a point counts as ahead, and so does one that sets off exactly sideways,
    // where the product is 0.
    const auto onward =
        std::find_if(way.begin(), way.end(), [&](Vec3 point) { return Distance(point, way.front()) > kLook; });
    return onward == way.end() || Dot(Flat(*onward - way.front()), start.Forward()) >= 0;
}

/// The nearest goals far enough away by road, those that the player's car sets off towards first.
void SetTrips(RaceData& data, Vec3 start, const art::Place& playersStart, const Shared& shared) {
    const art::CityLayout& city = art::World().city;
    const MissionTable& table = Missions();
    std::vector<std::tuple<bool, float, int>> trips;
    for (int goal = 0; goal < Count(city.goals); ++goal) {
        const float metres = city.RouteLength(start, city.goals[goal].position);
        const bool turnsRound = !SetsOffAhead(playersStart, city.goals[goal].position);
        // False sorts before true, so goals ahead come first and the length decides within each
        // group: 900 and 1400 m ahead come before 600 m behind. The goal number settles ties.
        // Metres count from the marker, the direction from the player's moved start.
        if (metres >= table.leastMetres) trips.emplace_back(turnsRound, metres, goal);
    }
    std::sort(trips.begin(), trips.end());
    // Fewer goals than wanted are all kept, and a negative number gives none.
    trips.resize(Clamp(table.destinations, 0, Count(trips)));
    for (const auto& [turnsRound, metres, goal] : trips) {
        data.freight.cps.push_back(shared.freightGoals[goal]);
        data.noDamage.cps.push_back(shared.noDamageGoals[goal]);
        // Pushed in step with the goals, so time i belongs to goal i.
        data.freight.time.push_back(table.TripSeconds(metres));
    }
    data.noDamage.time = data.freight.time;

    // Parking gets the drive to the yard plus each entry's own seconds: 60 for the way and entries
    // of 30 and 20 give 90 and 80.
    const int toYard = table.TripSeconds(city.RouteLength(start, city.parkingYard.centre.position));
    for (int seconds : table.parkSeconds) data.park.time.push_back(toYard + seconds);
}

/// The point so many metres along a line.
Vec3 Along(const std::vector<Vec3>& line, float metres) {
    // Walks the legs and uses up the metres: 60 m on legs of 50 and 30 leaves 10, a third of the
    // way down the second. A leg of no length is passed over before the division, a distance past
    // the end gives the last point, and the line needs at least one point.
    for (int i = 1; i < Count(line); ++i) {
        const float leg = Distance(line[i - 1], line[i]);
        if (metres < leg) return Lerp(line[i - 1], line[i], metres / leg);
        metres -= leg;
    }
    return line.back();
}

void SetChains(Object& parent, RaceData& data, Vec3 start) {
    const art::CityLayout& city = art::World().city;
    const ChainTerms& chain = Missions().chain;
    data.multyPoints.time.assign(Max(data.park.cps.size(), data.freight.cps.size()), chain.seconds);
    data.multyPoints.addTime = chain.addSeconds;
    data.multySpeed.topSpeed = chain.topSpeed;
    data.multyPoints.coin = data.multySpeed.coin = chain.coin;
    // Without trips there is no goal to lay the chain towards; the terms above are set all the
    // same.
    if (data.freight.cps.empty()) return;

    // Along the way to the nearest of the trips' goals, whichever way the car sets off for it.
    const auto nearer = [&](const Object* a, const Object* b) {
        return city.RouteLength(start, a->Position()) < city.RouteLength(start, b->Position());
    };
    const Vec3 goal = (*std::min_element(data.freight.cps.begin(), data.freight.cps.end(), nearer))->Position();
    const std::vector<Vec3> way = city.Route(start, goal);
    // Equal steps with the last at the goal: 5 checkpoints over 1000 m stand at 200, 400, 600, 800
    // and 1000.
    const float apart = city.RouteLength(start, goal) / static_cast<float>(chain.checkpoints);
    for (int id = 0; id < chain.checkpoints; ++id) {
        // Two checkpoints stand on each point, one per chain mission, with the same id counted
        // from 0.
        for (GP_Type type : {GP_Type::multyPoints, GP_Type::multySpeed}) {
            data.Terms(type).cps.emplace_back(
                AddDestination(parent, {Along(way, apart * static_cast<float>(id + 1))}, type, id));
        }
    }
}

ObjectList AddStreetStarts(Object& parent, std::vector<art::Place> starts) {
    for (art::Place& start : starts) start = StreetStart(start);
    return PlaceObjects(parent, "Start", starts);
}

/// Tips the flat arrow towards the camera, which would otherwise see only its edge.
class TippedArrow final : public Component {
public:
    void OnAfterFrame() override {
        constexpr float kTip = 42; // degrees
        const Camera* camera = Camera::Main();
        if (!camera) return;
        // Starts from the parent's rotation in each frame, so the tip does not add up, and only
        // the look is tilted while the arrow above it keeps its heading.
        Owner().SetRotation(Quat::FromAxisAngle(camera->Owner().Right(), -kTip) * Owner().Parent()->Rotation());
    }
};

void AddNavigationArrow(Object& parent) {
    auto& navigation = parent.Add<NavigationArrow>();
    navigation.arrow = parent.AddChild("NavigationArrow", false);
    navigation.offset_y = 2.7f;
    navigation.rotationSpeed = 10;
    Object& look = navigation.arrow->AddChild("Look");
    look.SetLocalScale(kOne * 0.8f);
    look.Add<TippedArrow>();
    AddProp(look, art::PointerMesh()).castShadows = false;
}

} // namespace

void BuildMissions(GP& gp, SpawnCar& spawner) {
    const art::WorldLayout& world = art::World();
    Object& root = Object::Make("Missions");
    // The rules have to be on the root before GP_Explosion is looked up there for its marks.
    AddRules<GP_Race, GP_Freight, GP_MultyPoints, GP_Speed, GP_NoDamage, GP_MultySpeed, GP_Survival, GP_Explosion,
             GP_Soccer, GP_Park, GP_Drift>(root);
    AddNavigationArrow(root);
    gp.ParkingsWP = BuildParkingGuides(root);
    root.Get<GP_Explosion>()->Checkpoints = BuildDemolitionMarks(root);
    const Shared shared = BuildShared(root);

    auto& modes = root.Add<ModeHandler>();
    for (const art::MarkerPlace& place : world.city.markers) {
        // The controller switches the outer object and the mode handler the inner one; neither holds the course.
        Object& mission = *gp.allModes.emplace_back(root.AddChild("Mission"));
        GP_Modes& marker = AddMarker(mission.AddChild("Offer", false), place.place);
        Object& course = root.AddChild("Course");
        RaceData& data = marker.data;
        // Taken before the marker is added, so it is the marker's own index in modes.race, and
        // further down in world.tracks.
        data.modesId = Count(modes.race);
        modes.race.emplace_back(marker);
        SetTerms(data, shared);
        marker.SetMiniMapIcon(static_cast<int>(data.type));

        // The soccer marker ends here: it gets no trips or chains, and no track is read for it.
        if (data.modesId == ModeHandler::kSoccerMarker) {
            data.type = GP_Type::soccer;
            data.transforms.startPos = BuildSoccer(course, gp, spawner);
            Object& route = course.AddChild("Route");
            PlaceObject(route, "Waypoint", world.city.pitch.centre);
            data.race.wp = {route.Add<Kovra_AIWaypointsContainer>()};
            continue;
        }
        data.transforms.startPos = AddStreetStarts(course, place.starts);
        SetTrips(data, place.place.position, StreetStart(place.starts.front()), shared);
        SetChains(course, data, place.place.position);
        BuildRaceTrack(course, world.tracks[data.modesId], marker);
    }
}

} // namespace ruvo::scenes
