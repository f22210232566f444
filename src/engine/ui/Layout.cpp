/*
 * Computes the boxes of a parent's children from its size, writing nothing back to the objects.
 * ArrangeChildren gathers the children, lets Flow place those in a row, column or grid, and gives
 * the others their anchored boxes. An extent of kFit is measured from the content, which may run a
 * nested Flow, so measuring and placing call each other down the tree.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace ruvo::ui {
namespace {

constexpr float kUnlimited = 1e5f;

float Fraction(Align align) { return align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1; }

// Declared ahead because ContentSize measures a nested layout by running Flow, and Flow in turn
// reaches ContentSize through Fitted.
Vec2 Flow(const Layout& layout, std::vector<PlacedRect>& children, Vec2 size);

// Keeps the child order, which is the order of flow. Children without a Rect are skipped, and the
// boxes stay zero until a layout or the anchors fill them.
std::vector<PlacedRect> ActiveChildren(const Object& parent) {
    std::vector<PlacedRect> children;
    children.reserve(parent.Children().size());
    for (const Object* child : parent.Children()) {
        Rect* rect = child->ActiveSelf() && !child->IsDoomed() ? child->Get<Rect>() : nullptr;
        if (rect && !child->Get<Canvas>()) children.push_back({rect, {}});
    }
    return children;
}

/// What the object's text or layout needs; an extent of `size` that is kFit is left to the content.
Vec2 ContentSize(const Object& object, Vec2 size) {
    // Text wins over a Layout on the same object. With no width given, a wrapping text is measured
    // on practically endless lines.
    if (const Text* text = object.Get<Text>()) return text->PreferredSize(size.x == kFit ? kUnlimited : size.x);
    const Layout* layout = object.Get<Layout>();
    if (!layout) return {};
    std::vector<PlacedRect> children = ActiveChildren(object);
    // kFit is negative, so Max turns an open extent into 0 before the flow; only the returned size
    // matters here, and the boxes are dropped.
    return Flow(*layout, children, {Max(size.x, 0.0f), Max(size.y, 0.0f)});
}

Vec2 Fitted(const Rect& rect, Vec2 size) {
    if (size.x != kFit && size.y != kFit) return size;
    const Vec2 content = ContentSize(rect.Owner(), size);
    return {size.x == kFit ? content.x : size.x, size.y == kFit ? content.y : size.y};
}

/// Takes up to `excess` from the texts of a row that asked for their own width, and returns what it took.
float NarrowTexts(std::vector<PlacedRect>& children, float excess) {
    // Texts with a set width or a share in the spare room keep what they have; only in-flow ones
    // with a kFit width give way.
    const auto narrows = [](const Rect& rect) {
        return rect.place.inFlow && rect.place.size.x == kFit && rect.Owner().Get<Text>();
    };
    float total = 0;
    for (const auto& [rect, box] : children) total += narrows(*rect) ? box.width : 0;
    // The loss is spread in proportion to width. With an excess of 60 and texts of 200 and 100,
    // both are multiplied by 0.8, giving 160 and 80. With no such text taken is 0, which also
    // avoids dividing by zero below.
    const float taken = Min(excess, total);
    for (auto& [rect, box] : children) {
        if (taken > 0 && narrows(*rect)) box.width *= 1 - taken / total;
    }
    return taken;
}

/// Places the items of a row or column, and returns the size that they need.
Vec2 FlowLine(const Layout& layout, std::vector<PlacedRect>& children, Vec2 size) {
    const bool row = layout.kind == Layout::Kind::Row;
    const auto main = row ? &Vec2::x : &Vec2::y;
    const auto cross = row ? &Vec2::y : &Vec2::x;
    const Vec2 room = size - layout.padding * 2;

    Vec2 needed;
    float shares = 0;
    for (auto& [rect, box] : children) {
        if (!rect->place.inFlow) continue;
        Vec2 item = rect->place.size;
        // A growing item enters the first pass with no length, whatever its place says, so that
        // spare below is all the room the growing items can share.
        if (rect->place.grow > 0) item.*main = 0;
        if (item.*cross == 0) item.*cross = room.*cross;
        item = Fitted(*rect, item);
        box = {0, 0, item.x, item.y};
        needed.*main += item.*main + layout.spacing;
        needed.*cross = Max(needed.*cross, item.*cross);
        shares += rect->place.grow;
    }
    // Each item added a spacing after itself, so the last one is taken off; Max covers a line
    // without items.
    needed.*main = Max(needed.*main - layout.spacing, 0.0f);

    // While the row's own width is being measured, size.x is 0 and room.x is not positive, so the
    // texts report their full width.
    if (row && room.x > 0 && needed.x > room.x) needed.x -= NarrowTexts(children, needed.x - room.x);

    const float spare = room.*main - needed.*main;
    Vec2 pen = layout.padding;
    // Growing items use up the spare room, so alignment matters only without them. A negative
    // spare moves the start back: centred items then stick out equally at both ends.
    if (shares == 0) pen.*main += spare * Fraction(layout.along);
    for (auto& [rect, box] : children) {
        if (!rect->place.inFlow) continue;
        Vec2 item = box.Size();
        // In a room of 500 with spacing 10, a fixed item of 100 and shares of 1 and 3, needed is
        // 120 and spare 380, so the growing items get 95 and 285.
        if (rect->place.grow > 0) item.*main = Max(spare, 0.0f) * rect->place.grow / shares;
        pen.*cross = layout.padding.*cross + (room.*cross - item.*cross) * Fraction(layout.across);
        box = {pen.x, pen.y, item.x, item.y};
        pen.*main += item.*main + layout.spacing;
    }
    return needed + layout.padding * 2;
}

Vec2 FlowGrid(const Layout& layout, std::vector<PlacedRect>& children, Vec2 size) {
    // One extra spacing is added so that every column takes a full pitch. A width of 430 with
    // padding 10, spacing 10 and cells of 100 gives 420, and 420 / 110 fits 3 columns.
    const float room = size.x - 2 * layout.padding.x + layout.spacing;
    const int fitting = static_cast<int>(room / Max(layout.cell.x + layout.spacing, 1.0f));
    const int columns = layout.columns > 0 ? layout.columns : Max(fitting, 1);
    // For a cell width of 0, four columns in that room of 420 get 420 / 4 - 10 = 95 each.
    const Vec2 cell{layout.cell.x > 0 ? layout.cell.x : room / columns - layout.spacing, layout.cell.y};
    const Vec2 pitch = cell + Vec2{layout.spacing, layout.spacing};
    const float left = layout.padding.x + (room - columns * pitch.x) * Fraction(layout.along);
    int count = 0;
    for (auto& [rect, box] : children) {
        if (!rect->place.inFlow) continue;
        box = {left + count % columns * pitch.x, layout.padding.y + count / columns * pitch.y, cell.x, cell.y};
        ++count;
    }
    // Rounds up, so that a part-filled last row counts: 7 items in 3 columns need 3 rows.
    const int rows = (count + columns - 1) / columns;
    return Vec2{columns * pitch.x - layout.spacing, Max(rows * pitch.y - layout.spacing, 0.0f)} + layout.padding * 2;
}

Vec2 Flow(const Layout& layout, std::vector<PlacedRect>& children, Vec2 size) {
    return layout.kind == Layout::Kind::Grid ? FlowGrid(layout, children, size) : FlowLine(layout, children, size);
}

} // namespace

Box AnchoredBox(const Rect& rect, Vec2 parentSize) {
    const Place& place = rect.place;
    const Vec2 span = (place.anchorMax - place.anchorMin) * parentSize;
    const Vec2 size = Fitted(rect, {place.size.x == kFit ? kFit : span.x + place.size.x,
                                    place.size.y == kFit ? kFit : span.y + place.size.y});
    // The pivot decides how the difference between span and size is split. Fill(10) in a 200x100
    // parent has a size of 180x80, and half of the 20 left over puts the corner at (10, 10). A
    // kFit size ignores the span and grows away from the pivot.
    const Vec2 corner = place.anchorMin * parentSize + place.pivot * (span - size) + place.position;
    return {corner.x, corner.y, size.x, size.y};
}

std::vector<PlacedRect> ArrangeChildren(const Object& parent, Vec2 size) {
    std::vector<PlacedRect> children = ActiveChildren(parent);
    const Layout* layout = children.empty() ? nullptr : parent.Get<Layout>();
    if (layout) Flow(*layout, children, size);
    for (auto& [rect, box] : children) {
        // Flow leaves the boxes of children outside the flow untouched. Without a Layout even an
        // Item falls back to its anchors.
        if (!layout || !rect->place.inFlow) box = AnchoredBox(*rect, size);
    }
    return children;
}

} // namespace ruvo::ui
