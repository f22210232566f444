#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/detail/BulletMath.h"

namespace ruvo::physics {

/// Which triangles of a mesh lie over each cell of a grid over its bounds, seen along the axis in which the mesh is
/// thinnest. A wall round a track covers the whole track with its bounds but few of its cells, so most rays across the
/// track need not search its triangles, and a short ray down onto a road has only the few triangles of its cell to
/// try. Cells are filled generously: a triangle that a segment meets is always among those of the cells it crosses.
class MeshFootprint {
public:
    /// For the vertices and the triangles' corner indices of a mesh whose bounds are `halfSize` around the origin.
    /// `order` ranks each triangle: a cell gives its triangles in that order, so that where two are met at the same
    /// distance the same one is taken as by a search of the whole mesh in that order.
    MeshFootprint(const std::vector<Vec3>& vertices, const std::vector<int>& indices, const btVector3& halfSize,
                  const std::vector<int>& order);

    /// Whether the segment passes over a cell that holds a triangle.
    bool MayMeet(const btVector3& from, const btVector3& to) const;
    /// The triangles, by their first corner's place in the indices and in the order given, of the one cell that holds
    /// the whole segment; nothing when it crosses into another.
    std::optional<std::span<const int>> OneCell(const btVector3& from, const btVector3& to) const;

private:
    int Cell(int column, int row) const { return row * columns_ + column; }
    bool Filled(int column, int row) const { return starts_[Cell(column, row) + 1] > starts_[Cell(column, row)]; }
    int Column(float along) const;
    int Row(float across) const;
    /// Calls `visit` with each cell that the triangle covers, grown by the margin.
    template <class Visit>
    void ForEachCell(const Vec3 (&corners)[3], float margin, const Visit& visit) const;

    int along_ = 0, across_ = 1; ///< the axes of the grid's columns and rows
    float low_[2] = {}, cell_ = 1;
    int columns_ = 1, rows_ = 1;
    std::vector<int> starts_;    ///< of each cell's triangles in `triangles_`, and the end after the last
    std::vector<int> triangles_; ///< cell after cell
};

} // namespace ruvo::physics
