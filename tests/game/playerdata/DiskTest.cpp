#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Format.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/QuitGame.h"
#include "game/menu/SaveWarning.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/Notification.h"
#include "game/playerdata/SaveFile.h"
#include "platform/Files.h"
#include "play/Session.h"

namespace ruvo {
namespace {

/// A real small disk of its own, for as long as this lasts. Mounting needs root.
class SmallDisk {
public:
    explicit SmallDisk(const char* options) {
        if (mount("tmpfs", folder_.Path().c_str(), "tmpfs", 0, options) == 0) {
            mounted_ = true;
        } else {
            fault_ = std::strerror(errno);
        }
    }
    ~SmallDisk() {
        if (mounted_) umount2(folder_.Path().c_str(), MNT_DETACH);
    }

    /// Empty when it is there.
    const std::string& Fault() const { return fault_; }
    const std::string& Path() const { return folder_.Path(); }

    /// Takes all the room that is left, and gives it back.
    void Fill() {
        const int file = open((Path() + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const std::string block(4096, 'x');
        while (write(file, block.data(), block.size()) > 0) {
        }
        while (write(file, block.data(), 1) > 0) {
        }
        close(file);
    }
    void Empty() { unlink((Path() + "/filler").c_str()); }

private:
    platform::TemporaryFolder folder_;
    bool mounted_ = false;
    std::string fault_;
};

#define SKIP_WITHOUT(disk) \
    if (!(disk).Fault().empty()) GTEST_SKIP() << "cannot mount a tmpfs here (it needs root): " << (disk).Fault()

// The attack that found it: paint bought over and over on a disk that has filled up.
TEST(FullDisk, SaysSoKeepsTryingAndLosesNothingOnceThereIsRoom) {
    constexpr int kPurchases = 840, kCoins = 10'000'000;
    const std::pair<const char*, const char*> editions[] = {{"googleplay", "the disk is full"},
                                                            {"cafe", "دیسک پر است"}};
    for (const auto& [edition, reason] : editions) {
        SmallDisk disk("size=1m");
        SKIP_WITHOUT(disk);
        play::Session game({.player = Format(R"({{"res": {{"coin": {}}}}})", kCoins),
                            .flags = {.dataDir = disk.Path(), .server = "none", .edition = edition}});
        game.WaitForMenu();
        DH& data = *DH::ins();
        const int price = data.gameData.ChangeColorPrice;
        disk.Fill();
        for (int bought = 0; bought < kPurchases; ++bought) {
            data.CarColor(bought % 20, price);
            if (bought % 40 == 0) game.Frame();
        }
        Notification::Success(Msg::kColorChanged);
        game.Frame();
        EXPECT_TRUE(data.Unsaved()) << edition;
        EXPECT_TRUE(game.Sees(reason) && game.Sees(disk.Path())) << play::Session::Describe();
        EXPECT_TRUE(game.Sees(CF::Messages(Msg::kColorChanged))) << "the warning stands beside the message";

        // Leaving now asks first, and says what would be lost.
        EXPECT_TRUE(SaveWarning::HoldClose());
        EXPECT_TRUE(game.Sees(reason));
        EXPECT_FALSE(SaveWarning::HoldClose()) << "only once";
        QuitGame::ins()->QuitPanel(false);

        game.Wait(3);
        EXPECT_TRUE(data.Unsaved()) << "still full";
        disk.Empty();
        EXPECT_TRUE(game.WaitUntil([&] { return !DH::ins()->Unsaved(); }, 3)) << "tried again by itself";
        game.Frame();
        EXPECT_FALSE(game.Sees(reason));
        // Written already, so that even a crash now would keep every purchase.
        const auto saved = SaveFile::ReadPlayer(disk.Path() + "/" + DH::SAVE_NAME, platform::GetSettings());
        ASSERT_TRUE(saved);
        EXPECT_EQ((kCoins - saved->res.coin) / price, kPurchases) << "purchases in the file, " << edition;

        game.Restart();
        game.WaitForMenu();
        EXPECT_EQ(DH::ins()->playerData.res.coin, kCoins - kPurchases * price) << edition;
    }
}

// Where nothing can be written the start goes no further than the loading screen, and says why and where.
TEST(FullDisk, AReadOnlyFolderStopsTheStartWithItsPath) {
    SmallDisk disk("size=1m,ro");
    SKIP_WITHOUT(disk);
    play::Session game({.flags = {.dataDir = disk.Path(), .server = "none"}});
    game.Wait(10);
    EXPECT_TRUE(game.Sees("Progress cannot be saved in " + disk.Path() + ": the folder is read-only"))
        << play::Session::Describe();
    EXPECT_FALSE(DH::ins()->firstSave);
    EXPECT_TRUE(LoadingScreen::OnLoading());
}

// One flipped bit in the last save brings back the one before it, and says so.
TEST(DamagedSave, TheOneBeforeItIsLoaded) {
    platform::TemporaryFolder folder;
    play::Session game({.player = R"({"res": {"coin": 1000}})", .flags = {.dataDir = folder.Path(), .server = "none"}});
    game.WaitForMenu();
    DH::ins()->AddCoin(kGrantGuard, 1);
    DH::ins()->AddCoin(kGrantGuard, 1);
    const std::string save = folder.Path() + "/" + DH::SAVE_NAME;
    game.Restart([&] {
        std::string bytes = platform::ReadFile(save).value();
        bytes[bytes.size() / 2] ^= 0x04;
        platform::ReplaceFile(save, bytes);
    });
    game.WaitForMenu();
    EXPECT_EQ(DH::ins()->playerData.res.coin, 1001);
    EXPECT_TRUE(game.Sees("Your last save was damaged, so the one before it was loaded."));
    EXPECT_TRUE(platform::FileExists(save + ".damaged"));
}

} // namespace
} // namespace ruvo
