#include "engine/nav/TileCache.h"

#include <recastnavigation/DetourAlloc.h>

#include <algorithm>
#include <cstring>

namespace ruvo::nav {
namespace {

constexpr std::size_t kMostBytes = std::size_t{16} << 20;

/// A copy in the path search's own allocation, which it frees with the tile.
TileData Copy(const std::vector<unsigned char>& bytes) {
    if (bytes.empty()) return {};
    TileData data{static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM)),
                  static_cast<int>(bytes.size())};
    std::memcpy(data.bytes, bytes.data(), bytes.size());
    return data;
}

} // namespace

TileData TileCache::Get(int x, int z, std::span<const Triangle> triangles) {
    const Cell cell{x, z};
    if (const auto found = cells_.find(cell); found != cells_.end()) {
        const Entry& entry = *found->second;
        if (std::equal(triangles.begin(), triangles.end(), entry.triangles.begin(), entry.triangles.end())) {
            entries_.splice(entries_.begin(), entries_, found->second);
            return Copy(entry.bytes);
        }
    }
    // The path search writes its links into a tile's bytes once it has them, so the copy kept is taken first.
    const TileData built = BuildTile(x, z, triangles);
    Keep({cell, {triangles.begin(), triangles.end()}, {built.bytes, built.bytes + built.size}});
    return built;
}

void TileCache::Keep(Entry entry) {
    const auto Size = [](const Entry& kept) { return kept.bytes.size() + kept.triangles.size() * sizeof(Triangle); };
    if (const auto found = cells_.find(entry.cell); found != cells_.end()) {
        bytes_ -= Size(*found->second);
        entries_.erase(found->second);
        cells_.erase(found);
    }
    bytes_ += Size(entry);
    entries_.push_front(std::move(entry));
    cells_[entries_.front().cell] = entries_.begin();
    while (bytes_ > kMostBytes) {
        bytes_ -= Size(entries_.back());
        cells_.erase(entries_.back().cell);
        entries_.pop_back();
    }
}

} // namespace ruvo::nav
