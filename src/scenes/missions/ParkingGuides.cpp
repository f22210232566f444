/*
 * Marks the city's parking places with cones round the bay and glowing arrows along the approach,
 * one inactive guide per place, returned in the order of the city's list.
 */
#include "art/missions/MissionProps.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Layers.h"
#include "scenes/missions/MissionParts.h"
#include "scenes/missions/MissionTable.h"

namespace ruvo::scenes {

namespace {

void AddCone(Object& guide, const art::Place& place) {
    static const MeshSource mesh = art::ConeMesh();
    Object& cone = PlaceObject(guide, "Cone", place);
    cone.tag = Tags::kZip;
    // The box is lifted by half its height, so its bottom is level with the cone's origin.
    cone.Add<BoxCollider>(Vec3{art::kConeRadius, art::kConeHeight, art::kConeRadius}, kUp * (art::kConeHeight / 2));
    AddProp(cone, mesh);
}

/// Along both sides of the bay and across its far end.
void AddCones(Object& guide, const art::Place& bay) {
    constexpr float kHalfWidth = 2.6f, kFarEnd = 4.2f, kApart = 1.3f; // metres
    // The rows run from 4.2 back to -2.3, and the first includes the far corners. Three more cones
    // close that end, 15 in total, and the near end stays open.
    for (int i = 0; i < 6; ++i) {
        for (float side : {-1.0f, 1.0f}) AddCone(guide, bay.Moved({side * kHalfWidth, 0, kFarEnd - kApart * i}));
    }
    for (float x : {-kApart, 0.0f, kApart}) AddCone(guide, bay.Moved({x, 0, kFarEnd}));
}

std::vector<art::Place> ArrowPlaces(const std::vector<Vec3>& way) {
    constexpr float kApart = 7; // metres
    std::vector<art::Place> places;
    for (int i = 1; i < Count(way); ++i) {
        const Vec3 leg = way[i] - way[i - 1];
        // Each leg starts afresh with half a gap: 20 m gets arrows at 3.5, 10.5 and 17.5, while
        // 3.5 m or less gets none.
        for (float along = kApart / 2; along < Length(leg); along += kApart) {
            places.push_back({way[i - 1] + Normalized(leg) * along, art::YawOf(leg)});
        }
    }
    return places;
}

} // namespace

ObjectList BuildParkingGuides(Object& parent) {
    ObjectList guides;
    for (const art::ParkingPlace& place : art::World().city.parkingPlaces) {
        Object& guide = *guides.emplace_back(parent.AddChild("ParkingGuide", false));
        AddCones(guide, place.bay);
        AddGlow(guide, art::GroundArrowsMesh(ArrowPlaces(place.approach), 2), Missions().Kind(GP_Type::park).color);
    }
    return guides;
}

} // namespace ruvo::scenes
