#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// Plays the mp3 files of the player's Music folder in the driving scene, in place of the game's music.
class MusicPlayer : public Manager<MusicPlayer> {
public:
    std::string path = "./";
    std::vector<std::string> files; ///< names within `path`
    Ref<Object> panel, playObj, pauseObj;
    Ref<AudioSource> audioSource;
    Ref<ui::Text> musicName;
    Ref<ui::Slider> musicFill; ///< the position, 0..1
    Ref<ui::Slider> volume;    ///< 0..1
    Ref<ui::Text> RepeatIcon;
    int musicIndex = 0;     ///< the selected file
    int lastIndex = -1;     ///< the file that is in the source
    int lastNavigation = 1; ///< the direction in which bad files are skipped
    float musicLength = 0, musicCurrentTime = 0;
    bool onPause = false;
    bool onNavigation = false;
    bool onLoading = false; ///< busy: listing, pausing and navigation are ignored
    bool onRepeat = false;
    bool isLoaded = false; ///< the folder was listed and holds music
    bool onChangePosition = false;

    void OnStart() override;
    void OnFrame() override;

    void OpenPanel();
    void Reload();
    void GetFilesInDirectory();
    void Play(bool next);
    void Pause();
    void PlayPause();
    /// +1 next, -1 previous.
    void Navigation(int val);
    /// While the position slider is dragged, and when it is let go.
    void ChangePosition();
    void ChangePositionUp();
    /// The volume slider's handler.
    void Volume();
    /// From the settings, 0..100.
    void Volume(float v);
    void OnReapeat();
    bool IsPlaying() const { return audioSource && audioSource->IsPlaying(); }

    static bool ValidType(std::string_view extension);
    /// Hands `action` the selected file's clip. Files that cannot be played are stepped over, for one round of the list
    /// at most; then it gets nothing.
    Routine LoadFile(std::function<void(ClipPtr)> action);

private:
    void Step(int val);
    void StartTrack(ClipPtr clip);
    /// None of the files can be played.
    void GiveUp();
    void Unload();
    void ShowPlaying(bool playing);

    bool showingPosition_ = false; ///< the position slider is being moved by the track, not by the player
};

} // namespace ruvo
