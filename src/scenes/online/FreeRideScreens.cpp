/*
 * Builds what free riding adds to the scene: the spawner of computer cars, the challenge cards,
 * the arrest warning and dialog, and the tray of emotes. Each builder adds a component that runs
 * its feature, creates the widgets and stores them in that component, which can then fill and show
 * them. The cards, the warning and the tray start hidden. The builders share no state beyond the
 * shell they are given, but the spawner needs Traffic_Checkpoints to exist already.
 */
#include "engine/core/Json.h"
#include "game/Layers.h"
#include "game/gameplay/GP_EndGame.h"
#include "game/vehicle/Kovra_AIWaypointsContainer.h"
#include "game/world/AI_CarSpawner.h"
#include "game/world/Arresting.h"
#include "game/world/Communicate.h"
#include "game/world/FreeRace_PanelHandler.h"
#include "game/world/Traffic_Checkpoints.h"
#include "scenes/online/OnlineScreens.h"

namespace ruvo::scenes {

namespace {

using Challenges = FreeRace_PanelHandler;

// The shape of the emotes file. It serves for loading only; the messages themselves move on to
// Communicate.
struct EmoteTable {
    std::vector<ComMessage> msgs;
    RUVO_FIELDS(msgs)
};

ui::Text& AddCoins(Object& card, const kit::Words& caption, float x, Color color) {
    // The caption starts at 68, which is where the amount, 40 high from 28, ends. The amount shows
    // 0 until the text returned here is set.
    kit::Label(card, caption, BottomLeft(x, 68, 140, 28), kit::kCaption.Sized(21));
    return kit::Amount(card, art::CoinPicture(), "0", BottomLeft(x, 28, 140, 40), kit::kLabel.Colored(color));
}

/// Returns the label of its button.
ui::Text& AddChallengeCard(Object& column, Challenges::Challenge& challenge, const std::string& name, Color hue,
                           const kit::ButtonSpec& button, kit::Action onClick) {
    Object& card = kit::Hidden(kit::Panel(column, name + "Card", Item(0, 206), kit::Washed(hue)));
    kit::Enter(card, kit::Entry::FromLeft);
    challenge.panel = card;
    kit::Picture(card, art::FlagsPicture(), TopLeft(18, 12, 88, 88));
    // The description and the car's model are empty at first, and are filled through the
    // challenge, which keeps the texts.
    challenge.desc = kit::Label(card, "", TopLeft(120, 14, 480, 46), kit::kLabel.Sized(27).Natural());
    Object& model = kit::Row(card, TopLeft(120, 60, 480, 34), 10, ui::Align::Start);
    kit::Icon(model, "car", Item(30, 30), kit::kAccent);
    challenge.carModel = kit::Label(model, "", Grow(), kit::kLabel.Sized(24).Colored(kit::kAccent).Left());
    challenge.betText = AddCoins(card, {"STAKE", "ورودی"}, 14, kit::kText);
    // The stake takes up 14 to 154, so 158 leaves a gap of 4 between the two.
    challenge.reward = AddCoins(card, {"PRIZE", "جایزه"}, 158, kit::kGold);
    challenge.timerImg = kit::Bar(card, BottomBand(10, 8, 20));
    return kit::LabelOf(kit::Button(card, name, BottomRight(22, 30, 290, 68), button, std::move(onClick)));
}

void AddArrestBar(Object& hud, Arresting& arrest) {
    Object& plate = kit::Hidden(kit::Panel(hud, "ArrestBar", Top(0, 150, 620, 112), kit::Washed(kit::kBad)));
    // The warning appears over the display while the player is driving, so touches must pass
    // through it to whatever lies beneath.
    RectOf(plate).blocksPointer = false;
    kit::Enter(plate, kit::Entry::Pop);
    kit::Pulse(kit::Picture(plate, art::EmojiPicture("🚨"), Left(20, 0, 76, 76)).Owner(), "idle", 0.14f);
    kit::Label(plate, {"SPEED UP OR GET ARRESTED!", "گاز بده وگرنه دستگیر می‌شی!"},
               TopLeft(112, 12, 484, 48), kit::kHeading.Sized(30));
    arrest.panel = plate;
    arrest.bar = kit::Bar(plate, BottomRight(24, 20, 484, 26), kit::kBad);
    arrest.bar->SetFill(0);
}

void AddArrestedPanel(Object& screens, Arresting& arrest) {
    const auto dialog =
        kit::MakeDialog(&screens, "Arrested", {.title = {"ARRESTED", "دستگیر شدی"}, .icon = "security"});
    arrest.arrestedPanel = dialog.root;
    kit::Glow(dialog.body, Top(-130, -50, 420, 320), kit::kBad.WithAlpha(0.6f));
    kit::Glow(dialog.body, Top(130, -50, 420, 320), kit::kInfo.WithAlpha(0.6f));
    kit::Picture(dialog.body, art::EmojiPicture("🚔"), Top(0, 10, 190, 190));
    // The 40 is plain text in both languages and is not read from Arresting, so a change of that
    // limit has to be repeated here twice.
    kit::Label(dialog.body,
               {"The police caught you. Next time, stay above 40 KM/H when they close in.",
                "پلیس تو را گرفت. دفعه‌ی بعد وقتی نزدیک شدند سرعتت را "
                "بالای 40 نگه دار."},
               BottomBand(0, 90, 30), kit::kBody);
    kit::Button(dialog.buttons, "ArrestedMenu", Item(380),
                {{"MAIN MENU", "منوی اصلی"}, "exit-to-app", kit::ButtonKind::Secondary},
                kit::Call(&GP_EndGame::BackToMainMenu));
    kit::Button(dialog.buttons, "ArrestedDriveOn", Item(380),
                {{"DRIVE ON", "ادامه‌ی رانندگی"}, "steering"}, kit::Call(&Arresting::Release));
}

} // namespace

void BuildFreeRiders(Object& parent) {
    auto& spawner = parent.Add<AI_CarSpawner>();
    spawner.isStart = true;
    // A mask with one bit set, not the number of the layer.
    spawner.pointsLayer = LayerBit(Layers::kLanePoints);
    // The waypoints sit on the same object as the checkpoints, and both must be there before this
    // line runs.
    spawner.wp = Traffic_Checkpoints::ins()->Owner().Get<Kovra_AIWaypointsContainer>();
    // Wide enough that the lane crosses its rim from anywhere in the city.
    spawner.radius = 120;
}

void BuildChallengePanels(const HudShell& shell) {
    auto& challenges = shell.screens.Add<Challenges>();
    // The height is that of both cards and the gap between them: 2 * 206 + 12 = 424.
    Object& column = kit::Column(shell.hud, TopLeft(30, 400, 620, 424), 12);
    AddChallengeCard(column, challenges.inc, "ChallengeAccept", kit::kViolet, {{"ACCEPT", "قبول"}, "check"},
                     kit::Call(&Challenges::Accept));
    // This button has no caption of its own, so its label is kept for the panel to write on. The
    // label of the accept button is dropped, since its words are fixed.
    challenges.req_buttonTxt = AddChallengeCard(column, challenges.req, "ChallengeRequest", kit::kInfo,
                                                {"", "flag-checkered"}, kit::Call(&Challenges::Request));
}

void BuildArrestScreens(const HudShell& shell) {
    auto& arrest = shell.screens.Add<Arresting>();
    arrest.scalePower = 0.4f;
    AddArrestBar(shell.hud, arrest);
    AddArrestedPanel(shell.screens, arrest);
}

void BuildEmotePanel(const HudShell& shell) {
    constexpr float kCell = 92, kGap = 10;
    auto& table = shell.screens.Add<Communicate>();
    table.msgs = LoadAsset<EmoteTable>("content/emotes.json").msgs;
    auto& emotes = shell.screens.Add<Communicate_Helper>();
    // Index 0 moves the button in front of the tools that are already in the row.
    kit::IconButton(shell.tools, "HudEmotes", Item(kHudButton, kHudButton), "emoticon",
                    kit::Call(emotes, &Communicate_Helper::Active))
        .Owner()
        .SetSiblingIndex(0);

    // One gap follows each cell and one more precedes the first, so the margins match the spacing.
    // Six emotes give 6 * 102 + 10 = 622, and an empty table leaves just 10.
    const float width = static_cast<float>(table.msgs.size()) * (kCell + kGap) + kGap;
    Object& tray = kit::Hidden(kit::Panel(shell.hud, "Emotes", TopRight(30, 134, width, kCell + 2 * kGap)));
    kit::Enter(tray, kit::Entry::Pop);
    emotes.panel = tray;
    Object& row = kit::Row(tray, Fill(kGap), kGap);
    for (const ComMessage& emote : table.msgs) {
        // The type is copied into the action, which therefore doesn't depend on the loop's
        // `emote`. `emotes` refers to the component on the screens object, which must live as long
        // as the cells. A tap hands over the type first and then makes the same call as the
        // toolbar button.
        const auto say = [&emotes, kind = static_cast<int>(emote.type)] {
            emotes.Do(kind);
            emotes.Active();
        };
        Object& cell = kit::Card(row, "Emote" + emote.Name, Item(kCell), kit::kCell, say).Owner();
        kit::Picture(cell, art::EmojiPicture(emote.emoji), Fill(12));
    }
}

} // namespace ruvo::scenes
