/*
 * Reads the designs of the cars from the content table, the families and the palette. Each body
 * starts from the defaults of CarDesign, takes its family's values and then the car's own, and
 * last gets its factory rims and colour. CarDesigns does this once, on first use, and keeps the
 * result for the rest of the run; a car's id is its index.
 */
#include "art/cars/CarDesign.h"

#include <algorithm>

#include "art/cars/CarCatalog.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"

namespace ruvo::art::cars {
namespace {

constexpr const char* kFamiliesFile = "cars/families.json";
constexpr const char* kCarsFile = "content/cars.json";
constexpr const char* kPaletteFile = "content/palette.json";

CarDesign ReadBody(const JsonValue& families, const JsonValue& car, const std::string& entry) {
    const JsonValue* name = car.Find("body.family");
    const JsonValue* family = name ? families.Child(name->AsText()) : nullptr;
    // The code below dereferences family, so it relies on RejectAsset throwing.
    if (!family) json::RejectAsset(kCarsFile, entry + "family: expected a name from " + kFamiliesFile);

    CarDesign design;
    std::string error;
    if (!ReadJson(*family, design, JsonMode::Strict, &error)) {
        json::RejectAsset(kFamiliesFile, name->AsText() + ": " + error);
    }
    // Reading into the same object lets the car's values win over the family's. The body is known
    // to exist, since body.family was found in it.
    if (!ReadJson(*car.Child("body"), design, JsonMode::Strict, &error)) json::RejectAsset(kCarsFile, entry + error);
    return design;
}

/// The content table has checked these numbers.
void ReadFactoryLook(const JsonValue& palette, const JsonValue& car, CarDesign& design) {
    const auto number = [&car](const char* path) {
        // A missing entry counts as 0, so a car without a look gets rims 0 and asks the palette
        // for colour 0. If the palette lacks the colour, design.color stays as it was.
        const JsonValue* value = car.Find(path);
        return value ? static_cast<int>(value->AsNumber()) : 0;
    };
    design.rims = number("look.rims");
    if (const JsonValue* paint = palette.Find(Format("colors.{}.paint", number("look.color")))) {
        ReadJson(*paint, design.color, JsonMode::Strict);
    }
}

} // namespace

bool CarDesign::Has(Extra extra) const {
    return std::ranges::count(kit, extra) > 0 || std::ranges::count(extras, extra) > 0;
}

void CarDesign::Validate(JsonReader& in) const {
    const auto within = [&in](float value, float low, float high, std::string_view field) {
        in.Require(value >= low && value <= high, field, "out of range for a car of this size");
    };
    within(length, 3, 6, "length");
    within(width, 1.5f, 2.3f, "width");
    within(wheelRadius, 0.25f, 0.5f, "wheelRadius");
    within(rimShare, 0.4f, 0.9f, "rimShare");
    within(frontOverhang, wheelRadius + 0.2f, length / 3, "frontOverhang");
    // Leaves at least 15 cm between the rear wheel and the tail. With the default sizes the limit
    // is 4.4 - 0.86 - 0.335 - 0.15 = 3.055 m.
    within(wheelbase, 2, length - frontOverhang - wheelRadius - 0.15f, "wheelbase");
    within(noseHeight, clearance + 0.25f, cowlHeight, "noseHeight");
    within(height, Max(cowlHeight, deckHeight) + 0.15f, 2.4f, "height");
    // Together these three keep the roof line's shares in order: cowl, roofFront, roofRear,
    // cabinEnd. By default roofRear has to lie between 0.53 and 0.85.
    within(cowl, 0.1f, roofFront - 0.02f, "cowl");
    within(roofRear, roofFront + 0.05f, cabinEnd - 0.01f, "roofRear");
    within(cabinEnd, 0.5f, 0.98f, "cabinEnd");
    within(headLampSize, 0.5f, 2, "headLampSize");
    within(tailLampSize, 0.5f, 2, "tailLampSize");
    within(squareness, 2, 8, "squareness");
    in.Require(doors == 1 || doors == 2, "doors", "expected 1 or 2");
    // -1 stands for no spoiler, so the valid range is -1 to 19.
    in.Require(spoiler >= -1 && spoiler < CarPartCount(CarPart::Spoiler), "spoiler", "no such design");
}

std::vector<CarDesign> ReadCarDesigns(const JsonValue& table) {
    const JsonValue families = json::ParseAsset(kFamiliesFile), palette = json::ParseAsset(kPaletteFile);
    std::vector<CarDesign> designs;
    for (int id = 0; id < kCarModelCount; ++id) {
        const JsonValue* car = table.Find(Format("cars.{}", id));
        if (!car) json::RejectAsset(kCarsFile, Format("expected a list of {} cars", kCarModelCount));
        designs.push_back(ReadBody(families, *car, Format("cars[{}].body.", id)));
        ReadFactoryLook(palette, *car, designs.back());
    }
    return designs;
}

const std::vector<CarDesign>& CarDesigns() {
    // If reading throws, the static stays uninitialised and the next call tries again.
    static const auto designs = ReadCarDesigns(json::ParseAsset(kCarsFile));
    return designs;
}

} // namespace ruvo::art::cars
