/*
 * Builds the tiles, crossed-out prices and shelves from which the shop's tabs are put together.
 * MakeShopTile lays a title, an empty stage and a price plate on one clickable card and returns
 * references to them. The caller then fills the stage through Show, and AddOldPrice can put a
 * former price into the price row. The references point into the object tree, so a ShopTile is
 * usable only while its card exists.
 */
#include "scenes/store/ShopTile.h"

#include "scenes/kit/Kit.h"
#include "scenes/store/RewardView.h"

namespace ruvo::scenes {
namespace {

constexpr float kTitleHeight = 56, kPriceHeight = 72, kPadding = 16;

/// Keeps its line as long as the label's words.
class Strike final : public Component {
public:
    Ref<ui::Text> label;
    Ref<ui::Rect> line;

    void OnAfterFrame() override {
        const float room = RectOf(*label).Size().x;
        // The words count only up to the label's width, and the line sticks out by 8 in all: in a
        // label 220 wide, words of 100 give 108 and words of 300 give 228. Without the test for
        // empty text, a stub of 8 would remain.
        line->place.size.x = label->text.empty() ? 0 : Min(label->PreferredSize(room).x, room) + 8;
    }
};

ui::ImageLook LookOf(PriceLook look) {
    struct Ends {
        std::uint32_t top, bottom;
    };
    // Indexed by the value of PriceLook, so the pairs must keep the order of that enumeration.
    constexpr Ends kEnds[] = {{0x2FC874, 0x0F8F4E}, {0xDDFF5C, 0xA2E600}, {0x3AA9FF, 0x1768DB}, {0x14503A, 0x08281C}};
    const Ends& ends = kEnds[static_cast<int>(look)];
    return {.color = Color::Hex(ends.top),
            .gradient = Color::Hex(ends.bottom),
            .radius = 12,
            .skew = kit::kLean,
            .border = 2,
            .borderColor = look == PriceLook::Dark ? kit::kAccent : kWhite.WithAlpha(0.35f)};
}

} // namespace

ShopTile MakeShopTile(Object& parent, std::string name, const Place& place, const ShopTileSpec& spec,
                      kit::Action onClick) {
    Object& root = kit::Card(parent, std::move(name), place, kit::Washed(spec.hue), std::move(onClick)).Owner();
    ui::Text& title = kit::Label(root, spec.title, TopBand(10, kTitleHeight, kPadding), kit::kHeading);
    // The stage ends 98 above the card's bottom: 16 of padding, 72 of price row and a gap of 10.
    Object& stage =
        kit::Group(root, "Stage", Fill(kPadding, kTitleHeight + 12, kPadding, kPriceHeight + kPadding + 10));
    Object& priceRow = kit::Row(root, BottomBand(kPadding, kPriceHeight, kPadding), 12);

    Object& plate = kit::Row(priceRow, Grow(), 10);
    plate.Add<ui::Image>(LookOf(spec.look));
    plate.Get<ui::Layout>()->padding = {16, 0};
    if (spec.currency) kit::Picture(plate, spec.currency, Item(50, 50));
    if (spec.look == PriceLook::Video) kit::Icon(plate, "video", Item(40, 40));
    const bool light = spec.look == PriceLook::Free;
    ui::Text& price =
        kit::Label(plate, spec.price, Item(kFit), kit::kHeading.Sized(36).Colored(light ? kit::kInk : kit::kText));
    return {root, title, stage, price, priceRow};
}

ui::Image& ShopTile::Show(ui::Sprite picture, const kit::Words& note) const {
    constexpr float kNoteHeight = 64;
    // The English text alone decides whether there is a note, both here and for the label below.
    const Place place = Fill(0, 0, 0, note.en.empty() ? 0 : kNoteHeight);
    if (!note.en.empty()) kit::Label(stage, note, BottomBand(0, kNoteHeight), kit::kLabel.Sized(32));
    return AddLitPicture(stage, std::move(picture), place);
}

ui::Text& ShopTile::AddOldPrice() const {
    ui::Text& label = AddCrossedOutPrice(priceRow, Item(220, 44));
    // A new child comes last in the row, which would put the old price behind the plate.
    label.Owner().SetSiblingIndex(0);
    return label;
}

ui::Text& AddCrossedOutPrice(Object& parent, const Place& place) {
    ui::Text& label = kit::Label(parent, "", place, kit::kHeading.Sized(32).Colored(kit::kBody.color));
    auto& strike = label.Owner().Add<Strike>();
    strike.label = label;
    strike.line = RectOf(kit::Shape(label.Owner(), Center(0, 1, 0, 3), {.color = kit::kBad}));
    strike.line->rotation = 6;
    return label;
}

Object& AddShelf(Object& tab, const kit::Words& heading, const kit::Words& line) {
    Object& column = kit::Column(tab, Fill(), 6, ui::Align::Center);
    kit::Label(column, heading, Item(0, 76), kit::kTitle);
    kit::Label(column, line, Item(0, 76), kit::kBody.Top());
    return kit::Row(column, Item(0, 640));
}

} // namespace ruvo::scenes
