/*
 * Builds the lucky wheel's page and hands its parts to SpinWheel, which runs it. BuildWheel makes
 * the turning disc and the light over it, and BuildPrizeWindow makes the window that swaps an
 * invitation for the prize won. The handler's lists are filled in the order of WheelPrize, so one
 * index means the same prize on the disc and in the window. The light is built first because the
 * window's animation fades it together with the prize.
 */
#include "scenes/store/StoreScreens.h"

#include "art/pictures/StorePictures.h"
#include "engine/core/Format.h"
#include "game/playerdata/Notification.h"
#include "game/store/RewardTables.h"
#include "game/store/SpinWheel.h"
#include "scenes/kit/Kit.h"
#include "scenes/store/RewardView.h"

namespace ruvo::scenes {
namespace {

constexpr float kWheelSize = 860, kSideWidth = 620;
// The slices share the full circle equally; eight prizes, for example, would give 45 degrees each.
constexpr float kSliceAngle = 360.0f / kWheelPrizeCount;

/// Returns the light on the slice under the pointer.
ui::Rect& BuildWheel(SpinWheel& spin, Object& area) {
    Object& stand = kit::Group(area, "Stand", Center(0, 20, kWheelSize, kWheelSize));
    kit::Glow(stand, Fill(-110), kit::kPink.WithAlpha(0.55f));
    Object& disc = kit::Picture(stand, art::WheelFacePicture(kWheelPrizeCount), Fill(36)).Owner();
    // Only the disc is given to the handler as the wheel. The light, the rim and the pointer hang
    // on the stand and so stay still while it turns.
    spin.wheel = RectOf(disc);
    for (int i = 0; i < kWheelPrizeCount; ++i) {
        const RewardView view = ViewOf(WheelPrize(i)[0]);
        // The wheel turns counter-clockwise, so the slices follow each other clockwise.
        Object& slice = kit::Group(disc, Format("Slice{}", i));
        // With eight prizes, slice 2 would stand at -90 degrees. The pictures are placed at the
        // top of each group, so turning the group carries them round the disc.
        RectOf(slice).rotation = -kSliceAngle * static_cast<float>(i);
        kit::Picture(slice, view.picture, Top(0, 26, 128, 128));
        kit::Label(slice, view.amount, Top(0, 156, 102, 42), kit::kHeading.Sized(32).Shadowed());
        spin.prize.push_back(slice);
    }
    ui::Image& light = kit::Shape(stand, Fill(36), {.color = kWhite.WithAlpha(0.3f)});
    light.fillMode = ui::FillMode::Radial;
    // Starting half a slice early centres the light on the pointer; with slices of 45 degrees it
    // reaches from -22.5 to 22.5.
    light.arcStart = -kSliceAngle / 2;
    light.arcSweep = kSliceAngle;
    kit::Picture(stand, art::WheelRimPicture(), Fill());
    kit::Picture(stand, art::WheelPointerPicture(), Top(0, -38, 104, 104));
    return RectOf(light);
}

void BuildPrizeWindow(SpinWheel& spin, Object& side, ui::Rect& light) {
    Object& window = kit::Panel(side, "PrizeWindow", Grow());
    // The rays are 720 wide and the side column only 620, so without clipping they would spill
    // over the window's edge.
    RectOf(window).clips = true;
    ui::Rect& invitation = RectOf(AddReward(window, Center(0, 0, 520, 400),
                                            {art::GiftPicture(),
                                             {"Feeling lucky?", "شانست را امتحان کن"},
                                             {"One silver ticket, one spin", "هر بلیط نقره ای یک چرخش"},
                                             kit::kPink},
                                            48));
    Object& won = kit::Group(window, "Won");
    AddRays(won, Center(0, -20, 720, 720), kit::kGold.WithAlpha(0.4f));
    kit::Label(won, {"YOU WON", "برنده شدی"}, TopBand(20, 64), kit::kTitle.Colored(kit::kGold));
    for (int i = 0; i < kWheelPrizeCount; ++i) {
        // Every prize gets its own view in the same place, hidden at first, so showing one means
        // showing the object at its index.
        spin.prizeObjects.push_back(kit::Hidden(AddReward(won, Center(0, 40, 520, 400), ViewOf(WheelPrize(i)[0]), 56)));
    }

    // Sets the whole window from one number, where 0 is the invitation alone and 1 the prize at
    // full size. The invitation vanishes as soon as the number rises above 0, while the prize and
    // the light fade in. The three rects are captured by reference, so they must live as long as
    // the animator that keeps this function.
    const auto pose = [&invitation, &light, &prize = RectOf(won)](float shown) {
        prize.alpha = light.alpha = EaseOut(shown);
        prize.scale = 0.6f + 0.4f * EaseBack(shown);
        invitation.alpha = shown > 0 ? 0 : 1;
    };
    // State "1" plays the reveal in 0.4 seconds. State "2" ignores its progress and always sets
    // pose 0, which makes it both the reset and the state to begin with.
    Animator& animator = kit::AnimatorOf(window).AddState("1", 0.4f, pose).AddState("2", 0, [pose](float) { pose(0); });
    animator.defaultState = "2";
    spin.prizeTextAnim = animator;
}

ui::Text& AddFact(Object& panel, const kit::Words& caption, ui::Sprite picture) {
    Object& row = kit::Row(panel, Grow(), 14);
    kit::Picture(row, std::move(picture), Item(64, 64));
    kit::Label(row, caption, Grow(), kit::kLabel.Sized(28).Left());
    return kit::Label(row, "", Item(250), kit::kHeading.Colored(kit::kGold).Right());
}

} // namespace

void BuildLuckyWheel(const MenuShell& shell) {
    // The handler sits beside the page rather than inside it, so hiding the page does not hide the
    // handler.
    auto& spin = shell.screens.AddChild("WheelHandler").Add<SpinWheel>();
    // All start briskly and creep to their stop, one more than the other.
    spin.animationCurves = {Curve{{0, 0, 0, 3}, {1, 1, 0, 0}},
                            Curve{{0, 0, 0, 1}, {0.25f, 0.52f, 2.1f, 2.1f}, {0.7f, 0.98f, 0.2f, 0.2f}, {1, 1, 0, 0}}};
    const auto page = kit::MakePage(
        &shell.screens, "Wheel", {"LUCKY WHEEL", "گردونه شانس"}, [] { SetShown(SpinWheel::ins()->panel, false); },
        kit::kPink);
    spin.panel = page.root;
    // Holds notifications back only while a spin is running in view. Testing the Ref first ends
    // the wait if the handler is gone.
    Notification::WaitWhile([spin = Ref(spin)] { return spin && spin->spinning && IsShown(spin->panel); });

    Object& side = kit::Column(page.body, RightBand(0, kSideWidth));
    BuildPrizeWindow(spin, side, BuildWheel(spin, kit::Group(page.body, "WheelArea", Fill(0, 0, kSideWidth, 0))));
    Object& facts = kit::Column(kit::Panel(side, "Tickets", Item(0, 180)), Fill(24, 12, 28, 12), 0);
    spin.ticketTxt = AddFact(facts, {"Silver tickets", "بلیط نقره ای"}, art::TicketPicture());
    spin.nextTicketTimeTxt = AddFact(facts, {"Next free ticket", "بلیط رایگان بعدی"}, art::GiftPicture());
    spin.spingtxt =
        kit::LabelOf(kit::Button(side, "Spin", Item(0, 124), {"", "rotate-right"}, kit::Call(&SpinWheel::Spin)));

    shell.AddShortcut("LuckyWheel", art::WheelPicture(), {"WHEEL", "گردونه"}, SpinWheel_Panel::Open)
        .Owner()
        .Add<SpinWheel_Panel>();
}

} // namespace ruvo::scenes
