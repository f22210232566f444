/*
 * Builds the card that presents a mission before it starts: emblem, title, description, nine
 * detail chips, rewards and the buttons. GP receives a reference to each part that changes and
 * fills it in later; nothing here depends on a particular mission. The card starts hidden, with an
 * animator for its way in and out.
 */
#include "art/pictures/Pictures.h"
#include "game/gameplay/GP.h"
#include "scenes/hud/Hud.h"
#include "scenes/missions/MissionTable.h"

namespace ruvo::scenes {

namespace {

void AddHead(Object& card, GP& gp) {
    // Adds one hidden emblem per mission kind, all in the same spot, so missionIcons[i] belongs to
    // Missions().kinds[i]. Adding the emblems in another order would show the wrong one.
    for (const MissionKind& kind : Missions().kinds) {
        Object& emblem = kit::Hidden(kit::Group(card, "Emblem", TopLeft(24, 22, 132, 132)));
        kit::Glow(emblem, Fill(-40), kind.color.WithAlpha(0.5f));
        kit::Picture(emblem, kind.Picture(), Fill());
        gp.missionIcons.emplace_back(emblem);
    }
    gp.titleTxt = kit::Label(card, "", TopLeft(180, 20, 690, 60), kit::kTitle.Sized(48).Natural());
    gp.descriptionTxt = kit::Label(card, "", TopLeft(180, 82, 690, 76), kit::kBody.Sized(26).Natural().Top());
}

void AddDetails(Object& card, GP& gp) {
    // By `GP::CardLine`.
    constexpr const char* kIcons[GP::kCardLineCount] = {
        "car",         "flag-checkered",   "road-variant",         "timer",
        "speedometer", "theme-light-dark", "weather-partlycloudy", "traffic-light",
        "target"};
    Object& grid = kit::Grid(card, TopBand(172, 116, 24), {0, 52}, 3, 10);
    // missionTxts and missionDetails grow in step: entry i of both is the chip for card line i,
    // the first its text and the second the whole cell to show or hide.
    for (const char* icon : kIcons) {
        ui::Text& text = DetailChip(grid, icon, Item());
        gp.missionTxts.emplace_back(text);
        gp.missionDetails.emplace_back(kit::Holder(text));
    }
}

void AddFoot(Object& card, GP& gp) {
    gp.reward_coinTxt =
        kit::Amount(card, art::CoinPicture(), "0", BottomLeft(24, 34, 230, 60), kit::kHeading.Colored(kit::kGold));
    gp.reward_coin = kit::Holder(*gp.reward_coinTxt);
    gp.reward_gemTxt = kit::Amount(card, art::GemPicture(), "0", BottomLeft(254, 34, 100, 60), kit::kHeading);
    // The gem reward starts hidden while the coin reward starts visible.
    gp.reward_gem = kit::Hidden(kit::Holder(*gp.reward_gemTxt));

    Object& buttons = kit::Row(card, BottomRight(30, 24, 610, 80), kit::kGap, ui::Align::End);
    // Stores the whole button, hidden at first; START is there from the beginning.
    gp.videoButton = kit::Hidden(kit::Button(buttons, "MissionVideo", Item(300),
                                             {{"2x NITRO", "نیترو دو برابر"}, "youtube-play", kit::ButtonKind::Video},
                                             kit::Call(&GP::Do_Video)))
                         .Owner();
    kit::Button(buttons, "MissionStart", Item(270), {{"START", "شروع"}, "play"}, kit::Call(&GP::Do));
}

} // namespace

void BuildMissionCard(const HudShell& shell) {
    GP& gp = shell.gp;
    Object& card = kit::Hidden(kit::Panel(shell.hud, "MissionCard", Top(0, 136, 900, 420)));
    gp.missionPanel = card;
    gp.missionPanelAnim = kit::InAndOut(card, kit::Entry::FromTop, "1", "2", false);
    AddHead(card, gp);
    AddDetails(card, gp);
    AddFoot(card, gp);
}

} // namespace ruvo::scenes
