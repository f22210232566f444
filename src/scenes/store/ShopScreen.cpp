/*
 * Builds the shop page and, for the menu, the whole store around it. BuildShopFrame makes the
 * page, a column of tab buttons and one hidden panel per tab, and fills gold and coins itself. In
 * the menu BuildShop fills the remaining panels, while a drive gets just those two tabs. Panels,
 * marks and labels are indexed by Tab value, not by their order on screen.
 */
#include "scenes/store/StoreScreens.h"

#include "game/store/Adss.h"
#include "game/store/GooglePayments.h"
#include "game/store/ShopPanelHandler.h"
#include "game/store/Shop_VIP.h"
#include "platform/Settings.h"
#include "scenes/kit/Kit.h"
#include "scenes/store/CardCell.h"
#include "scenes/store/ShopTabs.h"

namespace ruvo::scenes {
namespace {

constexpr float kTabsWidth = 330, kTabHeight = 103;

using Tab = ShopPanelHandler::Tab;

struct TabInfo {
    Tab id;
    const char* name;
    const char *title, *titleFa;
    std::string_view icon;
    // Left empty for a tab without a badge; in a drive no badge is added even when it is set.
    std::optional<AH::Slot> badge{};
};
/// From top to bottom.
constexpr TabInfo kTabs[] = {
    {Tab::kOffers, "OffersTab", "OFFERS", "پیشنهادها", "sale", AH::kSpecialOffer},
    {Tab::kDailyOffers, "DailyOffersTab", "DAILY", "روزانه", "cards"},
    {Tab::kChests, "ChestsTab", "CHESTS", "جعبه قطعات", "package-variant", AH::kBox},
    {Tab::kCarChests, "CarChestsTab", "CARS", "جعبه ماشین", "car", AH::kCarBox},
    {Tab::kGold, "GoldTab", "GOLD", "طلا", "diamond", AH::kFreeGem},
    {Tab::kCoins, "CoinsTab", "MONEY", "پول", "cash-multiple", AH::kFreeCoin},
    {Tab::kTickets, "TicketsTab", "TICKETS", "بلیط", "ticket", AH::kTicket},
    {Tab::kVip, "VipTab", "VIP", "عضو ویژه", "crown"},
};

/// The page with its tabs, of which those of gold and coins are filled.
ShopPanelHandler& BuildShopFrame(Object& parent, Object& handlers, bool inMenu) {
    auto& shop = handlers.Add<ShopPanelHandler>();
    // Over a drive it covers the pause page.
    const auto page = kit::MakePage(&parent, "Shop", {"SHOP", "فروشگاه"}, kit::Call(&ShopPanelHandler::BackButton),
                                    kit::kInfo, kit::Layer::kPage + (inMenu ? 0 : 50));
    shop.panel = page.root;
    // Sized for every tab even in a drive, where the entries of skipped tabs stay empty. Code that
    // walks these lists must allow for that.
    shop.panels = shop.selectedMarks = ObjectList(Tab::kTabCount);
    shop.buttons_txt.resize(Tab::kTabCount);

    Object& column = kit::Column(page.body, LeftBand(0, kTabsWidth), 12);
    shop.layer_anim = {kit::Enter(column, kit::Entry::FromLeft)};
    for (const TabInfo& tab : kTabs) {
        if (!inMenu && tab.id != Tab::kGold && tab.id != Tab::kCoins) continue;
        // In the menu the tabs share the column's height. In a drive there are only two, so they
        // get a fixed height instead of stretching to half the page each.
        const ui::Button& button =
            kit::Tab(column, tab.name, inMenu ? Grow() : Item(0, kTabHeight), {tab.title, tab.titleFa}, tab.icon,
                     kit::Call(&ShopPanelHandler::ChangePanel, int{tab.id}));
        if (inMenu && tab.badge) kit::AddBadge(button.Owner(), *tab.badge);
        shop.buttons_txt[tab.id] = kit::LabelOf(button);
        shop.selectedMarks[tab.id] = kit::SelectedMark(button);
        // The panel starts 30 past the tab column, at 360 from the left, and stays hidden until a
        // tab is chosen.
        shop.panels[tab.id] = kit::Hidden(kit::Group(page.body, "Tab", Fill(kTabsWidth + 30, 0, 0, 0)));
        kit::Enter(*shop.panels[tab.id], kit::Entry::Fade);
    }
    // These two panels are used in both modes, so their tabs must stay in kTabs and pass the
    // filter above.
    BuildGoldTab(*shop.panels[Tab::kGold], handlers);
    BuildCoinTab(*shop.panels[Tab::kCoins], handlers);
    return shop;
}

void WireVipBadge(const MenuShell& shell) {
    // The badge object already exists in the menu; it is only named, given its component and made
    // pressable here.
    Object& badge = *shell.panels.vipObject;
    badge.name = "VipBadge";
    badge.Add<VipSymbol>();
    kit::MakePressable(badge, VipSymbol::Show);
}

void BuildHouseAd(const MenuShell& shell) {
    auto& ad = shell.screens.AddChild("HouseAdHandler").Add<Adss>();
    ad.url = platform::GetSettings().links.sponsor;
    ad.ads = kit::Group(shell.Panel(MenuPanel::Main), "HouseAdPanel", Top(0, 130, 420, 140));
    // Starts hidden and without a picture, and is handed to Adss. The press belongs to the image
    // and not to the panel around it.
    ad.img = kit::Hidden(kit::Picture(*ad.ads, {}, Fill()));
    ad.img->Owner().name = "HouseAd";
    kit::MakePressable(ad.img->Owner(), kit::Call(ad, &Adss::Open));
}

} // namespace

void BuildShop(const MenuShell& shell) {
    Object& handlers = shell.screens.AddChild("ShopHandlers");
    // The reference points into the ShopPanelHandler that lives on the handlers object, so it
    // stays valid for the calls below.
    const ObjectList& tabs = BuildShopFrame(shell.screens, handlers, true).panels;
    // Runs after the frame because it adds to the gold and coin panels that the frame has just
    // filled.
    BuildFreeVideos(*tabs[Tab::kGold], *tabs[Tab::kCoins], handlers);
    BuildOffersTab(*tabs[Tab::kOffers], handlers);
    BuildDailyOffersTab(*tabs[Tab::kDailyOffers], handlers);
    BuildChestTab(*tabs[Tab::kChests]);
    BuildCarChestTab(*tabs[Tab::kCarChests]);
    BuildTicketTab(*tabs[Tab::kTickets], handlers);
    BuildVipTab(*tabs[Tab::kVip], handlers);
}

void BuildStore(const MenuShell& shell) {
    // Must come first: the season pass and the VIP tab register their price labels through
    // GooglePayments::ins() while they are being built.
    shell.screens.AddChild("StorePrices").Add<GooglePayments>();
    BuildCardDetails(shell.screens);
    BuildChestReveal(shell.screens);
    BuildDailyRewards(shell);
    BuildSeasonPass(shell);
    BuildLuckyWheel(shell);
    BuildInventory(shell);
    BuildFestival(shell);
    BuildShop(shell);
    WireVipBadge(shell);
    BuildHouseAd(shell);
}

void BuildDrivingShop(Object& parent) {
    Object& handlers = parent.AddChild("ShopHandlers");
    // The driving scene is not built by BuildStore, so it brings its own payments object, again
    // ahead of the tabs.
    handlers.Add<GooglePayments>();
    BuildShopFrame(parent, handlers, false);
}

} // namespace ruvo::scenes
