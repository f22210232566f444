/*
 * Turns readable positions such as corners, bands and fills into the anchors, pivot, position and
 * size of a Place. Nothing is resolved to units here, as the parent's size is unknown; AnchoredBox
 * does that later. Flow items start as centred places and are then marked for the parent's Layout.
 */
#include "engine/ui/Place.h"

#include <algorithm>

namespace ruvo::ui {
namespace {

Place Pinned(Vec2 anchor, float x, float y, float width, float height) {
    // Margins count inwards, so they turn negative at the right and bottom edges. BottomRight(20,
    // 30, 100, 50) in a 1920x1080 parent has its corner at (1800, 1000).
    const Vec2 position{anchor.x == 1 ? -x : x, anchor.y == 1 ? -y : y};
    // Both anchors are the same point, so the span is zero and the size is absolute. The pivot is
    // that point too, which keeps the rect inside the edge.
    return {anchor, anchor, anchor, position, {width, height}};
}

} // namespace

Box Box::Intersection(const Box& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    // Boxes that do not overlap give a zero or negative extent, which Empty reports.
    return {left, top, std::min(Right(), other.Right()) - left, std::min(Bottom(), other.Bottom()) - top};
}

Place Fill(float margin) { return Fill(margin, margin, margin, margin); }

Place Fill(float left, float top, float right, float bottom) {
    // The pivot stays in the middle, so uneven margins shift it by half their difference. Left 30
    // and right 10 in a width of 200 give a width of 160 and a shift of 10, so the rect runs from
    // 30 to 190.
    return {.position = {(left - right) / 2, (top - bottom) / 2}, .size = {-left - right, -top - bottom}};
}

Place TopLeft(float x, float y, float width, float height) { return Pinned({0, 0}, x, y, width, height); }
Place Top(float x, float y, float width, float height) { return Pinned({0.5f, 0}, x, y, width, height); }
Place TopRight(float x, float y, float width, float height) { return Pinned({1, 0}, x, y, width, height); }
Place Left(float x, float y, float width, float height) { return Pinned({0, 0.5f}, x, y, width, height); }
Place Center(float x, float y, float width, float height) { return Pinned({0.5f, 0.5f}, x, y, width, height); }
Place Right(float x, float y, float width, float height) { return Pinned({1, 0.5f}, x, y, width, height); }
Place BottomLeft(float x, float y, float width, float height) { return Pinned({0, 1}, x, y, width, height); }
Place Bottom(float x, float y, float width, float height) { return Pinned({0.5f, 1}, x, y, width, height); }
Place BottomRight(float x, float y, float width, float height) { return Pinned({1, 1}, x, y, width, height); }

Place TopBand(float offset, float height, float margin) {
    // The anchors span the full width, so the width here is a correction: a margin of 20 takes off
    // 40, split evenly by the centred pivot.
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, offset}, {-2 * margin, height}};
}

Place BottomBand(float offset, float height, float margin) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -offset}, {-2 * margin, height}};
}

Place LeftBand(float offset, float width, float margin) {
    return {{0, 0}, {0, 1}, {0, 0.5f}, {offset, 0}, {width, -2 * margin}};
}

Place RightBand(float offset, float width, float margin) {
    return {{1, 0}, {1, 1}, {1, 0.5f}, {-offset, 0}, {width, -2 * margin}};
}

Place Span(Vec2 from, Vec2 to) { return {.anchorMin = from, .anchorMax = to}; }

Place Item(float width, float height) {
    Place place = Center(0, 0, width, height);
    place.inFlow = true;
    return place;
}

Place Grow(float share, float across) {
    // The direction of the parent is not known here, so across fills both extents; FlowLine then
    // sets the one along the line to 0.
    Place place = Item(across, across);
    place.grow = share;
    return place;
}

} // namespace ruvo::ui
