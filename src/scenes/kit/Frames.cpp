/*
 * Assembles whole screens: plain layers, dimmed modals, dialogs with a card, and full pages on a
 * backdrop. Each stands on its own canvas, and modals and pages are made hidden, so the caller
 * switches the returned root on. The back key is tied to the canvas through one catcher per layer,
 * which also holds the button that the key should press. Children are added from back to front, so
 * the dimming or backdrop comes before the content.
 */
#include "scenes/kit/Frames.h"

#include "engine/input/Input.h"
#include "scenes/kit/Motion.h"

namespace ruvo::scenes::kit {
namespace {

constexpr float kDialogHead = 108, kDialogPadding = 40;
constexpr float kPageHead = 130;
constexpr ui::ImageLook kDialogCard{.color = Color::Hex(0x222D49),
                                    .gradient = Color::Hex(0x10172A),
                                    .radius = 26,
                                    .border = 2,
                                    .borderColor = kWhite.WithAlpha(0.16f),
                                    .shadow = 48};

ui::Text& AddDialogHead(Object& card, const DialogSpec& spec) {
    // The cross reaches 88 in from the right edge, so 110 keeps the title 22 clear of it. The
    // inset applies to both sides, which keeps the title centred on the card.
    const float sides = spec.onClose ? 110 : kDialogPadding;
    Object& head = Row(card, TopBand(0, kDialogHead, sides), 16);
    if (!spec.icon.empty()) Icon(head, spec.icon, Item(52, 52), kAccent);
    Shape(card, TopBand(kDialogHead, 2, kDialogPadding), {.color = kHairline});
    // Runs from 106 to 112, so it straddles the hairline at 108 to 110.
    Shape(card, Top(0, kDialogHead - 2, 140, 6), {.color = kAccent, .skew = 1});
    return Label(head, spec.title, Item(kFit), kTitle.Sized(44));
}

class PressedByEnter final : public Component {
public:
    // Needs a button on the same object. If Enter goes down and up within one frame both calls
    // run, so the button is not left held; while the key is up the release is repeated every
    // frame.
    void OnFrame() override {
        ui::Button& button = *Owner().Get<ui::Button>();
        if (Input::Get().Pressed(Key::Enter)) button.HoldByKey(true);
        if (!Input::Get().Held(Key::Enter)) button.HoldByKey(false);
    }
};

} // namespace

Object& MakeLayer(Object* parent, std::string name, int layer) {
    return ui::MakeCanvas(std::move(name), layer, parent);
}

BackKeyCatcher& CatchBackKey(Object& layer) {
    // Reusing the catcher lets OnBackKey fill in the one that MakeModal has already added, instead
    // of adding a second.
    auto* catcher = layer.Get<BackKeyCatcher>();
    return catcher ? *catcher : layer.Add<BackKeyCatcher>();
}

ui::Button& OnBackKey(ui::Button& button) {
    // The button must already lie under a canvas. A layer keeps one back button, so a later call
    // replaces the earlier one.
    CatchBackKey(button.Owner().GetInParents<ui::Canvas>()->Owner()).button = button;
    return button;
}

ui::Button& OnEnterKey(ui::Button& button) {
    button.Owner().Add<PressedByEnter>();
    return button;
}

Object& MakeModal(Object* parent, std::string name, int layer) {
    Object& root = Hidden(MakeLayer(parent, std::move(name), layer));
    RectOf(root).blocksPointer = true;
    CatchBackKey(root);
    Enter(Shape(root, Fill(), {.color = Color::Hex(0x04060C, 0.76f)}).Owner(), Entry::Fade);
    return root;
}

Dialog MakeDialog(Object* parent, std::string name, const DialogSpec& spec) {
    Object& root = MakeModal(parent, name, spec.layer);
    Object& card = Panel(root, "Card", Center(0, 0, spec.size.x, spec.size.y), kDialogCard);
    Enter(card, Entry::Pop);
    ui::Text& title = AddDialogHead(card, spec);
    // With buttons, the body ends 24 above their row; without them, it keeps just the card's
    // padding.
    const float foot = spec.hasButtons ? kButtonHeight + kDialogPadding + 24 : kDialogPadding;
    Object& body = Group(card, "Body", Fill(kDialogPadding, kDialogHead + 28, kDialogPadding, foot));
    // The row is made even without hasButtons, so that the returned reference is valid; the body
    // then reaches over its band.
    Object& buttons = Row(card, BottomBand(kDialogPadding, kButtonHeight, kDialogPadding), 28);
    ui::Button* close =
        spec.onClose ? &IconButton(card, name + "Close", TopRight(24, 22, 64, 64), "close", spec.onClose) : nullptr;
    // Without a cross the layer still has its catcher from MakeModal, but no button is assigned to
    // it here.
    if (close) OnBackKey(*close);
    return {root, card, body, buttons, title, close};
}

void AddBackdrop(Object& layer, Color hue) {
    struct Stripe {
        float fromRight, width, alpha;
    };
    // Measured from the right edge the stripes cover 60 to 320, 360 to 430 and 470 to 488, thinner
    // and stronger towards the left.
    constexpr Stripe kStripes[] = {{60, 260, 0.07f}, {360, 70, 0.09f}, {470, 18, 0.12f}};
    RectOf(layer).blocksPointer = true;
    if (auto* canvas = layer.Get<ui::Canvas>()) canvas->opaque = true;
    Shape(layer, Fill(), {.color = Lerp(Color::Hex(0x111A2E), hue, 0.2f), .gradient = Color::Hex(0x070A13)});
    for (const Stripe& stripe : kStripes) {
        Shape(layer, RightBand(stripe.fromRight, stripe.width),
              {.color = hue.WithAlpha(stripe.alpha), .gradient = hue.WithAlpha(0), .skew = 0.45f});
    }
}

Page MakePage(Object* parent, std::string name, const Words& title, Action onBack, Color hue, int layer) {
    Object& root = Hidden(MakeLayer(parent, name, layer));
    AddBackdrop(root, hue);
    // The width is the screen's less the margin and the top bar, so a head that starts at the
    // margin ends where the top bar's width begins. It reaches down to 108, and the body starts at
    // 130.
    Object& head =
        Row(root, {{0, 0}, {1, 0}, {0, 0}, {kMargin, 24}, {-kMargin - kTopBarSize.x, 84}}, 28, ui::Align::Start);
    Enter(head, Entry::FromLeft);
    ui::Button& back = IconButton(head, name + "Back", Item(84, 84), "arrow-left", std::move(onBack));
    ui::Text& heading = Label(head, title, Item(kFit), kTitle);
    // Takes the width that the back button and title leave, and packs its children against the
    // right end.
    Object& tools = Row(head, Grow(), kGap, ui::Align::End);
    Object& body = Group(root, "Body", Fill(kMargin, kPageHead, kMargin, kMargin));
    Enter(body, Entry::FromBottom);
    // MakePage starts from a plain layer rather than a modal, so this call is what gives the page
    // its catcher.
    return {root, body, tools, heading, OnBackKey(back)};
}

} // namespace ruvo::scenes::kit
