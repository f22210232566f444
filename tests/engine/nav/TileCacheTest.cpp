#include "engine/nav/TileCache.h"

#include <gtest/gtest.h>
#include <recastnavigation/DetourAlloc.h>

#include <memory>

namespace ruvo::nav {
namespace {

/// Owns what a build gave.
std::vector<unsigned char> Take(TileData data) {
    const std::unique_ptr<unsigned char, void (*)(void*)> owned(data.bytes, dtFree);
    return {data.bytes, data.bytes + data.size};
}

std::vector<Triangle> Square(float side) {
    const Vec3 a{-2, 0, -2}, b{-2, 0, side}, c{side, 0, side}, d{side, 0, -2};
    return {{{a, b, c}, NavArea::Walkable}, {{a, c, d}, NavArea::Walkable}};
}

TEST(TileCache, GivesWhatABuildGivesAndBuildsAgainWhenTheGroundChanges) {
    TileCache cache;
    for (const float side : {40.0f, 40.0f, 60.0f, 40.0f}) {
        const std::vector<Triangle> ground = Square(side);
        const std::vector<unsigned char> built = Take(BuildTile(0, 0, ground));
        ASSERT_FALSE(built.empty());
        EXPECT_EQ(Take(cache.Get(0, 0, ground)), built) << side;
    }
    EXPECT_TRUE(Take(cache.Get(1, 1, Square(40))).empty()) << "a tile with no ground of its own";
}

} // namespace
} // namespace ruvo::nav
