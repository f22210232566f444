// The pages of the fourteen customisation tabs.

#include "art/cars/CarCatalog.h"
#include "art/pictures/GaragePictures.h"
#include "art/pictures/StorePictures.h"
#include "engine/core/Format.h"
#include "game/menu/CarList.h"
#include "game/menu/customize/Acc_Item.h"
#include "game/menu/customize/Accessories.h"
#include "game/menu/customize/ColorHandler.h"
#include "game/menu/customize/FlyHandler.h"
#include "game/menu/customize/PartTabs.h"
#include "game/menu/customize/PlateHandler.h"
#include "game/menu/customize/SuspensionHandler.h"
#include "game/store/Cards.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "scenes/cars/CarLook.h"
#include "scenes/garage/TabPage.h"

namespace ruvo::scenes::garage {
namespace {

constexpr float kCellWidth = 152;
// Wide enough for a note that has the tray to itself; pages with a control beside the note pass a
// smaller width.
constexpr float kWideNote = 1480;
constexpr ui::ImageLook kItemCell{.color = Color::Hex(0x5B6B92), .gradient = Color::Hex(0x232D48), .radius = 14};

/// The items of one part. Later ids are the fancier ones.
struct Assortment {
    const char* name; ///< of its buttons, before the id
    art::CarPart part;
    CustomizeItemType type;
    int card;
    // The thresholds must rise, since RarityOf counts how many of them an id has reached.
    std::array<int, 3> firstOfRarity; ///< rare, epic, legendary

    // For the rims, with 5, 15 and 25, id 4 gives 0, id 5 gives 1, id 15 gives 2 and id 25 or more
    // gives 3.
    int RarityOf(int id) const {
        return (id >= firstOfRarity[0]) + (id >= firstOfRarity[1]) + (id >= firstOfRarity[2]);
    }
};

using art::CarPart;
using ItemType = CustomizeItemType;
constexpr Assortment kPatterns{"Pattern", CarPart::Pattern, ItemType::Patern, kPatternCard, {2, 4, 7}};
constexpr Assortment kRims{"Rim", CarPart::Rim, ItemType::Ring, kRimCard, {5, 15, 25}};
constexpr Assortment kCalipers{"Caliper", CarPart::Caliper, ItemType::Brake, kBrakeCard, {1, 3, 5}};
constexpr Assortment kSpoilers{"Spoiler", CarPart::Spoiler, ItemType::Spoiler, kSpoilerCard, {4, 10, 16}};
constexpr Assortment kInteriors{"Interior", CarPart::Interior, ItemType::Interior, kInteriorCard, {2, 5, 8}};
constexpr Assortment kWheels{"Steering", CarPart::SteeringWheel, ItemType::Steering, kSteeringCard, {1, 2, 4}};

/// Makes the handlers with their pages, in the order of the tabs.
class PageBuilder {
public:
    PageBuilder(Object& handlers, Object& pages) : handlers_(handlers), holder_(pages) {}

    // The calls follow LookTab, because a page is found by its position in `pages_`. AddTints
    // makes two pages, windows and then lights; a new tab needs its call at the matching place
    // here and a row at the same place in the table of tab buttons.
    ObjectList Build() {
        AddBody();
        AddPattern();
        AddDecal();
        AddWheelPart<RingColor>(kRims, materials_.ring);
        AddWheelPart<BrakeColor>(kCalipers, materials_.brake);
        // Stock has already added the buttons that pay, so the switch chained on here ends up at
        // their right.
        Stock(handlers_.Add<SpoilerHandler>(), kSpoilers, true).WithSwitch();
        AddAccessories();
        AddSuspension();
        AddTints();
        AddPlate();
        AddFlyKit();
        Stock(handlers_.Add<InteriorHandler>(), kInteriors, false);
        Stock(handlers_.Add<C_SteerignHandler>(), kWheels, false);
        return pages_;
    }

private:
    // Every page is opened here and nowhere else, which makes the order of these calls the order
    // of `pages_`. The page starts hidden, and its tab keeps no link to this builder.
    TabPage Open(CustomizeTab& tab) { return {*pages_.emplace_back(kit::Hidden(kit::Group(holder_, "TabPage"))), tab}; }

    // Items

    static Object& AddList(Object& room, ItemTab& tab) {
        Object& list = kit::ScrollRow(room, "Parts", Fill(4, 0, 4, 0), 12);
        // The marker and the tick belong to the room and not to the list, so the scrolling row
        // does not lay them out, nor the sorter move them, as if they were cells.
        tab.selectObj = AddMarker(room, 17);
        tab.picked =
            kit::Hidden(kit::Shape(room, TopRight(6, 6, 34, 34), {.color = kit::kAccent, .radius = ui::kRound}))
                .Owner();
        kit::Icon(*tab.picked, "check", Center(0, 0, 26, 26), kit::kInk);
        return list;
    }

    static ui::Button& AddCell(Object& list, const char* name, CarPart part, int id) {
        ui::Button& cell = kit::Card(list, Format("{}{}", name, id), Item(kCellWidth), kItemCell);
        // Part and id are captured by value because the picture may be drawn long after this
        // function has returned.
        kit::Picture(cell.Owner(), ui::LazyTextureSprite([part, id] { return art::CarPartPicture(part, id); }),
                     Fill(6, 4, 6, 12));
        return cell;
    }

    // Makes a page with one cell for each item of the part, then its buttons. The page is returned
    // by value, so a caller can still add a switch; the copy refers to the same tray and row of
    // buttons.
    TabPage Stock(ItemTab& tab, const Assortment& assortment, bool hasVideo) {
        const TabPage page = Open(tab);
        Object& list = AddList(page.Tray(), tab);
        for (int id = 0; id < art::CarPartCount(assortment.part); ++id) {
            ui::Button& cell = AddCell(list, assortment.name, assortment.part, id);
            auto& item = cell.Owner().Add<Acc_Item>();
            item.customizeType = assortment.type;
            // The id is at once the item's index in the catalogue, in `item` and in
            // `buttonsTrans`, so all three lists have to grow together in this loop.
            item.id = id;
            // `type` holds the kind of card that pays for the item, whereas `customizeType` above
            // says which part of the car it changes.
            item.type = assortment.card;
            item.classes = assortment.RarityOf(id);
            // What the item calls its icon is here a thin strip along the lower edge of the cell,
            // made without a colour of its own.
            item.icon = kit::Shape(cell.Owner(), BottomBand(6, 8, 14), {.radius = ui::kRound});
            cell.onClick.Add(kit::Call(item, &Acc_Item::OnPointerClick));
            tab.item.emplace_back(item);
            tab.buttonsTrans.emplace_back(cell.Owner());
        }
        // The sorter turns each rarity round, which leaves the ids, and with them the prices, rising.
        list.Add<SortUiList>().acc.assign(tab.item.rbegin(), tab.item.rend());
        // The free button has to come first, as the row fills from left to right.
        if (hasVideo) page.WithVideo();
        return page.WithCards().WithPrice(art::CoinPicture());
    }

    // Rims and calipers differ from the other parts in having a material, so Handler has to be an
    // ItemTab with a `mat` field.
    template <class Handler>
    void AddWheelPart(const Assortment& assortment, MaterialPtr material) {
        auto& tab = handlers_.Add<Handler>();
        tab.mat = std::move(material);
        Stock(tab, assortment, true);
    }

    void AddPattern() {
        auto& tab = handlers_.Add<PaternHandler>();
        Stock(tab, kPatterns, false).WithSwitch();
        // Runs after Stock because it counts the items made there. Each texture takes the index of
        // its item, so a chosen id leads straight to its pattern.
        for (int id = 0; id < Count(tab.item); ++id) tab.paterns.push_back(art::CarPatternTexture(id));
    }

    void AddDecal() {
        auto& tab = handlers_.Add<DecalHandler>();
        // Decals offer the video and the switch but neither cards nor a price.
        Object& list = AddList(Open(tab).WithVideo().WithSwitch().Tray(), tab);
        for (int id = 0; id < art::CarPartCount(CarPart::Decal); ++id) {
            ui::Button& cell = AddCell(list, "Decal", CarPart::Decal, id);
            // Without a price to keep, a decal's cell carries no Acc_Item and passes its id
            // straight to the tab. `tab.item` therefore gets no entries here, and `buttonsTrans`
            // is the list that knows the cells.
            cell.onClick.Add(kit::Call(tab, &ItemTab::Do, id));
            tab.buttonsTrans.emplace_back(cell.Owner());
            tab.paterns.push_back(art::CarDecalTexture(id));
        }
    }

    // Colours

    Object& OpenColor(ColorTab& tab, ui::Sprite picture, const kit::Words& note, float width = kWideNote) {
        // Returns the room to the right of the note. The window and light tabs ignore it, as their
        // colours come from the palette at the side of the screen.
        return Open(tab).WithVideo().WithPrice(art::CoinPicture()).AddNote(std::move(picture), note, width);
    }

    static ui::Slider& AddSlider(Object& parent, const char* name, const kit::Words& words, float min, float max) {
        Object& cell = kit::Group(parent, "Setting", Item());
        kit::Label(cell, words, LeftBand(0, 230), kit::kLabel.Sized(25).Left());
        // The slider begins at 256, leaving 26 units after the 230 of its label.
        return kit::Slider(cell, name, Fill(256, 8, 44, 8), min, max);
    }

    void AddBody() {
        // This adds the ColorHandler that BuildCustomizeScreen later fetches through `ins()` to
        // give it the palette.
        auto& tab = handlers_.Add<ColorHandler>();
        tab.bodyMaterial = materials_.body;
        Object& room = OpenColor(
            tab, art::SprayCanPicture(),
            {"Try any paint from the palette. You pay only for the one you keep.",
             "هر رنگی را امتحان کن. فقط برای رنگی که نگه می‌داری پول "
             "می‌دهی."},
            780);
        auto& gloss = room.Add<MattHandler>();
        // The gloss works on the same body material as the paint, so a change of either shows on
        // the same surface.
        gloss.mat = materials_.body;
        gloss.slider = AddSlider(kit::Grid(room, Right(0, 0, 680, 64), {0, 64}, 1), "Gloss",
                                 {"MATT / GLOSS", "مات / براق"}, 0, 100);
        // The slider is assigned before its listener is attached, since Do is called without the
        // new value.
        gloss.slider->onChanged.Add(&gloss, [&gloss](float) { gloss.Do(); });
    }

    void AddTints() {
        auto& windows = handlers_.Add<WindowsColorHandler>();
        // The field is named for the body because the colour tabs share it; here it holds the
        // material of the windows.
        windows.bodyMaterial = materials_.windows;
        OpenColor(windows, art::CarWindowPicture(),
                  {"Pick a tint for the windows. It shows much deeper out on the road.",
                   "رنگ شیشه‌ها را انتخاب کن. در جاده بسیار پررنگ‌تر دیده "
                   "می‌شود."});
        OpenColor(handlers_.Add<LightColorHandler>(), art::HeadlightPicture(),
                  {"Pick the colour in which your headlights light up the night.",
                   "رنگ نور چراغ‌های جلو را برای شب انتخاب کن."});
    }

    // Equipment

    TabPage OpenEquipment(EquipmentTab& tab) { return Open(tab).WithCards().WithPrice(art::GemPicture()); }

    void AddAccessories() {
        auto& tab = handlers_.Add<Accessories>();
        Object& tray = OpenEquipment(tab).WithSwitch().Tray();
        Object& row = kit::Row(tray, Fill(16, 12, 16, 12), 12, ui::Align::Start);
        tab.selectObj = AddMarker(tray, 17);
        // The tile is made with an empty action because its click goes to the Acc_Item, which can
        // be added only once the cell exists.
        const auto add = [&](const char* name, ui::Sprite picture, const kit::Words& caption) -> ui::Button& {
            ui::Button& cell = kit::Tile(row, name, Item(230), std::move(picture), caption, {}, kItemCell);
            auto& item = cell.Owner().Add<Acc_Item>();
            item.customizeType = ItemType::Accessories;
            // Counted before the cell joins the list, so the first call gives the back-fire id 0
            // and the second gives the police light id 1. Changing the order of the calls changes
            // the ids.
            item.id = Count(tab.buttonsTrans);
            cell.onClick.Add(kit::Call(item, &Acc_Item::OnPointerClick));
            tab.buttonsTrans.emplace_back(cell.Owner());
            return cell;
        };
        // This second listener comes on top of the one that picks the item, so a tap also fires
        // the exhaust as a trial.
        add("BackFire", art::BackFirePicture(), {"BACK-FIRE", "آتش اگزوز"})
            .onClick.Add(kit::Call(&Accessories::BlowParticle));
        add("PoliceLight", art::PoliceLightPicture(), {"POLICE LIGHT", "چراغ پلیس"});
        kit::Label(
            row,
            {"Buy each once for this car, then switch it on and off as you like. Tap the back-fire to try it.",
             "هر کدام را یک بار برای این ماشین بخر و هر وقت خواستی روشن یا خاموش کن. برای امتحان، روی آتش اگزوز بزن."},
            Grow(), kit::kBody);
    }

    void AddSuspension() {
        using Handler = SuspensionHandler;
        auto& tab = handlers_.Add<Handler>();
        Object& grid = kit::Grid(OpenEquipment(tab).Tray(), Fill(32, 20, 8, 20), {0, 64}, 2, 8);
        // In steps, so that a finger can find the saved value again.
        const auto add = [&](const char* name, const kit::Words& words, Vec2 range, float stepsPerUnit,
                             void (Handler::*changed)()) -> ui::Slider& {
            ui::Slider& slider = AddSlider(grid, name, words, range.x, range.y);
            // The angle or height limits are left to the slider. The listener keeps references to
            // the tab and the slider, which outlive this method, and copies of the two parameters,
            // which do not.
            slider.onChanged.Add(&tab, [&tab, &slider, stepsPerUnit, changed](float value) {
                // A height of 0.1234 at 100 steps per unit rounds to 12 and becomes 0.12; a camber
                // of 3.4 at one step becomes 3.
                const float step = std::round(value * stepsPerUnit) / stepsPerUnit;
                // A value between steps is only written back to the slider, and the handler is
                // told once the value lies on a step. Rounding such a value again gives the same
                // float, so the exact comparison holds and the correction does not go round in
                // circles.
                step == value ? (tab.*changed)() : slider.SetValue(step);
            });
            return slider;
        };
        // Steps of a centimetre give the heights 26 positions, and steps of a degree give the
        // cambers 21.
        constexpr Vec2 kHeights{0.05f, 0.3f}, kCambers{-5, 15}; // metres, degrees
        // The grid has two columns, so the order of these calls puts height at the left and camber
        // at the right, with the front wheels in the upper row.
        tab.frontWheel =
            add("FrontHeight", {"FRONT HEIGHT", "ارتفاع جلو"}, kHeights, 100, &Handler::FrontWheel_OnChangeValue);
        tab.camberFront =
            add("FrontCamber", {"FRONT CAMBER", "زاویه چرخ جلو"}, kCambers, 1, &Handler::CamberFornt_OnChangeValue);
        tab.rearWheel =
            add("RearHeight", {"REAR HEIGHT", "ارتفاع عقب"}, kHeights, 100, &Handler::RearWheel_OnChangeValue);
        tab.camberRear =
            add("RearCamber", {"REAR CAMBER", "زاویه چرخ عقب"}, kCambers, 1, &Handler::CamberRear_OnChangeValue);
    }

    void AddPlate() {
        auto& tab = handlers_.Add<PlateHandler>();
        Object& room = OpenEquipment(tab).AddNote(
            art::PlatePicture(),
            {"Write your own number plate, of up to 14 characters.", "پلاک دلخواهت را بنویس، تا ۱۴ حرف."}, 780);
        tab.field = kit::Field(room, "PlateText", Right(32, 0, 640, 96), {"Your plate", "پلاک تو"});
        // The note above states the limit as a plain 14 in both languages, so a change of
        // kLongestPlate has to be carried over there by hand.
        tab.field->maxLength = PlateHandler::kLongestPlate;
        tab.field->onChanged.Add(&tab, [&tab](const std::string&) { tab.OnTextChangeValue(); });
    }

    void AddFlyKit() {
        auto& tab = handlers_.Add<FlyHandler>();
        Object& room = OpenEquipment(tab).AddNote(
            art::FlyKitPicture(),
            {"Wings and jets for this car, for good. In a free ride, press the fly button to take off.",
             "بال و موتور جت برای این ماشین، برای همیشه. در رانندگی آزاد، دکمه پرواز را بزن."},
            kWideNote);
        // The flying car's drag holds it wherever it is put; without that it drops back on its wheels by itself.
        tab.anim = kit::AnimatorOf(room).AddState("0", 0, {}).AddState("1", 0.9f, [](float t) {
            constexpr float kHover = 0.5f;
            // The car is looked up anew at every step because another one may have come on the
            // stand meanwhile; with none there, the step is skipped.
            if (auto* car = CarList::ins()->GetCurrentCarScript())
                car->Owner().SetLocalPose(kUp * kHover * EaseInOut(t), {});
        });
    }

    Object& handlers_;
    Object& holder_;
    ObjectList pages_;
    // One set of the player's materials serves all the pages of this builder, which is how the
    // paint and the gloss come to share the body.
    const CarMaterials materials_ = CarMaterials::Player();
};

} // namespace

// The builder is gone when this returns, so no callback made in it may hold `this`. They refer to
// the handlers and widgets instead, which stay in the scene.
ObjectList BuildTabPages(Object& handlers, Object& pages) { return PageBuilder(handlers, pages).Build(); }

} // namespace ruvo::scenes::garage
