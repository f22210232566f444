#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Affine.h"

namespace ruvo::ui {

/// The rectangle of an interface object; its Image, Text and controls take their shape from it. Write the fields
/// freely: layout is worked out when something is drawn, pressed or asked for, so hidden screens cost nothing.
/// Children are drawn over their parent, later ones over earlier ones.
class Rect final : public Component {
public:
    explicit Rect(const Place& where = {}) : place(where) {}

    Place place;

    // These move the object with all below it, and leave the layout alone.
    Vec2 offset;
    float scale = 1;
    float rotation = 0; ///< degrees about the pivot, COUNTER-clockwise
    float alpha = 1;    ///< at 0 it is neither drawn nor pressed
    Color tint;         ///< multiplies every colour

    bool clips = false;         ///< children show only inside it
    bool blocksPointer = false; ///< presses stop here; a control's rect always stops them

    // The following are valid at once after any change, also on hidden objects.

    /// Its laid-out box, from the top left of its parent.
    Box LocalBox() const;
    Vec2 Size() const { return LocalBox().Size(); }
    /// From its own units (origin at its top left) to the canvas's.
    Affine ToCanvas() const;
    Box CanvasBox() const;
    Vec2 Center() const { return CanvasBox().Center(); }
    /// A point of the canvas, from this rect's centre and in its own units.
    Vec2 FromCenter(Vec2 canvasPoint) const;

    /// Its own units to its parent's, for the given laid-out box.
    Affine ToParent(const Box& box) const;
};

/// A new child with a Rect.
Object& AddRect(Object& parent, std::string name, const Place& place = {});

/// The Rect of an interface object, or of the object that a component sits on.
inline Rect& RectOf(const Object& object) { return *object.Get<Rect>(); }
inline Rect& RectOf(const Component& component) { return RectOf(component.Owner()); }

} // namespace ruvo::ui
