/*
 * Drives both counters with real frame time; without these calls they would neither roll nor hide
 * their differences.
 */
#include "game/menu/ResourceHandler.h"

#include "engine/core/Time.h"

namespace ruvo {

void ResourceHandler::OnFrame() {
    coin.Advance(Time::RealDelta());
    gem.Advance(Time::RealDelta());
}

} // namespace ruvo
