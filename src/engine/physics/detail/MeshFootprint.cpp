/*
 * Lays a grid over the two wider axes of a mesh's bounds and tells which triangles a segment can
 * meet. The constructor sends the triangles through ForEachCell twice, once to count and once to
 * fill, and keeps the result as one flat array cut up by starts_. Queries turn a segment into
 * cells through Column and Row: OneCell gives the list of a single cell, while MayMeet tries that
 * first and then walks the crossed rows. The queries change nothing.
 */
#include "engine/physics/detail/MeshFootprint.h"

#include <algorithm>
#include <cmath>

namespace ruvo::physics {
namespace {

// A mesh 1024 m long gets cells of 1024 / 256 = 4 m; one 100 m long would get 0.39 m, so it takes
// the smallest cell of 0.5 m and 200 columns.
constexpr float kMostCells = 256;     // along the longer side
constexpr float kSmallestCell = 0.5f; // metres
// A ray counts as meeting a triangle a little outside its edges, the more the larger the triangle.
constexpr float kMargin = 0.02f, kMarginPerLength = 0.001f;

struct Point {
    float x, y;
};

/// Low and high of the dot products of `normal` with the points.
std::pair<float, float> Spread(Point normal, const Point (&points)[3]) {
    float low = normal.x * points[0].x + normal.y * points[0].y, high = low;
    for (const Point& point : points) {
        const float along = normal.x * point.x + normal.y * point.y;
        low = std::min(low, along);
        high = std::max(high, along);
    }
    return {low, high};
}

} // namespace

MeshFootprint::MeshFootprint(const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                             const btVector3& halfSize, const std::vector<int>& order) {
    // The other two axes are kept in ascending order: thinnest in y gives 0 and 2, in x gives 1
    // and 2, in z gives 0 and 1.
    const int thin = static_cast<int>(halfSize.minAxis());
    along_ = thin == 0 ? 1 : 0;
    across_ = thin == 2 ? 1 : 2;
    const float width = 2 * halfSize[along_], depth = 2 * halfSize[across_];
    cell_ = std::max(std::max(width, depth) / kMostCells, kSmallestCell);
    // At least one column and row, even for bounds without width, because Column and Row clamp to
    // a range that must not be empty.
    columns_ = std::max(1, static_cast<int>(std::ceil(width / cell_)));
    rows_ = std::max(1, static_cast<int>(std::ceil(depth / cell_)));
    low_[0] = -halfSize[along_];
    low_[1] = -halfSize[across_];

    // Counted first, then filled in, so that each cell's triangles lie together in the mesh's order.
    const auto eachTriangle = [&](const auto& visit) {
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            const Vec3 corners[3] = {vertices[indices[first]], vertices[indices[first + 1]],
                                     vertices[indices[first + 2]]};
            const float longest = std::max(
                {Length(corners[1] - corners[0]), Length(corners[2] - corners[1]), Length(corners[0] - corners[2])});
            ForEachCell(corners, kMargin + kMarginPerLength * longest,
                        [&](int cell) { visit(cell, static_cast<int>(first)); });
        }
    };
    starts_.assign(static_cast<std::size_t>(columns_ * rows_ + 1), 0);
    // Counted one place up, so that the running sum leaves each cell's start at its own place and
    // its end at the next: counts of 2, 0 and 3 become 0, 2, 2, 5.
    eachTriangle([&](int cell, int) { ++starts_[cell + 1]; });
    for (std::size_t cell = 1; cell < starts_.size(); ++cell) starts_[cell] += starts_[cell - 1];
    triangles_.resize(static_cast<std::size_t>(starts_.back()));
    // The fill advances a copy, since starts_ must stay as the borders of the lists.
    std::vector<int> filled(starts_.begin(), starts_.end() - 1);
    eachTriangle([&](int cell, int first) { triangles_[filled[cell]++] = first; });
    for (std::size_t cell = 0; cell + 1 < starts_.size(); ++cell) {
        // An entry is the place of a triangle's first corner in the indices, so dividing by 3
        // gives the number that `order` is indexed by.
        std::sort(triangles_.begin() + starts_[cell], triangles_.begin() + starts_[cell + 1],
                  [&](int a, int b) { return order[a / 3] < order[b / 3]; });
    }
}

int MeshFootprint::Column(float along) const {
    // A position off the grid falls into the cell at its edge: with cells of 0.5 from -10, 0 is in
    // column 20 and -12 in column 0.
    return std::clamp(static_cast<int>(std::floor((along - low_[0]) / cell_)), 0, columns_ - 1);
}

int MeshFootprint::Row(float across) const {
    return std::clamp(static_cast<int>(std::floor((across - low_[1]) / cell_)), 0, rows_ - 1);
}

template <class Visit>
void MeshFootprint::ForEachCell(const Vec3 (&corners)[3], float margin, const Visit& visit) const {
    const auto At = [&](const Vec3& corner, int axis) {
        return axis == 0 ? corner.x : axis == 1 ? corner.y : corner.z;
    };
    Point points[3];
    for (int i = 0; i < 3; ++i) points[i] = {At(corners[i], along_), At(corners[i], across_)};
    const auto [left, right] = Spread({1, 0}, points);
    const auto [bottom, top] = Spread({0, 1}, points);
    // The cell and the triangle are tested for a line that parts them. The loops' ranges already
    // cover the grid's own axes, which leaves the normals of the three edges. An edge of no length
    // has a zero normal, for which all the products are 0, and so it parts nothing.
    const float half = cell_ / 2 + margin;
    for (int row = Row(bottom - margin); row <= Row(top + margin); ++row) {
        for (int column = Column(left - margin); column <= Column(right + margin); ++column) {
            // The cell, grown by the margin, against the line of each edge.
            const Point middle{low_[0] + (static_cast<float>(column) + 0.5f) * cell_,
                               low_[1] + (static_cast<float>(row) + 0.5f) * cell_};
            bool apart = false;
            for (int i = 0; i < 3 && !apart; ++i) {
                const Point& from = points[i];
                const Point& to = points[(i + 1) % 3];
                const Point normal{from.y - to.y, to.x - from.x};
                const auto [low, high] = Spread(normal, points);
                const float centre = normal.x * middle.x + normal.y * middle.y;
                const float reach = half * (std::abs(normal.x) + std::abs(normal.y));
                apart = centre + reach < low || centre - reach > high;
            }
            if (!apart) visit(Cell(column, row));
        }
    }
}

bool MeshFootprint::MayMeet(const btVector3& from, const btVector3& to) const {
    if (const auto triangles = OneCell(from, to)) return !triangles->empty();
    const float x = from[along_], y = from[across_], dx = to[along_] - x, dy = to[across_] - y;
    // A segment that runs along a border between cells must count for both sides in spite of
    // rounding.
    const float slack = cell_ * 1e-3f;
    for (int row = Row(std::min(y, y + dy) - slack); row <= Row(std::max(y, y + dy) + slack); ++row) {
        // The stretch of the segment within the row.
        float enter = 0, leave = 1;
        if (std::abs(dy) > 1e-9f) {
            const float bottom = low_[1] + static_cast<float>(row) * cell_;
            // These are the fractions of the segment at the row's two sides. From y = 0.2 to 1.2,
            // the row from 0.5 to 1 is entered at 0.3 and left at 0.8, slack aside. A falling
            // segment meets the upper side first, hence the swap.
            enter = (bottom - slack - y) / dy;
            leave = (bottom + cell_ + slack - y) / dy;
            if (enter > leave) std::swap(enter, leave);
            enter = std::max(enter, 0.0f);
            leave = std::min(leave, 1.0f);
        }
        const float a = x + dx * enter, b = x + dx * leave;
        for (int column = Column(std::min(a, b) - slack); column <= Column(std::max(a, b) + slack); ++column) {
            if (Filled(column, row)) return true;
        }
    }
    return false;
}

std::optional<std::span<const int>> MeshFootprint::OneCell(const btVector3& from, const btVector3& to) const {
    const float slack = cell_ * 1e-3f;
    const auto spans = [&](int axis, float low) {
        const float a = (std::min(from[axis], to[axis]) - slack - low) / cell_;
        const float b = (std::max(from[axis], to[axis]) + slack - low) / cell_;
        // Compared before any clamping, so a segment that comes from off the grid into an edge
        // cell counts as crossing. One that stays within a single cell's width off the grid gets
        // the edge cell's list.
        return std::floor(a) != std::floor(b);
    };
    if (spans(along_, low_[0]) || spans(across_, low_[1])) return std::nullopt;
    const int cell = Cell(Column(from[along_]), Row(from[across_]));
    // A view into triangles_, valid only while this footprint lives.
    return std::span<const int>(triangles_).subspan(starts_[cell], starts_[cell + 1] - starts_[cell]);
}

} // namespace ruvo::physics
