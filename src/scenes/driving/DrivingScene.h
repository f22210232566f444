#pragma once

namespace ruvo::scenes {

/// Scene 1: the city and the twelve tracks, for every way to play.
void BuildDrivingScene();

} // namespace ruvo::scenes
