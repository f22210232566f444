#pragma once

namespace ruvo {
class Object;
}

namespace ruvo::scenes {

/// The game manager with its music.
void BuildGameState(Object& lastingRoot);

} // namespace ruvo::scenes
