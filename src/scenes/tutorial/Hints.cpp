/*
 * Turns a table of hints from a JSON asset into one hidden layer for each hint and hands them to
 * TutorialHandler. AddHint stacks a veil, the spotlights and a card, and the card holds a
 * portrait, the texts and a button. A hint's position in the table is its id: it picks the special
 * cases in AddHint, the slot in tuts and the argument of Dismiss. Table and Hint enumeration must
 * therefore keep the same order.
 */
#include "scenes/tutorial/Hints.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "game/menu/TutorialHandler.h"
#include "scenes/kit/Kit.h"
#include "scenes/tutorial/Spotlight.h"

namespace ruvo::scenes {
namespace {

struct HintTable {
    std::array<HintText, Hint::Count> hints;

    RUVO_FIELDS(hints)
};

constexpr Vec2 kCardSize{1180, 370};
constexpr float kPortraitWidth = 290, kPadding = 34, kButtonWidth = 300, kFootHeight = 76;
constexpr ui::ImageLook kCard{.color = Color::Hex(0x222D49),
                              .gradient = Color::Hex(0x10172A),
                              .radius = 26,
                              .border = 3,
                              .borderColor = kit::kAccent.WithAlpha(0.7f),
                              .shadow = 40};

kit::Words WordsOf(const HintText::Pair& pair) { return {pair[0], pair[1]}; }

/// An icon in the accent colour, to begin a line with: as part of the text it stands where the line begins in either
/// language.
std::string LeadingIcon(std::string_view icon) {
    return Format("<color=#C8FF2E>{}</color> ", ui::IconTag(icon)); // the accent colour
}

void AddPortrait(Object& card) {
    constexpr float kInset = 14;
    // Stretched over the card's height less 14 at either end: 370 - 28 = 342. It is 276 wide and
    // starts at 14, so it ends at 290, where the portrait's share of the card stops.
    Object& frame =
        kit::Shape(card, {{0, 0}, {0, 1}, {0, 0.5f}, {kInset, 0}, {kPortraitWidth - kInset, -2 * kInset}},
                   {.color = kit::kInfo.WithAlpha(0.1f), .gradient = kit::kInfo.WithAlpha(0.5f), .radius = 16})
            .Owner();
    kit::Picture(frame, art::GuidePicture(), Bottom(0, 0, 330, 330));
}

Object& AddText(Object& body, const HintText::Pair& text) {
    // Leaves 62 free above for the title, which takes 56, and 86 below for the foot row, which
    // takes 76.
    return kit::Label(body, WordsOf(text), Fill(0, 62, 0, kFootHeight + 10), kit::kBody.Sized(32).Natural()).Owner();
}

Object& AddFootnote(Object& body, std::string_view icon, const HintText::Pair& text) {
    // Spans the body's foot except for the button's 300 and a gap of 24. The body is 1180 - 324 -
    // 34 = 822 wide, which leaves 498 for the note. Every footnote takes this same place, so a
    // hint has room for one.
    Object& note = kit::Group(body, "Footnote", {{0, 1}, {1, 1}, {0, 1}, {}, {-kButtonWidth - 24, kFootHeight}});
    const std::string mark = Format("<size=36>{}</size>", LeadingIcon(icon));
    kit::Label(note, {mark + text[0], mark + text[1]}, Fill(), kit::kCaption.Sized(25).Natural().Wrapped());
    return note;
}

Object& AddHint(TutorialHandler& tutorial, int id, const HintText& hint) {
    Object& layer = kit::Hidden(kit::MakeLayer(&tutorial.Owner(), Format("Hint{}", id), kit::Layer::kHint));
    kit::CatchBackKey(layer);
    kit::Enter(kit::Panel(layer, "Veil", Fill(), {.color = kit::kInk.WithAlpha(0.32f)}), kit::Entry::Fade);
    // One spotlight for each name, so that all the objects are ringed at once. Names given
    // together to a single spotlight would be alternatives, of which it rings one.
    for (const std::string& target : hint.points) AddSpotlight(layer, {target});

    Object& card = kit::Panel(layer, "Card", Center(0, hint.lower, kCardSize.x, kCardSize.y), kCard);
    kit::Enter(card, kit::Entry::Pop);
    AddPortrait(card);
    Object& body = kit::Group(card, "Body", Fill(kPortraitWidth + kPadding, 26, kPadding, 26));
    const std::string icon = LeadingIcon(hint.icon);
    kit::Label(body, {icon + hint.title[0], icon + hint.title[1]}, TopBand(0, 56), kit::kTitle.Sized(42).Natural());
    Object& text = AddText(body, hint.text);
    // Both wordings lie in the same place and the second starts hidden, so only one of the pair
    // should be shown at a time.
    if (id == Hint::Handbrake) tutorial.handBrake = {text, kit::Hidden(AddText(body, hint.extra))};
    if (id == Hint::MenuRewards) AddFootnote(body, "gift", hint.extra).name = kPersianOnlyHint;
    if (!hint.keys[0].empty()) AddFootnote(body, "keyboard", hint.keys);

    // The English text alone decides: when it is empty, both languages get the standard words and
    // the icon changes to a check mark.
    const bool leadsOn = !hint.button[0].empty();
    ui::Button& ok =
        kit::Button(body, "HintOk", BottomRight(0, 0, kButtonWidth, kFootHeight),
                    {leadsOn ? WordsOf(hint.button) : kit::Words("GOT IT", "فهمیدم"), leadsOn ? "play" : "check"},
                    kit::Call(&TutorialHandler::Dismiss, id));
    kit::OnEnterKey(ok); // a hint may stop a driver who has both hands on the keys
    return layer;
}

} // namespace

void BuildHints(Object& parent) {
    auto& tutorial = parent.AddChild("Tutorial").Add<TutorialHandler>();
    const auto table = LoadAsset<HintTable>("content/hints.json");
    for (int id = 0; id < Hint::Count; ++id) tutorial.tuts[id] = AddHint(tutorial, id, table.hints[id]);
}

} // namespace ruvo::scenes
