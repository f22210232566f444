/*
 * Builds the music dialog and connects it with a `MusicPlayer`. The player gets references to the
 * panel, title, sliders and buttons, and the widgets call back into it through
 * `MusicPlayer::ins()` or `kit::Call`. `BuildMusicScreen` sets up the player and its sound source
 * before the dialog, and `AddTransport` adds the row of buttons at the end.
 */
#include "scenes/driving/MusicScreen.h"

#include "game/playerdata/MusicPlayer.h"
#include "scenes/kit/Kit.h"

namespace ruvo::scenes {
namespace {

void AddTransport(Object& row, MusicPlayer& player) {
    const Place small = Item(kit::kButtonHeight, kit::kButtonHeight), wide = Item(150, kit::kButtonHeight);
    kit::IconButton(row, "MusicPrevious", small, "skip-previous", kit::Call(&MusicPlayer::Navigation, -1));
    // Play and pause are two buttons of equal width, of which play shows at first. The player
    // holds both so that it can swap them.
    player.playObj =
        kit::IconButton(row, "MusicPlay", wide, "play", kit::Call(&MusicPlayer::Play, false), kit::ButtonKind::Primary)
            .Owner();
    player.pauseObj = kit::Hidden(
        kit::IconButton(row, "MusicPause", wide, "pause", kit::Call(&MusicPlayer::Pause), kit::ButtonKind::Primary)
            .Owner());
    kit::IconButton(row, "MusicNext", small, "skip-next", kit::Call(&MusicPlayer::Navigation, +1));

    ui::Button& repeat = kit::Card(row, "MusicRepeat", small, kit::kGlass, kit::Call(&MusicPlayer::OnReapeat));
    player.RepeatIcon = kit::Icon(repeat.Owner(), "repeat", Center(0, 0, 50, 50), kWhite);
}

} // namespace

void BuildMusicScreen(Object& parent) {
    Object& holder = parent.AddChild("MusicScreen");
    // The player and its source sit on the holder, outside the panel, so closing the dialog hides
    // the panel and leaves them active.
    auto& player = holder.Add<MusicPlayer>();
    player.audioSource = holder.Add<AudioSource>();

    const auto dialog = kit::MakeDialog(
        &holder, "Music",
        {.title = {"MY MUSIC", "آهنگ های من"}, .icon = "music-note", .size = {1000, 560}, .onClose = [] {
             SetShown(MusicPlayer::ins()->panel, false);
         }});
    player.panel = dialog.root;

    kit::Picture(dialog.body, art::MedallionPicture("album", 0x9A6BFF), Left(0, 0, 230, 230));
    // The left margin of 270 leaves a gap of 40 beside the picture, which is 230 wide.
    Object& column = kit::Column(dialog.body, Fill(270, 0, 10, 0), 26, ui::Align::Center);
    // Two lines, so that a long file name keeps a readable size.
    player.musicName = kit::Label(column, "", Item(0, 88), kit::kHeading.Sized(32).Wrapped().Plain());
    // A hint in both languages that stands in the title's place until the player writes a name
    // there.
    kit::SetWords(*player.musicName, {"Press play", "دکمه پخش را بزن"});

    player.musicFill = kit::Slider(column, "MusicPosition", Item(0, 48));
    // Dragging and letting go are reported separately, so the player can treat the end of a drag
    // differently from the moves within it. The slider's value is not passed on.
    player.musicFill->onChanged.Add([](float) { MusicPlayer::ins()->ChangePosition(); });
    player.musicFill->onReleased.Add(kit::Call(&MusicPlayer::ChangePositionUp));

    Object& loudness = kit::Row(column, Item(420, 48), 28);
    kit::Icon(loudness, "volume-high", Item(44, 44), kit::kMuted);
    player.volume = kit::Slider(loudness, "MusicLoudness", Grow(1, 48));
    player.volume->onChanged.Add([](float) { MusicPlayer::ins()->Volume(); });

    AddTransport(dialog.buttons, player);
}

} // namespace ruvo::scenes
