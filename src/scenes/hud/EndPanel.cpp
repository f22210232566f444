/*
 * Builds the screen shown when a race ends: an emblem for winning or losing, title and
 * description, a row of prize counters, the league chest and the buttons to go on. The widgets are
 * handed to GP_EndGame and GP_EndGame_Resources, which are added to shell.screens, while
 * GP_EndGame_Button sits on the page itself. Many parts start hidden or empty and wait for those
 * handlers. BuildEndPanel needs a shell from BuildHud, since it takes over the spawner's mobileUi.
 */
#include "art/pictures/Pictures.h"
#include "game/gameplay/GP_EndGame.h"
#include "game/gameplay/GP_EndGame_Button.h"
#include "game/gameplay/GP_EndGame_Resources.h"
#include "game/gameplay/SpawnCar.h"
#include "scenes/hud/Hud.h"

namespace ruvo::scenes {

namespace {

constexpr Vec2 kTile{270, 230};

void AddEmblems(Object& page, GP_EndGame& end) {
    // Both emblems use the same place, so showing the two at once would draw one over the other.
    const Place place = Center(0, -320, 280, 280);
    // The assignment stores the handle in the handler, and the dereference gives a plain reference
    // for adding children. The same form is used further down.
    Object& won = *(end.wonLook = kit::Group(page, "Won", place));
    // A negative inset grows the picture past its parent: 280 + 2 * 190 = 660 units across.
    ui::Image& rays = kit::Picture(won, art::RaysPicture(), Fill(-190));
    rays.color = kit::kGold.WithAlpha(0.55f);
    kit::Spin(rays.Owner(), "idle", 24);
    kit::Enter(kit::Picture(won, art::TrophyPicture(), Fill()).Owner(), kit::Entry::Pop);

    Object& lost = *(end.lostLook = kit::Group(page, "Lost", place));
    kit::Glow(lost, Fill(-110), kit::kBad.WithAlpha(0.35f));
    kit::Enter(kit::Picture(lost, art::MedallionPicture("emoticon-sad", 0xE0394A), Fill(25)).Owner(), kit::Entry::Pop);
}

void AddCounter(Object& row, GP_EndGame_Resources::Counter& counter, ui::Sprite picture) {
    Object& tile = *(counter.panel = kit::Hidden(kit::Shape(row, Item(kTile.x, kTile.y), kit::kGlass).Owner()));
    kit::Enter(tile, kit::Entry::Pop);
    kit::Picture(tile, std::move(picture), Top(0, 16, 92, 92));
    ui::Text& change = *(counter.changeText = kit::Label(tile, "", TopBand(112, 60, 12), kit::kTitle.Sized(48)));
    counter.totalText = kit::Label(tile, "0", BottomBand(14, 40, 12), kit::kLabel.Colored(kit::kMuted));
    // Makes the function for one animator state. The colour is captured by value because the
    // parameter is gone once pop returns; the text is captured by reference and lives on in the
    // object tree. With Swell(t) at 1 the scale is 1.35.
    const auto pop = [&change](Color color) {
        return [&change, color](float t) {
            change.color = color;
            RectOf(change).scale = 1 + 0.35f * Swell(t);
        };
    };
    // The two states move alike and differ in colour: "1" flashes in the accent colour, "2" in the
    // bad one.
    counter.anim =
        kit::AnimatorOf(change.Owner()).AddState("1", 0.6f, pop(kit::kAccent)).AddState("2", 0.6f, pop(kit::kBad));
}

void AddPrizes(Object& page, Object& screens, GP_EndGame& end) {
    // Five tiles of 270 take 1350 of the 1600 units, leaving room for the gaps between them.
    Object& row = kit::Row(page, Center(0, 150, 1600, kTile.y));
    auto& counters = screens.Add<GP_EndGame_Resources>();
    AddCounter(row, counters.coin, art::CoinPicture());
    AddCounter(row, counters.gem, art::GemPicture());
    AddCounter(row, counters.score, art::TrophyPicture());
    AddCounter(row, counters.xp, art::XpPicture());

    Object& chest =
        *(end.boxPanel = kit::Hidden(kit::Shape(row, Item(kTile.x, kTile.y), kit::Washed(kit::kViolet)).Owner()));
    end.boxIcon = kit::Picture(chest, nullptr, Top(0, 12, 160, 160));
    kit::Label(chest, {"LEAGUE CHEST", "جعبه لیگ"}, BottomBand(14, 40, 12), kit::kLabel.Sized(26));
    // Tiers count from 1 but the vector from 0, so the picture of tier 3 is boxSprites[2].
    for (int tier = 1; tier <= 4; ++tier) end.boxSprites.push_back(art::ChestPicture(tier));

    // The badge belongs to the page, the mark to the chest tile, so the mark cannot be seen while
    // the chest is hidden. vipObject gets the holders, so that background and text switch
    // together.
    ui::Text& badge = kit::Tag(page, {"VIP BONUS", "پاداش ویژه"}, Center(330, -260, 210, 52), kit::kGold);
    ui::Text& mark = kit::Tag(chest, "VIP", TopRight(-10, -14, 90, 40), kit::kGold);
    end.vipObject = {kit::Holder(badge), kit::Holder(mark)};
}

void AddChestNotice(Object& screens, GP_EndGame& end) {
    const auto notice = kit::MakeDialog(
        &screens, "ChestNotice", {.title = {"YOU WON A CHEST!", "یک جعبه بردی!"}, .icon = "gift", .size = {760, 640}});
    end.noti_boxPanel = notice.root;
    kit::Glow(notice.body, Top(0, -50, 400, 400), kit::kGold.WithAlpha(0.4f));
    end.noti_boxIcon = kit::Picture(notice.body, nullptr, Top(0, 0, 290, 290));
    kit::Bob(end.noti_boxIcon->Owner());
    kit::Label(notice.body, {"It is waiting for you in the main menu.", "در منوی اصلی منتظر توست."}, BottomBand(0, 60),
               kit::kBody);
    // Closing just deactivates the dialog and destroys nothing, so it can be shown again.
    kit::Button(notice.buttons, "ChestNoticeClose", Item(320), {{"GREAT!", "عالیه!"}, "check"},
                [&root = notice.root] { root.SetActive(false); });
}

} // namespace

void BuildEndPanel(const HudShell& shell) {
    auto& end = shell.screens.Add<GP_EndGame>();
    // mobileUi is set by HandControlsToSpawner during BuildHud; built earlier, this would copy an
    // unset reference.
    end.ev = shell.spawner.mobileUi;
    Object& page = *(end.endPanel = kit::MakeModal(&shell.screens, "EndPanel", kit::Layer::kPage - 10));
    AddEmblems(page, end);
    end.titleTxt = kit::Label(page, "", Center(0, -115, 1400, 120), kit::kTitle.Sized(96).Shadowed());
    end.descriptionTxt = kit::Label(page, "", Center(0, -22, 1400, 60), kit::kLabel.Sized(38).Shadowed());
    AddPrizes(page, shell.screens, end);

    Object& buttons = kit::Row(page, Center(0, 360, 1400, 100), 30);
    // Despite the field's name this is the whole button, hidden until it is offered.
    end.doubleRewardVideoIcon =
        kit::Hidden(kit::Button(buttons, "EndDouble", Item(440),
                                {{"DOUBLE REWARD", "جایزه دو برابر"}, "youtube-play", kit::ButtonKind::Video},
                                kit::Call(&GP_EndGame::ReqVideo)))
            .Owner();
    auto& leave = page.Add<GP_EndGame_Button>();
    // The caption is empty here, and its label is passed on so that the text can be set later. The
    // click is bound to this very leave component.
    end.backButtonTxt = kit::LabelOf(kit::Button(buttons, "EndContinue", Item(560), {"", "chevron-double-right"},
                                                 kit::Call(leave, &GP_EndGame_Button::OnClick)));
    AddChestNotice(shell.screens, end);
}

} // namespace ruvo::scenes
