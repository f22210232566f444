#include "scenes/common/GameState.h"

#include "art/sound/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/gameplay/GameManager.h"

namespace ruvo::scenes {

void BuildGameState(Object& lastingRoot) {
    Object& object = lastingRoot.AddChild("GameManager");
    auto& game = object.Add<GameManager>();
    game.musicSource = object.Add<AudioSource>();
    game.musicSource->loop = true;
    // Its slider ends at a tenth of full volume, which alone would leave it 16 dB below an engine.
    game.musicSource->gain = 4;
    game.clips = {art::MenuMusic(), art::RaceMusic()};
}

} // namespace ruvo::scenes
