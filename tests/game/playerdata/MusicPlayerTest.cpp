/*
 * Plays the player's own music files through the real game interface. Each test starts in a free
 * ride, puts files into the music folder, opens the music panel and taps its buttons by script. It
 * then checks the track shown, the player's state and whether the game's own music sounds. Tracks
 * must be in the folder before the panel is opened, since the list is expected to match them
 * afterwards.
 */
#include "game/playerdata/MusicPlayer.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include "engine/ui/Slider.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GameManager.h"
#include "game/playerdata/SettingsHandler.h"
#include "platform/Prefs.h"
#include "play/Shortcuts.h"

namespace ruvo {
namespace {

class OwnMusic : public testing::Test {
protected:
    void SetUp() override {
        platform::MakeFolder(folder);
        game.WaitForMenu();
        play::EnterFreeRide(game);
    }

    void AddTrack(const std::string& name, double seconds) const {
        // The data is MP3 whatever the name says, so a file called b.ogg can be left out only
        // because of its ending.
        SF_INFO info{.samplerate = 16000, .channels = 1, .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
        SNDFILE* file = sf_open((folder + "/" + name).c_str(), SFM_WRITE, &info);
        ASSERT_NE(file, nullptr);
        const std::vector<short> silence(static_cast<size_t>(seconds * info.samplerate));
        sf_write_short(file, silence.data(), static_cast<sf_count_t>(silence.size()));
        sf_close(file);
    }

    void Open() { game.Do("tap OpenMusic \n wait 0.5 \n tap MessageClose \n wait 0.3"); }

    // The session must be declared before the folder, whose path is taken from the session's
    // environment.
    play::Session game{{.player = "{}"}};
    const std::string folder = game.Environment().musicFolder;
};

TEST_F(OwnMusic, AFolderWithNothingPlayableSaysSoAndLeavesThePlayerUsable) {
    game.Do("tap OpenMusic \n expect \"Music must be on the Music folder\" within 1 \n wait 0.5 \n tap MessageClose");
    EXPECT_FALSE(game.CanTap("MusicPlay"));

    // Each file fails for another reason: its ending, a length of just 2 seconds, and contents
    // that are not audio.
    AddTrack("a.mp3.bak", 5);
    AddTrack("short.mp3", 2);
    platform::ReplaceFile(folder + "/text.mp3", "no music");
    Open();
    game.Do("tap MusicNext \n expect \"Music must be on the Music folder\" within 1");
    EXPECT_FALSE(MusicPlayer::ins()->onLoading || MusicPlayer::ins()->onNavigation || MusicPlayer::ins()->IsPlaying());
}

TEST_F(OwnMusic, TracksWrapSkipRepeatAndHandBackToTheRace) {
    AddTrack("a.mp3", 4);
    AddTrack("b.ogg", 4);
    AddTrack("c.mp3", 2);
    AddTrack("d.mp3", 2.1);
    Open();
    MusicPlayer& player = *MusicPlayer::ins();
    const AudioSource& gameMusic = *GameManager::ins()->musicSource;
    EXPECT_THAT(player.files, testing::ElementsAre("a.mp3", "c.mp3", "d.mp3"));

    // Next passes over c.mp3, which is listed but too short, to d.mp3. That ends after 2.1 seconds
    // and wraps to a.mp3, and Previous wraps back. With repeat on, 3 seconds outlast d.mp3, yet it
    // is still the one shown.
    game.Do(R"(tap MusicPlay
               expect a.mp3 within 0.5
               tap MusicNext
               expect d.mp3 within 0.5
               expect a.mp3 within 2.5
               tap MusicPrevious
               expect d.mp3 within 0.5
               tap MusicRepeat
               wait 3
               expect d.mp3)");
    EXPECT_TRUE(player.IsPlaying() && !gameMusic.IsPlaying());

    game.Do("tap MusicPause");
    EXPECT_FALSE(player.IsPlaying() || gameMusic.IsPlaying());
    game.Do("tap MusicPlay \n tap MusicPosition");
    EXPECT_NEAR(player.audioSource->Position(), 1.1, 0.2) << "the slider's middle";

    // Pausing hands back to the game's music only while a race is on; the pause above left both
    // silent.
    GP::ins()->onRace = true;
    player.Pause();
    GP::ins()->onRace = false;
    EXPECT_TRUE(gameMusic.IsPlaying());

    // Hundredths such as 0.29 have no exact binary form, so a conversion that cuts off the
    // fraction could store 28 for 29.
    for (int volume : {29, 53, 59}) {
        SettingsHandler::ins()->slider->SetValue(static_cast<float>(volume));
        EXPECT_EQ(platform::Prefs::GetInt("sound"), volume) << "the two sliders must agree";
        EXPECT_FLOAT_EQ(player.audioSource->volume * 100, static_cast<float>(volume));
    }
}

} // namespace
} // namespace ruvo
