/*
 * Lays out the shop button and two counters at the top right of the screen and hands the moving
 * parts to the handlers that run them. `BuildTopBar` makes the `ResourceHandler` first, because
 * `AddCounter` stores the text, the difference and the animator of each pill in that handler's
 * counters. From then on a change of amount needs no knowledge of the layout. Presses go the other
 * way, through `RIH::OpenPanel` with the shop tab bound to each card.
 */
#include "game/menu/RIH.h"
#include "game/menu/ResourceHandler.h"
#include "game/store/ShopPanelHandler.h"
#include "scenes/common/LastingScreens.h"
#include "scenes/kit/Kit.h"

namespace ruvo::scenes {
namespace {

constexpr float kHeight = 68;

// A copy of the glass look with round ends; `kit::kGlass` itself keeps its radius for other cards.
constexpr ui::ImageLook Pill() {
    ui::ImageLook look = kit::kGlass;
    look.radius = ui::kRound;
    return look;
}

/// The difference drops out of its counter, green for a gain and red for a loss.
Animator::Pose Change(ui::Rect& picture, ui::Text& difference, Color color) {
    // Both references are kept for as long as the animator can play, so the picture and the text
    // must live as long as it does; here they sit on the same pill. A `Swell` of 1 enlarges the
    // picture to 1.3 times its size.
    return [&picture, &difference, color](float t) {
        picture.scale = 1 + 0.3f * Swell(t);
        difference.color = color;
        RectOf(difference).offset.y = -24 * (1 - EaseOut(t));
    };
}

void AddCounter(Object& bar, RollingCounter& counter, std::string name, float width, ui::Sprite picture, int shopTab) {
    constexpr float kChangeSeconds = 0.4f;
    Object& pill =
        kit::Card(bar, std::move(name), Item(width, kHeight), Pill(), kit::Call(&RIH::OpenPanel, shopTab)).Owner();
    // The picture is 76 wide and centred 32 from the left edge, so it spans -6 to 70 and sticks
    // out of the pill a little.
    ui::Rect& coin =
        RectOf(kit::Picture(pill, std::move(picture), {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {32, 0}, {76, 76}}));
    // The margins keep the number clear of its neighbours: the picture ends at 70, and the plus
    // takes the last 58 (10 + 48).
    counter.text = kit::Label(pill, "0", Fill(76, 0, 64, 0), kit::kHeading.Sized(33));
    Object& plus = kit::Shape(pill, Right(10, 0, 48, 48), {.color = kit::kAccent, .radius = ui::kRound}).Owner();
    kit::Icon(plus, "plus", Center(0, 0, 38, 38), kit::kInk);

    ui::Text& difference =
        kit::Hidden(kit::Label(pill, "", BottomBand(-46, 44, 30), kit::kHeading.Sized(32).Shadowed()));
    counter.difference = difference;
    // Both states animate the same picture and text and differ in colour alone: "1" is the gain,
    // "2" the loss.
    counter.animator = kit::AnimatorOf(pill)
                           .AddState("1", kChangeSeconds, Change(coin, difference, kit::kGood))
                           .AddState("2", kChangeSeconds, Change(coin, difference, kit::kBad));
}

} // namespace

void BuildTopBar(Object& parent) {
    auto& counters = parent.AddChild("Counters").Add<ResourceHandler>();
    Object& layer = kit::MakeLayer(&parent, "TopBar", kit::Layer::kTopBar);
    // The width follows the content: 68 + 310 + 240 and two gaps of 22 make 662.
    Object& bar = kit::Row(layer, TopRight(kit::kMargin, 32, kFit, kHeight), 22);
    layer.Add<RIH>().coinPanelAnim = kit::InAndOut(bar, kit::Entry::FromTop, "2", "1");

    Object& cart = kit::Card(bar, "TopBarShop", Item(kHeight, kHeight), Pill(),
                             kit::Call(&RIH::OpenPanel, ShopPanelHandler::kOffers))
                       .Owner();
    kit::Icon(cart, "cart", Center(0, 0, 38, 38));
    AddCounter(bar, counters.coin, "TopBarCoins", 310, art::CoinPicture(), ShopPanelHandler::kCoins);
    AddCounter(bar, counters.gem, "TopBarGems", 240, art::GemPicture(), ShopPanelHandler::kGold);
}

} // namespace ruvo::scenes
