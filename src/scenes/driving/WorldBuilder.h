#pragma once

namespace ruvo::scenes {

/// The city and the tracks, with their sky, traffic and props.
void BuildWorld();

} // namespace ruvo::scenes
