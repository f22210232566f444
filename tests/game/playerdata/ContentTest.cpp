/*
 * Checks the content tables as GameData loads them, and the loader's own checks. The first tests
 * hold relations between fields that a designer could break by editing one number, such as prices
 * against rewards and speeds against missions. The last one edits a copy of the tables in a child
 * process and expects the load to fail with the file and field named.
 */
#include <gmock/gmock.h>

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
        // The speed counts with 8 percent added, so a car of speed 200 reaches 216 and must beat
        // its class's mission speed, not just equal it.
        EXPECT_GT(content.speed[id] * kWithNitro, kCarClasses[CarClassNumber(content.carClass[id])].missionSpeed) << id;
    }
}

/// Loads a copy of the table in which one text is replaced, and leaves with the fault.
[[noreturn]] void LoadEdited(const std::string& folder, const std::string& file, const std::string& from,
                             const char* to) {
    std::string text = ReadAsset(file);
    // Only the first occurrence is replaced. If the text is not found, replace throws outside the
    // try block, and the child dies without the expected words.
    platform::ReplaceFile(folder + "/" + file, text.replace(text.find(from), from.size(), to));
    setenv("RUVO_ASSETS", folder.c_str(), 1);
    try {
        GameData::Load();
    } catch (const FatalError& error) {
        std::fputs(error.what(), stderr);
    }
    // A load that finds no fault also ends here, with nothing printed, so the test still fails on
    // the missing message.
    std::_Exit(1);
}

// The expected faults are regular expressions, in which a dot matches any character, including the
// brackets or dots of a field's path.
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
