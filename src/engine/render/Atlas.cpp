/*
 * Packs images into one square by laying them on shelves. Pack works on sizes alone, doubling the
 * square and then halving the spots until Shelve succeeds, and only then resizes and copies
 * pixels.
 */
#include "engine/render/Atlas.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Lists.h"

namespace ruvo {
namespace {

struct Spot {
    int x = 0, y = 0, width = 1, height = 1;
};

/// Fills shelves from the top, tallest image first. Returns whether all found room.
bool Shelve(std::vector<Spot>& spots, int side) {
    // Indices are sorted instead of the spots, because Pack matches spots to images by position.
    std::vector<int> order(spots.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&spots](int a, int b) { return spots[a].height > spots[b].height; });
    int x = 0, top = 0, bottom = 0;
    for (const int index : order) {
        Spot& spot = spots[index];
        // With side 8, widths 5 and 4 make 9, so the second image opens a new shelf below the
        // tallest of this one.
        if (x + spot.width > side) {
            x = 0;
            top = bottom;
        }
        spot.x = x;
        spot.y = top;
        x += spot.width;
        bottom = Max(bottom, top + spot.height);
        // Catches an image wider than the whole square, which a new shelf can't help.
        if (x > side || bottom > side) return false;
    }
    return true;
}

/// Halves every spot; false when they are all single pixels already.
bool Shrink(std::vector<Spot>& spots) {
    const bool possible = std::ranges::any_of(spots, [](const Spot& spot) { return spot.width * spot.height > 1; });
    for (Spot& spot : spots) spot = {0, 0, Max(spot.width / 2, 1), Max(spot.height / 2, 1)};
    return possible;
}

} // namespace

Atlas Atlas::Pack(const std::vector<const Image*>& images, int largestSide) {
    std::vector<Spot> spots;
    for (const Image* image : images) spots.push_back({0, 0, Max(image->width, 1), Max(image->height, 1)});
    // With largestSide 100 the sides tried are 1, 2, 4 and so on to 64, then 100; from there each
    // failure halves the spots.
    int side = 1;
    while (!Shelve(spots, side) && (side < largestSide || Shrink(spots))) side = Min(side * 2, largestSide);

    Atlas atlas{Image(side, side), {}};
    const auto uv = [side](int x, int y) {
        return Vec2{static_cast<float>(x), static_cast<float>(y)} / static_cast<float>(side);
    };
    for (int i = 0; i < Count(images); ++i) {
        const Spot& spot = spots[i];
        atlas.image.Paste(images[i]->Resized(spot.width, spot.height), spot.x, spot.y);
        atlas.cells.push_back({uv(spot.x, spot.y), uv(spot.width, spot.height)});
    }
    return atlas;
}

} // namespace ruvo
