/*
 * Builds the card collection, with tab buttons on the left, the card grids in the middle and the
 * league chests on the right. Inventory keeps the tab panels and animators by tab id, and the
 * cells and empty notices by card type. Types are sorted into tabs through Inventory::TabOf.
 * Inventory has to be added first, because the chest shelf registers its offline notice there.
 */
#include "scenes/store/StoreScreens.h"

#include "engine/core/Format.h"
#include "game/store/ChestsHandler.h"
#include "game/store/Inventory.h"
#include "scenes/kit/Kit.h"
#include "scenes/store/CardCell.h"

namespace ruvo::scenes {
namespace {

constexpr float kTabsWidth = 280, kShelfWidth = 480;

// `tab` is a card type used as a tab's id, not the position of its button.
struct Category {
    int tab;
    kit::Words title;
    std::string_view icon;
};

/// Stands in a tab of its own where the type has no cards.
Object& AddEmptyNotice(Object& tab, int type) {
    Object& notice = kit::Column(tab, Center(0, 0, 760, 420), 12, ui::Align::Center);
    kit::Picture(notice, CardPicture(type), Item(0, 240)).color = kWhite.WithAlpha(0.45f);
    kit::Label(notice, {"No cards here yet", "هنوز کارتی ندارید"}, Item(0, 56), kit::kHeading);
    kit::Label(notice,
               {"Open chests or check the daily offers in the shop.",
                "جعبه ها را باز کنید یا به پیشنهادهای روزانه فروشگاه سر بزنید."},
               Item(0, kFit), kit::kBody.Colored(kit::kMuted));
    return notice;
}

/// Holds a card's place in the tab that several types share.
Object& AddEmptyCard(Object& grid, int type) {
    Object& card = kit::Shape(grid, Item(), kit::kCell).Owner();
    kit::Picture(card, CardPicture(type), Span({0.1f, 0.15f}, {0.9f, 0.77f})).color = kWhite.WithAlpha(0.3f);
    kit::Label(card, CardName(type), BottomBand(10, 40, 10), kit::kCaption);
    return card;
}

void BuildCategory(Inventory& inventory, Object& area, int tabId) {
    Object& tab = kit::Hidden(kit::Group(area, "Category"));
    inventory.tab_panels[tabId] = tab;
    kit::Enter(tab, kit::Entry::Fade);
    // Both sizes keep the card's proportions: car cards are slightly smaller than kCardSize and
    // the others 22 percent larger.
    const Vec2 cell = kCardSize * (tabId == kCarCard ? 0.98f : 1.22f);
    Object& grid = kit::ScrollGrid(tab, Format("CardList{}", tabId), Fill(6), cell, 0, 14);
    // The loop goes through the types and not the tabs, because several types can belong to this
    // one tab.
    for (int type = 0; type < kCardTypeCount; ++type) {
        if (Inventory::TabOf(type) != tabId) continue;
        auto& cells = inventory.cells[type];
        // Cars get a cell per car, other types one per rarity. Where CardExists is false for a
        // rarity, no card is made and the entry stays as `resize` left it, so readers of `cells`
        // have to expect empty ones.
        cells.resize(type == kCarCard ? kCarCardCount : int{kCardRarityCount});
        for (int i = 0; i < Count(cells); ++i) {
            const std::string name = Format("Card{}_{}", type, i);
            if (type == kCarCard) cells[i] = kit::Hidden(MakeCarCard(grid, name, Item(), i));
            if (CardExists(type, i)) cells[i] = kit::Hidden(MakePartCard(grid, name, Item(), type, i));
        }
        // In the shared tab the placeholder goes into the grid, right behind this type's cards;
        // elsewhere the notice is centred in the tab, outside the grid. Neither is hidden here,
        // unlike the cards.
        inventory.noItemFoundPanels[type] =
            tabId == kSuspensionCard ? AddEmptyCard(grid, type) : AddEmptyNotice(tab, type);
    }
}

} // namespace

void BuildInventory(const MenuShell& shell) {
    const Category kCategories[] = {
        {kCarCard, {"CARS", "ماشین"}, "car"},
        {kRimCard, {"RIMS", "رینگ"}, "disk"},
        {kPatternCard, {"PATTERNS", "طرح بدنه"}, "brush"},
        {kSpoilerCard, {"SPOILERS", "باله"}, "weather-windy"},
        {kBrakeCard, {"BRAKES", "ترمز"}, "alert-circle-outline"},
        {kInteriorCard, {"INTERIORS", "داخل ماشین"}, "seat-recline-extra"},
        {kSteeringCard, {"STEERING", "فرمان"}, "steering"},
        {kSuspensionCard, {"SPECIAL", "ویژه"}, "star-circle"},
    };
    auto& inventory = shell.screens.AddChild("InventoryHandler").Add<Inventory>();
    const auto page = kit::MakePage(&shell.screens, "Inventory", {"CARDS", "کارت ها"}, kit::Call(&ChestsHandler::Close),
                                    kit::kViolet);
    shell.panels.panel[MenuPanel::Inventory] = page.root;

    Object& tabs = kit::Column(page.body, LeftBand(0, kTabsWidth), 12);
    Object& area =
        kit::Panel(page.body, "Cards", Fill(kTabsWidth + kit::kGap, 0, kShelfWidth + kit::kGap, 0), kit::kWell);
    for (const Category& category : kCategories) {
        const ui::Button& tab = kit::Tab(tabs, Format("CardTab{}", category.tab), Grow(), category.title, category.icon,
                                         [id = category.tab] { Inventory::ins()->SwapTap(id); });
        inventory.tab_anims[category.tab] = tab.Owner().Get<Animator>();
        BuildCategory(inventory, area, category.tab);
    }
    // BuildCategory left the tabs hidden, so the current one is opened here. This has to follow
    // the loop that fills `tab_panels`, and `tab_lastId` has to be an id from kCategories.
    inventory.tab_panels[inventory.tab_lastId]->SetActive(true);

    // This call adds ChestsHandler, which the next line reaches through `ins()`, so the two cannot
    // change places.
    BuildLeagueChests(shell, kit::Panel(page.body, "LeagueChests", RightBand(0, kShelfWidth)));
    ChestsHandler::ins()->inventoryPanel = page.root;
}

} // namespace ruvo::scenes
