#pragma once

namespace ruvo {
class Object;
}

namespace ruvo::scenes {

/// The player of the user's own music, under an object that stays active. `MusicPlayer::OpenPanel` shows it.
void BuildMusicScreen(Object& parent);

} // namespace ruvo::scenes
