/*
 * Finds what is shown and routes pointers, wheel and keys to it. VisitShown walks the canvases
 * from bottom to top, and RectAt keeps the last rect hit, so drawing order and press order agree.
 * BeginFrame turns each new pointer into a press that remembers its control; Follow then sends
 * drags and the release there, wherever the pointer goes, unless a scroll list takes over or the
 * control is switched off. Each press is dropped in the frame in which its pointer ends.
 */
#include "engine/ui/Interface.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TextField.h"

namespace ruvo::ui {
namespace {

/// A pointer that moved less than this clicks even a control that slid away under it.
constexpr float kStillPointer = 12;

using Visitor = std::function<void(const ShownRect&)>;

void VisitTree(Rect& rect, const Box& box, const ShownRect* parent, const Visitor& visit) {
    // Skips the whole subtree, so faded-out controls cannot be pressed either.
    if (rect.alpha <= 0) return;
    const Vec2 canvas = parent ? Vec2{} : CanvasSize();
    // Starts out relative to the parent; a root is clipped to the screen, and for a child the clip
    // is replaced below.
    ShownRect shown{rect,
                    box.Size(),
                    rect.ToParent(box),
                    {0, 0, canvas.x, canvas.y},
                    rect.tint.WithAlpha(rect.tint.a * rect.alpha)};
    if (parent) {
        // Transforms and tints accumulate downwards, so a parent's alpha also fades its children.
        shown.toCanvas = parent->toCanvas * shown.toCanvas;
        shown.clip = parent->clip;
        shown.tint = parent->tint * shown.tint;
    }
    visit(shown);
    // Comes after the visit: a clipping rect limits its children, not itself. The clip is upright
    // even if the rect is turned.
    if (rect.clips) shown.clip = shown.clip.Intersection(shown.Bounds());
    for (const PlacedRect& child : ArrangeChildren(rect.Owner(), shown.size)) {
        VisitTree(*child.rect, child.box, &shown, visit);
    }
}

/// The nearest list above `from` that moves along with the drag.
ScrollList* ListTaking(const Object& from, Vec2 travelled) {
    for (const Object* object = from.Parent(); object; object = object->Parent()) {
        auto* list = object->Get<ScrollList>();
        if (list && list->TakesDrag(travelled)) return list;
    }
    return nullptr;
}

} // namespace

void Interface::Register(Canvas& canvas) {
    // Canvases that are gone are dropped here, whenever a new one registers.
    std::erase_if(canvases_, [](const Ref<Canvas>& known) { return !known; });
    canvases_.push_back(canvas);
}

std::vector<Canvas*> Interface::ShownCanvases() const {
    std::vector<Canvas*> shown;
    for (Canvas* canvas : canvases_) {
        if (IsShown(canvas) && canvas->Enabled()) shown.push_back(canvas);
    }
    // A stable sort keeps equal orders in the order of registration.
    std::stable_sort(shown.begin(), shown.end(), [](const Canvas* a, const Canvas* b) { return a->order < b->order; });
    return shown;
}

void Interface::VisitShown(const Visitor& visit) const {
    std::vector<Canvas*> shown = ShownCanvases();
    const auto opaque = std::find_if(shown.rbegin(), shown.rend(), [](const Canvas* c) { return c->opaque; });
    // The base of a reverse iterator is one past its element, hence the -1. With A, opaque B and C
    // from the bottom up, A is erased and B and C remain.
    if (opaque != shown.rend()) shown.erase(shown.begin(), opaque.base() - 1);
    for (const Canvas* canvas : shown) {
        Rect& root = RectOf(*canvas);
        VisitTree(root, root.LocalBox(), nullptr, visit);
    }
}

Rect* Interface::RectAt(Vec2 point) const {
    Rect* top = nullptr;
    VisitShown([&](const ShownRect& shown) {
        const Box own{0, 0, shown.size.x, shown.size.y};
        // Testing in the rect's own coordinates makes turned and scaled rects hit exactly.
        if (!shown.clip.Contains(point) || !own.Contains(shown.toCanvas.InversePoint(point))) return;
        const Control* control = shown.rect.Owner().Get<Control>();
        // A disabled control does not stop the pointer, but one that is merely not interactable
        // does.
        if (shown.rect.blocksPointer || (control && control->Enabled())) top = &shown.rect;
    });
    return top;
}

Control* Interface::ControlAt(Vec2 point) const {
    const Rect* rect = RectAt(point);
    return rect ? ControlOf(rect->Owner()) : nullptr;
}

void Interface::BeginFrame() {
    Input& input = Input::Get();
    const float scale = CanvasScale();
    for (size_t i = 0; i < input.Pointers().size(); ++i) {
        Pointer& pointer = input.Pointers()[i];
        const PointerEvent event{pointer.id, pointer.position / scale, pointer.delta / scale, pointer.start / scale};
        const bool ended = pointer.ended;
        if (pointer.began) Begin(pointer, event);
        // Looked up after Begin, which may have added the press. A pointer that begins and ends in
        // one frame thus gets both its press and its release.
        const auto press = std::ranges::find(presses_, event.id, &Press::pointer);
        if (press == presses_.end()) continue;
        Follow(*press, event, ended);
        if (ended) presses_.erase(press);
    }
    if (input.Wheel() != Vec2{}) TurnWheel();
    if (focus) focus->ReadKeys();
    // Set after ReadKeys, so that it reflects any change of focus made there.
    input.typing = focus != nullptr;
}

void Interface::Begin(Pointer& pointer, const PointerEvent& event) {
    pointer.onInterface = RectAt(event.start) != nullptr;
    // Uses the point where the pointer came down, as it may have moved since within the same
    // frame.
    const Ref<Control> control = ControlAt(event.start);
    if (focus && focus.Get() != control.Get()) focus->Blur();
    if (!control) return;
    // Recorded even if the control is not usable, so the press is swallowed rather than passed to
    // something below.
    presses_.push_back({event.id, control});
    if (control->Usable()) control->PointerDown(event);
}

void Interface::Follow(Press& press, const PointerEvent& event, bool ended) {
    // A reference of its own, as `press.control` can change below.
    const Ref<Control> control = press.control;
    if (!control) return;
    if (!control->ActiveAndEnabled()) {
        // The entry stays without a control, so the rest of this finger's movement does nothing.
        press.control = nullptr;
        control->PointerUp(event, false);
        return;
    }
    if (event.delta != Vec2{}) {
        // Judged by the whole way from the start, not by this frame's step.
        ScrollList* list = control->KeepsDrags() ? nullptr : ListTaking(control->Owner(), event.position - event.start);
        if (list) {
            // The old control is released without a click before the list gets its press; the list
            // then receives this frame's drag too.
            control->PointerUp(event, false);
            press.control = list;
            list->PointerDown(event);
        }
        if (press.control && press.control->Usable()) press.control->PointerDrag(event);
    }
    if (Control* held = press.control; held && ended) {
        // A finger that moved 5 units clicks even if the control scrolled away from under it; one
        // that moved 40 must end on the same control.
        const bool stayed = Distance(event.position, event.start) < kStillPointer || ControlAt(event.position) == held;
        held->PointerUp(event, held->Usable() && stayed);
    }
}

void Interface::TurnWheel() {
    const Input& input = Input::Get();
    const Rect* rect = RectAt(PixelToCanvas(input.MousePosition()));
    ScrollList* list = rect ? rect->Owner().GetInParents<ScrollList>() : nullptr;
    // Both wheel directions become one number: (1, 0) gives 1 and (0, 1) gives -1.
    if (list && list->Usable()) list->TurnWheel(input.Wheel().x - input.Wheel().y);
}

Control* ControlOf(const Object& object) {
    // A disabled control is passed over in favour of one further up.
    if (auto* control = object.Get<Control>(); control && control->Enabled()) return control;
    // The search ends at a canvas, so a nested canvas does not pass presses to a control around
    // it.
    return object.Parent() && !object.Get<Canvas>() ? ControlOf(*object.Parent()) : nullptr;
}

bool IsOverInterface(Vec2 pixel) { return Interface::Get().RectAt(PixelToCanvas(pixel)) != nullptr; }

} // namespace ruvo::ui
