#include "art/cars/CarDesign.h"

#include <algorithm>

#include "art/cars/CarCatalog.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"

namespace ruvo::art::cars {
namespace {

constexpr const char* kFamiliesFile = "cars/families.json";
constexpr const char* kModelsFile = "cars/models.json";

CarDesign ReadModel(const JsonValue& families, const JsonValue& model, const std::string& entry) {
    const JsonValue* name = model.Child("family");
    const JsonValue* family = name ? families.Child(name->AsText()) : nullptr;
    if (!family) json::RejectAsset(kModelsFile, entry + "family: expected a name from " + kFamiliesFile);

    CarDesign design;
    std::string error;
    if (!ReadJson(*family, design, JsonMode::Strict, &error)) {
        json::RejectAsset(kFamiliesFile, name->AsText() + ": " + error);
    }
    if (!ReadJson(model, design, JsonMode::Strict, &error)) json::RejectAsset(kModelsFile, entry + error);
    return design;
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
    within(wheelbase, 2, length - frontOverhang - wheelRadius - 0.15f, "wheelbase");
    within(noseHeight, clearance + 0.25f, cowlHeight, "noseHeight");
    within(height, Max(cowlHeight, deckHeight) + 0.15f, 2.4f, "height");
    within(cowl, 0.1f, roofFront - 0.02f, "cowl");
    within(roofRear, roofFront + 0.05f, cabinEnd - 0.01f, "roofRear");
    within(cabinEnd, 0.5f, 0.98f, "cabinEnd");
    within(headLampSize, 0.5f, 2, "headLampSize");
    within(tailLampSize, 0.5f, 2, "tailLampSize");
    within(squareness, 2, 8, "squareness");
    in.Require(doors == 1 || doors == 2, "doors", "expected 1 or 2");
    in.Require(rims >= 0 && rims < CarPartCount(CarPart::Rim), "rims", "no such design");
    in.Require(spoiler >= -1 && spoiler < CarPartCount(CarPart::Spoiler), "spoiler", "no such design");
}

std::vector<CarDesign> ReadCarDesigns(const JsonValue& families, const JsonValue& models) {
    std::vector<CarDesign> designs;
    for (const JsonValue& model : models.Items()) {
        designs.push_back(ReadModel(families, model, "car " + std::to_string(designs.size()) + ": "));
    }
    if (Count(designs) < kCarModelCount) {
        json::RejectAsset(kModelsFile, "expected a list of " + std::to_string(kCarModelCount) + " cars");
    }
    return designs;
}

const std::vector<CarDesign>& CarDesigns() {
    static const auto designs = ReadCarDesigns(json::ParseAsset(kFamiliesFile), json::ParseAsset(kModelsFile));
    return designs;
}

} // namespace ruvo::art::cars
