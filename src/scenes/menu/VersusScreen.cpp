/*
 * Builds the page for a duel and the dialog in which the player chooses the bet. Both handlers sit
 * on an object beside the page, so hiding the page does not switch them off. The builder fills
 * their fields with the texts, buttons and panels it makes, and the presses call the handlers
 * back. The counter starts blank and the cost at 0, and it is left to the match handler to write
 * them.
 */
#include "art/pictures/Pictures.h"
#include "engine/core/Format.h"
#include "game/gameplay/VersusMatchHandler.h"
#include "game/gameplay/VersusPanelHandler.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "scenes/menu/OnlineRaceScreens.h"

namespace ruvo::scenes {

namespace {

void AddDuellists(Object& card, VersusMatchHandler& match) {
    kit::Picture(card, art::MedallionPicture("steering", 0x38B6FF), Top(-170, 36, 170, 170));
    kit::Label(card, "VS", Top(0, 60, 150, 120), kit::kTitle.Sized(84).Colored(kit::kAccent));
    kit::Picture(card, art::MedallionPicture("help", 0xE0394A), Top(170, 36, 170, 170));
    kit::Label(card,
               {"One race, one rival. The winner takes double the bet.",
                "یک مسابقه، یک حریف. برنده دو برابر مبلغ شرط را می‌برد."},
               TopBand(226, 90, 36), kit::kBody);
    match.counter_txt = kit::Label(card, "", BottomBand(152, 90), kit::kTitle.Sized(72));
}

void AddBetButton(Object& card, VersusMatchHandler& match) {
    // The card is stored in the handler first and then dereferenced to reach the object that holds
    // the labels.
    Object& button = (match.betBtn = kit::Card(card, "VersusBet", TopBand(336, 120, 36), kit::kWell,
                                               kit::Call(&VersusMatchHandler::BetPanel)))
                         ->Owner();
    kit::Label(button, {"BET", "شرط"}, Left(28, 0, 110, 60), kit::kHeading.Colored(kit::kMuted).Left());
    match.cost_txt =
        kit::Amount(button, art::CoinPicture(), "0", Center(20, 0, 280, 70), kit::kTitle.Colored(kit::kGold));
    kit::Icon(button, "swap-vertical", Right(24, 0, 52, 52), kit::kAccent);
}

void AddBetChoice(Object& screens, VersusMatchHandler& match) {
    // The bet button calls the same BetPanel that closes this dialog. The dialog hangs on the
    // screens and not on the duel page, so hiding the page leaves it as it is.
    const auto choice = kit::MakeDialog(&screens, "VersusBets",
                                        {.title = {"CHOOSE YOUR BET", "مبلغ شرط را انتخاب کن"},
                                         .icon = "cash-multiple",
                                         .size = {1200, 480},
                                         .onClose = kit::Call(&VersusMatchHandler::BetPanel),
                                         .hasButtons = false});
    match.betPanel = choice.root;
    Object& row = kit::Row(choice.body, Fill());
    const auto& bets = DH::ins()->gameData.versus_betCost;
    // The id passed to SetBet is the index into versus_betCost, while the pictures count from 1:
    // id 0 gets heap 1. The tiles keep the prices read here.
    for (int id = 0; id < Count(bets); ++id) {
        ui::Button& bet =
            kit::Tile(row, Format("VersusBet{}", id), Grow(), art::CoinHeapPicture(id + 1), CF::Comma(bets[id]),
                      kit::Call(&VersusMatchHandler::SetBet, id), kit::Washed(kit::kOrange));
        kit::LabelOf(bet).size = kit::kHeading.size;
    }
}

} // namespace

void BuildVersusScreen(const MenuShell& shell) {
    Object& handlers = shell.screens.AddChild("Versus");
    auto& panel = handlers.Add<VersusPanelHandler>();
    auto& match = handlers.Add<VersusMatchHandler>();
    Object& page =
        MakeModePage(shell, panel, "VersusPage", {"1 VS 1", "تک به تک"}, kit::Call(&VersusPanelHandler::Switch, false));
    panel.versusObj = page;

    Object& card = kit::Panel(page, "Duel", Right(kit::kMargin, 20, 620, 720), kit::Washed(kit::kBad));
    AddDuellists(card, match);
    AddBetButton(card, match);
    Object& holder = kit::Group(card, "Start", BottomBand(34, 110, 44));
    match.findBtn = kit::Button(holder, "VersusStart", Fill(), {{"START RACE", "شروع مسابقه"}, "flag-checkered"},
                                kit::Call(&VersusMatchHandler::Find));
    // The text is the button's own label, so writing it replaces START RACE.
    match.finding_txt = kit::LabelOf(*match.findBtn);
    // State "0" is the search and "1" the way back.
    match.findBtnAnim = AddSearchStates(*match.findBtn, "0", "1");
    AddBetChoice(shell.screens, match);
}

} // namespace ruvo::scenes
