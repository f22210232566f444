#pragma once

namespace ruvo::scenes {

// PENDING
inline void BuildMenuScene() {}

} // namespace ruvo::scenes
