/*
 * Works out the blocks, streets and junctions of a city from its record, and throws a FatalError
 * when the record does not fit together. The constructor runs the steps in order: the block map is
 * checked before anything indexes it, grid streets and then the record's own roads are joined to
 * junctions through AddRoad and Connect, and signals come last, once every arm is known. Cells,
 * nodes and districts share one grid that starts at the south-west corner.
 */
#include "art/world/layout/CityMap.h"

#include <string_view>

#include "engine/core/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Lists.h"

namespace ruvo::art {
namespace {

// Every District but None, which therefore only stands for what lies off the map. Cell casts
// letters straight to District, so a new one belongs both here and in the enum.
constexpr std::string_view kLetters = "SOCMTXBHQPFGYR";

/// Neighbouring blocks of these districts are one, with no street between them.
bool Spreads(District district) {
    return district == District::Park || district == District::Stadium || district == District::Quay ||
           district == District::Stunts;
}

bool StreetBetween(District a, District b) {
    const auto seaward = [](District district) { return district == District::Quay || district == District::None; };
    // Quay and None both count as seaward, so no street runs along the outer side of a quay, nor
    // between two cells off the map.
    return !(a == b && Spreads(a)) && !(seaward(a) && seaward(b));
}

[[noreturn]] void Reject(const std::string& fault) { throw FatalError("world/city.json: " + fault); }

} // namespace

CityMap::CityMap(CitySpec spec) : spec_(std::move(spec)) {
    CheckBlockMap();
    AddBlocks();
    AddStreets();
    for (const RoadSpec& road : spec_.roads) {
        // The road keeps a pointer into spec_.roads, so that list must not change afterwards.
        AddRoad(RoadLine(road.points, road.spans, false, {}, "world/city.json: " + road.name), &road);
    }
    for (const Junction& junction : junctions_) {
        if (junction.Degree() < 2)
            Reject(Format("a road ends at {}, {}", RoundToInt(junction.position.x), RoundToInt(junction.position.z)));
    }
    PlaceSignals();
}

void CityMap::CheckBlockMap() const {
    if (spec_.blocks.empty() || spec_.blocks[0].empty()) Reject("blocks is empty");
    for (const std::string& row : spec_.blocks) {
        if (row.size() != spec_.blocks[0].size()) Reject(Format("block row {} is not as long as the first", row));
        if (row.find_first_not_of(kLetters) != std::string::npos)
            Reject(Format("block row {} has an unknown letter", row));
    }
}

District CityMap::Cell(int column, int row) const {
    if (column < 0 || row < 0 || column >= Columns() || row >= Rows()) return District::None;
    // The record's last row is the southernmost: with three rows, row 0 reads blocks[2].
    return static_cast<District>(spec_.blocks[Rows() - 1 - row][column]);
}

Vec3 CityMap::Node(int column, int row) const {
    return OnGround(spec_.southWest + Vec2{static_cast<float>(column), static_cast<float>(row)} * spec_.blockSize);
}

District CityMap::DistrictAt(Vec3 point) const {
    const Vec2 cell = (OnMap(point) - spec_.southWest) / spec_.blockSize;
    // Floor, not a plain cast: -0.3 must become cell -1, off the map, rather than cell 0.
    return Cell(static_cast<int>(std::floor(cell.x)), static_cast<int>(std::floor(cell.y)));
}

const Block& CityMap::BlockOf(District district) const {
    for (const Block& block : blocks_) {
        if (block.district == district) return block;
    }
    Reject(Format("blocks has no {}", static_cast<char>(district)));
}

void CityMap::AddBlocks() {
    for (int row = 0; row < Rows(); ++row) {
        for (int column = 0; column < Columns(); ++column) {
            const District district = Cell(column, row);
            const auto joins = [&](int c, int r) { return Spreads(district) && Cell(c, r) == district; };
            // Only the south-west cell of a joined area makes a block. Its size is read along its
            // bottom row and left column alone, so the area has to be a full rectangle. A park
            // over columns 2 to 3 and rows 1 to 2 starts at (2, 1) and ends at east 4, north 3.
            if (joins(column - 1, row) || joins(column, row - 1)) continue;
            int east = column + 1, north = row + 1;
            while (joins(east, row)) ++east;
            while (joins(column, north)) ++north;
            Vec3 low = Node(column, row) + Vec3{kStreetHalf, 0, kStreetHalf};
            const Vec3 high = Node(east, north) - Vec3{kStreetHalf, 0, kStreetHalf};
            // Holds for a quay on the southernmost row, which then reaches the grid's edge.
            if (!StreetBetween(district, Cell(column, row - 1))) low.z -= kStreetHalf;
            blocks_.push_back({district, (low + high) / 2, OnMap(high - low) / 2});
        }
    }
}

void CityMap::AddStreets() {
    const auto add = [this](Vec3 from, Vec3 to) {
        AddRoad(RoadLine({{from.x, from.z, 0, 0}, {to.x, to.z, 0, 0}}, {}, false, {}, "world/city.json"), nullptr);
    };
    // Each cell adds only its south and west streets, so none is added twice. Going one past the
    // last row and column gives the north and east rims theirs.
    for (int row = 0; row <= Rows(); ++row) {
        for (int column = 0; column <= Columns(); ++column) {
            const District here = Cell(column, row);
            if (StreetBetween(here, Cell(column, row - 1))) add(Node(column, row), Node(column + 1, row));
            if (StreetBetween(here, Cell(column - 1, row))) add(Node(column, row), Node(column, row + 1));
        }
    }
}

void CityMap::AddRoad(RoadLine line, const RoadSpec* spec) {
    const std::string label = spec ? spec->name : "a street";
    const int from = Connect(line.Sample(0), label);
    // Turned round, so that both ends are seen as leaving their junction. Both calls must come
    // before push_back, since Connect takes Count(roads_) as the new road's index.
    const int to = Connect(line.Sample(line.Segments()).Moved({}, 180), label);
    roads_.push_back({std::move(line), from, to, spec});
}

/// Joins the road that is about to be added to the junction at one of its ends.
int CityMap::Connect(Place leaving, const std::string& label) {
    int index = 0;
    while (index < Count(junctions_) && Distance(junctions_[index].position, leaving.position) > 0.5f) ++index;
    if (index == Count(junctions_)) junctions_.push_back({leaving.position});

    // The last remainder brings a yaw just under 360 back to north: 359.95 / 90 rounds to 4, which
    // becomes 0.
    const int side = RoundToInt(Wrap(leaving.yaw, 360) / 90) % 4;
    int& arm = junctions_[index].arms[side];
    if (std::abs(DeltaAngle(leaving.yaw, 90.0f * static_cast<float>(side))) > 0.1f || arm >= 0) {
        Reject(label + " must meet its junction on a free side, along x or z");
    }
    arm = Count(roads_);
    return index;
}

/// The crossroads of the busy districts have lights, and so has every other one at their edge.
void CityMap::PlaceSignals() {
    for (Junction& junction : junctions_) {
        int busy = 0;
        // A metre out on each diagonal lands in each of the four cells round the junction.
        for (Vec3 corner : {Vec3{1, 0, 1}, Vec3{1, 0, -1}, Vec3{-1, 0, 1}, Vec3{-1, 0, -1}}) {
            const District district = DistrictAt(junction.position + corner);
            busy += district == District::Towers || district == District::Midtown;
        }
        const Vec2 cell = (OnMap(junction.position) - spec_.southWest) / spec_.blockSize;
        // With two or three busy cells the lights alternate like a chequerboard: node (3, 2) adds
        // up to 5 and has them, (3, 3) adds up to 6 and has none.
        junction.signals = junction.Degree() == 4 && (busy == 4 || (busy >= 2 && RoundToInt(cell.x + cell.y) % 2 == 1));
    }
}

} // namespace ruvo::art
