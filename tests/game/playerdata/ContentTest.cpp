#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "engine/core/Assets.h"
#include "game/playerdata/CarClasses.h"
#include "game/playerdata/GameData.h"
#include "platform/Files.h"

namespace ruvo {
namespace {

TEST(Content, TheEconomyIsFair) {
    const GameData content = GameData::Load();
    const int mission = content.FR_FreightReward[1];
    EXPECT_LE(std::max(content.CarsPrices[1], content.CarsPrices[4]), PD_Resource().coin) << "the tutorial's purchase";
    EXPECT_LE(content.CarsPrices[5], 10 * mission);
    EXPECT_GE(content.CarsPrices[50], 200 * mission);
    EXPECT_TRUE(std::is_sorted(content.CarsPrices.begin(), content.CarsPrices.end()));
    EXPECT_EQ(std::set(content.CarName.begin(), content.CarName.end()).size(), content.CarName.size());
}

TEST(Content, EveryUntunedCarCanMeetItsSpeedMission) {
    constexpr float kWithNitro = 1.08f;
    const GameData content = GameData::Load();
    for (int id = 0; id < kCarCount; ++id) {
        EXPECT_GT(content.speed[id] * kWithNitro, kCarClasses[CarClassNumber(content.carClass[id])].missionSpeed) << id;
    }
}

/// CIE L*a*b* of a colour given in sRGB.
Vec3 Lab(Color c) {
    const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    const float r = linear(c.r), g = linear(c.g), b = linear(c.b);
    const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
    const float x = f((0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f);
    const float y = f(0.2126f * r + 0.7152f * g + 0.0722f * b);
    const float z = f((0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

TEST(Content, TheFortyPaintsCanBeToldApartAtAGlance) {
    constexpr float kAtAGlance = 15; // a difference of 2 is barely seen side by side
    const GameData content = GameData::Load();
    ASSERT_GE(content.color.size(), 40u);
    ASSERT_EQ(content.color_HDR.size(), content.color.size());
    for (std::size_t i = 0; i < content.color.size(); ++i) {
        for (std::size_t j = i + 1; j < content.color.size(); ++j) {
            EXPECT_GT(Distance(Lab(content.color[i]), Lab(content.color[j])), kAtAGlance) << i << " and " << j;
        }
    }
}

/// Loads a copy of the table in which one text is replaced, and leaves with the fault.
[[noreturn]] void LoadEdited(const std::string& folder, const std::string& file, const std::string& from,
                             const char* to) {
    std::string text = ReadAsset(file);
    platform::ReplaceFile(folder + "/" + file, text.replace(text.find(from), from.size(), to));
    setenv("RUVO_ASSETS", folder.c_str(), 1);
    try {
        GameData::Load();
    } catch (const FatalError& error) {
        std::fputs(error.what(), stderr);
    }
    std::_Exit(1);
}

TEST(Content, AFaultNamesItsFileAndField) {
    const struct {
        const char *file, *from, *to, *fault;
    } cases[] = {
        {"content/cars.json", "\"speed\": 2", "\"speed\": 92", "cars.json: cars.0..speed: must lie within 100..500"},
        {"content/cars.json", "\"carClass\": \"C\"", "\"carClass\": \"A\"", "cars.json: cars.16..carClass: must be C"},
        {"content/economy.json", "\"boxCost\": [", "\"boxCost\": [1, ", "economy.json: boxCost: expected 3 entries"},
        {"content/economy.json", "\"flyCost\": ", "\"flyCost\": -", "economy.json: flyCost: must lie within 0"},
    };
    for (const auto& c : cases) {
        platform::TemporaryFolder folder;
        std::filesystem::copy(AssetPath("content"), folder.Path() + "/content");
        EXPECT_DEATH(LoadEdited(folder.Path(), c.file, c.from, c.to), c.fault);
    }
}

} // namespace
} // namespace ruvo
