/*
 * Draws the interface once per call by walking what is shown and turning its images, texts and
 * scroll bars into one DrawList. The walk also fills the glyph atlas and prepares pictures, so the
 * device takes the atlas's uploads only after it, and draws last. List, atlas and device live
 * together in State, since batches refer to the pages of the one and the textures of the other.
 */
#include "engine/ui/draw/Painter.h"

#include "engine/core/Lists.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/draw/DrawDevice.h"
#include "engine/ui/draw/Lettering.h"

namespace ruvo::ui {
namespace {

/// Beyond this the atlas is started anew, which drops the sizes of earlier windows and screens.
constexpr int kMostGlyphPages = 6;
/// Less than one step of eight-bit colour.
constexpr float kInvisible = 0.003f;
/// How far a halo, a lean or a glyph may reach out of its rect.
constexpr float kOverhang = 64;

} // namespace

struct Painter::State {
    DrawDevice device;
    DrawList list;
    GlyphAtlas atlas;

    void Add(const ShownRect& shown, float scale) {
        if (shown.tint.a < kInvisible || shown.clip.Empty()) return;
        // The bounds are widened before the test, so a rect just outside its clip still draws a
        // halo that reaches in.
        if (shown.Bounds().Inset(-kOverhang).Intersection(shown.clip).Empty()) return;
        const Affine toPixels{{scale, 0}, {0, scale}, {}};
        const Placement placement{shown.size, toPixels * shown.toCanvas, toPixels.Bounds(shown.clip), shown.tint};
        for (const Component* component : shown.rect.Owner().Components()) {
            if (!component->Enabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(component)) {
                Add(*image, placement);
            } else if (const auto* text = dynamic_cast<const Text*>(component)) {
                AddText(list, atlas, *text, placement, scale);
            } else if (const auto* scrolled = dynamic_cast<const ScrollList*>(component)) {
                AddBar(*scrolled, placement);
            }
        }
    }

    void Add(const Image& image, const Placement& placement) {
        const Vec2 spriteSize = image.sprite ? device.Prepare(image.sprite).size : Vec2{};
        const bool wantsPicture = image.sprite || image.pictureOnly;
        // A sprite without a size yet, or a pictureOnly image without a sprite, draws nothing
        // instead of a plain coloured box.
        if (!wantsPicture || spriteSize.x > 0) AddImage(list, image, placement, spriteSize);
    }

    void AddBar(const ScrollList& scrolled, Placement placement) {
        constexpr float kThickness = 6;
        const float hidden = scrolled.barColor.a > 0 ? scrolled.MaxScroll() : 0;
        if (hidden <= 1) return;
        const float window = scrolled.horizontal ? placement.size.x : placement.size.y;
        // The bar is to its window as the window is to the whole content: 300 shown and 600 hidden
        // give a length of 100. Scrolled by 300, it starts at 100, halfway along its free 200.
        const float length = window * window / (window + hidden);
        // Clamped, so the bar stays inside when the content is pulled past its ends.
        const float start = (window - length) * Clamp01(scrolled.Scroll() / hidden);
        const Vec2 corner = scrolled.horizontal ? Vec2{start, placement.size.y - kThickness}
                                                : Vec2{placement.size.x - kThickness, start};
        placement.toPixels.origin = placement.toPixels.Point(corner);
        placement.size = scrolled.horizontal ? Vec2{length, kThickness} : Vec2{kThickness, length};
        AddImage(list, Image({.color = scrolled.barColor, .radius = kRound}), placement);
    }
};

Painter::Painter() : state_(std::make_unique<State>()) { RequireFonts(); }
// Defined here because unique_ptr needs the complete State to delete it.
Painter::~Painter() = default;

void Painter::Draw() {
    State& state = *state_;
    // Decided before the walk and not during it: glyph quads already in the list would point to
    // pages that no longer hold them.
    const bool crowded = state.atlas.PageCount() > kMostGlyphPages;
    if (crowded) state.atlas = {};
    state.list.Clear();
    const float scale = CanvasScale();
    Interface::Get().VisitShown([&state, scale](const ShownRect& shown) { state.Add(shown, scale); });
    // The device must hear of a restart in the same frame, or it would keep the old pages.
    state.device.Update(state.atlas, crowded);
    state.device.Draw(state.list, Screen::Get().Size());
}

Painter::Stats Painter::LastStats() const { return {Count(state_->list.batches), Count(state_->list.indices) / 3}; }

} // namespace ruvo::ui
