// Reads and checks the three files of the content table.

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "game/playerdata/CarClasses.h"
#include "game/playerdata/GameData.h"

namespace ruvo {
namespace {

// Computer-driven cars draw their looks from this many of each.
constexpr int kRims = 30, kCalipers = 6, kSpoilers = 20, kInteriors = 10, kSteeringWheels = 5, kPatterns = 9;
// The palette may hold more colours than this, but a factory look can name only the first 40, ids
// 0 to 39.
constexpr int kColors = 40;

// Twenty-one such amounts still add up within a 32-bit int: 2,100,000,000 against a limit of
// 2,147,483,647.
constexpr int kLargestAmount = 100'000'000;

/// Checks a number, or every entry of a list.
template <class T>
void RequireRange(JsonReader& reader, const char* field, const T& value, double lowest, double highest) {
    // A list recurses into its entries, so nested lists work too. The report names the whole
    // field, not the entry that failed.
    if constexpr (std::is_arithmetic_v<T>) {
        if (value >= lowest && value <= highest) return;
        reader.Require(false, field, Format("must lie within {}..{}", lowest, highest));
    } else {
        for (const auto& entry : value) RequireRange(reader, field, entry, lowest, highest);
    }
}

// Economy::Validate hands every field to this, whatever its type. Only an int, or a container
// whose entries are ints, is checked; strings, float arrays and the bundles pass through without a
// check.
template <class T>
void RequireAmount(JsonReader& reader, std::string_view field, const T& value) {
    // The inner requires makes the test false, instead of a compile error, for a type that has no
    // value_type, such as float.
    if constexpr (std::is_same_v<T, int> || requires { requires std::is_same_v<typename T::value_type, int>; }) {
        // A string_view need not end in a zero byte, so the name is copied into a string before it
        // is passed as a C string.
        RequireRange(reader, std::string(field).c_str(), value, 0, kLargestAmount);
    }
}

// An array has its length in its type, but a vector takes whatever the file holds, so its count
// has to be compared here.
void RequireLength(JsonReader& reader, const char* field, const std::vector<int>& list, int length) {
    reader.Require(Count(list) == length, field, Format("expected {} entries, found {}", length, Count(list)));
}

struct Swatch {
    // Load puts the two into `color` and `color_HDR` at the same index, so one colour id finds
    // both.
    Color paint, metal;
    RUVO_FIELDS(paint, metal)
};

struct Palette {
    std::vector<Swatch> colors;
    RUVO_FIELDS(colors)

    void Validate(JsonReader& reader) const {
        // A longer palette is accepted. A shorter one would leave some colour ids that FactoryLook
        // allows without an entry.
        reader.Require(Count(colors) >= kColors, "colors", Format("needs at least {} entries", kColors));
    }
};

struct CameraOffsets {
    Vec3 color, pattern, rims, brake, spoiler, exhaust, interior, steeringWheel;
    RUVO_FIELDS(color, pattern, rims, brake, spoiler, exhaust, interior, steeringWheel)
};

// Ids of the parts that a new car wears. They count from 0, so with 30 rims the last valid id is
// 29.
struct FactoryLook {
    int color = 0, rims = 0, spoiler = 0, interior = 0, steeringWheel = 0;
    RUVO_FIELDS(color, rims, spoiler, interior, steeringWheel)

    void Validate(JsonReader& reader) const {
        RequireRange(reader, "color", color, 0, kColors - 1);
        RequireRange(reader, "rims", rims, 0, kRims - 1);
        RequireRange(reader, "spoiler", spoiler, 0, kSpoilers - 1);
        RequireRange(reader, "interior", interior, 0, kInteriors - 1);
        RequireRange(reader, "steeringWheel", steeringWheel, 0, kSteeringWheels - 1);
    }
};

struct CarRow {
    std::string name, carClass;
    int price = 0, cards = 0, km = 0;
    std::array<int, kMaxStars> starCards{};
    // These four are the fully tuned values. The file gives no base for them;
    // GameData::InitializeData derives it, and the step of a level.
    float speed = 0, engine = 0, brake = 0, shiftTime = 0;
    // Each pair holds the value at level 0, then the fully tuned one.
    std::array<float, 2> nitro{}, wheels{};
    FactoryLook look;
    // Kept as raw JSON. The table's check below looks only at its "regional" entry.
    JsonValue body; ///< read and checked where the model is made
    CameraOffsets camera;
    RUVO_FIELDS(name, carClass, price, cards, km, starCards, speed, engine, brake, shiftTime, nitro, wheels, look, body,
                camera)

    /// The stats' bounds are those of the garage's bars.
    void Validate(JsonReader& reader) const {
        reader.Require(!name.empty(), "name", "must not be empty");
        reader.Require(CarClassNumber(carClass) >= 0, "carClass", "must be D, C, B, A or S");
        RequireRange(reader, "price", price, 300, kLargestAmount);
        RequireRange(reader, "cards", cards, 1, kLargestAmount);
        RequireRange(reader, "km", km, 0, kLargestAmount);
        RequireRange(reader, "starCards", starCards, 1, kLargestAmount);
        RequireRange(reader, "speed", speed, 100, 500);
        RequireRange(reader, "engine", engine, 1000, 10000);
        RequireRange(reader, "brake", brake, 50, 200);
        RequireRange(reader, "shiftTime", shiftTime, 50, 307);
        RequireRange(reader, "nitro", nitro, 50, 750);
        RequireRange(reader, "wheels", wheels, 100, 500);
        // Equal values are refused as well, so the step that AddCar computes for nitro is above
        // zero. The next check does the same for wheels, in the other direction.
        reader.Require(nitro[1] < nitro[0], "nitro", "must fall with tuning");
        reader.Require(wheels[1] > wheels[0], "wheels", "must rise with tuning");
    }
};

// Holds the checks that need more than one row, or a row's id. A row can tell that its class
// letter exists, but not whether the letter suits its place in the list.
struct CarTable {
    PerCar<CarRow> cars;
    RUVO_FIELDS(cars)

    void Validate(JsonReader& reader) const {
        // The id of a car is its place in the file, and each class owns the ids from firstId up
        // to, but not including, endId. Moving a row across the edge of a band therefore fails
        // here unless its class changes too.
        for (const CarClassInfo& band : kCarClasses) {
            for (int id = band.firstId; id < band.endId; ++id) {
                reader.Require(cars[id].carClass == band.letter, Format("cars[{}].carClass", id),
                               Format("must be {}, the class of its band of ids", band.letter));
            }
        }
        // The tutorial buys a car with the coins of a new player, before any distance is driven.
        const auto affordable = [](const CarRow& car) { return car.price <= PD_Resource().coin && car.km == 0; };
        reader.Require(std::any_of(cars.begin(), cars.end(), affordable), "cars",
                       "a new player can afford none that needs no distance");
        // Opponents of a class are drawn from its band, so each band needs a car that every edition sells.
        const auto sold = [](const CarRow& car) {
            // A car without the entry counts as sold everywhere; only an explicit true excludes
            // it.
            const JsonValue* regional = car.body.Find("regional");
            return !regional || !regional->AsBool();
        };
        for (const CarClassInfo& band : kCarClasses) {
            reader.Require(std::any_of(&cars[band.firstId], &cars[band.endId], sold), "cars",
                           Format("class {} has no car that every edition sells", band.letter));
        }
    }
};

// Spreads one row over the per-car tables, which are all indexed by the same id. A new field of
// CarRow needs a line here to reach the game.
void AddCar(GameData& data, int id, const CarRow& car) {
    data.CarName[id] = car.name;
    data.carClass[id] = car.carClass;
    data.CarsPrices[id] = car.price;
    data.cardPrice_Car[id] = car.cards;
    data.KM_Needed[id] = car.km;
    data.car_cards[id].price = car.starCards;

    // Only the maxima of these four are set here. Their base and step stay zero until
    // InitializeData has run.
    data.max_speed[id] = car.speed;
    data.max_engine[id] = car.engine;
    data.max_brake[id] = car.brake;
    data.max_shiftTime[id] = car.shiftTime;
    data.nitro[id] = car.nitro[0];
    data.max_nitro[id] = car.nitro[1];
    // The difference is taken as base minus maximum, so the step is positive although nitro use
    // falls. With five levels, 600 falling to 500 gives a step of 20.
    data.up_nitro[id] = (car.nitro[0] - car.nitro[1]) / kMaxTuningLevel;
    data.wheels[id] = car.wheels[0];
    data.max_wheels[id] = car.wheels[1];
    // Wheels rise, so the order of the subtraction is reversed: 200 rising to 300 over five levels
    // gives a step of 20.
    data.up_wheels[id] = (car.wheels[1] - car.wheels[0]) / kMaxTuningLevel;

    data.colorTemp[id] = car.look.color;
    data.brakeTemp[id] = car.look.rims;
    data.spoilerTemp[id] = car.look.spoiler;
    data.interiorTemp[id] = car.look.interior;
    data.steeringWheelTemp[id] = car.look.steeringWheel;

    data.customCam_color[id] = car.camera.color;
    data.customCam_patern[id] = car.camera.pattern;
    data.customCam_rims[id] = car.camera.rims;
    data.customCam_brake[id] = car.camera.brake;
    data.customCam_spoiler[id] = car.camera.spoiler;
    data.customCam_exhaustFlame[id] = car.camera.exhaust;
    data.customCam_Interior[id] = car.camera.interior;
    data.customCam_SteeringWheel[id] = car.camera.steeringWheel;
}

} // namespace

void Economy::Validate(JsonReader& reader) const {
    JsonNames names(kFieldNames);
    // The fold over the comma operator runs from left to right, so each call of Next yields the
    // name of the field visited with it. A fold that left the order open could report an error
    // under the wrong name.
    VisitFields([&](const auto&... fields) { (RequireAmount(reader, names.Next(), fields), ...); });

    // With any other value in the file, the grants made at the end of a game and by the coin packs
    // would not match the guard.
    reader.Require(check == kGrantGuard, "check", Format("must be {}, which the game's own grants pass", kGrantGuard));
    // The six cardPrice lists are indexed by item id, so each needs exactly one price for every
    // item of its kind.
    RequireLength(reader, "cardPrice_Ring", cardPrice_Ring, kRims);
    RequireLength(reader, "cardPrice_Brake", cardPrice_Brake, kCalipers);
    RequireLength(reader, "cardPrice_spoiler", cardPrice_spoiler, kSpoilers);
    RequireLength(reader, "cardPrice_interior", cardPrice_interior, kInteriors);
    RequireLength(reader, "cardPrice_steeringWheel", cardPrice_steeringWheel, kSteeringWheels);
    RequireLength(reader, "cardPrice_Pattern", cardPrice_Pattern, kPatterns);
    // These lengths bind the shipped file only. The server may later put in lists of another
    // length, so code that reads them must still check the index.
    RequireLength(reader, "coinValue", coinValue, 6);
    RequireLength(reader, "coinCost", coinCost, 6);
    RequireLength(reader, "gemValue", gemValue, 6);
    RequireLength(reader, "gemCost", gemCost, 6);
    RequireLength(reader, "vipCost", vipCost, 3);
    RequireLength(reader, "seasonPassCost", seasonPassCost, 2);
    RequireLength(reader, "starterPackCost", starterPackCost, 2);
    // The sweep above already accepted zero for these fields; from here to vipData the lowest
    // value is raised to 1.
    RequireRange(reader, "tuningCost", tuningCost, 1, kLargestAmount);
    RequireRange(reader, "chestTime", chestTime, 1, kLargestAmount);
    RequireRange(reader, "vipChecker", vipChecker, 1, kLargestAmount);
    RequireRange(reader, "vipData", vipData, 1, kLargestAmount);
    // An index into a list of four rewards, so 0 to 3 are valid.
    RequireRange(reader, "League_RaceReward", League_RaceReward, 0, Count(FR_RaceReward) - 1);
    // Class numbers, which count from 0 in the order of kCarClasses.
    RequireRange(reader, "LeagueCarClassRequired", LeagueCarClassRequired, 0, Count(kCarClasses) - 1);
}

GameData GameData::Load() {
    GameData data;
    // Assigns only the Economy part of the object; the car tables and the palette keep their empty
    // defaults until the steps below.
    static_cast<Economy&>(data) = LoadAsset<Economy>("content/economy.json");
    const CarTable table = LoadAsset<CarTable>("content/cars.json");
    for (int id = 0; id < kCarCount; ++id) AddCar(data, id, table.cars[id]);
    for (const Swatch& swatch : LoadAsset<Palette>("content/palette.json").colors) {
        // Both lists grow together, which keeps them equally long and in the same order.
        data.color.push_back(swatch.paint);
        data.color_HDR.push_back(swatch.metal);
    }
    // Has to follow the loop over the cars, because it works from the maxima that AddCar stores.
    data.InitializeData();
    return data;
}

} // namespace ruvo
