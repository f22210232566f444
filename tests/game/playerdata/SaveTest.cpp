/*
 * Checks that the player's progress survives whatever happens to the save file: old formats,
 * damage, a disk without room, a process killed while writing and random mutations. Most tests put
 * a file in place or hinder writing, let DH load or save, and compare the coins in memory with
 * those in the file. DH repairs what it reads, puts an unreadable file aside and keeps the player
 * in memory when a write fails. Limits on file size apply to the whole process, so they are lifted
 * again by scope.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "DataWorld.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/playerdata/SaveFile.h"
#include "platform/Prefs.h"
#include "support/Soak.h"

namespace ruvo {
namespace {

using platform::GetSettings;
using platform::ReadFile;
using platform::ReplaceFile;
using test::DataWorld;

using test::Rounds;

/// While one exists, no file grows past a fraction of a save.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit is lowered; the hard one stays, since an ordinary process could not
        // raise it again.
        const rlimit limit{4096, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignoring it makes the
    // write fail with an error instead. As a member initialiser this runs before the constructor's
    // body sets the limit.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

// Reads from the disk, not from DH, and value() throws if there is no readable save, so a
// half-written file cannot pass unnoticed.
int SavedCoins() { return SaveFile::ReadPlayer(DataWorld::SavePath(), GetSettings()).value().res.coin; }

std::string Hex(const std::string& text) {
    std::string hex;
    for (char c : text) hex += Format("{:02x}", c);
    return hex;
}

TEST(Save, IsPlainCipherTextThatStandardToolsRead) {
    DataWorld world;
    world.dh->ChangeName("راننده", 3);
    const std::string file = ReadFile(world.SavePath()).value(), plain = platform::DataPath("plain");
    EXPECT_EQ(file.size() % 16, 0u);
    EXPECT_FALSE(Contains(file, "coin"));

    ASSERT_EQ(0, std::system(Format("openssl enc -d -aes-256-cbc -K {} -iv {} -in '{}' -out '{}'",
                                    Hex(GetSettings().fileKey), Hex(GetSettings().fileIv), world.SavePath(), plain)
                                 .c_str()));
    EXPECT_EQ(ReadFile(plain), ToJson(world.dh->playerData));
    EXPECT_TRUE(ReadFile(plain)->starts_with(R"({"uniqId":"","deviceId":"","profile":{"nickName":"راننده",)"));
    // A float is written with the digits of the double it widens to, so 0.15f appears as
    // 0.15000000596046448.
    EXPECT_TRUE(Contains(*ReadFile(plain), R"("suspension":{"front":0.15000000596046448,)"));
}

TEST(Save, AnOldFileIsPaddedRepairedAndMigrated) {
    DataWorld world;
    const char* old = R"({"cars":[{"car":1,"stats":{"speed":9}}],"curCar":700,"shopList":[4],"firstBuyGem":100,"x":1})";
    ReplaceFile(world.SavePath(), Rijndael::Encrypt(old, GetSettings()));
    world.dh->Load();
    const PlayerData& player = world.dh->playerData;
    // Out-of-range values are pulled to the nearest limit: speed 9 becomes 5, and car 700 becomes
    // 69, the last one.
    EXPECT_EQ(player.cars[0].stats.speed, 5);
    EXPECT_EQ(player.curCar, 69);
    EXPECT_EQ(player.shopList.size(), 50u);
    EXPECT_EQ(player.firstBuyGem, 0);
    EXPECT_EQ(player.cars[69].interior.selected, world.dh->gameData.interiorTemp[69]);

    world.dh->playerData.cars[69].interior.selected = 1;
    world.dh->Reload();
    EXPECT_EQ(player.cars[69].interior.selected, 1) << "the migration runs once";
}

TEST(Save, ADamagedFileIsKeptAsideAndANewPlayerStarts) {
    platform::TemporaryFolder folder;
    // The file must lie there before DataWorld is built, and SavePath cannot name it yet because
    // the environment that sets the folder is not installed.
    ReplaceFile(folder.Path() + "/VovavEred.dat", "not a save");
    DataWorld world("", &folder);
    EXPECT_TRUE(world.dh->gotData && world.dh->firstSave);
    EXPECT_EQ(ReadFile(world.SavePath() + ".damaged"), "not a save");
    EXPECT_EQ(SavedCoins(), 30000);

    world.dh->AddCoin(kGrantGuard, 5);
    ReplaceFile(world.SavePath(), "damaged while playing");
    world.dh->Load();
    EXPECT_EQ(SavedCoins(), 30005) << "the player in memory is not given up";
}

TEST(Save, AFullDiskLosesNeitherTheFileNorTheProgress) {
    DataWorld world;
    {
        const FullDisk full;
        world.dh->AddCoin(kGrantGuard, 500);
        world.dh->Save([](bool saved) { EXPECT_FALSE(saved); });
        EXPECT_EQ(SavedCoins(), 30000);
        Scenes::LoadNow(kMenuScene);
        EXPECT_EQ(world.dh->playerData.res.coin, 30500);
    }
    // The limit ended with the block above, so the save made on quitting has room and writes the
    // 500 coins that were held in memory.
    world.run.SendQuit();
    EXPECT_EQ(SavedCoins(), 30500);
}

TEST(Save, TheFirstOneIsRetriedAndOnlyItStartsTheTutorial) {
    // It is made before the world so that the very first save fails, and is optional so that reset
    // can end it halfway through.
    std::optional<FullDisk> full(std::in_place);
    DataWorld world;
    world.run.Advance(1.2);
    EXPECT_FALSE(world.dh->firstSave);
    full.reset();
    world.run.Advance(0.6);
    EXPECT_TRUE(world.dh->firstSave);
    EXPECT_EQ(platform::Prefs::GetString("tutorial_all"), "0");

    platform::Prefs::SetString("tutorial_all", "15");
    world.dh->InitializeData(true);
    EXPECT_EQ(platform::Prefs::GetString("tutorial_all"), "15") << "after signing in";
}

/// Saves ever more coins in another process, and reports each finished save with a byte.
[[noreturn]] void SaveUntilKilled(int reports) {
    for (PlayerData player = SaveFile::ReadPlayer(DataWorld::SavePath(), GetSettings()).value();;) {
        ++player.res.coin;
        // The byte follows a finished Write, so the parent never counts a save that is not in the
        // file. _exit skips the destructors inherited from the parent, which would otherwise clean
        // up its folder.
        if (!SaveFile::Write(DataWorld::SavePath(), player, GetSettings()) || write(reports, ".", 1) != 1) _exit(1);
    }
}

TEST(Save, AKilledProcessLeavesTheOldOrTheNewOne) {
    DataWorld world;
    for (int round = 0; round < Rounds(25); ++round) {
        int expected = SavedCoins(), ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveUntilKilled(ends[1]);
        // The parent must close its copy of the writing end, or the reads below would never see
        // the end of the pipe once the child is dead.
        close(ends[1]);

        char byte;
        ASSERT_EQ(read(ends[0], &byte, 1), 1);
        // Reading over and over puts the kill at any point of a save, and must itself never find half a file.
        for (int reads = Random().Int(0, 3); reads > 0; --reads) SavedCoins();
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        for (++expected; read(ends[0], &byte, 1) == 1;) ++expected;
        close(ends[0]);
        const int coins = SavedCoins();
        // The kill may fall between a save and its byte, which puts the file one ahead: from 30000
        // coins with 7 bytes, both 30007 and 30008 are right.
        EXPECT_TRUE(coins == expected || coins == expected + 1) << coins << " after " << expected;
    }
}

/// Damage that mostly leaves the JSON well-formed, so that it reaches the records.
std::string Mutated(std::string json) {
    static constexpr const char* kValues[] = {"-1", "2147483647", "-2147483648", "1e308", "null",
                                              "[]", "{}",         "\"x\"",       "70"};
    for (int changes = Random().Int(1, 3); changes > 0; --changes) {
        const size_t colon = json.find(':', Random().Index(json.size()));
        if (colon == json.npos) return json.substr(0, Random().Index(json.size()) + 1);
        // Replaces everything from the colon to the next comma or brace, so
        // {"coin":30000,"gem":10} may become {"coin":-1,"gem":10}. A value that is itself a list
        // or record loses just its first part, which breaks the JSON.
        json.replace(colon + 1, json.find_first_of(",}", colon) - colon - 1,
                     kValues[Random().Index(std::size(kValues))]);
    }
    return json;
}

TEST(Save, AMutatedFileNeverStopsTheStart) {
    DataWorld world;
    DH& dh = *world.dh;
    const std::string json = ToJson(dh.playerData);
    for (int round = 0; round < Rounds(60); ++round) {
        std::string file = Rijndael::Encrypt(Mutated(json), GetSettings());
        // Every fifth round also flips a bit of the cipher text and every seventh cuts it short,
        // so rounds 0 and 35 do both and round 1 reaches the JSON reader intact.
        if (round % 5 == 0) file[Random().Index(file.size())] ^= 0x10;
        if (round % 7 == 0) file.resize(Random().Index(file.size()));
        ReplaceFile(world.SavePath(), file);
        Scenes::LoadNow(kMenuScene);
        ASSERT_TRUE(dh.gotData && dh.firstSave);

        dh.AddResource(kGrantGuard, 10, 10, 10);
        EXPECT_GT(dh.GetCurrentSpeed(dh.playerData.curCar) + dh.Star_GetSpeedPercent(), 0);
        // The grant has saved the repaired player, so the file must agree with memory whatever the
        // mutation did.
        EXPECT_EQ(SavedCoins(), dh.playerData.res.coin);
    }
}

} // namespace
} // namespace ruvo
