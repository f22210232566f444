#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "art/world/draw/Painter.h"
#include "art/world/props/Props.h"

namespace ruvo::art {
namespace {

constexpr float kCell = 0.5f;                    // metres
constexpr float kCarLow = 0.3f, kCarHigh = 1.6f; // metres above the ground: where a car's body is

using Cell = std::pair<int, int>;

Cell CellOf(Vec3 point) {
    return {static_cast<int>(std::floor(point.x / kCell)), static_cast<int>(std::floor(point.z / kCell))};
}

/// The cells of the plan in which the drawing has something at a car's height, with what walls enclose filled in.
std::set<Cell> DrawnAtCarHeight(const Mesh& mesh) {
    std::set<Cell> walls;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                   c = mesh.vertices[mesh.indices[i + 2]].position;
        const int steps = 1 + static_cast<int>(Max(Distance(a, b), Distance(a, c)) / (kCell / 2));
        for (int u = 0; u <= steps; ++u) {
            for (int v = 0; u + v <= steps; ++v) {
                const Vec3 point =
                    a + (b - a) * (static_cast<float>(u) / steps) + (c - a) * (static_cast<float>(v) / steps);
                if (point.y > kCarLow && point.y < kCarHigh) walls.insert(CellOf(point));
            }
        }
    }
    std::map<int, std::pair<int, int>> rows, columns;
    for (const auto& [x, z] : walls) {
        auto [row, newRow] = rows.try_emplace(z, x, x);
        row->second = {Min(row->second.first, x), Max(row->second.second, x)};
        auto [column, newColumn] = columns.try_emplace(x, z, z);
        column->second = {Min(column->second.first, z), Max(column->second.second, z)};
    }
    std::set<Cell> filled = walls;
    for (const auto& [z, span] : rows) {
        for (int x = span.first; x <= span.second; ++x) {
            const auto column = columns.find(x);
            if (column != columns.end() && z >= column->second.first && z <= column->second.second)
                filled.insert({x, z});
        }
    }
    return filled;
}

std::vector<SolidPart> SolidOf(const Prop& prop) {
    if (prop.kind != Prop::Kind::Built || prop.trunk > 0) return {};
    if (prop.plan.empty()) return {{{}, prop.size}};
    return {prop.plan.begin(), prop.plan.end()};
}

/// The solid boxes of every built prop against what its model draws between a car's sill and its roof: a car must not
/// stop against open air, under a wing or between the legs of a crane.
TEST(PropSolids, NoBuiltPropIsSolidWhereItDrawsNothingAtACarsHeight) {
    for (const Prop& prop : AllProps()) {
        const std::vector<SolidPart> solid = SolidOf(prop);
        if (solid.empty()) continue;
        Painter p;
        prop.model(p, prop.size);
        const std::set<Cell> drawn = DrawnAtCarHeight(p.Build());
        int cells = 0, empty = 0;
        for (const SolidPart& part : solid) {
            if (part.foot.y > kCarHigh) continue;
            for (float x = part.foot.x - part.size.x / 2 + kCell / 2; x < part.foot.x + part.size.x / 2; x += kCell) {
                for (float z = part.foot.z - part.size.z / 2 + kCell / 2; z < part.foot.z + part.size.z / 2;
                     z += kCell) {
                    ++cells;
                    const auto [cx, cz] = CellOf({x, 0, z});
                    bool near = false;
                    for (int dx = -1; dx <= 1 && !near; ++dx)
                        for (int dz = -1; dz <= 1 && !near; ++dz) near = drawn.contains({cx + dx, cz + dz});
                    empty += !near;
                }
            }
        }
        // Round things and open fronts leave a little; a box round wings, legs or a goal's mouth leaves most.
        EXPECT_LT(static_cast<float>(empty) / Max(cells, 1), 0.12f) << prop.name << " stops cars where nothing is seen";
    }
}

/// The boxes that a built prop stands in, as the world makes them: its plan, its whole size, or a post in its middle.
std::vector<SolidPart> StandsIn(const Prop& prop) {
    if (prop.trunk > 0) return {{{}, {prop.trunk, Min(prop.size.y, 4.0f), prop.trunk}}};
    return SolidOf(prop);
}

/// What a built prop draws at a car's height must stand in its solid, or a car drives through a wall or a leg, and the
/// camera, which looks for solids, sits inside it.
TEST(PropSolids, NoBuiltPropDrawsWhereACarPassesThrough) {
    for (const Prop& prop : AllProps()) {
        if (prop.kind != Prop::Kind::Built) continue;
        const std::vector<SolidPart> solid = StandsIn(prop);
        Painter p;
        prop.model(p, prop.size);
        const std::set<Cell> drawn = DrawnAtCarHeight(p.Build());
        const auto inside = [&](Cell cell) {
            const float x = (static_cast<float>(cell.first) + 0.5f) * kCell,
                        z = (static_cast<float>(cell.second) + 0.5f) * kCell;
            return std::ranges::any_of(solid, [&](const SolidPart& part) {
                return part.foot.y <= kCarHigh && std::abs(x - part.foot.x) <= part.size.x / 2 + kCell &&
                       std::abs(z - part.foot.z) <= part.size.z / 2 + kCell;
            });
        };
        const auto through = std::ranges::count_if(drawn, [&](Cell cell) { return !inside(cell); });
        // Round things leave a rim outside their crossed boxes; a leg or a wall outside them leaves much more.
        EXPECT_LT(static_cast<float>(through) / Max(static_cast<float>(drawn.size()), 1.0f), 0.06f)
            << prop.name << " lets a car through where it is drawn";
    }
}

} // namespace
} // namespace ruvo::art
