/*
 * Reports the texts and controls on screen by walking the same shown rects that the interface
 * uses. ShownControls first collects the controls, their labels and everything that stops a press,
 * then tries points on each control against those stoppers. ScrollIntoView works on the lists
 * above a control.
 */
#include "engine/ui/Inspect.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"

namespace ruvo::ui {
namespace {

/// Fractions of a control at which a press is tried: the middle first, then round it, as part of it may be covered.
constexpr Vec2 kProbes[] = {{0.5f, 0.5f}, {0.5f, 0.15f}, {0.5f, 0.85f}, {0.1f, 0.5f}, {0.9f, 0.5f}, {0.03f, 0.03f}};

// A rect that stops presses, as it was during the walk, so that many points can be tested without
// walking the tree again. `control` is null for a plain blocker with no control above it.
struct Stopper {
    Affine toCanvas;
    Vec2 size;
    Box clip;
    const Control* control;
};

std::string WordsOf(const Rect& rect) {
    const Text* text = rect.Owner().Get<Text>();
    return text && text->Enabled() ? text->Plain() : std::string();
}

const Control* ControlAt(const std::vector<Stopper>& stoppers, Vec2 point) {
    // The walk goes from bottom to top, so the first hit from the back is the topmost.
    for (auto s = stoppers.rbegin(); s != stoppers.rend(); ++s) {
        const Box own{0, 0, s->size.x, s->size.y};
        if (s->clip.Contains(point) && own.Contains(s->toCanvas.InversePoint(point))) return s->control;
    }
    return nullptr;
}

} // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    Interface::Get().VisitShown([&texts](const ShownRect& shown) {
        std::string words = WordsOf(shown.rect);
        if (!words.empty() && !shown.Bounds().Intersection(shown.clip).Empty()) texts.push_back(std::move(words));
    });
    return texts;
}

std::vector<ShownControl> ShownControls() {
    std::vector<ShownControl> controls;
    std::vector<Box> boxes;
    std::vector<Stopper> stoppers;
    Interface::Get().VisitShown([&](const ShownRect& shown) {
        const Object& object = shown.rect.Owner();
        Control* control = ControlOf(object);
        // ControlOf also finds controls further up; only the object that carries the control makes
        // an entry, while the rects below it add labels.
        const bool own = control && &control->Owner() == &object;
        // A blocking rect inside a control passes the press to that control, so it does not count
        // as covering it.
        if (own || shown.rect.blocksPointer) stoppers.push_back({shown.toCanvas, shown.size, shown.clip, control});
        if (own) {
            controls.push_back({control, object.name, {}, {}, false, control->interactable});
            // Runs parallel to `controls`: the part of the control left after clipping, in canvas
            // units.
            boxes.push_back(shown.Bounds().Intersection(shown.clip));
        }
        std::string words = control ? WordsOf(shown.rect) : std::string();
        // Words that lie directly in a list would otherwise label the whole list.
        if (words.empty() || dynamic_cast<ScrollList*>(control)) return;
        const auto labelled = std::find_if(controls.rbegin(), controls.rend(),
                                           [control](const ShownControl& c) { return c.control == control; });
        if (labelled != controls.rend()) labelled->labels.push_back(std::move(words));
    });

    for (size_t i = 0; i < controls.size(); ++i) {
        // The fallback for a control that no probe reaches.
        controls[i].point = boxes[i].Center() * CanvasScale();
        if (boxes[i].Empty()) continue;
        for (const Vec2 probe : kProbes) {
            // For a visible part at (100, 200) of 200x40, the probe (0.5, 0.15) tries (200, 206);
            // at a scale of 2 that is window pixel (400, 412).
            const Vec2 point = Vec2{boxes[i].x, boxes[i].y} + boxes[i].Size() * probe;
            if (ControlAt(stoppers, point) != controls[i].control) continue;
            controls[i].point = point * CanvasScale();
            controls[i].reachable = true;
            break;
        }
    }
    return controls;
}

void ScrollIntoView(const Control& control) {
    // Goes from the innermost list outwards, since lists can be nested.
    for (const Object* above = control.Owner().Parent(); above; above = above->Parent()) {
        if (auto* list = above->Get<ScrollList>()) list->Reveal(RectOf(control));
    }
}

} // namespace ruvo::ui
