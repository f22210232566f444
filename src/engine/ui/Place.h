#pragma once

#include "engine/core/Vec.h"

namespace ruvo::ui {

/// The interface is laid out in units of a 1920x1080 reference: x to the right, y DOWN. A screen
/// of another aspect gains room (1920x1440 at 4:3, 2520x1080 at 21:9) and never loses any.
inline constexpr Vec2 kReferenceSize{1920, 1080};

/// An upright rectangle.
struct Box {
    float x = 0, y = 0, width = 0, height = 0;

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= Right() && p.y >= y && p.y <= Bottom(); }
    Box Inset(float by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
    Box Intersection(const Box& other) const;
    bool operator==(const Box&) const = default;
};

/// As a width or height: as large as the object's own Text or Layout needs.
inline constexpr float kFit = -1e6f;

/// Where a Rect lies in its parent. Make one with the functions below.
struct Place {
    Vec2 anchorMin{0, 0}; // fractions of the parent, (0, 0) top left
    Vec2 anchorMax{1, 1};
    Vec2 pivot{0.5f, 0.5f}; // the point of the rect that `position` places
    Vec2 position{0, 0};    // from the anchor to the pivot
    Vec2 size{0, 0};        // added to the span between the anchors; or kFit
    bool inFlow = false;    // the parent's Layout places it; other children stay anchored
    float grow = 0;         // in flow: its share of the room left along the row or column
};

/// The whole parent, less margins.
Place Fill(float margin = 0);
Place Fill(float left, float top, float right, float bottom);

/// A fixed size at a corner, an edge's middle or the centre. From an edge, x and y are margins
/// measured INWARDS; from a middle they are offsets to the right and down.
Place TopLeft(float x, float y, float width, float height);
Place Top(float x, float y, float width, float height);
Place TopRight(float x, float y, float width, float height);
Place Left(float x, float y, float width, float height);
Place Center(float x, float y, float width, float height);
Place Right(float x, float y, float width, float height);
Place BottomLeft(float x, float y, float width, float height);
Place Bottom(float x, float y, float width, float height);
Place BottomRight(float x, float y, float width, float height);

/// A band along one edge, `offset` away from it, with margins at its two ends.
Place TopBand(float offset, float height, float margin = 0);
Place BottomBand(float offset, float height, float margin = 0);
Place LeftBand(float offset, float width, float margin = 0);
Place RightBand(float offset, float width, float margin = 0);

/// The part of the parent between two fractional corners.
Place Span(Vec2 from, Vec2 to);

/// An item of the parent's row, column or grid. Across the row or column, 0 means all the room.
Place Item(float width = 0, float height = 0);
/// An item that shares the room left over; `across` is its other extent, 0 for all the room.
Place Grow(float share = 1, float across = 0);

} // namespace ruvo::ui
