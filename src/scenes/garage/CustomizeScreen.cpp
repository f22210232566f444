/*
 * Puts the customise screen together: a title, a column of tab buttons at the left, the pages of
 * the tabs beside it and the colour palette at the right. Buttons and pages are matched by
 * position alone, so both follow the order of LookTab. BuildTabPages has to run before the paint
 * handler is fetched, because it creates that handler, which then takes in the palette and the
 * pictures of StockShared. The carousel must already have its buttons by then.
 */
#include "art/cars/CarCatalog.h"
#include "art/pictures/GaragePictures.h"
#include "engine/core/Format.h"
#include "game/menu/CarList.h"
#include "game/menu/CarListItem.h"
#include "game/menu/customize/ColorHandler.h"
#include "game/menu/customize/CustomizePanelHandler.h"
#include "game/playerdata/DH.h"
#include "scenes/garage/GarageScreens.h"
#include "scenes/garage/TabPage.h"
#include "scenes/store/CardCell.h"

namespace ruvo::scenes {
namespace {

using namespace garage;

constexpr float kTabsWidth = 310, kTabGap = 10;

Object& AddTabButtons(Object& panel, CustomizePanelHandler& workshop) {
    struct TabButton {
        const char* name;
        ui::Sprite picture;
        kit::Words caption;
    };
    // The rows stand in the order of LookTab, since the loop below passes a tile's position to
    // MainButtonsPanel as the id of its tab. Two swapped rows would each open the other's page.
    const TabButton kButtons[LookTab::Count] = {
        {"TabBody", art::SprayCanPicture(), {"PAINT", "رنگ"}},
        {"TabPattern", CardPicture(kPatternCard), {"PATTERN", "طرح"}},
        {"TabDecal",
         ui::LazyTextureSprite([] { return art::CarPartPicture(art::CarPart::Decal, 3); }),
         {"DECAL", "برچسب"}},
        {"TabRims", CardPicture(kRimCard), {"RIMS", "رینگ"}},
        {"TabCalipers", CardPicture(kBrakeCard, kLegendaryCard), {"BRAKES", "ترمز"}},
        {"TabSpoiler", CardPicture(kSpoilerCard, kEpicCard), {"SPOILER", "باله"}},
        {"TabExtras", CardPicture(kBackFireCard), {"EXTRAS", "لوازم"}},
        {"TabSuspension", CardPicture(kSuspensionCard), {"STANCE", "ارتفاع"}},
        {"TabWindows", art::CarWindowPicture(), {"WINDOWS", "شیشه"}},
        {"TabLights", art::HeadlightPicture(), {"LIGHTS", "چراغ"}},
        {"TabPlate", CardPicture(kPlateCard), {"PLATE", "پلاک"}},
        {"TabFlyKit", CardPicture(kFlyCard), {"FLY KIT", "پرواز"}},
        {"TabInterior", CardPicture(kInteriorCard), {"INTERIOR", "داخل"}},
        {"TabSteering", CardPicture(kSteeringCard), {"STEERING", "فرمان"}},
    };
    Object& grid = kit::Grid(panel, TopLeft(kit::kMargin, kTop, kTabsWidth, kFit), {0, 120}, 2, kTabGap);
    for (int id = 0; id < LookTab::Count; ++id) {
        ui::Button& tile = AddChoice(workshop, grid, kButtons[id].name, Item(), kButtons[id].picture,
                                     kButtons[id].caption, kit::Call(&CustomizePanelHandler::MainButtonsPanel, id));
        tile.Owner().Get<ui::Image>()->color = Color::Hex(0x3A486A, 0.96f); // dark parts need a lighter ground
        kit::LabelOf(tile).size = 20;
        // The caption covers 4 to 34 units above the tile's lower edge and the picture ends at 32,
        // so a taller caption needs a larger last inset in the next line.
        RectOf(kit::LabelOf(tile)).place = BottomBand(4, 30, 8);
        RectOf(kit::PictureOf(tile)).place = Fill(8, 6, 8, 32);
    }
    return grid;
}

Object& AddPalette(Object& panel, CustomizePanelHandler& workshop, ColorHandler& paint) {
    constexpr int kColumns = 5;
    constexpr float kSwatch = 58, kGap = 10, kPadding = 18;
    Object& holder = kit::Group(panel, "PaletteHolder");
    // Five swatches, four gaps and the padding on both sides make 5 * 68 - 10 + 36 = 366 units of
    // width; the height follows from the number of colours.
    Object& grid =
        kit::Grid(holder, TopRight(kit::kMargin, kTop, kColumns * (kSwatch + kGap) - kGap + 2 * kPadding, kFit),
                  {kSwatch, kSwatch}, kColumns, kGap);
    grid.Get<ui::Layout>()->padding = {kPadding, kPadding};
    grid.Add<ui::Image>(kit::kGlass);
    RectOf(grid).blocksPointer = true;
    // The handler gets the grid, while the caller gets the holder round it and slides that in.
    // What the handler does to the list thus leaves the object that makes the entrance alone.
    workshop.colorListPanel = grid;
    paint.selectedObject = AddMarker(grid, ui::kRound);
    RectOf(*paint.selectedObject).place = Fill(-7);

    const std::vector<Color>& palette = DH::ins()->gameData.color;
    for (int id = 0; id < Count(palette); ++id) {
        // The swatch runs from the paint with a tenth of white to the paint at 85 percent, so a
        // channel of 0.5 goes from 0.55 to 0.425. Pure black still gets a dark grey end that tells
        // it from the background.
        ui::Button& swatch = kit::Card(grid, Format("Color{}", id), Item(),
                                       {.color = Lerp(palette[id], kWhite, 0.1f),
                                        .gradient = palette[id].Scaled(0.85f),
                                        .radius = ui::kRound,
                                        .border = 2,
                                        .borderColor = kWhite.WithAlpha(0.3f)});
        auto& item = swatch.Owner().Add<ColorItem>();
        // The id is the colour's index in the palette, and the items join `colorItem` in the same
        // order.
        item.id = id;
        swatch.onClick.Add(kit::Call(item, &ColorItem::OnPointerClick));
        paint.colorItem.emplace_back(item);
    }
    return holder;
}

/// What the paint tab keeps for the rest of the garage; each of the carousel's buttons gets a dot of its car's paint.
void StockShared(ColorHandler& paint, const CarList& garage) {
    for (int type = 0; type < kCardTypeCount; ++type) paint.card_sp.push_back(CardPicture(type));
    // Each carousel button brings one occlusion texture and one dot, in the order of the buttons,
    // so one car id serves for both lists. Without buttons nothing is added to either.
    for (int id = 0; id < Count(garage.btns); ++id) {
        paint.AO_texture.push_back(art::CarOcclusionTexture(id));
        paint.bodyColorIcons.emplace_back(
            kit::Shape(garage.btns[id]->Owner(), TopLeft(56, 18, 22, 22),
                       {.radius = ui::kRound, .border = 2, .borderColor = kWhite.WithAlpha(0.7f)}));
    }
}

} // namespace

void BuildCustomizeScreen(const MenuShell& shell, CarList& garage) {
    Object& panel = shell.Panel(MenuPanel::Customize);
    Object& handlers = shell.screens.AddChild("Paint Shop");
    auto& workshop = handlers.Add<CustomizePanelHandler>();
    workshop.titleText = AddTitle(panel, "");

    Object& pages =
        kit::Group(panel, "TabPages", Fill(kit::kMargin + kTabsWidth + kit::kGap, 0, kit::kMargin, kit::kMargin));
    workshop.secondPanels = BuildTabPages(handlers, pages);
    ColorHandler& paint = *ColorHandler::ins();
    StockShared(paint, garage);

    // The tab column has to stay at index 0, because customizeLayerAnim takes it from there just
    // below.
    workshop.mainPanels = {kit::EnterOnCue(AddTabButtons(panel, workshop), kit::Entry::FromLeft),
                           kit::Enter(pages, kit::Entry::FromBottom)};
    shell.panels.customizeLayerAnim = {workshop.mainPanels[0],
                                       kit::EnterOnCue(AddPalette(panel, workshop, paint), kit::Entry::FromRight)};
}

} // namespace ruvo::scenes
