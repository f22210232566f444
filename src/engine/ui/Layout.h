#pragma once

#include "engine/ui/Rect.h"

namespace ruvo::ui {

enum class Align { Start, Center, End };

/// Lines up the active children whose place is an `Item` or a `Grow`, in their order.
class Layout final : public Component {
public:
    enum class Kind { Row, Column, Grid };

    explicit Layout(Kind layoutKind, float gap = 0) : kind(layoutKind), spacing(gap) {}

    Kind kind;
    float spacing;
    Vec2 padding;                 ///< at the sides, and above and below
    Align along = Align::Start;   ///< where the items go when they do not fill the row or column
    Align across = Align::Center; ///< where a thinner item goes
    Vec2 cell{100, 100};          ///< a grid's cells; a width of 0 shares the width among `columns`
    int columns = 0;              ///< of a grid; 0 for as many as fit
};

struct PlacedRect {
    Rect* rect;
    Box box;
};

/// The boxes of the active children of `parent` when it has the given size. Nested canvases are left out.
std::vector<PlacedRect> ArrangeChildren(const Object& parent, Vec2 size);
/// The box that a rect's own anchors give it in a parent of the given size.
Box AnchoredBox(const Rect& rect, Vec2 parentSize);

} // namespace ruvo::ui
