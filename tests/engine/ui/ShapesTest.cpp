/*
 * Draws a partly filled bar into a draw list and measures what came out. Drawn does the work in
 * its constructor: it collects the vertices and their vertical extent, and Clip gives the box that
 * the last batch is cut to. A rounded bar keeps its shape and is narrowed by the clip box, a
 * square one by its vertices.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/draw/DrawList.h"
#include "engine/ui/draw/Shapes.h"

namespace ruvo::ui {
namespace {

/// A bar of 200 by 20 pixels, filled from one end: what is drawn of it, and the box it is clipped to.
struct Drawn {
    DrawList list;
    // Both start beyond any vertex, so the first one sets them; with nothing drawn, bottom stays
    // below top in value.
    float top = 1e9f, bottom = -1e9f;

    Drawn(float fill, FillMode mode, float radius) {
        Image bar;
        bar.radius = radius;
        bar.fillMode = mode;
        bar.SetFill(fill);
        AddImage(list, bar, {.size = {200, 20}, .clip = {0, 0, 200, 20}, .tint = kWhite});
        for (const DrawList::Vertex& vertex : list.vertices) {
            top = std::min(top, vertex.position.y);
            bottom = std::max(bottom, vertex.position.y);
        }
    }

    // An empty fill may leave no batch at all, and then the box is empty too.
    Box Clip() const { return list.batches.empty() ? Box{} : list.batches.back().clip; }
};

TEST(Fill, ARoundedBarKeepsItsHeightAndStopsAtAStraightEdge) {
    for (const float fill : {0.02f, 0.1f, 0.25f, 0.6f, 0.97f}) {
        const Drawn left(fill, FillMode::FromLeft, kRound);
        EXPECT_NEAR(left.bottom - left.top, 20, 1) << fill; // and the smoothed edge
        EXPECT_NEAR(left.Clip().x, 0, 1e-3f) << fill;
        // A fill of 0.02 shows 4 of the 200 pixels, narrower than the bar's rounded end, and the
        // height must hold even then.
        EXPECT_NEAR(left.Clip().width, 200 * fill, 1e-3f) << fill;
        const Drawn right(fill, FillMode::FromRight, kRound);
        EXPECT_NEAR(right.Clip().Right(), 200, 1e-3f) << fill;
        EXPECT_NEAR(right.Clip().width, 200 * fill, 1e-3f) << fill;
    }
    EXPECT_TRUE(Drawn(0, FillMode::FromLeft, kRound).list.vertices.empty());
    EXPECT_EQ(Drawn(0.25f, FillMode::FromLeft, 0).Clip().width, 200) << "a square bar is simply cut";
}

} // namespace
} // namespace ruvo::ui
