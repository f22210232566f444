#pragma once

#include <list>
#include <map>
#include <vector>

#include "engine/nav/NavTile.h"

namespace ruvo::nav {

/// Tiles built before, so that a scene that is loaded again on the same ground takes them as they were instead of
/// building them again. It holds a bounded number of bytes and lets the longest unused go first.
class TileCache {
public:
    /// What `BuildTile` gives for these triangles, in a buffer that the caller owns.
    TileData Get(int x, int z, std::span<const Triangle> triangles);

private:
    using Cell = std::pair<int, int>;
    struct Entry {
        Cell cell;
        std::vector<Triangle> triangles;
        std::vector<unsigned char> bytes; ///< empty when the tile has no ground
    };

    void Keep(Entry entry);

    std::list<Entry> entries_; ///< the last used first
    std::map<Cell, std::list<Entry>::iterator> cells_;
    std::size_t bytes_ = 0;
};

} // namespace ruvo::nav
