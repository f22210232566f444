/*
 * Lays out one tab's page and stores each widget in the tab's own fields as it is made. The
 * constructor makes the tray and the empty row above it; the With methods then append one button
 * each to that row, so the order of the calls is the order on the screen. They are const because
 * they write through the reference to the tab, and they return the page so that calls can be
 * chained.
 */
#include "scenes/garage/TabPage.h"

#include "game/menu/customize/CustomizePanelHandler.h"

namespace ruvo::scenes::garage {
namespace {

using Panel = CustomizePanelHandler;

constexpr float kButtonWidth = 270;

} // namespace

TabPage::TabPage(Object& root, CustomizeTab& tab)
    : tab_(tab),
      tray_(kit::Panel(root, "Tray", BottomBand(0, kTrayHeight))),
      checkout_(kit::Row(root, BottomBand(kTrayHeight + 16, kit::kButtonHeight, 12), 18, ui::Align::End)) {}

// `width` is the share of the note, measured from the tray's left edge. At 780 the text runs from
// 176 to 760 and the room starts at 780; the width must exceed 196 for the text to have any space.
Object& TabPage::AddNote(ui::Sprite picture, const kit::Words& words, float width) const {
    kit::Picture(tray_, std::move(picture), Left(22, 0, 132, 132));
    kit::Label(tray_, words, Left(176, 0, width - 196, kTrayHeight - 32), kit::kBody.Natural());
    return kit::Group(tray_, "Room", Fill(width, 0, 0, 0));
}

const TabPage& TabPage::WithVideo() const {
    tab_.videoButton = kit::Button(checkout_, "PartVideo", Item(kButtonWidth),
                                   {{"FREE", "رایگان"}, "video", kit::ButtonKind::Video}, kit::Call(&Panel::ReqVideo))
                           .Owner();
    return *this;
}

const TabPage& TabPage::WithCards() const {
    ui::Button& button = kit::Button(checkout_, "PartCards", Item(kButtonWidth + 20),
                                     {.kind = kit::ButtonKind::Secondary}, kit::Call(&Panel::Purchase_Card));
    tab_.cardButton = button.Owner();
    // The price starts at 120 because the small card drawn below takes up 28 to 116.
    tab_.cardPriceTxt =
        kit::Amount(button.Owner(), art::CardsPicture(), "", Fill(120, 0, 20, 0), kit::kHeading.Sized(34));

    tab_.card_bg = kit::Shape(button.Owner(), BottomLeft(28, 10, 88, 112),
                              {.gradient = Color::Hex(0x121A2E),
                               .radius = 10,
                               .border = 2,
                               .borderColor = kWhite.WithAlpha(0.6f),
                               .shadow = 8});
    tab_.card_icon = kit::Picture(tab_.card_bg->Owner(), {}, Fill(6, 6, 6, 32));
    tab_.cardTxt = kit::Label(tab_.card_bg->Owner(), "", BottomBand(3, 32, 4), kit::kHeading.Sized(25));
    return *this;
}

const TabPage& TabPage::WithPrice(ui::Sprite currency) const {
    ui::Button& button = kit::PriceButton(checkout_, "PartBuy", Item(kButtonWidth), std::move(currency), "",
                                          kit::Call(&Panel::Purchase));
    tab_.purchaseButton = button.Owner();
    tab_.purchaseTxt = kit::LabelOf(button);
    return *this;
}

const TabPage& TabPage::WithSwitch() const {
    ui::Button& button =
        kit::Button(checkout_, "PartSelect", Item(kButtonWidth + 50), {.icon = "power"}, kit::Call(&Panel::Deselect));
    tab_.selectButton = button.Owner();
    tab_.selectText = kit::LabelOf(button);
    // Despite its name, `select_icon` is the button's own background. Without gradient and shadow
    // it is one flat colour, which the handler can change through a single field.
    tab_.select_icon = button.Owner().Get<ui::Image>();
    tab_.select_icon->gradient.reset();
    tab_.select_icon->shadow = 0;
    return *this;
}

Object& AddMarker(Object& parent, float radius) {
    // The negative inset makes the frame stand out 4 units on every side of whatever it fills. It
    // starts hidden, as nothing is chosen yet.
    Object& marker = kit::Hidden(kit::Group(parent, "Marker", Fill(-4)));
    ui::ImageLook look = kit::kChosen;
    look.radius = radius;
    look.shadow = 0;
    kit::Bump(kit::Shape(marker, Fill(), look).Owner(), "1", 0.1f);
    return marker;
}

} // namespace ruvo::scenes::garage
