#pragma once

#include "art/world/Solids.h"
#include "art/world/draw/Scenery.h"
#include "art/world/layout/CityMap.h"

namespace ruvo::art {

/// Everything that stands in the city, and the places of the things that the scene brings to life.
struct CityRegion {
    /// Both must outlive it.
    CityRegion(const CityMap& cityMap, const CityLayout& cityLayout);

    /// A prop at its usual size, solid as far as it is.
    void Put(std::string_view prop, const Place& place, float scale = 1, Color tint = kClear);
    /// A solid building of a size of its own.
    void Build(std::string_view prop, const Place& place, Vec3 size, float partyWall = 0);
    /// The same, drawn with what it hangs over the street, and solid only as the caller makes it.
    void BuildHollow(std::string_view prop, const Place& place, Vec3 size, float partyWall = 0);
    /// A level rectangle of floor, or of paint on a floor.
    void Pave(Surface surface, Color color, const Place& centre, Vec2 size);
    /// A street lamp, or with `old` a lantern, with its light.
    void Light(const Place& foot, bool old = false);
    /// The frame of a billboard, whose faces the scene adds.
    void Advertise(const Place& foot);

    const CityMap& map;
    const CityLayout& layout;
    RandomStream dice;

    Scenery scenery;
    Solids solids;
    std::vector<Place> parkedCars;
    std::vector<Place> billboards;
    std::vector<Place> signalPosts; ///< one for each of the layout's lights
    std::vector<Place> clutter;     ///< bins, cones and crates to knock over
    std::vector<Vec3> coins, gems;
};

inline constexpr Color kCityAsphalt = Color::Hex(0x6A6D76);
inline constexpr Color kRoadPaint = Color::Hex(0xF2F2EE);
inline constexpr Color kLawn = Color::Hex(0x74BA4C);

/// Blocks that cars drive into through the middle of a side.
constexpr bool HasGates(District district) {
    return district == District::Garage || district == District::Yard || district == District::Stadium ||
           district == District::Stunts || district == District::Quay;
}

/// The colour of the pavements in a district.
Color PavingOf(District district);

/// Asphalt, pavements, paint and junctions.
void AddStreets(CityRegion& city);
/// Lamps, trees, signs, signals and parked cars along the roads.
void AddKerbside(CityRegion& city);
/// The blocks that are built over.
void AddBuildings(CityRegion& city, const Block& block);
/// The open ones.
void AddPark(CityRegion& city, const Block& block);
void AddSquare(CityRegion& city, const Block& block);
void AddQuay(CityRegion& city, const Block& block);
void AddStadium(CityRegion& city, const Block& block);
void AddYard(CityRegion& city, const Block& block);
void AddStuntGround(CityRegion& city, const Block& block);
void AddGarage(CityRegion& city, const Block& block);

} // namespace ruvo::art
