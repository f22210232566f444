#pragma once

namespace ruvo::scenes {

// PENDING
inline void BuildDrivingScene() {}

} // namespace ruvo::scenes
