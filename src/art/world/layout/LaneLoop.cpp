#include <algorithm>

#include "art/world/layout/CityMap.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"

namespace ruvo::art {
namespace {

constexpr float kTurnRadius = 12;    // metres, of the centre line at a junction
constexpr float kStreetSpacing = 23; // metres between lane points
constexpr float kCountrySpacing = 20;

/// A leg is one direction of a road: 2 x road along it, 2 x road + 1 against it. `next[leg]` follows it.
using Successors = std::vector<int>;

std::vector<std::vector<int>> Loops(const Successors& next) {
    std::vector<std::vector<int>> loops;
    std::vector<bool> seen(next.size());
    for (int first = 0; first < Count(next); ++first) {
        if (seen[first]) continue;
        loops.emplace_back();
        for (int leg = first; !seen[leg]; leg = next[leg]) {
            seen[leg] = true;
            loops.back().push_back(leg);
        }
    }
    return loops;
}

/// One way to pass a junction: the leg that comes in by each side, and the leg by which it leaves.
struct Passing {
    std::vector<std::pair<int, int>> moves;
    int turns = 0;

    void Apply(Successors& next) const {
        for (auto [in, out] : moves) next[in] = out;
    }
};

/// All the ways without a U-turn, those with the fewest turns first.
std::vector<Passing> Passings(const CityMap& map, int index) {
    const Junction& junction = map.Junctions()[index];
    const auto leaving = [&](int side) {
        return 2 * junction.arms[side] + (map.Roads()[junction.arms[side]].from == index ? 0 : 1);
    };
    std::vector<int> sides;
    for (int side = 0; side < 4; ++side) {
        if (junction.arms[side] >= 0) sides.push_back(side);
    }
    std::vector<Passing> passings;
    for (std::vector<int> exits = sides; std::next_permutation(exits.begin(), exits.end());) {
        Passing passing;
        for (int i = 0; i < Count(sides) && exits[i] != sides[i]; ++i) {
            passing.moves.emplace_back(leaving(sides[i]) ^ 1, leaving(exits[i]));
            passing.turns += (exits[i] - sides[i]) % 2 != 0;
        }
        if (passing.moves.size() == sides.size()) passings.push_back(passing);
    }
    std::stable_sort(passings.begin(), passings.end(), [](auto& a, auto& b) { return a.turns < b.turns; });
    return passings;
}

/// Changes junctions for as long as that joins loops.
void JoinLoops(const std::vector<std::vector<Passing>>& choices, Successors& next) {
    std::size_t loops = Loops(next).size();
    for (std::size_t before = 0; loops > 1 && loops != before;) {
        before = loops;
        for (const std::vector<Passing>& passings : choices) {
            for (const Passing& passing : passings) {
                Successors trial = next;
                passing.Apply(trial);
                if (const std::size_t joined = Loops(trial).size(); joined < loops) {
                    next = std::move(trial);
                    loops = joined;
                }
            }
        }
    }
}

/// Starts with traffic going straight on everywhere. A loop that no single change joins to the rest is shaken up at one
/// of its junctions; a map that still falls apart gets its longest loop.
std::vector<int> ChainLegs(const CityMap& map) {
    constexpr int kShakes = 40;
    Successors next(2 * map.Roads().size());
    std::vector<std::vector<Passing>> choices;
    for (int junction = 0; junction < Count(map.Junctions()); ++junction) {
        choices.push_back(Passings(map, junction));
        choices.back().front().Apply(next);
    }
    RandomStream random;
    for (int shake = 0;; ++shake) {
        JoinLoops(choices, next);
        std::vector<std::vector<int>> loops = Loops(next);
        std::stable_sort(loops.begin(), loops.end(), [](auto& a, auto& b) { return a.size() > b.size(); });
        if (loops.size() == 1 || shake == kShakes) return loops.front();
        const int leg = loops.back()[random.Index(loops.back().size())];
        const std::vector<Passing>& passings = choices[map.Roads()[leg / 2].to];
        passings[random.Index(passings.size())].Apply(next);
    }
}

Place OnLeg(const CityMap& map, int leg, float along) {
    const RoadLine& line = map.Roads()[leg / 2].line;
    return leg % 2 ? line.At(line.Length() - along).Moved({}, 180) : line.At(along);
}

} // namespace

std::vector<Place> TraceLane(const CityMap& map) {
    const std::vector<int> legs = ChainLegs(map);
    std::vector<Place> lane;
    for (int i = 0; i < Count(legs); ++i) {
        const CityRoad& road = map.Roads()[legs[i] / 2];
        const float length = road.line.Length() - 2 * kTurnRadius;
        const int steps = Max(1, RoundToInt(length / (road.spec ? kCountrySpacing : kStreetSpacing)));
        for (int step = 0; step <= steps; ++step) {
            lane.push_back(
                OnLeg(map, legs[i], kTurnRadius + length * static_cast<float>(step) / static_cast<float>(steps)));
        }
        const float turn = DeltaAngle(lane.back().yaw, OnLeg(map, legs[(i + 1) % legs.size()], 0).yaw);
        if (std::abs(turn) > 45) {
            const float diagonal = kTurnRadius * std::sqrt(0.5f);
            lane.push_back(lane.back().Moved({Sign1(turn) * (kTurnRadius - diagonal), 0, diagonal}, turn / 2));
        }
    }
    return lane;
}

} // namespace ruvo::art
