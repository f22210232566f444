/*
 * Answers where a rect lies by walking up its parents on each call, with nothing stored. LocalBox
 * gets the laid-out box from the parent's Layout or the anchors, ToParent adds offset, scale and
 * rotation, and ToCanvas chains these up to the canvas.
 */
#include "engine/ui/Rect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace ruvo::ui {
namespace {

const Rect* ParentRect(const Rect& rect) {
    const Object* parent = rect.Owner().Parent();
    // A rect that carries a Canvas counts as a root even when its object has a parent, which ends
    // every upward walk there.
    return parent && !rect.Owner().Get<Canvas>() ? parent->Get<Rect>() : nullptr;
}

} // namespace

Box Rect::LocalBox() const {
    const Rect* parent = ParentRect(*this);
    if (!parent) return AnchoredBox(*this, CanvasSize());
    const Vec2 room = parent->Size();
    if (place.inFlow) {
        for (const PlacedRect& placed : ArrangeChildren(parent->Owner(), room)) {
            // An inactive or doomed rect is missing from the arranged children, so it falls
            // through to its anchored box.
            if (placed.rect == this) return placed.box;
        }
    }
    return AnchoredBox(*this, room);
}

Affine Rect::ToParent(const Box& box) const {
    Affine transform{{scale, 0}, {0, scale}, {}};
    if (rotation != 0) {
        const float sine = std::sin(rotation * kDegToRad) * scale, cosine = std::cos(rotation * kDegToRad) * scale;
        transform = {{cosine, -sine}, {sine, cosine}, {}};
    }
    const Vec2 pivot = place.pivot * box.Size();
    // Picks the origin so that the pivot lands where it would without scale or rotation. A box at
    // x 100, 50 wide, with a central pivot and scale 2 starts at 100 + 25 - 50 = 75 and stays
    // centred on 125.
    transform.origin = Vec2{box.x, box.y} + offset + pivot - transform.Direction(pivot);
    return transform;
}

Affine Rect::ToCanvas() const {
    const Rect* parent = ParentRect(*this);
    const Affine own = ToParent(LocalBox());
    return parent ? parent->ToCanvas() * own : own;
}

Box Rect::CanvasBox() const {
    const Vec2 size = Size();
    return ToCanvas().Bounds({0, 0, size.x, size.y});
}

Vec2 Rect::FromCenter(Vec2 canvasPoint) const { return ToCanvas().InversePoint(canvasPoint) - Size() / 2; }

Object& AddRect(Object& parent, std::string name, const Place& place) {
    Object& child = parent.AddChild(std::move(name));
    child.Add<Rect>(place);
    return child;
}

} // namespace ruvo::ui
