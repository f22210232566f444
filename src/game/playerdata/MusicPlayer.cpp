/*
 * Plays the player's own tracks from the Music folder in place of the game's music. Reload lists
 * the files, Play starts a routine that opens the chosen one, and StartTrack hands it to
 * audioSource. OnFrame then moves the slider and, near the end, repeats the track or goes on to
 * the next. The flags for loading, navigation, dragging and pause hold OnFrame back while another
 * method is in control.
 */
#include "game/playerdata/MusicPlayer.h"

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GameManager.h"
#include "game/playerdata/LH.h"
#include "game/playerdata/Notification.h"
#include "game/playerdata/SettingsHandler.h"
#include "game/store/CafePayment.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/Prefs.h"
#include "platform/StoragePermission.h"

namespace ruvo {
namespace {

constexpr float kTooShort = 2;        // seconds
// A 200-second track counts as finished at 198.6 seconds.
constexpr float kEndOfTrack = 0.993f; // of its length
constexpr Color kRepeatOn{0, 1, 0, 1};

void ReportNoMusic() {
    Notification::Do(Notification::kFailure,
                     LH::DC("Music must be on the Music folder", "آهنگات رو توی پوشه ی Music بریز"));
}

void StopGameMusic() {
    if (auto* game = GameManager::ins()) game->StopSound();
}

void ResumeRaceMusic() {
    if (auto* game = GameManager::ins(); game && GP::MissionRunning()) game->PlaySound();
}

} // namespace

// The preference is a whole percentage, so the default of 50 becomes a volume of 0.5.
void MusicPlayer::OnStart() { Volume(static_cast<float>(platform::Prefs::GetInt("sound", 50))); }

void MusicPlayer::OnFrame() {
    if (!audioSource->clip || onLoading || onNavigation || onChangePosition || onPause) return;
    // The last moment of a short track can pass between two frames.
    musicCurrentTime = IsPlaying() ? audioSource->Position() : musicLength;
    // The length cannot be zero here, as LoadFile discards tracks of two seconds or less.
    const float fraction = musicCurrentTime / musicLength;
    // Moving the slider from code can call ChangePosition. The flag makes that call return, so
    // showing the position does not pause the track.
    showingPosition_ = true;
    if (musicFill) musicFill->SetValue(fraction);
    showingPosition_ = false;
    if (fraction < kEndOfTrack) return;
    onRepeat ? StartTrack(audioSource->clip) : Navigation(+1);
}

void MusicPlayer::OpenPanel() {
    if (isLoaded) return SetShown(panel, true);
    Notification::Do(Notification::kSuccess, LH::DC("Musics are loading from Music folder at internal storage",
                                                    "آهنگ ها از پوشه ی Music در حافظه ی اصلی بارگذاری میشوند"));
    Reload();
}

void MusicPlayer::Reload() {
    if (onLoading) return;
    auto& permission = platform::StoragePermission::Get();
    // While the system's dialog is in front, the player has not left the match.
    if (auto* store = CafePayment::ins()) store->onCafeStuff = !permission.granted;
    // Nothing is loaded without the permission; it takes another call of Reload once it is
    // granted.
    if (!permission.granted) return permission.Request();
    path = platform::GetEnvironment().musicFolder + "/";
    // The old track goes first, because lastIndex refers to the list that is about to be replaced.
    Unload();
    GetFilesInDirectory();
}

void MusicPlayer::GetFilesInDirectory() {
    files = platform::ListFiles(path);
    // The test looks for ".mp3" anywhere in the name, so "song.mp3.bak" stays in the list.
    // LoadFile later steps past it, because its last extension is not a valid type.
    std::erase_if(files, [](const std::string& name) { return !Contains(ToLower(name), ".mp3"); });
    isLoaded = !files.empty();
    if (!InRange(files, musicIndex)) musicIndex = 0;
    isLoaded ? SetShown(panel, true) : ReportNoMusic();
}

void MusicPlayer::Play(bool /*next*/) {
    if (files.empty()) {
        onLoading = onNavigation = false;
        return ReportNoMusic();
    }
    StopGameMusic();
    // Resumes only if the paused track is still the chosen one. Paused on 3 and moved on to 4, it
    // loads the new file instead. The pause is cleared in both cases.
    if (std::exchange(onPause, false) && musicIndex == lastIndex) {
        onLoading = onNavigation = false;
        ShowPlaying(true);
        return audioSource->Play();
    }
    // Ends a load that is still running, so that two cannot each start a track.
    StopRoutine("Load");
    StartRoutine(LoadFile([this](ClipPtr clip) { clip ? StartTrack(std::move(clip)) : GiveUp(); }), "Load");
}

Routine MusicPlayer::LoadFile(std::function<void(ClipPtr)> action) {
    onLoading = true;
    ClipPtr clip;
    // Each file gets at most one try, so a folder without a playable file ends with an empty clip,
    // and Play's callback gives up.
    for (int tries = Count(files); tries > 0 && !clip; --tries) {
        // Waits a frame before each file, so a run of bad files does not hold up the game in one
        // long frame.
        co_await NextFrame();
        const std::string file = At(files, musicIndex);
        if (ValidType(file.substr(file.rfind('.') + 1))) clip = AudioClip::Open(path + file);
        if (clip && clip->Length() <= kTooShort) clip = nullptr;
        // Moves on in the direction last navigated, so going back past a bad file keeps going
        // back.
        if (!clip) Step(lastNavigation);
    }
    onLoading = onNavigation = false;
    action(std::move(clip));
}

bool MusicPlayer::ValidType(std::string_view extension) {
    const std::string type = ToLower(extension);
    return Contains(type, "ogg") || Contains(type, "wav") || Contains(type, "mp3");
}

void MusicPlayer::StartTrack(ClipPtr clip) {
    ShowPlaying(true);
    audioSource->Stop();
    // Read before the clip is moved away, after which the pointer is empty.
    musicLength = clip->Length();
    audioSource->clip = std::move(clip);
    audioSource->Seek(0);
    audioSource->Play();
    ui::SetText(musicName, At(files, musicIndex));
    // Records which file audioSource now holds; Play compares it to decide whether it can resume.
    lastIndex = musicIndex;
}

void MusicPlayer::GiveUp() {
    Unload();
    ResumeRaceMusic();
    ReportNoMusic();
}

// Resets lastIndex and the pause as well, so that the next Play loads a file and does not try to
// resume an empty source.
void MusicPlayer::Unload() {
    audioSource->Stop();
    audioSource->clip = nullptr;
    lastIndex = -1;
    onPause = false;
    ShowPlaying(false);
}

void MusicPlayer::Pause() {
    if (onLoading) return;
    // Comes before the test, so the race music returns even when no track is playing.
    ResumeRaceMusic();
    if (!IsPlaying()) return;
    ShowPlaying(false);
    audioSource->Pause();
    onPause = true;
}

void MusicPlayer::PlayPause() { onPause ? Play(false) : Pause(); }

void MusicPlayer::Navigation(int val) {
    if (onLoading) return;
    lastNavigation = val;
    // Set before the routine runs, so a second press is ignored. Play or LoadFile clears both
    // flags on every path.
    onNavigation = onLoading = true;
    Step(val);
    Play(false);
}

void MusicPlayer::Step(int val) {
    musicIndex += val;
    // Wraps at both ends: with 5 files, 4 plus 1 becomes 0, and 0 minus 1 becomes 4. An empty list
    // gives 0.
    if (!InRange(files, musicIndex)) musicIndex = musicIndex < 0 ? Max(Count(files) - 1, 0) : 0;
}

void MusicPlayer::ChangePosition() {
    if (showingPosition_ || !audioSource->clip) return;
    onChangePosition = true;
    audioSource->Pause();
    // Dragging to the far end stops at the end mark, from where OnFrame moves on after the
    // release.
    audioSource->Seek(Min(musicFill->Value(), kEndOfTrack) * musicLength);
}

void MusicPlayer::ChangePositionUp() {
    // A release without a drag before it does nothing, so it cannot start a paused track.
    if (!std::exchange(onChangePosition, false)) return;
    onPause = false;
    StopGameMusic();
    ShowPlaying(true);
    audioSource->Play();
}

// The slider runs from 0 to 1, while the overload below takes a percentage.
void MusicPlayer::Volume() {
    audioSource->volume = volume->Value();
    if (auto* settings = SettingsHandler::ins()) settings->Sound(volume->Value());
}

void MusicPlayer::Volume(float v) {
    audioSource->volume = v / 100;
    if (volume) volume->SetValue(v / 100);
}

void MusicPlayer::OnReapeat() {
    onRepeat = !onRepeat;
    if (RepeatIcon) RepeatIcon->color = onRepeat ? kRepeatOn : kWhite;
}

void MusicPlayer::ShowPlaying(bool playing) {
    SetShown(playObj, !playing);
    SetShown(pauseObj, playing);
}

} // namespace ruvo
