/*
 * Builds the screen on which a chest is opened and its cards are dealt. Two handlers on the
 * "Chests" object hold the sprites and the cells, while a hidden layer holds the chest, the card
 * table, the winnings and the button that leaves. A card for each existing type and rarity, and
 * for each car, is made in advance and hidden; showing one plays its flight from the chest.
 * CardTable then counts the active cards each frame and fits the layout and zoom to them.
 */
#include "scenes/store/StoreScreens.h"

#include "art/cars/CarCatalog.h"
#include "art/pictures/StorePictures.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "game/playerdata/Notification.h"
#include "game/store/ChestsHandler.h"
#include "game/store/Shop_BoxHandler.h"
#include "game/store/Shop_CarBoxHandler.h"
#include "scenes/kit/Kit.h"
#include "scenes/store/CardCell.h"
#include "scenes/store/RewardView.h"

namespace ruvo::scenes {
namespace {

constexpr float kCardGap = 16;
// Open, the chest measures 560 * 0.42, about 235, which fits the band of 300 that the card table
// leaves free.
constexpr float kChestSize = 560;
/// Once open, the chest settles below the middle, smaller, and the dealt cards take the screen above it, centred.
constexpr float kOpenChestDrop = 330, kOpenChestScale = 0.42f;
constexpr float kChestBand = 300; ///< the height that the open chest keeps at the bottom
/// The button and the coins and gold won share the bottom corners, clear of the chest.
constexpr float kCornerWidth = 440;

/// Lays the dealt cards out in centred rows, and zooms out as they grow in number so that all stay in view.
class CardTable final : public Component {
public:
    // The one thing that is scaled. The table's own rect keeps its size and so can serve as the
    // measure of the room.
    Ref<ui::Rect> stack;
    RefList<ui::Layout> grids;

    // Starts over at the largest zoom when the table is enabled again. `stack` must be set by
    // then, which BuildCardTable does while the layer is still hidden.
    void OnEnable() override { stack->scale = kLargest; }

    void OnAfterFrame() override {
        int best = kFewestColumns;
        // Tries 7 to 11 columns against the best so far. The comparison is strict, so on a tie the
        // fewer columns stay.
        for (int columns = best + 1; columns <= kMostColumns; ++columns) {
            if (ScaleWith(columns) > ScaleWith(best)) best = columns;
        }
        // ScaleWith also writes the grids' columns, and the search may have ended on a losing
        // count. This last call with `best` puts the chosen layout back, so it must come after the
        // loop. The zoom closes a part of the gap per frame, about 23% at 60 frames a second.
        stack->scale = Lerp(stack->scale, ScaleWith(best), kZoomRate * Time::RealDelta());
    }

private:
    static constexpr float kLargest = 1.9f;
    static constexpr float kZoomRate = 14; ///< per second
    static constexpr int kFewestColumns = 6, kMostColumns = 11;

    /// Lays the cards out at most that many abreast, and gives the scale at which they then fit.
    float ScaleWith(int mostColumns) const {
        Vec2 cells;
        for (ui::Layout* grid : grids) {
            int cards = 0;
            // Hidden cards take no room, so only active ones count.
            for (const Object* card : grid->Owner().Children()) cards += card->ActiveInTree();
            if (cards == 0) continue;
            // Both divisions round up: first the fewest rows, then the fewest columns that still
            // fill them evenly. 13 cards at 6 abreast need 3 rows, and so 5 columns: 5, 5 and 3
            // cards instead of 6, 6 and 1.
            const int rows = (cards + mostColumns - 1) / mostColumns;
            grid->columns = (cards + rows - 1) / rows;
            // The grids stand one above another, so the widest sets the width and the rows add up.
            // The 13 cards above with a second grid of 4 make 5 by 4 cells.
            cells = {Max(cells.x, static_cast<float>(grid->columns)), cells.y + static_cast<float>(rows)};
        }
        // With no card dealt, the size below would be zero and the division meaningless.
        if (cells.y == 0) return kLargest;
        // A cell with its gap is 206 by 252, so 5 by 4 cells need 1030 by 1008. In a room of 1500
        // by 700 the height decides, at a scale of about 0.69.
        const Vec2 room = RectOf(*this).Size(), needed = cells * (kCardSize + Vec2{kCardGap, kCardGap});
        return Min(kLargest, Min(room.x / needed.x, room.y / needed.y));
    }
};

/// Each card flies in from the chest when it is dealt.
Inventory_Item& Dealt(Inventory_Item& cell) {
    constexpr float kSeconds = 0.35f;
    constexpr Vec2 kFromChest{0, 420};
    // Hidden first, with the flight as the default state, so that showing the cell is enough to
    // play it.
    Animator& animator = kit::AnimatorOf(kit::Hidden(cell.Owner()));
    animator.defaultState = "dealt";
    // The rect belongs to the animated cell itself, so the reference holds as long as the
    // animation can run. The card starts 420 below its place, tilted and at a fifth of its size.
    animator.AddState("dealt", kSeconds, [&rect = RectOf(cell), kFromChest](float t) {
        rect.offset = kFromChest * (1 - EaseOut(t));
        rect.rotation = 40 * (1 - EaseOut(t));
        rect.scale = 0.2f + 0.8f * EaseBack(t);
    });
    return cell;
}

// The single column is a placeholder until ScaleWith sets the count. A grid that is not in `grids`
// would be neither measured nor laid out.
Object& AddCardGrid(CardTable& table, Object& parent) {
    Object& grid = kit::Grid(parent, Item(kFit, kFit), kCardSize, 1, kCardGap);
    table.grids.push_back(grid.Get<ui::Layout>());
    return grid;
}

void BuildCardTable(Shop_BoxHandler& box, Shop_CarBoxHandler& carBox, Object& layer) {
    auto& table = kit::Group(layer, "Cards", Fill(kit::kMargin, 50, kit::kMargin, kChestBand)).Add<CardTable>();
    Object& stack = kit::Column(table.Owner(), Center(0, 0, kFit, kFit), kCardGap);
    table.stack = RectOf(stack);
    box.mainListPanel = kit::Column(stack, Item(kFit, kFit), kCardGap);
    for (int rarity = 0; rarity < kCardRarityCount; ++rarity) {
        Shop_BoxHandler::CardList& list = box.rarityLists[rarity];
        // Legendary cards get a grid directly in the stack, beside the panel that holds the lower
        // rarities, so that panel can be switched without them.
        list.panel = AddCardGrid(table, rarity == kLegendaryCard ? stack : *box.mainListPanel);
        // Sized for each type, so that the index stays the card type. A type that does not exist
        // at this rarity leaves an empty entry, which readers must expect.
        list.cells.resize(kCardTypeCount);
        for (int type = 0; type < kCardTypeCount; ++type) {
            if (!CardExists(type, rarity)) continue;
            list.cells[type] =
                Dealt(MakePartCard(*list.panel, Format("DealtCard{}_{}", type, rarity), Item(), type, rarity));
        }
    }
    box.carList.panel = AddCardGrid(table, stack);
    for (int car = 0; car < kCarCardCount; ++car) {
        // Added in order of car id, so that the index is the id.
        carBox.cars.push_back(Dealt(MakeCarCard(*box.carList.panel, Format("DealtCar{}", car), Item(), car)));
    }
    // Must follow the loop above, which fills the list.
    box.carList.cells = carBox.cars;
}

/// "1": the closed chest drops in and rocks until it is tapped. "2": it bursts open and steps aside.
void AnimateChest(Object& stage, ui::Rect& chest, ui::Rect& flash, ui::Rect& hint) {
    ui::Rect& place = RectOf(stage);
    // Undoes what state "2" does to the stage, the hint and the flash, so that the next chest
    // starts afresh.
    const auto closed = [&] {
        place.offset = {};
        place.scale = hint.alpha = 1;
        flash.alpha = 0;
    };
    kit::AnimatorOf(stage)
        .AddState(
            "1", 0.45f,
            [&chest, closed](float t) {
                // `closed` is captured by value, because the local lambda is gone once this
                // function returns.
                closed();
                chest.scale = 0.3f + 0.7f * EaseBack(t);
            },
            "waiting")
        .AddLoop("waiting", 1.4f,
                 [&chest](float t) {
                     // Maps the last 45% of the loop to 0 to 1, so the rocking belongs to about
                     // 0.63 of its 1.4 seconds. The sine makes 7 swings per loop, of which about 3
                     // fall into that part.
                     const float shake = Swell(InverseLerp(0.55f, 1, t));
                     chest.rotation = 5 * shake * std::sin(t * 14 * kPi);
                     chest.scale = 1 + 0.04f * shake;
                 })
        .AddState("2", 0.5f, [&](float t) {
            const float aside = EaseOut(t);
            // The tap may come in the middle of a swing, so the chest is set straight here.
            chest.rotation = hint.alpha = 0;
            chest.scale = 1 + 0.3f * Swell(t);
            flash.alpha = 1 - t;
            place.offset = {0, kOpenChestDrop * aside};
            place.scale = Lerp(1, kOpenChestScale, aside);
        });
}

void BuildChest(Shop_BoxHandler& box, Object& layer) {
    Object& stage = kit::Group(layer, "Stage", Center(0, -30, kChestSize, kChestSize));
    AddRays(stage, Fill(-300), kit::kGold.WithAlpha(0.4f));
    kit::Glow(stage, Fill(-120), kit::kGold.WithAlpha(0.35f));
    box.boxIcon_close = kit::Picture(stage, {}, Fill());
    // Made after the chest's picture, so that the flash lies over it.
    ui::Rect& flash = RectOf(kit::Glow(stage, Fill(-500), kWhite));
    ui::Rect& hint =
        RectOf(kit::Label(stage, {"TAP TO OPEN", "برای باز کردن لمس کنید"}, Bottom(0, -110, 900, 80), kit::kTitle));
    AnimateChest(stage, RectOf(*box.boxIcon_close), flash, hint);
    // Read after AnimateChest, which sets up the animator.
    box.boxAnim = stage.Get<Animator>();
    stage.Add<ui::Button>().onClick.Add(kit::Call(&Shop_BoxHandler::OpenChest));
    stage.name = "ClosedChest";
}

void AddSprites(Shop_BoxHandler& box, Shop_CarBoxHandler& carBox) {
    // Entry 0 is the empty chest, which shifts the closed pictures by one against the open ones:
    // tier 2 is at index 3 when closed and at index 2 when open.
    box.icons_SP = box.carIcons = {art::EmptyChestPicture()};
    for (int tier = 0; tier < kChestTiers; ++tier) {
        box.icons_SP.push_back(art::ChestPicture(tier + 1));
        box.open_icons_SP.push_back(art::ChestPicture(tier + 1, true));
        box.carIcons.push_back(art::CarChestPicture(tier));
        box.openCarIcons.push_back(art::CarChestPicture(tier, true));
    }
    for (int car = 0; car < art::kCarModelCount; ++car) {
        carBox.carSprite.push_back(art::CarStagePicture(CarColor(car)));
        carBox.carColorSprite.push_back(CarSprite(car));
    }
}

} // namespace

void BuildChestReveal(Object& screens) {
    Object& chests = screens.AddChild("Chests");
    auto& box = chests.Add<Shop_BoxHandler>();
    auto& carBox = chests.Add<Shop_CarBoxHandler>();
    AddSprites(box, carBox);

    Object& layer = kit::Hidden(kit::MakeLayer(&screens, "ChestReveal", kit::Layer::kReveal));
    box.panel = layer;
    Notification::WaitWhileShown(layer);
    kit::AddBackdrop(layer, kit::kViolet);
    // The chest comes before the cards, so that they fly over it.
    BuildChest(box, layer);
    BuildCardTable(box, carBox, layer);

    Object& money = kit::Column(layer, BottomLeft(kit::kMargin, kit::kMargin, kCornerWidth, 170), 0, ui::Align::Center);
    money.Add<ui::Image>(kit::kGlass);
    box.rewardPanel = money;
    box.coinTxt = kit::Amount(money, art::CoinPicture(), "", Item(0, 72), kit::kHeading.Sized(44));
    box.gemTxt = kit::Amount(money, art::GemPicture(), "", Item(0, 72), kit::kHeading.Sized(44));

    box.backButton =
        kit::OnBackKey(kit::Button(layer, "ChestBack", BottomRight(kit::kMargin, kit::kMargin, kCornerWidth, 96),
                                   {{"CONTINUE", "ادامه"}, "check"},
                                   [panel = Ref(layer)] {
                                       // Hides the layer before control goes back to the chests.
                                       // The back key runs this same action.
                                       SetShown(panel, false);
                                       ChestsHandler::BackRewardPanel();
                                   }))
            .Owner();
}

} // namespace ruvo::scenes
