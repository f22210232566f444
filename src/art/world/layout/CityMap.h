#pragma once

#include "art/world/layout/WorldSpec.h"

namespace ruvo::art {

/// The letters of the block map.
enum class District : char {
    None = ' ',
    Suburb = 'S',
    OldTown = 'O',
    Square = 'C',
    Midtown = 'M',
    Towers = 'T',
    Plaza = 'X',
    Beach = 'B',
    Warehouses = 'H',
    Quay = 'Q',
    Park = 'P',
    Stadium = 'F',
    Garage = 'G',
    Yard = 'Y',
    Stunts = 'R',
};

inline constexpr float kRoadHalf = CityLayout::kRoadHalfWidth;
/// From the middle of a street to the back of its pavement.
inline constexpr float kStreetHalf = 14;

/// The land between streets, without their pavements.
struct Block {
    District district;
    Vec3 centre;
    Vec2 half;

    /// The middle of an edge, facing its street: 0 north, 1 east, 2 south, 3 west.
    Place Edge(int side) const {
        return Place{centre, 90.0f * static_cast<float>(side)}.Moved({0, 0, side % 2 ? half.x : half.y});
    }
    float EdgeLength(int side) const { return 2 * (side % 2 ? half.y : half.x); }
};

struct Junction {
    Vec3 position;
    std::array<int, 4> arms{-1, -1, -1, -1}; ///< the road that leaves north, east, south and west, or -1
    bool signals = false;

    int Degree() const { return (arms[0] >= 0) + (arms[1] >= 0) + (arms[2] >= 0) + (arms[3] >= 0); }
};

struct CityRoad {
    RoadLine line;
    int from, to;
    const RoadSpec* spec; ///< null for a street of the grid
};

/// The blocks, roads and junctions that follow from the city's record.
class CityMap {
public:
    explicit CityMap(CitySpec spec);
    CityMap(const CityMap&) = delete;

    const CitySpec& Spec() const { return spec_; }
    const std::vector<Block>& Blocks() const { return blocks_; }
    const std::vector<Junction>& Junctions() const { return junctions_; }
    const std::vector<CityRoad>& Roads() const { return roads_; }
    Vec2 GridLow() const { return spec_.southWest; }
    Vec2 GridHigh() const { return OnMap(Node(Columns(), Rows())); }

    District DistrictAt(Vec3 point) const;
    /// The first block of a district that every city must have.
    const Block& BlockOf(District district) const;

private:
    int Columns() const { return static_cast<int>(spec_.blocks[0].size()); }
    int Rows() const { return static_cast<int>(spec_.blocks.size()); }
    /// Rows count from the south.
    District Cell(int column, int row) const;
    Vec3 Node(int column, int row) const;

    void CheckBlockMap() const;
    void AddBlocks();
    void AddStreets();
    void AddRoad(RoadLine line, const RoadSpec* spec);
    int Connect(Place leaving, const std::string& label);
    void PlaceSignals();

    CitySpec spec_;
    std::vector<Block> blocks_;
    std::vector<Junction> junctions_;
    std::vector<CityRoad> roads_;
};

/// Every bay of the parking yard, facing the way a car drives in.
std::vector<Place> YardBays(const Block& yard);
inline constexpr Vec2 kBaySize{3.8f, 6.5f};

CityLayout LayOutCity(const CityMap& map);
/// One closed line over every road in both directions, without a U-turn.
std::vector<Place> TraceLane(const CityMap& map);

} // namespace ruvo::art
